/*
 * Declares the awaitable client for attendance, governance and facility administration, together
 * with the request a teacher fills in to open a session. Callers pass ids and filters, or a JSON
 * body they have built themselves, and await a QCoro task. Such a task starts running at the call,
 * not at the co_await, so calling a method and dropping its task can still have an effect. The
 * result type shows how much of an answer is kept: an object, a list, file bytes or nothing. The
 * private methods at the end do the reading for all the public ones.
 */
#pragma once

#include "modules/education/attendance/infrastructure/education_endpoints.h"
#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

// What a teacher asks for when opening a session.
struct OpenSessionRequest {
    // Sent in every request, even when empty, so it has to be set before toJson is called.
    QString sectionId;
    // Also always sent; an empty list becomes an empty array.
    QStringList methods;
    // nullopt leaves the duration out of the request; a value of 0 is sent as 0.
    std::optional<int> durationMinutes;
    // An empty text counts as absent, as it does for roomId.
    std::optional<QString> scheduleSlotId;
    bool isMakeup = false;
    // Left out when empty, so a plain string is enough here and for roomLabel.
    QString lectureType;
    std::optional<QString> roomId;
    QString roomLabel;
    // Independent of isMakeup: setting one does not set or require the other.
    bool newMakeupLecture = false;

    // Members in wire order; left-out options are absent, never false or empty.
    Json toJson() const;
};

// The one client of the education back end: one operation per endpoint,
// plain JSON (or file bytes) back. No state, no cache, no retries of its own.
// Failures are NuvraApiException; a list missing under its key after the
// call is an EducationFormatError.
class EducationApi {
public:
    // Without an argument the API builds its own client; EducationUserServices moves in the one it
    // was given. Explicit, so a client never turns into an API unnoticed.
    explicit EducationApi(PlatformApiClient client = PlatformApiClient());

    // Attendance: student side.
    QCoro::Task<QList<Json>> syncEvidence(QList<Json> events);
    QCoro::Task<Json> studentBundle();
    QCoro::Task<QList<Json>> devices();
    QCoro::Task<Json> registerDevice(Json body);
    QCoro::Task<Json> deviceChallenge();
    // Completing without an exception is the only sign of success; the other tasks without a value
    // work the same way.
    QCoro::Task<> revokeDevice(QString deviceId);
    QCoro::Task<Json> studentDashboard();
    QCoro::Task<Json> studentSchedule();
    QCoro::Task<Json> submitStudentExcuse(Json body);
    QCoro::Task<Json> answerReviewQuestion(QString caseId, QString message);
    QCoro::Task<Json> myClaimStatus();
    QCoro::Task<Json> submitSelfClaim(Json body);
    QCoro::Task<Json> applyNewStudentJoin(Json body);
    // The query is trimmed, and a blank one asks without a search filter.
    QCoro::Task<QList<Json>> discoverClaimInstitutions(QString query);
    // An empty facilityId searches without a facility filter; the query itself is sent unchanged.
    QCoro::Task<QList<Json>> searchClaimStudents(QString query, QString facilityId);
    QCoro::Task<Json> claimStudent(QString studentNumber, QString claimCode);

    // Attendance: teacher side.
    QCoro::Task<QList<Json>> teacherSections();
    QCoro::Task<Json> teacherSchedule();
    QCoro::Task<QList<Json>> teacherAlerts(std::optional<QString> term);
    // Pass nullopt for the whole section; an empty text is not treated as absent.
    QCoro::Task<Json> sectionHistory(QString sectionId, std::optional<QString> student);
    QCoro::Task<QByteArray> exportCourseExcel(QString sectionId);
    QCoro::Task<Json> openSession(OpenSessionRequest request);
    QCoro::Task<Json> teacherBundle(QString sessionId);
    QCoro::Task<Json> sessionChallenge(QString sessionId);
    QCoro::Task<Json> liveRoster(QString sessionId);
    QCoro::Task<Json> updateSessionMethods(QString sessionId, QStringList methods);
    // Takes no duration: each call asks for 5 more minutes.
    QCoro::Task<Json> extendSession(QString sessionId);
    QCoro::Task<Json> closeSession(QString sessionId);
    QCoro::Task<QByteArray> exportSessionExcel(QString sessionId);
    QCoro::Task<QList<Json>> submitNfcCopies(QString sessionId, QList<Json> copies);
    QCoro::Task<QList<Json>> records(QString sessionId);
    // All four texts are sent as given, with no check of the status here.
    QCoro::Task<Json> manualRecord(QString sessionId, QString studentId, QString status, QString justification);
    QCoro::Task<QList<Json>> manualRecordBulk(QList<Json> items);

    // Governance (attendance root).
    QCoro::Task<QList<Json>> departmentSummary();
    QCoro::Task<QList<Json>> reviewCases();
    QCoro::Task<Json> requestCaseInfo(QString caseId, QString message);
    QCoro::Task<Json> decideCase(QString caseId, QString decision, QString justification);
    QCoro::Task<QList<Json>> pendingRosters();
    QCoro::Task<Json> roster(QString rosterId);
    QCoro::Task<Json> approveRoster(QString rosterId, QString note);
    QCoro::Task<Json> rejectRoster(QString rosterId, QString note);

