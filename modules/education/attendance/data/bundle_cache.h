#pragma once

#include "modules/education/attendance/data/education_data_forward.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/domain/student_session_info.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace nuvra::attendance {

inline constexpr QLatin1StringView kBundleKey{"education.student.bundle"};
inline constexpr QLatin1StringView kDashboardKey{"education.student.dashboard"};
inline constexpr QLatin1StringView kMyScheduleKey{"education.student.my_schedule"};

// The sessions the student may check in to and the server's clock lead.
struct CachedBundle {
    QList<StudentSessionInfo> sessions;
    std::chrono::milliseconds offset{0};

    const StudentSessionInfo* find(const QString& sessionId) const;
    QDateTime serverNow(const QDateTime& deviceTime) const { return deviceTime.addMSecs(offset.count()); }

    // The stored form {sessions, offset_ms}; throws FormatError.
    static CachedBundle fromStored(const Json& json);
};

// The student's single entry to the education back end outside the proof
// itself. Answers are parsed before they are stored, so a malformed answer
// never replaces a good copy; a stored copy that cannot be read counts as
// absent and is removed.
class BundleCache {
public:
    // All three must outlive the cache.
    BundleCache(EducationApi& api, SecretStore& secrets, Clock& clock);

    QCoro::Task<CachedBundle> refresh();
    QCoro::Task<std::optional<CachedBundle>> load();

    QCoro::Task<std::optional<StudentDashboardSnapshot>> loadDashboard();
    // Never fails for the network: falls back to the stored copy.
    QCoro::Task<std::optional<StudentDashboardSnapshot>> refreshDashboard();
    QCoro::Task<std::optional<PersonalScheduleModel>> mySchedule();

    QCoro::Task<MyClaimStatus> myClaimStatus();
    QCoro::Task<QList<ClaimableDepartment>> discoverInstitutions(QString query = {});
    QCoro::Task<QList<ClaimableStudentCandidate>> searchClaimStudents(QString query, QString facilityId);
    QCoro::Task<> claimAccount(QString studentNumber, QString claimCode);
    QCoro::Task<SelfClaimOutcome> submitSelfClaim(QString claimCode, QString studentId, QString studentNumber);
    QCoro::Task<SelfClaimOutcome> applyNewStudentJoin(std::optional<QString> academicGroupId, QString facilityId,
                                                      QString fullName, QString groupCode, std::optional<qint64> stage,
                                                      QString studentNumber, QString studyType);
    QCoro::Task<ExcuseRequestItem> submitExcuse(QString attachmentNote, QString reason, QString sectionId);
    // Answers the department's question on a record under review; fails as the server refuses.
    QCoro::Task<> answerReviewQuestion(QString caseId, QString answer);

private:
    // The stored object under `key`, or nothing (also for one that does not read).
    template <typename T, typename Parse>
    QCoro::Task<std::optional<T>> readStored(QLatin1StringView key, Parse parse);
    // The server's answer, kept under `key`; the stored copy when the answer
    // cannot be had or read (`what` names it in the log).
    template <typename T, typename Parse>
    QCoro::Task<std::optional<T>> fetchOrStored(QCoro::Task<Json> (EducationApi::*fetch)(), QLatin1StringView key, Parse parse,
                                                const char* what);

    EducationApi& api_;
    SecretStore& secrets_;
    Clock& clock_;
};

}  // namespace nuvra::attendance
