/*
 * Turns the department's reads and changes into calls on api_ and the JSON answers into typed
 * records. Reads that go through Cache can fall back to an offline copy; the other reads and all
 * changes depend on the network and, except for accessibleFacilities, pass its failures to the
 * caller. A cached read pairs a key with a loader, and both must be built from the same filters,
 * or one selection would be answered with another's copy. Changes leave the copies alone, so a
 * copy stays as it was until the next successful read with the same key.
 */
#include "modules/education/attendance/data/department_service.h"

#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

namespace {

using Cache = DepartmentOfflineCache;
namespace E = EducationEndpoints;

// Key text for an optional filter: stage 2 gives "2" and no stage gives "all". An empty string
// counts as given and stays empty, so it makes a different key from an absent one.
QString orAll(const std::optional<QString>& value) { return value ? *value : QStringLiteral("all"); }
QString orAll(std::optional<int> value) { return value ? QString::number(*value) : QStringLiteral("all"); }

// Makes one record per item in the same order. It needs a static fromJson on the record type, and
// an exception from there ends the whole list rather than dropping one item.
template <typename Record>
QList<Record> readEach(const QList<Json>& items) {
    QList<Record> records;
    records.reserve(items.size());
    for (const Json& item : items) records.append(Record::fromJson(item));
    return records;
}

// The list from the network, or its copy when no answer came.
template <typename Record>
QCoro::Task<QList<Record>> cachedList(QString key, Cache::ListLoader loader, bool persist = true) {
    // The cache handles raw JSON and the records are made afterwards. By then a fresh answer is
    // already filed, so an exception while reading a record reaches the caller and does not bring
    // up the older copy.
    auto fetching = Cache::fetchList(std::move(key), std::move(loader), persist);
    const QList<Json> items = co_await std::move(fetching);
    co_return readEach<Record>(items);
}

// A facility record kind's list, its offline copy kept under
// "<list key>.<facility>".
template <typename Record>
QCoro::Task<QList<Record>> cachedFacilityRecords(EducationApi& api, const E::FacilityRecordKind& kind, QString facilityId) {
    // The kind supplies both the key and the endpoint, which keeps the two in step: list key "x"
    // and facility "f1" are filed under "x.f1". The loader holds api and kind by reference, so
    // pass objects that outlive the request, not temporaries.
    return cachedList<Record>(QString::fromLatin1(kind.listKey) + QLatin1Char('.') + facilityId,
                              [&api, &kind, facilityId] { return api.facilityRecords(kind, facilityId); });
}

// For lists that must be current: nothing is filed and no copy is consulted, so being offline
// shows as an exception instead of old records. The caller passes in a request that has already
// been made.
template <typename Record>
QCoro::Task<QList<Record>> freshList(QCoro::Task<QList<Json>> loading) {
    const QList<Json> items = co_await std::move(loading);
    co_return readEach<Record>(items);
}

// The single-object counterpart of freshList. Create and update calls use it too, so the caller
// receives the record as the server returned it, not as it was sent.
template <typename Record>
QCoro::Task<Record> freshObject(QCoro::Task<Json> loading) {
    const Json answer = co_await std::move(loading);
    co_return Record::fromJson(answer);
}

// Waits for the request even though its body is of no interest, so that a failure still reaches
// the caller and completion means the server has answered.
QCoro::Task<> dropAnswer(QCoro::Task<Json> loading) { co_await std::move(loading); }

// The records of one list member of an object answer; absent or null: none.
template <typename Record>
QCoro::Task<QList<Record>> listMember(QCoro::Task<Json> loading, const char* key) {
    // A failed request throws at this wait, so an empty list from here does not mean that the
    // network was down.
    const Json answer = co_await std::move(loading);
    co_return recordfields::objects<Record>(answer, key, Record::fromJson);
}

// Create and update share this body, so an update sends all four fields and not just the changed
// ones. Callers must pass the current values of the fields they want to keep.
Json termBody(const QString& code, const QString& name, const QString& startsOn, const QString& endsOn) {
    return Json{{"code", toStdString(code)},
                {"name", toStdString(name)},
                {"starts_on", toStdString(startsOn)},
                {"ends_on", toStdString(endsOn)}};
}

// Holds what create and update have in common. The term is left out because only creation sends
// it; an update carries no term_id.
Json groupBody(int stage, const QString& studyType, const QString& groupCode) {
    return Json{{"stage", stage}, {"study_type", toStdString(studyType)}, {"group_code", toStdString(groupCode)}};
}

// Treats an empty string like a missing value, for optional ids where an empty choice should leave
// the field out of the request.
bool givenText(const std::optional<QString>& value) { return value && !value->isEmpty(); }

}  // namespace

