/*
 * Holds the shared wording and look of execution screens: durations, status styles and the check
 * for handing out tasks. Durations and styles are expressed as translation keys, so the choice of
 * text can be tested without a language loaded; translation happens in a separate last step.
 */
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"

#include "modules/laboratory/presentation/request_form/lab_request_form_access.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

QString labTranslate(const LabText& text) { return nuvra::tr(text.key, text.args, u"laboratory"); }

QString labTr(const char* key, const TranslationArgs& args) { return nuvra::tr(key, args, "laboratory"); }

// Each total is cut down from the full number of seconds, not from the remainder of a larger unit.
// For 12000 s that gives 200 minutes and 3 hours, and 200 % 60 leaves 20, so the text reads 3
// hours 20 minutes.
LabText labDurationText(std::chrono::seconds duration) {
    const qint64 seconds = duration.count();
    const qint64 minutes = seconds / 60;
    const qint64 hours = seconds / 3600;
    const qint64 days = seconds / 86400;
    const auto n = [](qint64 value) { return QString::number(value); };
    if (seconds < 0 || minutes < 1) return {QStringLiteral("lbl_duration_lt_minute")};
    // Days are tested before hours, so 90000 s (25 hours) shows as 1 day and the odd hour is
    // dropped.
    if (days >= 1) return {QStringLiteral("lbl_duration_days"), {{QStringLiteral("n"), n(days)}}};
    if (hours < 1) return {QStringLiteral("lbl_duration_minutes"), {{QStringLiteral("n"), n(minutes)}}};
    // Leftover seconds do not count: 7230 s is 120 whole minutes and shows as 2 hours.
    if (minutes % 60 == 0) return {QStringLiteral("lbl_duration_hours"), {{QStringLiteral("n"), n(hours)}}};
    return {QStringLiteral("lbl_duration_hours_minutes"),
            {{QStringLiteral("h"), n(hours)}, {QStringLiteral("m"), n(minutes % 60)}}};
}

QString labFormatDuration(std::chrono::seconds duration) { return labTranslate(labDurationText(duration)); }

bool labCanAssignTask(const QSet<QString>& capabilities) {
    return capabilities.contains(QStringLiteral("assignments.task.create")) &&
           capabilities.contains(QStringLiteral("assignments.task.assign"));
}

bool labCanAssignTask() { return labCanAssignTask(labResolveCapabilities(PlatformIdentityRuntime::instance().currentContext())); }

LabTestStatusStyle labTestStatusStyle(const design::ControlTheme& theme, LabTestStatus::Value status) {
    switch (status) {
    case LabTestStatus::waitingSample:
        return {theme.textSecondary, QStringLiteral("hourglass_empty"), QStringLiteral("status_waiting_sample")};
    case LabTestStatus::readyForExecution:
        return {theme.success, QStringLiteral("check_circle_outline"), QStringLiteral("status_ready")};
    case LabTestStatus::inProgress: return {theme.info, QStringLiteral("autorenew"), QStringLiteral("status_in_progress")};
    case LabTestStatus::completed: return {theme.primary, QStringLiteral("task_alt"), QStringLiteral("status_completed")};
    case LabTestStatus::cancelled: return {theme.error, QStringLiteral("cancel"), QStringLiteral("status_cancelled")};
    // Unknown leaves the switch for the neutral style below. Without a default label, compilers
    // that check enum switches can point out a status added later.
    case LabTestStatus::unknown: break;
    }
    return {theme.textSecondary, QStringLiteral("help_outline"), QStringLiteral("lbl_test_status_unknown")};
}

}  // namespace nuvra::lab
