/*
 * Turns the flat list of a test's work items into ordered stages and derives what a stage tile
 * shows: progress, look, due state and label texts. labStageGroups comes first, and the group
 * functions work on its result, where the first item stands for the whole stage. A group therefore
 * needs at least one item, which labStageGroups guarantees. Nothing is stored between calls, and
 * the current time is passed in, so the due state depends on the arguments alone.
 */
#include "modules/laboratory/presentation/execution/lab_test_stage_rules.h"

#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "platform/design_system/support/control_theme.h"

#include <algorithm>
#include <cstdlib>

namespace nuvra::lab {

namespace {

// Missing and blank texts give none before parsing, so callers have a single empty case to handle.
std::optional<QDateTime> instant(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return parseLabIsoInstant(*text);
}

}  // namespace

// Brings all units onto one scale, so 90 MINUTES (90) sorts before 3 HOURS (180) and 2 DAYS
// (2880). The unit's case does not matter.
qint64 labStageOrderKey(const LabTestWorkItemDTO& item) {
    const QString unit = item.offsetUnit.toUpper();
    const qint64 perUnit = unit == QLatin1String("MINUTES") ? 1 : unit == QLatin1String("HOURS") ? 60 : 1440;
    return item.offsetValue * perUnit;
}

std::vector<LabStageGroup> labStageGroups(const std::vector<LabTestWorkItemDTO>& stages) {
    std::vector<LabStageGroup> groups;
    for (const LabTestWorkItemDTO& item : stages) {
        // Stage codes are compared exactly, so codes that differ only in case form separate
        // groups. Items of one code need not be adjacent in the input.
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const LabStageGroup& g) { return g.stageCode == item.stageCode; });
        if (group == groups.end()) {
            // The item that opens a group stays at its front, so it supplies the sort key, the
            // timing and the fallback status of the stage.
            groups.push_back({item.stageCode, {item}});
        } else {
            group->items.push_back(item);
        }
    }
    // Stability matters for equal keys: 60 MINUTES and 1 HOURS both give 60, and a plain sort
    // could swap such stages.
    std::stable_sort(groups.begin(), groups.end(), [](const LabStageGroup& a, const LabStageGroup& b) {
        return labStageOrderKey(a.first()) < labStageOrderKey(b.first());
    });
    return groups;
}

bool labWorkItemDone(LabWorkItemStatus::Value status) {
    return status == LabWorkItemStatus::measured || status == LabWorkItemStatus::verified;
}

// Rejected and cancelled items are neither open nor done: their due times no longer count, yet
// they keep their stage from being complete.
bool labWorkItemOpen(LabWorkItemStatus::Value status) {
    return status == LabWorkItemStatus::pending || status == LabWorkItemStatus::scheduled ||
           status == LabWorkItemStatus::inProgress;
}

int labStageDoneItems(const LabStageGroup& group) {
    return int(std::count_if(group.items.begin(), group.items.end(),
                             [](const LabTestWorkItemDTO& item) { return labWorkItemDone(item.status); }));
}

// An empty group would count as done, since 0 equals 0.
bool labStageDone(const LabStageGroup& group) { return labStageDoneItems(group) == int(group.items.size()); }

int labStagesDone(const std::vector<LabStageGroup>& groups) {
    return int(std::count_if(groups.begin(), groups.end(), [](const LabStageGroup& g) { return labStageDone(g); }));
}

// The order of the checks decides. A complete stage looks verified even if its items are only
// measured; otherwise one running item is enough for the running look. Failing both, the first
// item speaks for the stage, so rejected followed by verified looks rejected.
LabWorkItemStatus::Value labStageLookStatus(const LabStageGroup& group) {
    if (labStageDone(group)) return LabWorkItemStatus::verified;
    const bool running = std::any_of(group.items.begin(), group.items.end(),
                                     [](const LabTestWorkItemDTO& item) { return item.status == LabWorkItemStatus::inProgress; });
    return running ? LabWorkItemStatus::inProgress : group.first().status;
}

