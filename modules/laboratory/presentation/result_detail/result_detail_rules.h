#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/results/result_diff_calculator.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

#include <optional>

namespace nuvra::lab {

// Widths from which the result screen changes its arrangement.
inline constexpr int kResultSidePanelBesideWidth = 1150;
inline constexpr int kResultWideSpacingWidth = 800;
inline constexpr int kResultWideRowWidth = 600;
inline constexpr int kResultSidePanelMinWidth = 320;
inline constexpr int kResultSidePanelMaxWidth = 390;

inline bool resultSidePanelBeside(int width) { return width >= kResultSidePanelBesideWidth; }
inline bool resultUsesWideSpacing(int width) { return width >= kResultWideSpacingWidth; }
inline bool resultRowsAreWide(int width) { return width >= kResultWideRowWidth; }

// The review step the action bar offers for a status, if any.
struct ResultReviewAction {
    QString labelKey;
    QString icon;
    enum class Step { submit, verify, approve } step;
};
std::optional<ResultReviewAction> resultReviewAction(LabResultStatus::Value status);
// The button cannot be pressed while a review step, a final save or a
// seeding runs (a review step over a half-saved final draft would send stale values).
bool resultReviewActionBlocked(const LabResultDetailController& controller);

// What the header's back button does.
enum class ResultBackAction { none, callback, shellHistory, closeRoute };
ResultBackAction resultBackAction(bool hasCallback, bool shellCanGoBack, bool routeCanClose);

// Header texts.
QString resultHeaderTitle(const QString& displayName, const std::optional<LaboratoryTestDTO>& test);
std::optional<QString> resultHeaderSubtitle(const std::optional<LaboratoryTestDTO>& test);

// The result status badge: trimmed, upper-cased code; "status_" + lower case.
enum class ResultStatusTone { success, warning, info, muted };
ResultStatusTone resultStatusTone(const QString& code);
QString resultStatusLabelKey(const QString& code);
QColor resultStatusToneColor(ResultStatusTone tone, const design::ControlTheme& theme);

// The autosave pills (the workspace's and the preliminary panel's).
struct ResultAutoSaveLook {
    QString labelKey;
    QString icon;
    QColor color;
};
ResultAutoSaveLook resultWorkspaceAutoSaveLook(AutoSaveState state, const design::ControlTheme& theme);
ResultAutoSaveLook resultPanelAutoSaveLook(AutoSaveState state, const design::ControlTheme& theme);

// The side summary.
struct ResultSummaryPill {
    QString labelKey;
    QColor color;
};
ResultSummaryPill resultSummaryPill(LabResultStatus::Value status, const design::ControlTheme& theme);
// The larger of the two value maps' entry counts (0 allowed).
int resultParameterCount(const LabResultDetailController& controller);
// "100%" only for an approved result none of whose final outcomes is low,
// high, critical or fail; otherwise none ("—").
bool resultIsCompliant(const LabResultDetailController& controller);
QString resultSummaryTestCode(const LabResultDetailController& controller, const std::optional<LaboratoryTestDTO>& test);
QString resultSummaryTestingMethod(const LabResultDetailController& controller, const std::optional<LaboratoryTestDTO>& test);
// The ambient strip's numbers: shortest decimal with a fractional part.
QString resultAmbientNumberText(double value);
// A typed ambient value: a point decimal, blanks ignored; otherwise `current`.
double resultAmbientValueOr(const QString& typed, double current);

// The diff view.
struct ResultDiffBadge {
    QString labelKey;
    QColor color;
};
ResultDiffBadge resultDiffBadge(ResultDiffChangeType change, const design::ControlTheme& theme);
QColor resultDiffCounterColor(int changedCount, const design::ControlTheme& theme);
// A value cell: the value and its unit, or "—" when empty.
QString resultDiffValueText(const std::optional<QString>& value, const std::optional<QString>& unit);

// The audit timeline's three steps for a status.
struct ResultAuditStep {
    QString titleKey;
    bool done;
    QString subtitleKey;
    QString trailingKey;  // empty: "—"
};
QList<ResultAuditStep> resultAuditSteps(LabResultStatus::Value status);

}  // namespace nuvra::lab
