/*
 * Turns each education operation into one HTTP call and hands back plain JSON, lists or file
 * bytes. A public method picks an endpoint, builds its body and query from the arguments, and
 * returns the task of one of five private coroutines, which differ only in how the answer is read.
 * Four of those call the client directly; listUnder goes through object and then picks a list out
 * of the result. The public methods are not coroutines themselves, so bodies and queries are
 * complete before anything can suspend. No exception is caught here, so a failed call reaches
 * whoever awaits the task.
 */
#include "modules/education/attendance/infrastructure/education_api.h"

#include "modules/education/attendance/infrastructure/education_endpoints.h"
#include "modules/education/attendance/infrastructure/education_readers.h"

namespace nuvra::attendance {

namespace E = EducationEndpoints;

namespace {

// Starts from an explicit array so that no texts gives [] rather than a JSON null.
Json textsOf(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

// Same rule as textsOf for ready-made JSON items: order and duplicates are kept, and an empty list
// still goes out as [].
Json listOf(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    return list;
}

// Shortens the step from Qt strings to the std::string that JSON bodies and query values are built
// from. It does not trim or check anything.
std::string text(const QString& value) { return toStdString(value); }

// An optional text counts only when it is present and not empty, so an empty QString acts like
// nullopt. Blanks are not trimmed: a single space still counts as given.
bool given(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// The three filters of the department's alert calls, in their wire order.
QueryParameters alertFilters(const std::optional<int>& stage, const std::optional<QString>& studyType,
                             const std::optional<QString>& termId) {
    // Filters that are not given stay out of the query altogether. For example term "t1", stage 2
    // and an empty study type give term_id=t1 and stage=2, and no study_type.
    QueryParameters query;
    if (given(termId)) query.set(QStringLiteral("term_id"), text(*termId));
    // Stage is tested for presence, not value, so a stage of 0 is still sent.
    if (stage) query.set(QStringLiteral("stage"), *stage);
    if (given(studyType)) query.set(QStringLiteral("study_type"), text(*studyType));
    return query;
}

// Shared body for claim requests and excuses. A refusal is an explicit approve=false, and the note
// is always sent, as an empty text, because callers have no way to supply one.
Json decision(bool approve) { return Json{{"approve", approve}, {"note", ""}}; }

// Both workbook uploads build their form here, so they share the field name "file". The bytes are
// moved in to spare a copy of a whole workbook; the name is copied.
FormData excelForm(QByteArray fileBytes, const QString& fileName) {
    FormData form;
    form.addFile(QStringLiteral("file"), FormFile{std::move(fileBytes), fileName});
    return form;
}

}  // namespace

// Builds the body for openSession. With section "s1", methods {"A"} and nothing else set, the
// result is just section_id "s1" and methods ["A"]. Each assignment sits at its wire place, so a
// new member belongs at its own place in that order, not simply at the end.
Json OpenSessionRequest::toJson() const {
    Json body = Json::object();
    body["section_id"] = text(sectionId);
    // Section and methods are written unconditionally; without methods the body carries an empty
    // array.
    body["methods"] = textsOf(methods);
    // Presence decides here, so a duration of 0 is sent, while an optional id below is dropped
    // when its text is empty.
    if (durationMinutes) body["duration_minutes"] = *durationMinutes;
    if (given(scheduleSlotId)) body["schedule_slot_id"] = text(*scheduleSlotId);
    // The two flags are written only when true; to the back end, false and never set look the
    // same.
    if (isMakeup) body["is_makeup"] = true;
    if (!lectureType.isEmpty()) body["lecture_type"] = text(lectureType);
    if (given(roomId)) body["room_id"] = text(*roomId);
    if (!roomLabel.isEmpty()) body["room_label"] = text(roomLabel);
    if (newMakeupLecture) body["new_makeup_lecture"] = true;
    return body;
}

// Taken by value and moved, so a caller can hand over its client without a further copy.
EducationApi::EducationApi(PlatformApiClient client) : client_(std::move(client)) {}

// The five ways an answer is read.

QCoro::Task<Json> EducationApi::object(EndpointDescriptor endpoint, RequestBody body, QueryParameters query) {
    // Endpoint, body and query are by-value parameters, so the coroutine frame owns them and they
    // can be moved on into the request. With the defaults, the arguments carry an empty
    // RequestBody and no query.
    RequestArgs args;
    args.data = std::move(body);
    args.queryParameters = std::move(query);
    // The mapper goes along with the request, so the JSON is passed through readEducationMap
    // before the response comes back here.
    auto requesting = client_.request<Json>(std::move(endpoint), std::move(args), ResponseMapper<Json>(readEducationMap));
    ApiResponse<Json> response = co_await std::move(requesting);
    // Only the data is handed on; whatever else the response holds ends with this frame.
    co_return std::move(response.data);
}

// For endpoints whose answer is itself the list, with no object around it. There is no body
// parameter, so calls that must send one use object or listUnder.
QCoro::Task<QList<Json>> EducationApi::list(EndpointDescriptor endpoint, QueryParameters query) {
    RequestArgs args;
    args.queryParameters = std::move(query);
    auto requesting =
        client_.request<QList<Json>>(std::move(endpoint), std::move(args), ResponseMapper<QList<Json>>(readEducationList));
    ApiResponse<QList<Json>> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

// For endpoints that wrap their list in an object. The key is kept as a bare pointer across the
// await, so its text must outlive the task; string literals do.
QCoro::Task<QList<Json>> EducationApi::listUnder(EndpointDescriptor endpoint, const char* key, RequestBody body,
                                                 QueryParameters query) {
    auto requesting = object(std::move(endpoint), std::move(body), std::move(query));
    const Json data = co_await std::move(requesting);
    // The list is looked up only after the call has completed, so a missing key surfaces here as a
    // format error and not as a failed request.
    co_return readEducationListUnder(data, key);
}

// For file downloads: no JSON mapper is involved. The endpoint is a by-value copy, so adding the
// query changes this call's path only and leaves the shared endpoint constants as they were. With
// stage=2 as the only filter, ?stage=2 is added to the path, which therefore must not already hold
// a query.
QCoro::Task<QByteArray> EducationApi::bytes(EndpointDescriptor endpoint, QueryParameters query) {
    // The byte call takes no query of its own: it travels in the path.
    if (!query.isEmpty()) endpoint.path += u'?' + query.toApiQuery().toString();
    auto requesting = client_.requestBytes(std::move(endpoint));
    QByteArray file = co_await std::move(requesting);
    co_return file;
}

// For calls where only success matters. The client needs a result type, so the mapper ignores the
// JSON and answers true; failures still throw out of the await.
QCoro::Task<> EducationApi::nothing(EndpointDescriptor endpoint) {
    auto requesting =
        client_.request<bool>(std::move(endpoint), RequestArgs{}, ResponseMapper<bool>([](const Json&) { return true; }));
    co_await std::move(requesting);
}

// Attendance: student side.

QCoro::Task<QList<Json>> EducationApi::syncEvidence(QList<Json> events) {
    // The events travel together in one request, and the answer's list is read from "results", not
    // from "events".
    return listUnder(E::syncEvidence, "results", Json{{"events", listOf(events)}});
}
// Endpoints without ids are ready descriptors, passed by copy; those with ids, such as
// revokeDevice, are functions that build one per call.
QCoro::Task<Json> EducationApi::studentBundle() { return object(E::studentBundle); }
QCoro::Task<QList<Json>> EducationApi::devices() { return list(E::devices); }
QCoro::Task<Json> EducationApi::registerDevice(Json body) { return object(E::registerDevice, std::move(body)); }
// Sends an explicit empty object as the body, where a call such as studentBundle leaves the body
// at its default. closeSession and regenerateStudentClaim do the same.
QCoro::Task<Json> EducationApi::deviceChallenge() { return object(E::deviceChallenge, Json::object()); }
QCoro::Task<> EducationApi::revokeDevice(QString deviceId) { return nothing(E::revokeDevice(deviceId)); }
QCoro::Task<Json> EducationApi::studentDashboard() { return object(E::studentDashboard); }
QCoro::Task<Json> EducationApi::studentSchedule() { return object(E::studentSchedule); }
QCoro::Task<Json> EducationApi::submitStudentExcuse(Json body) { return object(E::submitStudentExcuse, std::move(body)); }

QCoro::Task<Json> EducationApi::answerReviewQuestion(QString caseId, QString message) {
    return object(E::answerReviewQuestion(caseId), Json{{"message", text(message)}});
}
QCoro::Task<Json> EducationApi::myClaimStatus() { return object(E::myClaimStatus); }
QCoro::Task<Json> EducationApi::submitSelfClaim(Json body) { return object(E::submitSelfClaim, std::move(body)); }
QCoro::Task<Json> EducationApi::applyNewStudentJoin(Json body) { return object(E::applyNewStudentJoin, std::move(body)); }

QCoro::Task<QList<Json>> EducationApi::discoverClaimInstitutions(QString query) {
    QueryParameters params;
    // A blank search leaves q out instead of sending it empty: "  law " becomes q=law, and "   "
    // sends no filter.
    if (!query.trimmed().isEmpty()) params.set(QStringLiteral("q"), text(query.trimmed()));
    return listUnder(E::discoverClaimInstitutions, "departments", {}, std::move(params));
}

QCoro::Task<QList<Json>> EducationApi::searchClaimStudents(QString query, QString facilityId) {
    QueryParameters params;
    // Here q is always sent, exactly as passed and even when empty; only the facility filter is
    // optional.
    params.set(QStringLiteral("q"), text(query));
    if (!facilityId.isEmpty()) params.set(QStringLiteral("facility_id"), text(facilityId));
    return listUnder(E::searchClaimStudents, "students", {}, std::move(params));
}

// Number and code go out as typed; a caller that wants blanks removed must do it first.
QCoro::Task<Json> EducationApi::claimStudent(QString studentNumber, QString claimCode) {
    return object(E::claimStudent, Json{{"student_number", text(studentNumber)}, {"claim_code", text(claimCode)}});
}

// Attendance: teacher side.

QCoro::Task<QList<Json>> EducationApi::teacherSections() { return listUnder(E::teacherSections, "sections"); }
QCoro::Task<Json> EducationApi::teacherSchedule() { return object(E::teacherSchedule); }

QCoro::Task<QList<Json>> EducationApi::teacherAlerts(std::optional<QString> term) {
    QueryParameters params;
    // This endpoint's key is "term", while the facility calls use "term_id"; the two are not
    // interchangeable.
    if (given(term)) params.set(QStringLiteral("term"), text(*term));
    return listUnder(E::teacherAlerts, "alerts", {}, std::move(params));
}

QCoro::Task<Json> EducationApi::sectionHistory(QString sectionId, std::optional<QString> student) {
    QueryParameters params;
    // Only presence is checked, so an empty text is still sent as the student parameter; nullopt
    // is what leaves it out.
    if (student) params.set(QStringLiteral("student"), text(*student));
    return object(E::sectionHistory(sectionId), {}, std::move(params));
}

QCoro::Task<QByteArray> EducationApi::exportCourseExcel(QString sectionId) { return bytes(E::sectionExport(sectionId)); }
// The request is turned into JSON before the call starts, so nothing refers to it afterwards.
QCoro::Task<Json> EducationApi::openSession(OpenSessionRequest request) { return object(E::openSession, request.toJson()); }
QCoro::Task<Json> EducationApi::teacherBundle(QString sessionId) { return object(E::teacherBundle(sessionId)); }
QCoro::Task<Json> EducationApi::sessionChallenge(QString sessionId) { return object(E::sessionChallenge(sessionId)); }
QCoro::Task<Json> EducationApi::liveRoster(QString sessionId) { return object(E::liveRoster(sessionId)); }

// The list is sent as it stands, so an empty one goes out as [] and is not left out.
QCoro::Task<Json> EducationApi::updateSessionMethods(QString sessionId, QStringList methods) {
    return object(E::updateSessionMethods(sessionId), Json{{"methods", textsOf(methods)}});
}

// The step is fixed at 5 minutes; extending by 15 takes three calls.
QCoro::Task<Json> EducationApi::extendSession(QString sessionId) {
    return object(E::extendSession(sessionId), Json{{"extra_minutes", 5}});
}

QCoro::Task<Json> EducationApi::closeSession(QString sessionId) { return object(E::closeSession(sessionId), Json::object()); }

QCoro::Task<QByteArray> EducationApi::exportSessionExcel(QString sessionId) { return bytes(E::sessionExport(sessionId)); }

// Like syncEvidence, one request carries the whole batch and the outcome list comes back under
// "results".
QCoro::Task<QList<Json>> EducationApi::submitNfcCopies(QString sessionId, QList<Json> copies) {
    return listUnder(E::nfcCopies(sessionId), "results", Json{{"copies", listOf(copies)}});
}

// The session is a query filter here, not part of the path, and the answer is a bare list, hence
// list and not listUnder.
QCoro::Task<QList<Json>> EducationApi::records(QString sessionId) {
    return list(E::records, QueryParameters{{QStringLiteral("session"), text(sessionId)}});
}

// All four members are always present, so an empty justification is sent as an empty text rather
// than dropped.
QCoro::Task<Json> EducationApi::manualRecord(QString sessionId, QString studentId, QString status, QString justification) {
    return object(E::manualRecord, Json{{"session_id", text(sessionId)},
                                        {"student_id", text(studentId)},
                                        {"status", text(status)},
                                        {"justification", text(justification)}});
}

// The items are passed through unchecked, so each must already have the members the endpoint
// expects.
QCoro::Task<QList<Json>> EducationApi::manualRecordBulk(QList<Json> items) {
    return listUnder(E::manualRecordBulk, "results", Json{{"items", listOf(items)}});
}

// Governance.

QCoro::Task<QList<Json>> EducationApi::departmentSummary() { return list(E::departmentSummary); }
QCoro::Task<QList<Json>> EducationApi::reviewCases() { return list(E::reviewCases); }

QCoro::Task<Json> EducationApi::requestCaseInfo(QString caseId, QString message) {
    return object(E::caseInfo(caseId), Json{{"message", text(message)}});
}

QCoro::Task<Json> EducationApi::decideCase(QString caseId, QString decision, QString justification) {
    return object(E::decideCase(caseId), Json{{"decision", text(decision)}, {"justification", text(justification)}});
}

QCoro::Task<QList<Json>> EducationApi::pendingRosters() { return list(E::pendingRosters); }
QCoro::Task<Json> EducationApi::roster(QString rosterId) { return object(E::roster(rosterId)); }

// Approval and rejection send the same body and differ only in the endpoint; an empty note is
// still sent.
QCoro::Task<Json> EducationApi::approveRoster(QString rosterId, QString note) {
    return object(E::approveRoster(rosterId), Json{{"note", text(note)}});
}

QCoro::Task<Json> EducationApi::rejectRoster(QString rosterId, QString note) {
    return object(E::rejectRoster(rosterId), Json{{"note", text(note)}});
}

// Facility administration.

QCoro::Task<QList<Json>> EducationApi::facilityRecords(const E::FacilityRecordKind& kind, QString facilityId) {
    // The kind supplies both the endpoint builder and the key its list sits under. It is read
    // before this method returns, so the reference need not outlive the call, but the text behind
    // listKey must last until the task ends.
    return listUnder(kind.list(facilityId), kind.listKey);
}
QCoro::Task<Json> EducationApi::createFacilityRecord(const E::FacilityRecordKind& kind, QString facilityId, Json body) {
    return object(kind.create(facilityId), std::move(body));
}
// The answer is discarded, so a caller holding a list of records has to fetch it again or drop the
// entry itself.
QCoro::Task<> EducationApi::deleteFacilityRecord(const E::FacilityRecordKind& kind, QString facilityId, QString recordId) {
    return nothing(kind.remove(facilityId, recordId));
}

QCoro::Task<QList<Json>> EducationApi::accessibleFacilities() { return listUnder(E::accessibleFacilities, "facilities"); }

QCoro::Task<Json> EducationApi::facilityDashboard(QString facilityId, std::optional<QString> termId) {
    QueryParameters params;
    // An empty term is treated like none, and the choice of term is then left to the back end.
    if (given(termId)) params.set(QStringLiteral("term_id"), text(*termId));
    return object(E::facilityDashboard(facilityId), {}, std::move(params));
}

QCoro::Task<QList<Json>> EducationApi::facilityLiveSessions(QString facilityId) {
    return listUnder(E::facilityLiveSessions(facilityId), "live_sessions");
}
QCoro::Task<Json> EducationApi::updateFacilityTerm(QString facilityId, QString termId, Json body) {
    return object(E::updateFacilityTerm(facilityId, termId), std::move(body));
}
QCoro::Task<Json> EducationApi::updateFacilityGroup(QString facilityId, QString groupId, Json body) {
    return object(E::updateFacilityGroup(facilityId, groupId), std::move(body));
}

// Uploads the workbook as a form instead of JSON. The sheet name is added only when there is one,
// and the endpoint is passed through withWorkbookWait, as in previewStudentExcel.
QCoro::Task<Json> EducationApi::importGroupStudentsExcel(QString facilityId, QString groupId, QByteArray fileBytes,
                                                         QString fileName, QString sheetName) {
    FormData form = excelForm(std::move(fileBytes), fileName);
    if (!sheetName.isEmpty()) form.add(QStringLiteral("sheet_name"), sheetName);
    return object(E::withWorkbookWait(E::importGroupStudents(facilityId, groupId)), std::move(form));
}

QCoro::Task<Json> EducationApi::updateFacilityCourse(QString facilityId, QString courseId, Json body) {
    return object(E::updateFacilityCourse(facilityId, courseId), std::move(body));
}
// The role is fixed to PRIMARY, so no other role can be assigned through this call. The person
// goes in the body here, while unassignSectionInstructor puts the person into the endpoint.
QCoro::Task<Json> EducationApi::assignSectionInstructor(QString facilityId, QString sectionId, QString personUuid) {
    return object(E::assignSectionInstructor(facilityId, sectionId),
                  Json{{"person_uuid", text(personUuid)}, {"role", "PRIMARY"}});
}
QCoro::Task<> EducationApi::unassignSectionInstructor(QString facilityId, QString sectionId, QString personId) {
    return nothing(E::unassignSectionInstructor(facilityId, sectionId, personId));
}
QCoro::Task<QList<Json>> EducationApi::facilityInstructors(QString facilityId) {
    return listUnder(E::facilityInstructors(facilityId), "instructors");
}
QCoro::Task<Json> EducationApi::upsertInstructorProfile(QString facilityId, QString personId, Json body) {
    return object(E::upsertInstructorProfile(facilityId, personId), std::move(body));
}

// Filters combine freely and absent ones are left out. For example stage 2, linked false and an
// empty search give stage=2 and linked=false.
QCoro::Task<QList<Json>> EducationApi::facilityStudents(QString facilityId, std::optional<bool> linked, QString search,
                                                        std::optional<int> stage, std::optional<QString> studyType) {
    QueryParameters params;
    if (stage) params.set(QStringLiteral("stage"), *stage);
    if (given(studyType)) params.set(QStringLiteral("study_type"), text(*studyType));
    // Three cases: nullopt sends no filter, while true and false each go out as a word. Testing
    // the value instead of its presence would lose the filter for unlinked students.
    if (linked) params.set(QStringLiteral("linked"), *linked ? "true" : "false");
    if (!search.isEmpty()) params.set(QStringLiteral("search"), text(search));
    return listUnder(E::facilityStudents(facilityId), "students", {}, std::move(params));
}

QCoro::Task<Json> EducationApi::facilityStudentDetail(QString facilityId, QString studentId) {
    return object(E::facilityStudentDetail(facilityId, studentId));
}
QCoro::Task<Json> EducationApi::createFacilityStudent(QString facilityId, Json body) {
    return object(E::createFacilityStudent(facilityId), std::move(body));
}
QCoro::Task<Json> EducationApi::transferFacilityStudent(QString facilityId, QString studentId, Json body) {
    return object(E::transferFacilityStudent(facilityId, studentId), std::move(body));
}
QCoro::Task<> EducationApi::deleteFacilityStudent(QString facilityId, QString studentId) {
    return nothing(E::deleteFacilityStudent(facilityId, studentId));
}
QCoro::Task<Json> EducationApi::regenerateStudentClaim(QString facilityId, QString studentId) {
    return object(E::regenerateStudentClaim(facilityId, studentId), Json::object());
}

// Takes stage and study type under the same rules as facilityStudents, but neither linked nor
// search, so the file does not follow those two filters.
QCoro::Task<QByteArray> EducationApi::exportFacilityStudents(QString facilityId, std::optional<int> stage,
                                                             std::optional<QString> studyType) {
    QueryParameters params;
    if (stage) params.set(QStringLiteral("stage"), *stage);
    if (given(studyType)) params.set(QStringLiteral("study_type"), text(*studyType));
    return bytes(E::facilityStudentsExport(facilityId), std::move(params));
}

QCoro::Task<QByteArray> EducationApi::downloadStudentTemplate(QString facilityId) {
    return bytes(E::facilityStudentTemplate(facilityId));
}

// Sends the same file form as the group import but has no sheet name to pass on.
QCoro::Task<Json> EducationApi::previewStudentExcel(QString facilityId, QByteArray fileBytes, QString fileName) {
    return object(E::withWorkbookWait(E::previewStudentExcel(facilityId)), excelForm(std::move(fileBytes), fileName));
}

QCoro::Task<QList<Json>> EducationApi::facilityTimetable(QString facilityId, std::optional<QString> termId) {
    QueryParameters params;
    if (given(termId)) params.set(QStringLiteral("term_id"), text(*termId));
    return listUnder(E::facilityTimetable(facilityId), "slots", {}, std::move(params));
}

// The study type is a plain string here, so empty is the only way to say no filter; the term may
// be nullopt or empty.
QCoro::Task<QByteArray> EducationApi::exportFacilityTimetable(QString facilityId, QString studyType,
                                                              std::optional<QString> termId) {
    QueryParameters params;
    if (given(termId)) params.set(QStringLiteral("term_id"), text(*termId));
    if (!studyType.isEmpty()) params.set(QStringLiteral("study_type"), text(studyType));
    return bytes(E::exportFacilityTimetable(facilityId), std::move(params));
}

QCoro::Task<QList<Json>> EducationApi::facilityAlerts(QString facilityId, std::optional<int> stage,
                                                      std::optional<QString> studyType, std::optional<QString> termId) {
    // The list and its export build their query with the same helper, so equal arguments ask for
    // the same selection in both.
    return listUnder(E::facilityAlerts(facilityId), "alerts", {}, alertFilters(stage, studyType, termId));
}

QCoro::Task<QByteArray> EducationApi::exportFacilityAlerts(QString facilityId, std::optional<int> stage,
                                                           std::optional<QString> studyType, std::optional<QString> termId) {
    return bytes(E::facilityAlertsExport(facilityId), alertFilters(stage, studyType, termId));
}

// The status is always sent, even when empty, unlike in facilityExcuses, where nullopt leaves it
// out. The whole answer object is returned, not just a list from it.
QCoro::Task<Json> EducationApi::facilityClaimRequests(QString facilityId, QString status) {
    return object(E::facilityClaimRequests(facilityId), {}, QueryParameters{{QStringLiteral("status"), text(status)}});
}
QCoro::Task<Json> EducationApi::decideClaimRequest(QString facilityId, QString requestId, bool approve) {
    return object(E::decideClaimRequest(facilityId, requestId), decision(approve));
}
// Names no requests: the facility in the endpoint is the entire selection, and the body holds just
// an empty note.
QCoro::Task<Json> EducationApi::approveAllClaimRequests(QString facilityId) {
    return object(E::approveAllClaimRequests(facilityId), Json{{"note", ""}});
}
QCoro::Task<Json> EducationApi::updateFacilityClaimPolicy(QString facilityId, Json body) {
    return object(E::updateFacilityClaimPolicy(facilityId), std::move(body));
}

QCoro::Task<QList<Json>> EducationApi::facilityExcuses(QString facilityId, std::optional<QString> status) {
    QueryParameters params;
    // As with the student filter in sectionHistory, an empty text is still sent; only nullopt
    // means no status filter.
    if (status) params.set(QStringLiteral("status"), text(*status));
    return listUnder(E::facilityExcuses(facilityId), "excuses", {}, std::move(params));
}
QCoro::Task<Json> EducationApi::decideFacilityExcuse(QString facilityId, QString excuseId, bool approve) {
    return object(E::decideFacilityExcuse(facilityId, excuseId), decision(approve));
}

}  // namespace nuvra::attendance