std::optional<QDateTime> labStageNextDue(const LabStageGroup& group) {
    std::optional<QDateTime> earliest;
    for (const LabTestWorkItemDTO& item : group.items) {
        if (!labWorkItemOpen(item.status)) continue;
        const std::optional<QDateTime> due = instant(item.dueAt);
        // Compares moments, not texts, so due times written with different zone offsets are
        // ordered correctly.
        if (due && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

// A stage without an offset is timed only if its due time differs from its schedule. A due time
// with no schedule at all counts as different.
bool labStageTimed(const LabTestWorkItemDTO& first) {
    return first.offsetValue > 0 || (first.dueAt && first.dueAt != first.scheduledAt);
}

// The first check is needed because two empty optionals compare equal, and a stage with neither
// time must not match.
bool labStageDueIsSchedule(const LabTestWorkItemDTO& first) { return first.scheduledAt && first.scheduledAt == first.dueAt; }

LabStageDueState labStageDueState(const LabStageGroup& group, const QDateTime& now) {
    const bool flagged =
        std::any_of(group.items.begin(), group.items.end(), [](const LabTestWorkItemDTO& item) { return item.isOverdue; });
    // Comes before the timing check, so even an immediate stage shows as overdue once one of its
    // items is flagged.
    if (flagged) return LabStageDueState::overdue;
    const std::optional<QDateTime> due = labStageNextDue(group);
    // An immediate stage whose due time is just its schedule gets no warning, even when that time
    // has passed.
    if (!due || !labStageTimed(group.first())) return LabStageDueState::none;
    const qint64 seconds = now.secsTo(*due);
    // Must come before the division, which rounds toward zero: a minute late is -60 s, and -60 /
    // 3600 is 0, which would pass as due soon.
    if (seconds < 0) return LabStageDueState::overdue;
    // 23 h 59 min is 86340 s, which gives 23 and is due soon; exactly 24 h gives 24 and is not. A
    // due time equal to now is due soon.
    return seconds / 3600 < 24 ? LabStageDueState::dueSoon : LabStageDueState::none;
}

// Uses the same fallback as labStageOrderKey, so a stage is labelled in the unit it is sorted by.
// Change both together.
const char* labUnitLabelKey(const QString& unit) {
    const QString upper = unit.toUpper();
    if (upper == QLatin1String("MINUTES")) return "unit_minutes";
    if (upper == QLatin1String("HOURS")) return "unit_hours";
    return "unit_days";
}

std::optional<QString> labOffsetFromKey(const QString& offsetFrom) {
    const QString code = offsetFrom.toUpper();
    if (code == QLatin1String("SAMPLE_RECEIPT")) return QStringLiteral("offset_from_sample_receipt");
    if (code == QLatin1String("PREVIOUS_STAGE")) return QStringLiteral("offset_from_previous_stage");
    if (code == QLatin1String("REQUEST_APPROVED")) return QStringLiteral("offset_from_request_approved");
    if (code == QLatin1String("TEST_STARTED") || code == QLatin1String("EXECUTION_STARTED")) {
        return QStringLiteral("offset_from_test_started");
    }
    // An empty code counts as sample collection, so an item without an anchor still gets a full
    // label.
    if (code.isEmpty() || code == QLatin1String("SAMPLE_COLLECTED") || code == QLatin1String("SAMPLE_COLLECTION")) {
        return QStringLiteral("offset_from_sample_collection");
    }
    return std::nullopt;
}

QString labOffsetFromLabel(const QString& offsetFrom) {
    const std::optional<QString> key = labOffsetFromKey(offsetFrom);
    // Returns the code as received, not the upper-case copy used for matching.
    return key ? labTranslate({*key}) : offsetFrom;
}

LabText labStageRule(const LabTestWorkItemDTO& item) {
    // With no offset, unit and anchor say nothing, so the text takes no arguments.
    if (item.offsetValue == 0) return {QStringLiteral("lbl_stage_immediate")};
    return {QStringLiteral("lbl_stage_rule"),
            {{QStringLiteral("n"), QString::number(item.offsetValue)},
             {QStringLiteral("unit"), labTr(labUnitLabelKey(item.offsetUnit))},
             {QStringLiteral("from"), labOffsetFromLabel(item.offsetFrom)}}};
}

LabText labReminderLabel(const Json& config) {
    const Json* value = findMember(config, "offset_value");
    // A missing or non-numeric value counts as 0, which then reads as "before".
    const qint64 n = value && value->is_number() ? value->get<qint64>() : 0;
    const Json* unitValue = findMember(config, "offset_unit");
    const QString unit =
        unitValue && unitValue->is_string() ? QString::fromStdString(unitValue->get<std::string>()) : QStringLiteral("DAYS");
    // The sign selects the key and the number is shown without it: -2 gives the "before" text with
    // n = 2.
    return {QLatin1String(n > 0 ? "lbl_reminder_after" : "lbl_reminder_before"),
            {{QStringLiteral("n"), QString::number(std::llabs(n))}, {QStringLiteral("unit"), labTr(labUnitLabelKey(unit))}}};
}

LabStageStatusStyle labStageStatusStyle(const design::ControlTheme& theme, LabWorkItemStatus::Value status) {
    switch (status) {
    case LabWorkItemStatus::scheduled: return {theme.textSecondary, QStringLiteral("event")};
    case LabWorkItemStatus::pending: return {theme.textSecondary, QStringLiteral("hourglass_empty")};
    case LabWorkItemStatus::inProgress: return {theme.info, QStringLiteral("autorenew")};
    case LabWorkItemStatus::measured: return {theme.primary, QStringLiteral("straighten")};
    case LabWorkItemStatus::verified: return {theme.success, QStringLiteral("verified")};
    case LabWorkItemStatus::rejected: return {theme.error, QStringLiteral("block")};
    // Cancelled leaves the switch and shares the return below with any value outside the enum.
    // Without a default, a compiler that checks enum switches can point out a status added later.
    case LabWorkItemStatus::cancelled: break;
    }
    return {theme.textSecondary, QStringLiteral("cancel")};
}

}  // namespace nuvra::lab
