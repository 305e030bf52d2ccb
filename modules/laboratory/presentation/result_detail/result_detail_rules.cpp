/*
 * Holds the decisions behind the result screen as free functions, apart from the widgets. They
 * turn a status, a test record or the controller's state into the texts, icons, colours and flags
 * to show, and keep no state of their own. Texts mostly come back as translation keys, while
 * names, codes and values come back as they are. Functions that switch over an enum list its cases
 * and still return a value after the switch, so a value outside the enumerators has a defined
 * result.
 */
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"

#include "platform/common/numbers.h"
#include "platform/design_system/support/control_theme.h"

#include <algorithm>

namespace nuvra::lab {

namespace {

// Gives the trimmed text, or an empty string when there is none, so callers need a single
// emptiness test for missing and blank alike.
QString nonEmpty(const std::optional<QString>& text) { return text ? text->trimmed() : QString(); }

}  // namespace

// Each status offers the one step that leads onward: draft is submitted, ready for review is
// verified, verified is approved. An approved result is the end of the chain and has no action.
std::optional<ResultReviewAction> resultReviewAction(LabResultStatus::Value status) {
    using Step = ResultReviewAction::Step;
    switch (status) {
    case LabResultStatus::draft:
        return ResultReviewAction{QStringLiteral("btn_submit_for_review"), QStringLiteral("send"), Step::submit};
    case LabResultStatus::readyForReview:
        return ResultReviewAction{QStringLiteral("btn_verify_result"), QStringLiteral("checklist"), Step::verify};
    case LabResultStatus::verified:
        return ResultReviewAction{QStringLiteral("btn_approve_result"), QStringLiteral("verified"), Step::approve};
    case LabResultStatus::approved: return std::nullopt;
    }
    return std::nullopt;
}

// One running operation is enough to block the button: a review action, a save of the final draft
// or a load.
bool resultReviewActionBlocked(const LabResultDetailController& controller) {
    return controller.isReviewActionRunning() || controller.isSavingFinalDraft() || controller.isLoading();
}

// The order is the priority. A caller's callback wins even when the shell has history, and closing
// the route is the last resort before doing nothing.
ResultBackAction resultBackAction(bool hasCallback, bool shellCanGoBack, bool routeCanClose) {
    if (hasCallback) return ResultBackAction::callback;
    if (shellCanGoBack) return ResultBackAction::shellHistory;
    if (routeCanClose) return ResultBackAction::closeRoute;
    return ResultBackAction::none;
}

// A display name that is not blank is returned untouched, spaces included. Otherwise the first
// non-blank of Arabic name, English name and definition code is used, trimmed: with no Arabic name
// and "Slump test" in English, the title is "Slump test".
QString resultHeaderTitle(const QString& displayName, const std::optional<LaboratoryTestDTO>& test) {
    if (!displayName.trimmed().isEmpty()) return displayName;
    if (test) {
        for (const QString& name : {nonEmpty(test->testNameAr), nonEmpty(test->testNameEn), test->testDefinitionCode.trimmed()}) {
            if (!name.isEmpty()) return name;
        }
    }
    return {};
}

// Blank codes are skipped, but the chosen code is returned untrimmed. Without a test, or with both
// codes blank, there is no subtitle at all, as opposed to an empty one.
std::optional<QString> resultHeaderSubtitle(const std::optional<LaboratoryTestDTO>& test) {
    if (!test) return std::nullopt;
    if (!test->laboratoryTestCode.trimmed().isEmpty()) return test->laboratoryTestCode;
    if (!test->testDefinitionCode.trimmed().isEmpty()) return test->testDefinitionCode;
    return std::nullopt;
}

// Case and outer spaces do not matter, so " final " counts as FINAL. Unknown and empty codes get
// the muted tone.
ResultStatusTone resultStatusTone(const QString& code) {
    const QString normalized = code.trimmed().toUpper();
    if (normalized == u"FINAL" || normalized == u"VERIFIED" || normalized == u"APPROVED") return ResultStatusTone::success;
    if (normalized == u"PENDING_VERIFICATION" || normalized == u"PRELIMINARY") return ResultStatusTone::warning;
    if (normalized == u"CORRECTED" || normalized == u"RELEASED") return ResultStatusTone::info;
    return ResultStatusTone::muted;
}

// Builds the key from the code itself: "FINAL" becomes "status_final". A new code therefore needs
// a translation under the matching key.
QString resultStatusLabelKey(const QString& code) { return QStringLiteral("status_") + code.trimmed().toLower(); }

QColor resultStatusToneColor(ResultStatusTone tone, const design::ControlTheme& theme) {
    switch (tone) {
    case ResultStatusTone::success: return theme.success;
    case ResultStatusTone::warning: return theme.warning;
    case ResultStatusTone::info: return theme.info;
    case ResultStatusTone::muted: return theme.muted;
    }
    return theme.muted;
}

ResultAutoSaveLook resultWorkspaceAutoSaveLook(AutoSaveState state, const design::ControlTheme& theme) {
    switch (state) {
    case AutoSaveState::saved: return {QStringLiteral("lbl_auto_saved"), QStringLiteral("check_circle"), theme.success};
    case AutoSaveState::dirty: return {QStringLiteral("lbl_unsaved_changes"), QStringLiteral("edit_note"), theme.warning};
    case AutoSaveState::saving: return {QStringLiteral("lbl_saving"), QStringLiteral("sync"), theme.primary};
    case AutoSaveState::error: return {QStringLiteral("lbl_save_failed"), QStringLiteral("error"), theme.error};
    }
    return {};
}

// Uses the same colour for each state as the workspace look above, but its own text keys and,
// except while saving, its own icons. A new state has to be added to both.
ResultAutoSaveLook resultPanelAutoSaveLook(AutoSaveState state, const design::ControlTheme& theme) {
    switch (state) {
    case AutoSaveState::saved: return {QStringLiteral("lbl_autosave_saved"), QStringLiteral("cloud_done"), theme.success};
    case AutoSaveState::dirty: return {QStringLiteral("lbl_autosave_unsaved"), QStringLiteral("edit"), theme.warning};
    case AutoSaveState::saving: return {QStringLiteral("lbl_autosave_saving"), QStringLiteral("sync"), theme.primary};
    case AutoSaveState::error: return {QStringLiteral("lbl_autosave_error"), QStringLiteral("error_outline"), theme.error};
    }
    return {};
}

ResultSummaryPill resultSummaryPill(LabResultStatus::Value status, const design::ControlTheme& theme) {
    switch (status) {
    case LabResultStatus::approved: return {QStringLiteral("status_approved"), theme.success};
    case LabResultStatus::verified: return {QStringLiteral("status_verified"), theme.primary};
    // Draft and ready for review share one pill, so the summary does not tell them apart.
    case LabResultStatus::draft:
    case LabResultStatus::readyForReview: return {QStringLiteral("status_in_progress"), theme.warning};
    }
    return {QStringLiteral("status_in_progress"), theme.warning};
}

// Takes the larger of the two sets instead of their sum, so a parameter with both a preliminary
// and a final value is not counted twice: 5 preliminary and 3 final values give 5.
int resultParameterCount(const LabResultDetailController& controller) {
    return int(std::max(controller.preliminaryValues().size(), controller.finalValues().size()));
}

// Before approval the answer is no, whatever the values. After it, one final value evaluated as
// low, high, critical or failed is enough for a no; other evaluations do not count against the
// result.
bool resultIsCompliant(const LabResultDetailController& controller) {
    if (controller.status() != LabResultStatus::approved) return false;
    for (const auto& [code, value] : controller.finalValues()) {
        switch (controller.evaluationOf(code, true)) {
        case LabEvaluationStatus::low:
        case LabEvaluationStatus::high:
        case LabEvaluationStatus::criticalLow:
        case LabEvaluationStatus::criticalHigh:
        case LabEvaluationStatus::fail: return false;
        default: break;
        }
    }
    return true;
}

QString resultSummaryTestCode(const LabResultDetailController& controller, const std::optional<LaboratoryTestDTO>& test) {
    const QString generated = controller.generatedTestCode();
    // The dash is the controller's mark for having no generated code, so it is compared here as a
    // value and the search goes on to the test record and then the result set.
    if (generated != u"—") return generated;
    if (test && !test->laboratoryTestCode.isEmpty()) return test->laboratoryTestCode;
    if (controller.resultSet().laboratoryTestCode) return *controller.resultSet().laboratoryTestCode;
    return QStringLiteral("—");
}

// The test record's definition code comes first, then the result set's definition id, and a dash
// when neither is there.
QString resultSummaryTestingMethod(const LabResultDetailController& controller, const std::optional<LaboratoryTestDTO>& test) {
    if (test && !test->testDefinitionCode.isEmpty()) return test->testDefinitionCode;
    if (controller.resultSet().testDefinitionId) return *controller.resultSet().testDefinitionId;
    return QStringLiteral("—");
}

QString resultAmbientNumberText(double value) { return shortestNumberTextWithPoint(value); }

double resultAmbientValueOr(const QString& typed, double current) {
    return parseFiniteDecimal(typed.trimmed()).value_or(current);
}

ResultDiffBadge resultDiffBadge(ResultDiffChangeType change, const design::ControlTheme& theme) {
    switch (change) {
    case ResultDiffChangeType::unchanged: return {QStringLiteral("diff_unchanged"), theme.success};
    case ResultDiffChangeType::manuallyChanged: return {QStringLiteral("diff_manually_changed"), theme.warning};
    case ResultDiffChangeType::recalculated: return {QStringLiteral("diff_recalculated"), theme.primary};
    case ResultDiffChangeType::cleared: return {QStringLiteral("diff_cleared"), theme.error};
    case ResultDiffChangeType::finalOnly:
        // The scheme has no tertiary role here: the secondary colour stands in.
        return {QStringLiteral("diff_final_only"), theme.secondary};
    }
    return {};
}

// No changes at all show in the success colour; one change is enough for the warning colour.
QColor resultDiffCounterColor(int changedCount, const design::ControlTheme& theme) {
    return changedCount == 0 ? theme.success : theme.warning;
}

// A missing or empty value shows as a dash and its unit is dropped. Otherwise "12.5" with "MPa"
// gives "12.5 MPa", and without a unit just "12.5".
QString resultDiffValueText(const std::optional<QString>& value, const std::optional<QString>& unit) {
    if (!value || value->isEmpty()) return QStringLiteral("—");
    if (unit && !unit->isEmpty()) return *value + QLatin1Char(' ') + *unit;
    return *value;
}

QList<ResultAuditStep> resultAuditSteps(LabResultStatus::Value status) {
    // Approval includes verification, so the steps fill up in order: draft marks only the entry
    // step as done, verified marks two and approved all three.
    const bool verified = status == LabResultStatus::verified || status == LabResultStatus::approved;
    const bool approved = status == LabResultStatus::approved;
    // The entry step counts as done for every status. Steps still open carry a pending text and an
    // empty last field in place of the completed label.
    return {
        {QStringLiteral("audit_preliminary_entry"), true, QStringLiteral("audit_author_operator"), QStringLiteral("lbl_today")},
        {QStringLiteral("audit_scientific_verification"), verified,
         verified ? QStringLiteral("audit_verified_specialist") : QStringLiteral("audit_pending_verification"),
         verified ? QStringLiteral("lbl_completed") : QString()},
        {QStringLiteral("audit_director_approval"), approved,
         approved ? QStringLiteral("audit_approved_director") : QStringLiteral("audit_pending_approval"),
         approved ? QStringLiteral("lbl_completed") : QString()},
    };
}

}  // namespace nuvra::lab
