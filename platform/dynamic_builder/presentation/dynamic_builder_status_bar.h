/*
 * Declares the status bar, whose owner pushes the complete state through setState; the widget
 * keeps only what it last displayed, in order to skip needless updates.
 */
#pragma once

#include "platform/dynamic_builder/contracts/definition_validation_issue.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra::dynamic_builder {

class TapFrame;

// The band under the builder: save state, field count and finding counts;
// tapping the counts opens the validation tab. Updated in place.
class DynamicBuilderStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit DynamicBuilderStatusBar(std::function<void()> onValidationTap, QWidget* parent = nullptr);

    void setState(const DynamicDefinitionDTO& definition, const QList<DefinitionValidationIssue>& issues, bool hasUnsavedChanges);

    QLabel* saveStateLabel() const { return saveState_; }
    QLabel* fieldsLabel() const { return fields_; }
    QLabel* errorsLabel() const { return errors_; }
    QLabel* warningsLabel() const { return warnings_; }
    QLabel* passedLabel() const { return passed_; }
    TapFrame* countsArea() const { return counts_; }

private:
    void paintState(bool unsaved);

    // The numbers the texts are built from. The defaulted comparison covers all members, so a
    // count added here automatically takes part in the change check.
    struct Counts {
        int fields = 0;
        int errors = 0;
        int warnings = 0;
        bool operator==(const Counts&) const = default;
    };

    // Empty until the first setState, which therefore differs from any value and fills in the
    // labels.
    std::optional<bool> shownUnsaved_;
    std::optional<Counts> shownCounts_;
    QLabel* dot_;
    QLabel* saveState_;
    QLabel* fields_;
    // Parent of the finding icons and labels below.
    TapFrame* counts_;
    QLabel* errorIcon_;
    QLabel* errors_;
    QLabel* warningIcon_;
    QLabel* warnings_;
    QLabel* passedIcon_;
    QLabel* passed_;
};

}  // namespace nuvra::dynamic_builder
