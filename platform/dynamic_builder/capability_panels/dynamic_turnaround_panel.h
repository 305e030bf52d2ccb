#pragma once

#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QString>

#include <optional>

class QLabel;

namespace nuvra::design {
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::dynamic_builder {

// The builder's "turnaround" tab: a whole number of minutes, hours or days.
// An invalid or empty value removes the entry instead of storing it.
class DynamicTurnaroundPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicTurnaroundPanel(ChangeAction onChanged, QWidget* parent = nullptr);

    // Loads again when the stored entry changed or the last write-back stored
    // a time (so "007" comes back as "7").
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    design::NuvraTextField* valueField() const { return value_; }
    design::NuvraDropdown<QString>* unitDropdown() const { return unit_; }
    QLabel* summaryLabel() const { return summary_; }
    const QString& selectedUnit() const { return selectedUnit_; }

private:
    void load(const DynamicDefinitionDTO& definition);
    void redraw();
    void writeBack();

    ChangeAction onChanged_;
    std::optional<DynamicDefinitionDTO> definition_;
    Json entry_;
    bool lastWriteStoredTime_ = false;
    bool readOnly_ = false;
    QString selectedUnit_;
    design::NuvraTextField* value_;
    design::NuvraDropdown<QString>* unit_;
    QLabel* summary_;
};

}  // namespace nuvra::dynamic_builder
