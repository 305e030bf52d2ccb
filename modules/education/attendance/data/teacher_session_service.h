#pragma once

#include "modules/education/attendance/data/education_data_forward.h"
#include "modules/education/attendance/domain/session_open_config.h"
#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "platform/attendance_crypto/challenge_generator.h"
#include "platform/common/async_lock.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

inline constexpr QLatin1StringView kTeacherSectionsKey{"education.teacher.sections"};
inline constexpr QLatin1StringView kTeacherScheduleKey{"education.teacher.my_schedule"};
inline constexpr QLatin1StringView kTeacherManualQueueKey{"education.teacher.manual_queue"};
inline constexpr QLatin1StringView kTeacherGatewayKey{"education.teacher.gateway"};
inline const QString kRollCallJustification = QStringLiteral("Direct instructor roll-call");

QString teacherAlertsKey(const std::optional<QString>& term);
QString teacherKitKey(const QString& sessionId);
QString teacherRosterKey(const QString& sessionId);
QString teacherNfcKey(const QString& sessionId);

struct ManualMarkResult {
    bool applied = false;  // false: the server holds the mark for review
    bool synced = false;   // false: the mark waits in the offline queue
};

struct BulkMarkResult {
    int count = 0;
    bool synced = false;
};

// Everything a teacher screen asks of the back end, with the copies, the
// session kit and the queues that let a session run without the network.
// Reads are network first; a copy is stored only once its answer maps, and a
// stored copy that does not map counts as absent.
class TeacherSessionService {
public:
    // All three must outlive the service.
    TeacherSessionService(EducationApi& api, SecretStore& secrets, Clock& clock);

    QCoro::Task<QList<TeacherSection>> sections();
    QCoro::Task<QString> open(QString sectionId, QStringList methods, std::optional<int> durationMinutes = std::nullopt,
                              std::optional<SessionOpenConfig> config = std::nullopt);
    QCoro::Task<QString> prepareOfflineSession(TeacherSection section, QStringList methods,
                                               std::optional<int> durationMinutes = std::nullopt,
                                               std::optional<SessionOpenConfig> config = std::nullopt);
    QCoro::Task<SessionChallengeGenerator> generator(QString sessionId, bool preferOffline = false);
    QCoro::Task<ChallengeFrame> serverChallenge(QString sessionId, QDateTime now);
    QCoro::Task<QStringList> cachedSessionMethods(QString sessionId);
    QCoro::Task<std::optional<QString>> gatewayService();
    // Records of the session counted by status; nothing on any failure.
    QCoro::Task<std::optional<QHash<QString, int>>> tally(QString sessionId);
    QCoro::Task<std::optional<LiveSessionRoster>> liveRoster(QString sessionId, bool preferOffline = false);

    QCoro::Task<ManualMarkResult> markStudent(QString sessionId, LiveRosterStudent student, QString status, bool offline,
                                              QString sectionLabel, std::optional<QString> justification = std::nullopt);
    QCoro::Task<BulkMarkResult> markAllPresent(QString sessionId, QList<LiveRosterStudent> students, bool offline,
                                               QString sectionLabel);
    // A correction of a closed session; nothing is queued.
    QCoro::Task<bool> markSessionRecord(QString sessionId, QString studentId, QString status);
    QCoro::Task<QList<PendingManualMark>> pendingManualMarks(std::optional<QString> sessionId = std::nullopt);
    // Marks left in the queue, all sessions.
    QCoro::Task<int> flushManualQueue(std::optional<QString> sessionId = std::nullopt);
    // Copies of the session left unsent.
    QCoro::Task<int> flushNfcCopies(QString sessionId);

    QCoro::Task<QStringList> updateMethods(QString sessionId, QStringList methods);
    QCoro::Task<std::optional<QDateTime>> extend(QString sessionId);
    QCoro::Task<> close(QString sessionId);
    QCoro::Task<QByteArray> exportSessionExcel(QString sessionId);
    QCoro::Task<QByteArray> exportCourseExcel(QString sectionId);
    QCoro::Task<CourseHistory> courseHistory(QString sectionId, std::optional<QString> studentId = std::nullopt);
    QCoro::Task<QList<TeacherAlertItem>> alerts(std::optional<QString> term = std::nullopt);
    QCoro::Task<std::optional<PersonalScheduleModel>> mySchedule();

    // A transport failure or one of the back end's network codes: the mark
    // waits instead of being reported.
    static bool isNetworkFailure(const std::exception& error);

private:
    QCoro::Task<std::optional<Json>> readJson(QString key, bool offlineCopy = false);
    template <typename T, typename Map>
    QCoro::Task<std::optional<T>> readStoredCopy(QString key, Map map);
    QCoro::Task<QList<PendingManualMark>> readQueue();
    QCoro::Task<> writeQueue(const QList<PendingManualMark>& marks);
    QCoro::Task<> enqueueManualMarks(QList<PendingManualMark> marks);
    QCoro::Task<Json> fetchAndStoreKit(QString sessionId);

    EducationApi& api_;
    SecretStore& secrets_;
    Clock& clock_;
    // Serialises the queue's read-modify-write steps.
    AsyncLock queueLock_;
};

}  // namespace nuvra::attendance