    // Facility administration.
    // The calls every facility record kind shares (EducationEndpoints::termRecords, ...).
    QCoro::Task<QList<Json>> facilityRecords(const EducationEndpoints::FacilityRecordKind& kind, QString facilityId);
    QCoro::Task<Json> createFacilityRecord(const EducationEndpoints::FacilityRecordKind& kind, QString facilityId, Json body);
    QCoro::Task<> deleteFacilityRecord(const EducationEndpoints::FacilityRecordKind& kind, QString facilityId, QString recordId);
    QCoro::Task<QList<Json>> accessibleFacilities();
    QCoro::Task<Json> facilityDashboard(QString facilityId, std::optional<QString> termId);
    QCoro::Task<QList<Json>> facilityLiveSessions(QString facilityId);
    QCoro::Task<Json> updateFacilityTerm(QString facilityId, QString termId, Json body);
    QCoro::Task<Json> updateFacilityGroup(QString facilityId, QString groupId, Json body);
    // An empty sheetName leaves the sheet out of the upload form.
    QCoro::Task<Json> importGroupStudentsExcel(QString facilityId, QString groupId, QByteArray fileBytes, QString fileName,
                                               QString sheetName);
    QCoro::Task<Json> updateFacilityCourse(QString facilityId, QString courseId, Json body);
    // Assigns in the PRIMARY role only.
    QCoro::Task<Json> assignSectionInstructor(QString facilityId, QString sectionId, QString personUuid);
    QCoro::Task<> unassignSectionInstructor(QString facilityId, QString sectionId, QString personId);
    QCoro::Task<QList<Json>> facilityInstructors(QString facilityId);
    QCoro::Task<Json> upsertInstructorProfile(QString facilityId, QString personId, Json body);
    // Every filter can be left out: nullopt for linked, stage and study type, empty for search.
    // For linked, nullopt means both groups and false means only the unlinked.
    QCoro::Task<QList<Json>> facilityStudents(QString facilityId, std::optional<bool> linked, QString search,
                                              std::optional<int> stage, std::optional<QString> studyType);
    QCoro::Task<Json> facilityStudentDetail(QString facilityId, QString studentId);
    QCoro::Task<Json> createFacilityStudent(QString facilityId, Json body);
    QCoro::Task<Json> transferFacilityStudent(QString facilityId, QString studentId, Json body);
    QCoro::Task<> deleteFacilityStudent(QString facilityId, QString studentId);
    QCoro::Task<Json> regenerateStudentClaim(QString facilityId, QString studentId);
    // Narrower than facilityStudents: the linked and search filters cannot be applied to the file.
    QCoro::Task<QByteArray> exportFacilityStudents(QString facilityId, std::optional<int> stage,
                                                   std::optional<QString> studyType);
    QCoro::Task<QByteArray> downloadStudentTemplate(QString facilityId);
    QCoro::Task<Json> previewStudentExcel(QString facilityId, QByteArray fileBytes, QString fileName);
    QCoro::Task<QList<Json>> facilityTimetable(QString facilityId, std::optional<QString> termId);
    QCoro::Task<QByteArray> exportFacilityTimetable(QString facilityId, QString studyType, std::optional<QString> termId);
    QCoro::Task<QList<Json>> facilityAlerts(QString facilityId, std::optional<int> stage, std::optional<QString> studyType,
                                            std::optional<QString> termId);
    QCoro::Task<QByteArray> exportFacilityAlerts(QString facilityId, std::optional<int> stage, std::optional<QString> studyType,
                                                 std::optional<QString> termId);
    // The status is required and sent as is, so an empty one is not the same as leaving it out.
    QCoro::Task<Json> facilityClaimRequests(QString facilityId, QString status);
    // false is sent as a refusal, not as an undecided state; decideFacilityExcuse works alike.
    QCoro::Task<Json> decideClaimRequest(QString facilityId, QString requestId, bool approve);
    QCoro::Task<Json> approveAllClaimRequests(QString facilityId);
    QCoro::Task<Json> updateFacilityClaimPolicy(QString facilityId, Json body);
    QCoro::Task<QList<Json>> facilityExcuses(QString facilityId, std::optional<QString> status);
    QCoro::Task<Json> decideFacilityExcuse(QString facilityId, QString excuseId, bool approve);

private:
    // Base for answers that are one JSON object, and the first step of listUnder. The default body
    // and query suit calls that send neither.
    QCoro::Task<Json> object(EndpointDescriptor endpoint, RequestBody body = {}, QueryParameters query = {});
    QCoro::Task<QList<Json>> list(EndpointDescriptor endpoint, QueryParameters query = {});
    // The key must stay valid until the task finishes, since only the pointer is kept. Use list
    // when the answer has no object around its list.
    QCoro::Task<QList<Json>> listUnder(EndpointDescriptor endpoint, const char* key, RequestBody body = {},
                                       QueryParameters query = {});
    // The query ends up in the endpoint's path, so pass a path without one.
    QCoro::Task<QByteArray> bytes(EndpointDescriptor endpoint, QueryParameters query = {});
    // Takes neither body nor query, so it suits calls whose endpoint says everything, such as
    // deletions.
    QCoro::Task<> nothing(EndpointDescriptor endpoint);

    // The only member, shared by all operations.
    PlatformApiClient client_;
};

}  // namespace nuvra::attendance
