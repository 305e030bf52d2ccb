/*
 * Builds students and a sample live roster for tests. The helper fills one student from short
 * literals, and the roster lists eight of them out of number order, so that sorting has work to
 * do. Totals and window flags are set by hand beside the list and must be kept in step with it.
 */
#pragma once

#include "modules/education/attendance/domain/teacher_records.h"

#include <QStringList>

// A live roster of eight students, one of each case the panel tells apart.
namespace nuvra::attendance::rostertest {

// The defaults describe a student with no check-in method, no absence and no warning. Only the
// name is read as UTF-8, because the sample names are Arabic; the codes are plain Latin-1.
inline LiveRosterStudent student(const char* number, const char* name, const char* status, QStringList methods = {},
                                 double absence = 0, const char* level = "NONE", bool queued = false) {
    LiveRosterStudent s;
    s.studentId = QStringLiteral("id-") + QString::fromLatin1(number);
    s.studentNumber = QString::fromLatin1(number);
    s.fullName = QString::fromUtf8(name);
    s.status = QString::fromLatin1(status);
    s.methods = std::move(methods);
    s.absencePct = absence;
    s.warningLevel = QString::fromLatin1(level);
    s.queuedOffline = queued;
    return s;
}

inline LiveSessionRoster sampleRoster() {
    LiveSessionRoster roster;
    // 3 present, 1 excused and 4 others make the 8 enrolled; the totals are not derived from the
    // list.
    roster.enrolled = 8;
    roster.present = 3;
    roster.excused = 1;
    roster.lectureType = QStringLiteral("PRACTICAL");
    roster.roomCode = QStringLiteral("LAB2");
    roster.windowNumber = 2;
    roster.absenceWarningPct = 10;
    roster.absenceCriticalPct = 15;
    roster.students = {
        student("CE2", "أحمد علي", "PRESENT", {"qr"}, 5),                 // device check-in
        student("CE10", "بلال حسن", "ABSENT", {}, 20, "CRITICAL"),        //
        student("CE3", "", "PENDING_REVIEW", {"code"}, 12.5, "WARNING"),  // no name: the number shows
        student("CE1", "سارة محمود", "EXCUSED", {"manual"}),              //
        student("CE4", "زينب كريم", "PRESENT", {"manual"}),               // marked by hand
        student("CE5", "عمر يوسف", "REJECTED", {}, 8),                    //
        student("CE6", "ليلى سعيد", "WEIRD"),                             // unknown status: absent
        student("CE7", "مريم خالد", "PRESENT", {"qr"}, 0, "NONE", true),  // present, still queued offline
    };
    // These go by position: the first student, CE2, attended both windows and the fifth, CE4, only
    // the earlier one. Reordering the list moves the flags to other students.
    roster.students[0].attendedInPriorWindow = true;
    roster.students[0].checkedInCurrentWindow = true;
    roster.students[4].attendedInPriorWindow = true;
    return roster;
}

}  // namespace nuvra::attendance::rostertest
