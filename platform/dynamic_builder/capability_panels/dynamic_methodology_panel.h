#pragma once

#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>

#include <optional>

class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::design {
class NuvraButton;
class NuvraChip;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::dynamic_builder {

class DynamicMethodDialog;
class DynamicPanelHeader;

// The builder's "methodology" tab: the register of test methods, the
// default method and the method dialog. Every change is written back at once.
class DynamicMethodologyPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicMethodologyPanel(ChangeAction onChanged, const Clock* clock = nullptr, QWidget* parent = nullptr);

    // Loads again whenever the definition differs in value from the last one.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    const MethodologyCapabilityDTO& capability() const { return capability_; }
    DynamicPanelHeader* header() const { return header_; }
    // Null while there are no methods.
    design::NuvraDropdown<QString>* defaultSelector() const { return defaultSelector_; }
    // The tiles, or the empty-state card.
    const QList<QWidget*>& tiles() const { return tiles_; }
    design::NuvraButton* addFirstButton() const { return addFirst_; }
    const QList<design::NuvraButton*>& editButtons() const { return edits_; }
    const QList<design::NuvraButton*>& deleteButtons() const { return deletes_; }
    // The tile of the default method, if any shows the badge.
    std::optional<qsizetype> defaultBadgeIndex() const { return defaultBadge_; }
    DynamicMethodDialog* dialog() const;

    void openMethodDialog(std::optional<qsizetype> index);
    void deleteMethod(qsizetype index);
    void chooseDefault(const QString& code);

private:
    void syncChanges(MethodologyCapabilityDTO capability);
    void redraw();
    QWidget* methodTile(qsizetype index, const QString& language);

    ChangeAction onChanged_;
    const Clock* clock_;
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    MethodologyCapabilityDTO capability_;
    DynamicPanelHeader* header_;
    QVBoxLayout* list_;
    design::NuvraDropdown<QString>* defaultSelector_ = nullptr;
    QList<QWidget*> tiles_;
    design::NuvraButton* addFirst_ = nullptr;
    QList<design::NuvraButton*> edits_;
    QList<design::NuvraButton*> deletes_;
    std::optional<qsizetype> defaultBadge_;
};

}  // namespace nuvra::dynamic_builder
