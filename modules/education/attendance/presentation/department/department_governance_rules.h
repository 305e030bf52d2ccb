#pragma once

#include "modules/education/attendance/domain/claim_request_item.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/presentation/excuse_badge.h"

#include <QList>
#include <QString>

#include <optional>

// What the alerts tab and the governance sections show, as pure rules.
namespace nuvra::attendance {

// ---- absence alerts ----

// The alerts' stage and study type filters; "all" clears both.
struct AlertFilters {
    std::optional<int> stage;
    std::optional<QString> studyType;

    // The filters after a tap on chip `id` ("all", "1".."6", "MORNING",
    // "EVENING"): the chosen value again clears it, the other filter stays.
    AlertFilters chosen(const QString& id) const;
    bool isSelected(const QString& id) const;
    bool operator==(const AlertFilters&) const = default;
};

// "2 · morning", "-" for no stage.
QString alertStageText(const AbsenceAlertItem& alert);
// "CE201 · Name (S1)".
QString alertCourseText(const AbsenceAlertItem& alert);
// "3/6 (50.0%)".
QString alertSessionsText(const AbsenceAlertItem& alert);
// Critical in any case is the danger badge; anything else a warning.
StatusLabel alertBadge(const AbsenceAlertItem& alert);

// ---- claims and excuses ----

// The request's second line: stage, study type, group, then the requester.
QString claimDetailText(const ClaimRequestItem& request);
// The decided request's badge; none while it is pending.
std::optional<StatusLabel> claimDecisionBadge(const ClaimRequestItem& request);
// The warning after approve-all: how many it approved and why each one left
// pending was not, or that it approved another number than shown; none when
// it approved what was shown.
std::optional<QString> approveAllMismatchText(qint64 shown, const ClaimApproveAllOutcome& outcome);

// ---- review cases and rosters ----

// The local time, then the reasons joined, each line left out when empty.
QString evidenceSubtitle(const EvidenceRow& row);
// The report card's lines: each count, then missing and mismatched names.
QStringList rosterReportLines(const RosterDetail& detail);
// The entries that did not match, in order.
QList<RosterEntryRow> unmatchedEntries(const RosterDetail& detail);

}  // namespace nuvra::attendance
