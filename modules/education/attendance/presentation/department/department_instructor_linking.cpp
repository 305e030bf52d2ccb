/*
 * Turns the dialog's input into a sequence of service calls that end with the instructor assigned
 * to one section per known group, or to a single section without a group. Course, term, group and
 * section look-ups use the passed LinkingLists, and ids from creation replies feed the calls that
 * follow. reusedSections makes the same section look-up without calling the service, so a caller
 * can learn beforehand which sections would be shared. Each call is awaited before the next
 * starts, and an exception ends the run with no undoing of earlier calls.
 */
#include "modules/education/attendance/presentation/department/department_instructor_linking.h"

#include <algorithm>

namespace nuvra::attendance {

namespace {

// None means the term is not in the lists; existingSection then matches sections of any term.
std::optional<QString> termCodeOf(const LinkingLists& lists, const QString& termId) {
    const auto term = std::ranges::find_if(lists.terms, [&](const AcademicTerm& t) { return t.id == termId; });
    return term != lists.terms.end() ? std::optional(term->code) : std::nullopt;
}

// The group's section of the course in the term, when the facility has one.
const AcademicSection* existingSection(const LinkingLists& lists, const std::optional<QString>& termCode,
                                       const QString& courseCode, const QString& groupId) {
    const auto found = std::ranges::find_if(lists.sections, [&](const AcademicSection& s) {
        return s.courseCode == courseCode && (!termCode || s.termCode == *termCode) && s.academicGroupId == groupId;
    });
    // The pointer refers into lists.sections, so it is valid only while that list lives unchanged.
    return found != lists.sections.end() ? &*found : nullptr;
}

}  // namespace

QList<AcademicSection> reusedSections(const LinkingLists& lists, const QString& termId, const AssignCourseGroupsInput& input) {
    QList<AcademicSection> reused;
    // A course still to be created has no entry to look up, so nothing is reported as reused.
    if (!input.courseId) return reused;
    const auto course = std::ranges::find_if(lists.courses, [&](const AcademicCourse& c) { return c.id == *input.courseId; });
    if (course == lists.courses.end()) return reused;
    const std::optional<QString> termCode = termCodeOf(lists, termId);
    for (const QString& groupId : input.groupIds) {
        if (const AcademicSection* section = existingSection(lists, termCode, course->code, groupId)) reused.append(*section);
    }
    return reused;
}

// Everything but the service is taken by value, since the coroutine uses it after suspending. The
// service is a reference and must outlive the task.
QCoro::Task<> linkInstructorToCourse(DepartmentService& service, QString facilityId, QString termId, QString personUuid,
                                     LinkingLists lists, AssignCourseGroupsInput input) {
    const std::optional<QString> termCode = termCodeOf(lists, termId);
    QString courseId;
    QString courseCode;
    if (!input.courseId) {
        auto creating = service.createFacilityCourse(facilityId, input.newCourseCode, input.newCourseName, input.stage);
        const AcademicCourse course = co_await std::move(creating);
        // The id and code come from the reply, not from the typed input, and the code is then used
        // for the section look-up.
        courseId = course.id;
        courseCode = course.code;
    } else {
        courseId = *input.courseId;
        const auto known = std::ranges::find_if(lists.courses, [&](const AcademicCourse& c) { return c.id == courseId; });
        if (known != lists.courses.end()) courseCode = known->code;
    }
    if (input.groupIds.isEmpty()) {
        NewSection loose{.code = input.sectionCode,
                         .courseId = courseId,
                         .termId = termId,
                         .autoEnrollGroup = false,
                         .stage = input.stage,
                         .studyType = input.studyType};
        auto creating = service.createFacilitySection(facilityId, std::move(loose));
        const AcademicSection section = co_await std::move(creating);
        auto assigning = service.assignInstructor(facilityId, section.id, personUuid);
        co_await std::move(assigning);
        co_return;
    }
    for (const QString& groupId : input.groupIds) {
        const auto group = std::ranges::find_if(lists.groups, [&](const AcademicGroup& g) { return g.id == groupId; });
        // A group id missing from the lists is passed over without a request; the remaining groups
        // are still handled.
        if (group == lists.groups.end()) continue;
        QString sectionId;
        if (const AcademicSection* found = existingSection(lists, termCode, courseCode, group->id)) {
            sectionId = found->id;
        } else {
            // A group of stage 2 with code A gets the section code "2-A". Stage and study type
            // come from the group here, not from the input, whose values serve the branch without
            // groups.
            NewSection made{.code = QString::number(group->stage) + QLatin1Char('-') + group->groupCode,
                            .courseId = courseId,
                            .termId = termId,
                            .academicGroupId = group->id,
                            .autoEnrollGroup = true,
                            .stage = int(group->stage),
                            .studyType = group->studyType};
            auto creating = service.createFacilitySection(facilityId, std::move(made));
            const AcademicSection section = co_await std::move(creating);
            sectionId = section.id;
        }
        // Found and newly made sections both reach this call, so a reused section gets the
        // instructor too.
        auto assigning = service.assignInstructor(facilityId, sectionId, personUuid);
        co_await std::move(assigning);
    }
}

}  // namespace nuvra::attendance
