#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/capabilities/attachments_capability_dto.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>

class QVBoxLayout;

namespace nuvra::dynamic_builder {

class DynamicPanelHeader;

// The builder's "attachments" tab: the required documents of the definition,
// added and removed here (their other properties are not edited here).
class DynamicAttachmentsPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicAttachmentsPanel(ChangeAction onChanged, QWidget* parent = nullptr);

    // Reloads the requirements only when the definition's entry changed.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    const AttachmentsCapabilityDTO& capability() const { return capability_; }
    DynamicPanelHeader* header() const { return header_; }
    design::NuvraButton* addButton() const { return add_; }
    const QList<QWidget*>& tiles() const { return tiles_; }
    // The delete buttons of the tiles, in order; empty when read-only.
    const QList<design::NuvraButton*>& deleteButtons() const { return deletes_; }

private:
    void redraw();
    void save(const AttachmentsCapabilityDTO& capability);

    ChangeAction onChanged_;
    std::optional<DynamicDefinitionDTO> definition_;
    std::optional<Json> entry_;
    bool readOnly_ = false;
    AttachmentsCapabilityDTO capability_;
    DynamicPanelHeader* header_;
    design::NuvraButton* add_;
    QVBoxLayout* list_;
    QList<QWidget*> tiles_;
    QList<design::NuvraButton*> deletes_;
};

}  // namespace nuvra::dynamic_builder