namespace departmentkeys {

// A missing term is written as "active" here, not as "all" like in the other keys: facility f1
// without a term gives "dash.f1.active". The entry name is a digest of this text, so changing the
// wording of any key leaves the copies already stored out of reach.
QString dashboard(const QString& facilityId, const std::optional<QString>& termId) {
    return QStringLiteral("dash.") + facilityId + QLatin1Char('.') + termId.value_or(QStringLiteral("active"));
}

// Facility f1 with stage 2 and no other filter gives "alerts.f1.all.2.all". The positions are
// fixed, so an absent filter still fills its place and a term cannot be mistaken for a study type.
QString alerts(const QString& facilityId, const std::optional<QString>& termId, std::optional<int> stage,
               const std::optional<QString>& studyType) {
    return QStringLiteral("alerts.") + facilityId + QLatin1Char('.') + orAll(termId) + QLatin1Char('.') + orAll(stage) +
           QLatin1Char('.') + orAll(studyType);
}

QString students(const QString& facilityId, std::optional<int> stage, const std::optional<QString>& studyType,
                 std::optional<bool> linked, const QString& search) {
    // Three states need three texts: not filtering by link differs from asking for unlinked
    // students. With facility f1, stage 2, linked false and search "ali" the key is
    // "students.f1.2.all.all.false.ali". The search comes last, so dots typed in it do not shift
    // the fields before it.
    const QString linkedText = linked ? (*linked ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("all");
    return QStringLiteral("students.") + facilityId + QLatin1Char('.') + orAll(stage) + QLatin1Char('.') + orAll(studyType) +
           QStringLiteral(".all.") + linkedText + QLatin1Char('.') + search;
}

// Only the facility and the term vary; the tail is constant. Term t1 in facility f1 gives
// "timetable.f1.t1.all.all.all.all.all".
QString timetable(const QString& facilityId, const std::optional<QString>& termId) {
    return QStringLiteral("timetable.") + facilityId + QLatin1Char('.') + orAll(termId) + QStringLiteral(".all.all.all.all.all");
}

}  // namespace departmentkeys

// Any failure, including an error status, becomes an empty list. A caller therefore cannot tell a
// failed request from a user without facilities, and no offline copy stands in.
QCoro::Task<QList<AccessibleFacility>> DepartmentService::accessibleFacilities() {
    try {
        auto loading = freshList<AccessibleFacility>(api_.accessibleFacilities());
        // The wait has to happen inside the try: returning the task unawaited would carry its
        // exception past the catch below.
        co_return co_await std::move(loading);
    } catch (...) {
        co_return QList<AccessibleFacility>{};
    }
}

QCoro::Task<FacilityDashboard> DepartmentService::facilityDashboard(QString facilityId, std::optional<QString> termId) {
    // The same termId goes into the key and the request. The loader captures its arguments by
    // value, so it does not depend on this coroutine's parameters.
    auto fetching = Cache::fetchMap(departmentkeys::dashboard(facilityId, termId),
                                    [this, facilityId, termId] { return api_.facilityDashboard(facilityId, termId); });
    const Json answer = co_await std::move(fetching);
    co_return FacilityDashboard::fromJson(answer);
}

QCoro::Task<QList<FacilityLiveSession>> DepartmentService::facilityLiveSessions(QString facilityId) {
    // Bypasses the cache, so an old copy is never shown as a session that is running now.
    return freshList<FacilityLiveSession>(api_.facilityLiveSessions(facilityId));
}

QCoro::Task<QList<DepartmentSummary>> DepartmentService::summary() {
    // The key has no variable part; the scope added by the cache is what separates one user's
    // summary from another's.
    return cachedList<DepartmentSummary>(QStringLiteral("summary"), [this] { return api_.departmentSummary(); });
}

QCoro::Task<QList<AcademicTerm>> DepartmentService::facilityTerms(QString facilityId) {
    return cachedFacilityRecords<AcademicTerm>(api_, E::termRecords, facilityId);
}

QCoro::Task<QList<AcademicGroup>> DepartmentService::facilityGroups(QString facilityId) {
    return cachedFacilityRecords<AcademicGroup>(api_, E::groupRecords, facilityId);
}

QCoro::Task<QList<AcademicCourse>> DepartmentService::facilityCourses(QString facilityId) {
    return cachedFacilityRecords<AcademicCourse>(api_, E::courseRecords, facilityId);
}

QCoro::Task<QList<AcademicSection>> DepartmentService::facilitySections(QString facilityId) {
    return cachedFacilityRecords<AcademicSection>(api_, E::sectionRecords, facilityId);
}

QCoro::Task<QList<FacilityInstructor>> DepartmentService::facilityInstructors(QString facilityId) {
    return cachedList<FacilityInstructor>(QStringLiteral("instructors.") + facilityId,
                                          [this, facilityId] { return api_.facilityInstructors(facilityId); });
}

QCoro::Task<QList<FacilityStudent>> DepartmentService::facilityStudents(QString facilityId, std::optional<bool> linked,
                                                                        QString search, std::optional<int> stage,
                                                                        std::optional<QString> studyType) {
    // The last argument persists the copy only for an empty search. The unfiltered list survives a
    // restart, while a search such as "ali" is kept in memory alone, so typing does not leave one
    // stored entry per search text.
    return cachedList<FacilityStudent>(
        departmentkeys::students(facilityId, stage, studyType, linked, search),
        [this, facilityId, linked, search, stage, studyType] {
            return api_.facilityStudents(facilityId, linked, search, stage, studyType);
        },
        search.isEmpty());
}

QCoro::Task<QList<StudentCourseAttendance>> DepartmentService::studentCourseAttendance(QString facilityId, QString studentId) {
    // Reads just the courses out of the student's detail answer. It is not cached, so it throws
    // when offline.
    return listMember<StudentCourseAttendance>(api_.facilityStudentDetail(facilityId, studentId), "courses");
}

QCoro::Task<QList<FacilityRoomModel>> DepartmentService::facilityRooms(QString facilityId) {
    return cachedFacilityRecords<FacilityRoomModel>(api_, E::roomRecords, facilityId);
}

QCoro::Task<QList<ScheduleSlotModel>> DepartmentService::facilityTimetable(QString facilityId, std::optional<QString> termId) {
    return cachedList<ScheduleSlotModel>(departmentkeys::timetable(facilityId, termId),
                                         [this, facilityId, termId] { return api_.facilityTimetable(facilityId, termId); });
}

QCoro::Task<QList<AbsenceAlertItem>> DepartmentService::facilityAlerts(QString facilityId, std::optional<QString> termId,
                                                                       std::optional<int> stage,
                                                                       std::optional<QString> studyType) {
    // The key puts the term before the stage, but the API call takes it last. The term and the
    // study type have the same type, so swapping them in the call would still compile.
    return cachedList<AbsenceAlertItem>(
        departmentkeys::alerts(facilityId, termId, stage, studyType),
        [this, facilityId, termId, stage, studyType] { return api_.facilityAlerts(facilityId, stage, studyType, termId); });
}

QCoro::Task<FacilityClaimQueue> DepartmentService::facilityClaimRequests(QString facilityId, QString status) {
    // The queue is what approvals are decided on, so it is read fresh each time and has no offline
    // copy.
    return freshObject<FacilityClaimQueue>(api_.facilityClaimRequests(facilityId, status));
}

QCoro::Task<QList<ExcuseRequestItem>> DepartmentService::facilityExcuses(QString facilityId, std::optional<QString> status) {
    return freshList<ExcuseRequestItem>(api_.facilityExcuses(facilityId, status));
}

QCoro::Task<QList<ReviewCaseItem>> DepartmentService::reviewCases() {
    return cachedList<ReviewCaseItem>(QStringLiteral("reviews"), [this] { return api_.reviewCases(); });
}

QCoro::Task<QList<RosterSummary>> DepartmentService::pendingRosters() {
    return cachedList<RosterSummary>(QStringLiteral("rosters"), [this] { return api_.pendingRosters(); });
}

// The list of pending rosters has an offline copy but a single roster does not, so offline a
// roster can be listed and still fail to open.
QCoro::Task<RosterDetail> DepartmentService::roster(QString rosterId) { return freshObject<RosterDetail>(api_.roster(rosterId)); }

QCoro::Task<QList<ExcelSheetPreview>> DepartmentService::previewStudentExcel(QString facilityId, QByteArray fileBytes,
                                                                             QString fileName) {
    return listMember<ExcelSheetPreview>(api_.previewStudentExcel(facilityId, fileBytes, fileName), "sheets");
}

QCoro::Task<QByteArray> DepartmentService::exportFacilityStudents(QString facilityId, std::optional<int> stage,
                                                                  std::optional<QString> studyType) {
    // File contents are handed through as received, and nothing of them is filed in the cache.
    return api_.exportFacilityStudents(facilityId, stage, studyType);
}

QCoro::Task<QByteArray> DepartmentService::downloadStudentTemplate(QString facilityId) {
    return api_.downloadStudentTemplate(facilityId);
}

QCoro::Task<QByteArray> DepartmentService::exportFacilityTimetable(QString facilityId, QString studyType,
                                                                   std::optional<QString> termId) {
    return api_.exportFacilityTimetable(facilityId, studyType, termId);
}

QCoro::Task<QByteArray> DepartmentService::exportFacilityAlerts(QString facilityId, std::optional<int> stage,
                                                                std::optional<QString> studyType, std::optional<QString> termId) {
    // As with the alerts list, the term goes last, after the study type of the same type.
    return api_.exportFacilityAlerts(facilityId, stage, studyType, termId);
}

QCoro::Task<AcademicTerm> DepartmentService::createFacilityTerm(QString facilityId, QString code, QString name, QString startsOn,
                                                                QString endsOn) {
    return freshObject<AcademicTerm>(
        api_.createFacilityRecord(E::termRecords, facilityId, termBody(code, name, startsOn, endsOn)));
}

QCoro::Task<AcademicTerm> DepartmentService::updateFacilityTerm(QString facilityId, QString termId, QString code, QString name,
                                                                QString startsOn, QString endsOn) {
    return freshObject<AcademicTerm>(api_.updateFacilityTerm(facilityId, termId, termBody(code, name, startsOn, endsOn)));
}

QCoro::Task<> DepartmentService::deleteFacilityTerm(QString facilityId, QString termId) {
    return api_.deleteFacilityRecord(E::termRecords, facilityId, termId);
}

QCoro::Task<AcademicGroup> DepartmentService::createFacilityGroup(QString facilityId, QString termId, int stage,
                                                                  QString studyType, QString groupCode) {
    Json body{{"term_id", toStdString(termId)}};
    // Merges the shared fields into the body that already has term_id. The two sets of names do
    // not overlap, so nothing is overwritten: the result has term_id, stage, study_type and
    // group_code.
    body.update(groupBody(stage, studyType, groupCode));
    return freshObject<AcademicGroup>(api_.createFacilityRecord(E::groupRecords, facilityId, std::move(body)));
}

QCoro::Task<AcademicGroup> DepartmentService::updateFacilityGroup(QString facilityId, QString groupId, int stage,
                                                                  QString studyType, QString groupCode) {
    return freshObject<AcademicGroup>(api_.updateFacilityGroup(facilityId, groupId, groupBody(stage, studyType, groupCode)));
}

QCoro::Task<> DepartmentService::deleteFacilityGroup(QString facilityId, QString groupId) {
    return api_.deleteFacilityRecord(E::groupRecords, facilityId, groupId);
}

QCoro::Task<AcademicCourse> DepartmentService::createFacilityCourse(QString facilityId, QString code, QString name,
                                                                    std::optional<int> stage) {
    Json body{{"code", toStdString(code)}, {"name", toStdString(name)}};
    // Without a stage the field is left out altogether, unlike in updateFacilityCourse.
    if (stage) body["stage"] = *stage;
    return freshObject<AcademicCourse>(api_.createFacilityRecord(E::courseRecords, facilityId, std::move(body)));
}

QCoro::Task<AcademicCourse> DepartmentService::updateFacilityCourse(QString facilityId, QString courseId, QString code,
                                                                    QString name, std::optional<int> stage) {
    // An update always carries the stage, as null when none is given, so the request states the
    // absence openly. Stage 3 replaces the null with 3. Passing no stage by oversight is therefore
    // not the same as leaving the field untouched in the request.
    Json body{{"code", toStdString(code)}, {"name", toStdString(name)}, {"stage", nullptr}};
    if (stage) body["stage"] = *stage;
    return freshObject<AcademicCourse>(api_.updateFacilityCourse(facilityId, courseId, std::move(body)));
}

QCoro::Task<> DepartmentService::deleteFacilityCourse(QString facilityId, QString courseId) {
    return api_.deleteFacilityRecord(E::courseRecords, facilityId, courseId);
}

QCoro::Task<AcademicSection> DepartmentService::createFacilitySection(QString facilityId, NewSection section) {
    Json body{{"course_id", toStdString(section.courseId)},
              {"term_id", toStdString(section.termId)},
              {"code", toStdString(section.code)}};
    if (section.stage) body["stage"] = *section.stage;
    body["study_type"] = toStdString(section.studyType);
    // Only an absent group is left out; an empty id would be sent as an empty string. The
    // enrolment flag below is sent in either case, with or without a group.
    if (section.academicGroupId) body["academic_group_id"] = toStdString(*section.academicGroupId);
    body["auto_enroll_group"] = section.autoEnrollGroup;
    return freshObject<AcademicSection>(api_.createFacilityRecord(E::sectionRecords, facilityId, std::move(body)));
}

QCoro::Task<> DepartmentService::deleteFacilitySection(QString facilityId, QString sectionId) {
    return api_.deleteFacilityRecord(E::sectionRecords, facilityId, sectionId);
}

QCoro::Task<> DepartmentService::assignInstructor(QString facilityId, QString sectionId, QString personUuid) {
    return dropAnswer(api_.assignSectionInstructor(facilityId, sectionId, personUuid));
}

QCoro::Task<> DepartmentService::unassignInstructor(QString facilityId, QString sectionId, QString personUuid) {
    return api_.unassignSectionInstructor(facilityId, sectionId, personUuid);
}

QCoro::Task<> DepartmentService::upsertInstructorProfile(QString facilityId, QString personUuid, InstructorProfile profile) {
    // The text fields are always sent, so one left empty in the profile goes out as an empty
    // string. Only the weekly hours can be missing from the body.
    Json body{{"academic_rank", toStdString(profile.academicRank)},
              {"degree", toStdString(profile.degree)},
              {"title_prefix", toStdString(profile.titlePrefix)}};
    if (profile.maxWeeklyHours) body["max_weekly_hours"] = *profile.maxWeeklyHours;
    body["specialization"] = toStdString(profile.specialization);
    return dropAnswer(api_.upsertInstructorProfile(facilityId, personUuid, std::move(body)));
}

QCoro::Task<FacilityStudent> DepartmentService::createFacilityStudent(QString facilityId, QString studentNumber, QString fullName,
                                                                      std::optional<QString> academicGroupId, QString email) {
    Json body{{"student_number", toStdString(studentNumber)}, {"full_name", toStdString(fullName)}};
    if (academicGroupId) body["academic_group_id"] = toStdString(*academicGroupId);
    // These two values are constant for every student created here, whatever group is passed; the
    // choice of group travels in academic_group_id alone.
    body["study_type"] = "MORNING";
    body["group_code"] = "";
    // An empty email means none was entered, so the field is omitted rather than sent blank.
    if (!email.isEmpty()) body["email"] = toStdString(email);
    return freshObject<FacilityStudent>(api_.createFacilityStudent(facilityId, std::move(body)));
}

QCoro::Task<FacilityStudent> DepartmentService::transferFacilityStudent(QString facilityId, QString studentId,
                                                                        QString academicGroupId) {
    return freshObject<FacilityStudent>(
        api_.transferFacilityStudent(facilityId, studentId, Json{{"academic_group_id", toStdString(academicGroupId)}}));
}

QCoro::Task<> DepartmentService::deleteFacilityStudent(QString facilityId, QString studentId) {
    return api_.deleteFacilityStudent(facilityId, studentId);
}

QCoro::Task<QString> DepartmentService::regenerateStudentClaimCode(QString facilityId, QString studentId) {
    auto requesting = api_.regenerateStudentClaim(facilityId, studentId);
    const Json answer = co_await std::move(requesting);
    // The code is returned to the caller and not filed by this method, so the caller has to show
    // or keep it.
    co_return recordfields::text(answer, "claim_code");
}

QCoro::Task<StudentImportResult> DepartmentService::importGroupStudentsExcel(QString facilityId, QString groupId,
                                                                             QByteArray fileBytes, QString fileName,
                                                                             QString sheetName) {
    return freshObject<StudentImportResult>(api_.importGroupStudentsExcel(facilityId, groupId, fileBytes, fileName, sheetName));
}

QCoro::Task<FacilityRoomModel> DepartmentService::createFacilityRoom(QString facilityId, QString code, QString name,
                                                                     QString roomKind, int capacity) {
    return freshObject<FacilityRoomModel>(api_.createFacilityRecord(E::roomRecords, facilityId,
                                                                    Json{{"code", toStdString(code)},
                                                                         {"name", toStdString(name)},
                                                                         {"room_kind", toStdString(roomKind)},
                                                                         {"capacity", capacity}}));
}

QCoro::Task<> DepartmentService::deleteFacilityRoom(QString facilityId, QString roomId) {
    return api_.deleteFacilityRecord(E::roomRecords, facilityId, roomId);
}

QCoro::Task<ScheduleSlotModel> DepartmentService::createTimetableSlot(QString facilityId, NewTimetableSlot slot) {
    Json body{{"section_id", toStdString(slot.sectionId)},
              {"day_of_week", slot.dayOfWeek},
              {"period_number", slot.periodNumber},
              {"study_type", toStdString(slot.studyType)},
              {"lecture_type", toStdString(slot.lectureType)},
              {"weekly_hours", slot.weeklyHours}};
    // Room and instructor are optional. A roomId of "" is dropped just like an absent one, so the
    // body has no room_id at all instead of an empty id.
    if (givenText(slot.roomId)) body["room_id"] = toStdString(*slot.roomId);
    if (givenText(slot.instructorPersonUuid)) body["instructor_person_uuid"] = toStdString(*slot.instructorPersonUuid);
    return freshObject<ScheduleSlotModel>(api_.createFacilityRecord(E::timetableSlotRecords, facilityId, std::move(body)));
}

QCoro::Task<> DepartmentService::deleteTimetableSlot(QString facilityId, QString slotId) {
    return api_.deleteFacilityRecord(E::timetableSlotRecords, facilityId, slotId);
}

QCoro::Task<> DepartmentService::decideClaimRequest(QString facilityId, QString requestId, bool approve) {
    return dropAnswer(api_.decideClaimRequest(facilityId, requestId, approve));
}

QCoro::Task<ClaimApproveAllOutcome> DepartmentService::approveAllClaimRequests(QString facilityId) {
    auto requesting = api_.approveAllClaimRequests(facilityId);
    const Json answer = co_await std::move(requesting);
    co_return ClaimApproveAllOutcome::fromJson(answer);
}

QCoro::Task<> DepartmentService::updateClaimPolicy(QString facilityId, ClaimPolicyChange change) {
    // Starts as an explicit object because a default Json is null: with no change set, the request
    // body is {} and not null.
    Json body = Json::object();
    if (change.claimMode) body["claim_mode"] = toStdString(*change.claimMode);
    // Tests whether a value was given, not whether it is true. Switching a permission off sends
    // false, while an untouched one stays out of the body, so the request names only what the
    // caller set.
    if (change.allowSearchClaim) body["allow_search_claim"] = *change.allowSearchClaim;
    if (change.allowCodeClaim) body["allow_code_claim"] = *change.allowCodeClaim;
    if (change.allowSelfRegisterRequest) body["allow_self_register_request"] = *change.allowSelfRegisterRequest;
    return dropAnswer(api_.updateFacilityClaimPolicy(facilityId, std::move(body)));
}

QCoro::Task<ExcuseRequestItem> DepartmentService::decideExcuse(QString facilityId, QString excuseId, bool approve) {
    return freshObject<ExcuseRequestItem>(api_.decideFacilityExcuse(facilityId, excuseId, approve));
}

QCoro::Task<Json> DepartmentService::requestInfo(QString caseId, QString message) {
    return api_.requestCaseInfo(caseId, message);
}

QCoro::Task<Json> DepartmentService::decideCase(QString caseId, bool approve, QString justification) {
    // The endpoint takes the decision as a word, so the flag is translated here; the raw answer
    // goes back without being read into a record.
    return api_.decideCase(caseId, approve ? QStringLiteral("APPROVE") : QStringLiteral("REJECT"), justification);
}

QCoro::Task<Json> DepartmentService::decideRoster(QString rosterId, bool approve, QString note) {
    // Approval and rejection are separate endpoints. The conditional evaluates only the chosen
    // side, so exactly one request is made.
    return approve ? api_.approveRoster(rosterId, note) : api_.rejectRoster(rosterId, note);
}

}  // namespace nuvra::attendance
