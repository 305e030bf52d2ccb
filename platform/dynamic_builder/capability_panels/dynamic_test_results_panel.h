#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::dynamic_builder {

class DynamicPanelHeader;
class DynamicReferenceRangeEditorDialog;

// The builder's "test_results" tab: reference ranges added, edited and
// deleted through the range editor, and the clinical significance text.
// Every change is written straight back; interpretation rules ride along.
class DynamicTestResultsPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicTestResultsPanel(ChangeAction onChanged, const Clock* clock = nullptr, QWidget* parent = nullptr);

    // Nothing for an equal definition; an entry that is missing or not an
    // object keeps the current state; an unreadable entry shows a note and
    // the tab writes nothing until a readable one arrives.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    const TestResultsCapabilityDTO& capability() const { return capability_; }
    bool isUnreadable() const { return unreadable_; }
    DynamicPanelHeader* header() const { return header_; }
    design::NuvraTextField* significanceField() const { return significance_; }
    QLabel* countLabel() const { return count_; }
    QLabel* unreadableNote() const { return unreadableNote_; }
    // The rows, or the empty-state card.
    const QList<QWidget*>& rows() const { return rows_; }
    design::NuvraButton* addFirstButton() const { return addFirst_; }
    const QList<design::NuvraButton*>& editButtons() const { return edits_; }
    const QList<design::NuvraButton*>& deleteButtons() const { return deletes_; }
    // The open editor, if any.
    DynamicReferenceRangeEditorDialog* editor() const;

    void openEditor(std::optional<qsizetype> index);

private:
    void redraw();
    void applyRange(const DynamicReferenceRangeDTO& range, std::optional<qsizetype> index);
    void deleteRange(qsizetype index);
    void writeBack(TestResultsCapabilityDTO capability);
    QWidget* rangeRow(qsizetype index);

    struct ShownRows {
        QList<DynamicReferenceRangeDTO> ranges;
        QList<DynamicFieldDefinitionDTO> fields;
        bool editable = false;
        QString language;
        bool operator==(const ShownRows&) const = default;
    };

    ChangeAction onChanged_;
    const Clock* clock_;
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    bool unreadable_ = false;
    TestResultsCapabilityDTO capability_;
    std::optional<ShownRows> shownRows_;
    DynamicPanelHeader* header_;
    design::NuvraButton* add_;
    design::NuvraTextField* significance_;
    QLabel* count_;
    QLabel* unreadableNote_;
    QVBoxLayout* list_;
    QList<QWidget*> rows_;
    design::NuvraButton* addFirst_ = nullptr;
    QList<design::NuvraButton*> edits_;
    QList<design::NuvraButton*> deletes_;
};

}  // namespace nuvra::dynamic_builder
