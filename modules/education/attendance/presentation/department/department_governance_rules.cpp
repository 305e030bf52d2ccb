/*
 * Turns alert, claim, evidence and roster records into display texts, badges and filters. Nothing
 * is stored between calls: a record goes in, wording is looked up through et, and a finished
 * string, list or badge comes out. AlertFilters works the same way, since chosen returns a new
 * value and leaves the current one as it was, while isSelected reads the same chip ids to tell
 * which chip is lit. In the texts, a study type other than EVENING reads as morning.
 */
#include "modules/education/attendance/presentation/department/department_governance_rules.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/numbers.h"

namespace nuvra::attendance {

using edutext::et;

AlertFilters AlertFilters::chosen(const QString& id) const {
    if (id == u"all") return {};
    AlertFilters next = *this;
    if (id == u"MORNING" || id == u"EVENING") {
        next.studyType = studyType == id ? std::nullopt : std::optional<QString>(id);
        return next;
    }
    // An id that is neither a study type nor a number leaves both filters as they were.
    bool ok = false;
    const int stageValue = id.toInt(&ok);
    if (!ok) return next;
    // With stage 2 set, "2" clears the stage and "3" replaces it with 3; studyType was copied into
    // next and is kept.
    next.stage = stage == stageValue ? std::nullopt : std::optional<int>(stageValue);
    return next;
}

bool AlertFilters::isSelected(const QString& id) const {
    // The "all" chip is lit only while neither filter is set, which is the state that choosing it
    // produces.
    if (id == u"all") return !stage && !studyType;
    if (id == u"MORNING" || id == u"EVENING") return studyType == id;
    return stage && QString::number(*stage) == id;
}

QString alertStageText(const AbsenceAlertItem& alert) {
    const QString stage = alert.stage ? QString::number(*alert.stage) : QStringLiteral("-");
    return stage + QStringLiteral(" · ") + et(alert.studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning");
}

QString alertCourseText(const AbsenceAlertItem& alert) {
    return alert.courseCode + QStringLiteral(" · ") + alert.courseName + QStringLiteral(" (") + alert.sectionCode + u')';
}

QString alertSessionsText(const AbsenceAlertItem& alert) {
    return QString::number(alert.absentSessions) + u'/' + QString::number(alert.totalSessions) + QStringLiteral(" (") +
           shortestNumberTextWithPoint(alert.absencePct) + QStringLiteral("%)");
}

StatusLabel alertBadge(const AbsenceAlertItem& alert) {
    const QHash<QString, QString> pct{{QStringLiteral("pct"), shortestNumberTextWithPoint(alert.absencePct)}};
    if (alert.alertLevel.toUpper() == u"CRITICAL") return {QStringLiteral("DANGER"), et("edu_absence_critical", pct)};
    return {QStringLiteral("WARNING"), et("edu_absence_warning", pct)};
}

QString claimDetailText(const ClaimRequestItem& request) {
    QStringList parts;
    if (request.stage) parts << et("edu_acad_stage") + u' ' + QString::number(*request.stage);
    parts << et(request.studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning");
    if (!request.groupCode.isEmpty()) parts << request.groupCode;
    parts << request.requesterUsername << request.requesterEmail;
    return parts.join(QStringLiteral(" · "));
}

std::optional<StatusLabel> claimDecisionBadge(const ClaimRequestItem& request) {
    // The order matters: pending and rejected are ruled out first, so whatever is left counts as
    // approved.
    if (request.isPending()) return std::nullopt;
    if (request.isRejected()) return StatusLabel{QStringLiteral("DANGER"), et("edu_claim_status_rejected")};
    return StatusLabel{QStringLiteral("SUCCESS"), et("edu_claim_status_approved")};
}

std::optional<QString> approveAllMismatchText(qint64 shown, const ClaimApproveAllOutcome& outcome) {
    const QHash<QString, QString> counts{{QStringLiteral("approved"), QString::number(outcome.approved)},
                                         {QStringLiteral("shown"), QString::number(shown)}};
    // Reasons take precedence over the count comparison. With 5 shown, 3 approved and 2 left over,
    // the partial text lists both students; with 5 shown, 6 approved and nobody left over, the
    // second text gives only the two numbers.
    if (!outcome.notApproved.isEmpty()) {
        QStringList reasons;
        for (const ClaimApproveAllOutcome::NotApproved& left : outcome.notApproved)
            reasons << left.studentName + QStringLiteral(": ") + EducationText::et(educationErrorKey(left.code));
        QHash<QString, QString> args = counts;
        args.insert(QStringLiteral("reasons"), reasons.join(QStringLiteral("; ")));
        return et("edu_claim_approve_all_partial", args);
    }
    if (shown == outcome.approved) return std::nullopt;
    return et("edu_claim_approve_all_differs", counts);
}

QString evidenceSubtitle(const EvidenceRow& row) {
    QStringList lines;
    // The time may be absent or present but empty; both cases must be skipped, or the subtitle
    // would start with a blank line.
    if (row.localTime && !row.localTime->isEmpty()) lines << *row.localTime;
    const QString reasons = row.reasons.join(QStringLiteral(", "));
    if (!reasons.isEmpty()) lines << reasons;
    return lines.join(u'\n');
}

QStringList rosterReportLines(const RosterDetail& detail) {
    QStringList lines;
    // The status code is part of the text key, so each code in counts needs its own edu_roster_s_
    // entry.
    for (const auto& [code, count] : detail.counts)
        lines << et(QStringLiteral("edu_roster_s_") + code) + QStringLiteral(": ") + QString::number(count);
    const auto counted = [](qint64 n) { return QHash<QString, QString>{{QStringLiteral("count"), QString::number(n)}}; };
    // A count of zero adds no line, unlike the status counts above, which are listed even at zero.
    if (detail.missingFromFileCount > 0) lines << et("edu_roster_missing", counted(detail.missingFromFileCount));
    if (detail.nameMismatches > 0) lines << et("edu_roster_mismatch", counted(detail.nameMismatches));
    return lines;
}

QList<RosterEntryRow> unmatchedEntries(const RosterDetail& detail) {
    QList<RosterEntryRow> rows;
    for (const RosterEntryRow& entry : detail.entries) {
        if (entry.status != u"MATCHED") rows.append(entry);
    }
    return rows;
}

}  // namespace nuvra::attendance
