/*
 * Fetches a teacher's sections, alerts, schedule, rosters and session kits from the back end and
 * keeps JSON copies in the secret store, from which later calls can be answered when a fetch
 * fails. The free helpers turn stored text into JSON, JSON lists into typed lists and a kit into a
 * challenge generator. Manual marks that meet a network failure go into one stored queue shared by
 * the sessions: liveRoster lays them over the roster, flushManualQueue sends them, and queueLock_
 * keeps changes to the queue apart. Opening a session gives the id from which its store keys are
 * built, and close sends that session's marks before it ends the session and drops its kit and
 * roster.
 */
#include "modules/education/attendance/data/teacher_session_service.h"

#include "modules/education/attendance/domain/nfc_copy.h"
#include "modules/education/attendance/domain/record_fields.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/clock.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <exception>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcTeacher, "nuvra.education.teacher")

Json parseStored(const QString& text) {
    const std::string utf8 = text.toStdString();
    // The depth is checked before the parse, so overly nested text is refused before a tree is
    // built from it.
    if (!jsonNestingWithin(utf8)) throw FormatError("stored copy nests too deeply");
    // With exceptions switched off, bad text comes back as a discarded value; the next check turns
    // it into the same FormatError as the depth check.
    Json json = Json::parse(utf8, nullptr, false);
    if (json.is_discarded()) throw FormatError("stored copy is not JSON");
    return json;
}

QString dumped(const Json& json) { return toQString(json.dump()); }

// Starting from Json::array() matters for an empty list: it is stored as [] and not as null, which
// mapEach would refuse when reading it back.
Json arrayOf(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    return list;
}

// All or nothing: one element that is not an object, or that map refuses by throwing, ends the
// whole read. An empty array gives an empty list.
template <typename T, typename Map>
QList<T> mapEach(const Json& list, Map map) {
    if (!list.is_array()) throw FormatError("the stored copy is not a list");
    QList<T> items;
    for (const Json& item : list) {
        if (!item.is_object()) throw FormatError("a list element is not an object");
        items.append(map(item));
    }
    return items;
}

// A mark is identified by session and student only, as in "x1:a". The status is left out, so a
// second mark for the same student in the same session finds the first one.
QString markKey(const QString& sessionId, const QString& studentId) { return sessionId + u':' + studentId; }
QString markKey(const PendingManualMark& mark) { return markKey(mark.sessionId, mark.studentId); }

// Only what the back end is sent goes in here; the time of queueing, the section label and the
// student's name and number stay on the device.
Json bulkItem(const QString& sessionId, const QString& studentId, const QString& status, const QString& justification) {
    return Json{{"session_id", toStdString(sessionId)},
                {"student_id", toStdString(studentId)},
                {"status", toStdString(status)},
                {"justification", toStdString(justification)}};
}

// Anything but the literal false counts as applied.
bool appliedIn(const Json& answer) {
    // find gives end() on JSON that is not an object, so such an answer also counts as applied.
    const auto it = answer.find("applied");
    return !(it != answer.end() && it->is_boolean() && !it->get<bool>());
}

QByteArray base64Member(const Json& kit, const char* key) {
    const auto it = kit.find(key);
    // The message names the member but not its content, because the kit carries the seed and the
    // private key and error texts are logged.
    if (it == kit.end() || !it->is_string()) throw FormatError(std::string("the kit's \"") + key + "\" is not a text");
    // By default Qt skips characters outside the base64 alphabet, so a damaged key would decode to
    // different bytes. Aborting turns that into an error.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(it->get<std::string>()),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw FormatError(std::string("the kit's \"") + key + "\" is not base64");
    return *decoded;
}

SessionChallengeGenerator generatorFromKit(const QString& sessionId, const Json& kit, std::optional<QString> gateway) {
    if (!kit.is_object()) throw FormatError("the session kit is not an object");
    SessionChallengeGenerator::Config config;
    config.sessionId = sessionId;
    config.slotSecret = base64Member(kit, "seed");
    config.signingSeed = base64Member(kit, "session_private_key");
    const auto step = kit.find("step_s");
    // A fraction such as 15.5 is refused and not cut to 15, as is a number written as text.
    if (step == kit.end() || !step->is_number_integer()) throw FormatError("the kit's \"step_s\" is not an integer");
    config.stepSeconds = step->get<qint64>();
    const auto methods = kit.find("methods");
    if (methods == kit.end() || !methods->is_array()) throw FormatError("the kit's \"methods\" is not a list");
    // Elements that are not texts simply compare unequal. "qr" may be in the list but sets no flag
    // here.
    const auto has = [&](const char* method) {
        return std::any_of(methods->begin(), methods->end(), [&](const Json& m) { return m == method; });
    };
    config.codeEnabled = has("code");
    config.bleEnabled = has("ble");
    config.nfcEnabled = has("nfc");
    config.gatewayService = std::move(gateway);
    return SessionChallengeGenerator(std::move(config));
}

// The roster with the teacher's queued marks in place and its counts taken
// from the list.
LiveSessionRoster withQueuedMarks(LiveSessionRoster roster, const QList<PendingManualMark>& marks) {
    // Keyed by student alone, so the marks passed in must all belong to the roster's session.
    // insert overwrites, which lets the last mark of a student win.
    QHash<QString, PendingManualMark> latest;
    for (const PendingManualMark& mark : marks) latest.insert(mark.studentId, mark);
    QHash<QString, qint64> counts;
    for (LiveRosterStudent& student : roster.students) {
        // The loop runs over the roster, so a mark for a student who is not listed changes neither
        // the list nor the counts.
        const auto mark = latest.constFind(student.studentId);
        if (mark != latest.constEnd()) {
            QStringList methods = student.methods;
            // "manual" is added once: ["qr"] becomes ["qr", "manual"], and a list that already has
            // it stays as it is.
            if (!methods.contains(u"manual")) methods.append(QStringLiteral("manual"));
            student = student.copyWith(mark->status, methods);
        }
        ++counts[student.status];
    }
    // The counts of the answer are replaced: a summary of 40 enrolled over a list of two students
    // becomes 2. A status that nobody has reads as 0 from the hash.
    roster.enrolled = roster.students.size();
    roster.present = counts.value(QStringLiteral("PRESENT"));
    roster.excused = counts.value(QStringLiteral("EXCUSED"));
    roster.pending = counts.value(QStringLiteral("PENDING_REVIEW"));
    roster.rejected = counts.value(QStringLiteral("REJECTED"));
    return roster;
}

}  // namespace

QString teacherAlertsKey(const std::optional<QString>& term) {
    // No term and an empty term share one key, as "all" does; "T2" gives
    // "education.teacher.alerts.T2.all".
    const QString part = term && !term->isEmpty() ? *term : QStringLiteral("all");
    return QStringLiteral("education.teacher.alerts.") + part + QStringLiteral(".all");
}
QString teacherKitKey(const QString& sessionId) { return QStringLiteral("education.teacher.kit.") + sessionId; }
QString teacherRosterKey(const QString& sessionId) { return QStringLiteral("education.teacher.roster.") + sessionId; }
QString teacherNfcKey(const QString& sessionId) { return QStringLiteral("education.teacher.nfc.") + sessionId; }

TeacherSessionService::TeacherSessionService(EducationApi& api, SecretStore& secrets, Clock& clock)
    : api_(api), secrets_(secrets), clock_(clock) {}

// Decides between queueing a mark and reporting the failure. The pointer form of dynamic_cast
// gives null for other exception types, so a FormatError is never taken for a lost network.
bool TeacherSessionService::isNetworkFailure(const std::exception& error) {
    const auto* api = dynamic_cast<const NuvraApiException*>(&error);
    if (api == nullptr) return false;
    const QString& code = api->error().code;
    // The code counts whatever the status is: 504 with TIMEOUT_ERROR is a network failure, while
    // 500 with SERVER_ERROR is not.
    return api->error().statusCode == 0 || code == u"NETWORK_ERROR" || code == u"CONNECTION_FAILED" || code == u"TIMEOUT_ERROR";
}

QCoro::Task<std::optional<Json>> TeacherSessionService::readJson(QString key, bool offlineCopy) {
    const SecureRead stored = co_await secrets_.read(key);
    // A copy of server data the keyring cannot give back counts as none: the
    // next answer is kept in memory. Anything else must not be taken for absent.
    if (stored.isFailed() && offlineCopy) co_return std::nullopt;
    // The queue, kit and NFC reads end up here. If a failed read of the queue passed for an empty
    // one, the next enqueue would write over the marks still stored.
    if (stored.isFailed()) throw SecureStorageUnavailable();
    // Empty text counts as absent, because the parser would refuse it as not being JSON.
    if (!stored.isFound() || stored.value().isEmpty()) co_return std::nullopt;
    co_return parseStored(stored.value());
}

// The template is defined in this source file, so it can be instantiated only from here.
template <typename T, typename Map>
QCoro::Task<std::optional<T>> TeacherSessionService::readStoredCopy(QString key, Map map) {
    auto reading = readJson(key, true);
    const std::optional<Json> stored = co_await std::move(reading);
    if (!stored) co_return std::nullopt;
    try {
        co_return map(*stored);
    } catch (const std::exception& error) {
        qCWarning(lcTeacher) << "Ignoring an unreadable stored copy" << key << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<QList<TeacherSection>> TeacherSessionService::sections() {
    const auto map = [](const Json& list) { return mapEach<TeacherSection>(list, TeacherSection::fromJson); };
    // co_await is not allowed inside a catch handler. The failure is therefore kept here, the copy
    // is read after the handler, and the failure is thrown again if there is no usable copy.
    std::exception_ptr failure;
    try {
        const QList<Json> items = co_await api_.teacherSections();
        const Json answer = arrayOf(items);
        // The mapping runs before the write: if one section cannot be mapped, the older copy stays
        // in the store and is read below.
        QList<TeacherSection> mapped = map(answer);
        // The answer itself is stored and not the mapped list, so a later read goes through the
        // same fromJson.
        co_await secrets_.write(kTeacherSectionsKey, dumped(answer));
        co_return mapped;
    } catch (const std::exception& error) {
        qCInfo(lcTeacher) << "Sections from the stored copy:" << error.what();
        failure = std::current_exception();
    }
    auto reading = readStoredCopy<QList<TeacherSection>>(kTeacherSectionsKey, map);
    std::optional<QList<TeacherSection>> stored = co_await std::move(reading);
    if (stored) co_return *stored;
    std::rethrow_exception(failure);
}

// Unlike sections(), a failed fetch without a usable copy ends in an empty list, so a caller
// cannot tell it from a term without alerts.
QCoro::Task<QList<TeacherAlertItem>> TeacherSessionService::alerts(std::optional<QString> term) {
    const QString key = teacherAlertsKey(term);
    const auto map = [](const Json& list) { return mapEach<TeacherAlertItem>(list, TeacherAlertItem::fromJson); };
    try {
        // An empty term is asked for as no term, in step with teacherAlertsKey, which files both
        // under the same key.
        const std::optional<QString> asked = term && !term->isEmpty() ? term : std::nullopt;
        const QList<Json> items = co_await api_.teacherAlerts(asked);
        const Json answer = arrayOf(items);
        QList<TeacherAlertItem> mapped = map(answer);
        co_await secrets_.write(key, dumped(answer));
        co_return mapped;
    } catch (const std::exception& error) {
        qCInfo(lcTeacher) << "Alerts from the stored copy:" << error.what();
    }
    auto reading = readStoredCopy<QList<TeacherAlertItem>>(key, map);
    std::optional<QList<TeacherAlertItem>> stored = co_await std::move(reading);
    co_return stored.value_or(QList<TeacherAlertItem>{});
}

// Gives an empty optional when the fetch fails and no usable copy is stored; the failure itself is
// only logged.
QCoro::Task<std::optional<PersonalScheduleModel>> TeacherSessionService::mySchedule() {
    try {
        const Json answer = co_await api_.teacherSchedule();
        PersonalScheduleModel schedule = PersonalScheduleModel::fromJson(answer);
        co_await secrets_.write(kTeacherScheduleKey, dumped(answer));
        co_return schedule;
    } catch (const std::exception& error) {
        qCInfo(lcTeacher) << "Schedule from the stored copy:" << error.what();
    }
    auto reading = readStoredCopy<PersonalScheduleModel>(kTeacherScheduleKey, PersonalScheduleModel::fromJson);
    co_return co_await std::move(reading);
}

QCoro::Task<QString> TeacherSessionService::open(QString sectionId, QStringList methods, std::optional<int> durationMinutes,
                                                 std::optional<SessionOpenConfig> config) {
    OpenSessionRequest request;
    request.sectionId = sectionId;
    request.methods = methods;
    request.durationMinutes = durationMinutes;
    // Without a config the schedule, makeup and room fields keep the defaults of
    // OpenSessionRequest.
    if (config) {
        request.scheduleSlotId = config->scheduleSlotId;
        request.isMakeup = config->isMakeup;
        request.lectureType = config->lectureType;
        request.newMakeupLecture = config->newMakeupLecture;
        request.roomId = config->roomId;
        request.roomLabel = config->roomLabel;
    }
    auto opening = api_.openSession(std::move(request));
    const Json answer = co_await std::move(opening);
    const auto id = answer.find("id");
    // The id must be a text, since it becomes part of the kit, roster and NFC keys.
    if (id == answer.end() || !id->is_string()) throw FormatError("the opened session has no id");
    co_return toQString(id->get<std::string>());
}

// Brings a session to the point where it can run without the network: an id, then the kit, then
// the roster. A failure to open it or to get a kit reaches the caller.
QCoro::Task<QString> TeacherSessionService::prepareOfflineSession(TeacherSection section, QStringList methods,
                                                                  std::optional<int> durationMinutes,
                                                                  std::optional<SessionOpenConfig> config) {
    QString sessionId;
    // A section that already has an open session keeps it; methods, durationMinutes and config are
    // then not used.
    if (section.openSessionId) {
        sessionId = *section.openSessionId;
    } else {
        auto opening = open(section.sectionId, methods, durationMinutes, config);
        sessionId = co_await std::move(opening);
    }
    // Called for its side effect of storing the kit; the generator it returns is dropped.
    auto building = generator(sessionId);
    co_await std::move(building);
    auto loading = liveRoster(sessionId);
    co_await std::move(loading);  // a roster that cannot be fetched is not reported
    co_return sessionId;
}

// A failed write is not caught here, so the caller gets the exception and not the kit. The first
// fetch in generator() handles that case differently.
QCoro::Task<Json> TeacherSessionService::fetchAndStoreKit(QString sessionId) {
    const Json kit = co_await api_.teacherBundle(sessionId);
    co_await secrets_.write(teacherKitKey(sessionId), dumped(kit));
    co_return kit;
}

// Looks for the kit in three places in turn: the back end unless preferOffline is set, the stored
// copy, and the back end once more.
QCoro::Task<SessionChallengeGenerator> TeacherSessionService::generator(QString sessionId, bool preferOffline) {
    std::optional<Json> kit;
    if (!preferOffline) {
        try {
            kit = co_await api_.teacherBundle(sessionId);
        } catch (const std::exception& error) {
            qCInfo(lcTeacher) << "Session kit from the stored copy:" << error.what();
        }
        if (kit) {
            // The write has its own try block so that a store that refuses it does not cost the
            // kit just fetched; the session can still run from memory.
            try {
                co_await secrets_.write(teacherKitKey(sessionId), dumped(*kit));
            } catch (const std::exception& error) {
                qCWarning(lcTeacher) << "The session kit could not be stored:" << error.what();
            }
        }
    }
    if (!kit) {
        auto reading = readJson(teacherKitKey(sessionId));
        kit = co_await std::move(reading);
    }
    // Reached when nothing is stored. With preferOffline this is the first request; otherwise it
    // is a second attempt, and its exception is the one the caller sees.
    if (!kit) {
        auto fetching = fetchAndStoreKit(sessionId);
        kit = co_await std::move(fetching);
    }
    // The gateway is not part of the kit and is read anew on each call, so a changed gateway takes
    // effect without fetching another kit.
    auto asking = gatewayService();
    std::optional<QString> gateway = co_await std::move(asking);
    co_return generatorFromKit(sessionId, *kit, std::move(gateway));
}

QCoro::Task<ChallengeFrame> TeacherSessionService::serverChallenge(QString sessionId, QDateTime now) {
    const Json answer = co_await api_.sessionChallenge(sessionId);
    const auto slot = answer.find("slot");
    if (slot == answer.end() || !slot->is_number()) throw FormatError("the server frame has no slot");
    ChallengeFrame frame;
    // The slot may arrive as 12 or 12.0, and both give 12; a fraction is cut off.
    frame.slot = slot->is_number_integer() ? slot->get<qint64>() : qint64(slot->get<double>());
    frame.qrToken = recordfields::requiredText(answer, "qr");
    // The code is optional: without the member frame.code stays empty, but a code that is not a
    // text is refused.
    if (const Json* code = recordfields::member(answer, "code")) {
        if (!code->is_string()) throw FormatError("the server frame's code is not a text");
        frame.code = toQString(code->get<std::string>());
    }
    // The answer gives a duration, so the expiry counts from the caller's now, cut to whole
    // seconds: 1700000000999 ms with the default of 15 gives 1700000015.
    frame.expiresAt = now.toMSecsSinceEpoch() / 1000 + recordfields::integer(answer, "expires_in_s", 15);
    co_return frame;
}

// Reads the stored kit only and makes no request. Without a stored kit the list is empty, while a
// failed store read is thrown.
QCoro::Task<QStringList> TeacherSessionService::cachedSessionMethods(QString sessionId) {
    auto reading = readJson(teacherKitKey(sessionId));
    const std::optional<Json> kit = co_await std::move(reading);
    if (!kit) co_return QStringList{};
    if (!kit->is_object()) throw FormatError("the stored session kit is not an object");
    co_return recordfields::texts(*kit, "methods");
}

QCoro::Task<std::optional<QString>> TeacherSessionService::gatewayService() {
    // The value is plain text and not JSON, so it does not go through readJson. A failed read is
    // thrown, so that it does not pass for having no gateway.
    const SecureRead stored = co_await secrets_.read(kTeacherGatewayKey);
    if (stored.isFailed()) throw SecureStorageUnavailable();
    if (!stored.isFound()) co_return std::nullopt;
    co_return stored.value();
}

QCoro::Task<std::optional<QHash<QString, int>>> TeacherSessionService::tally(QString sessionId) {
    try {
        const QList<Json> records = co_await api_.records(sessionId);
        QHash<QString, int> counts;
        // One record without a text status throws and gives up the whole tally, because a partial
        // count would look like a complete one.
        for (const Json& record : records) ++counts[recordfields::requiredText(record, "status")];
        co_return counts;
    } catch (const std::exception& error) {
        qCInfo(lcTeacher) << "No tally:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<LiveSessionRoster>> TeacherSessionService::liveRoster(QString sessionId, bool preferOffline) {
    std::optional<LiveSessionRoster> roster;
    if (!preferOffline) {
        try {
            const Json answer = co_await api_.liveRoster(sessionId);
            roster = LiveSessionRoster::fromJson(answer);
            co_await secrets_.write(teacherRosterKey(sessionId), dumped(answer));
        } catch (const std::exception& error) {
            qCInfo(lcTeacher) << "Roster from the stored copy:" << error.what();
            // The roster is already set if the write is what threw. Clearing it sends that case to
            // the stored copy, just like a failed fetch.
            roster.reset();
        }
    }
    if (!roster) {
        auto reading = readStoredCopy<LiveSessionRoster>(
            teacherRosterKey(sessionId), [](const Json& json) { return LiveSessionRoster::fromJson(json, true); });
        roster = co_await std::move(reading);
    }
    if (!roster) co_return std::nullopt;
    // The copy is stored without the queued marks, which are laid over it on each read. Once a
    // mark has left the queue it no longer covers what the server says.
    auto pending = pendingManualMarks(sessionId);
    const QList<PendingManualMark> marks = co_await std::move(pending);
    // With nothing queued the answer's own counts are kept; they are recounted from the list only
    // when marks are laid over it.
    if (marks.isEmpty()) co_return roster;
    co_return withQueuedMarks(std::move(*roster), marks);
}

QCoro::Task<ManualMarkResult> TeacherSessionService::markStudent(QString sessionId, LiveRosterStudent student, QString status,
                                                                 bool offline, QString sectionLabel,
                                                                 std::optional<QString> justification) {
    // A justification of blanks counts as none and gets the roll-call text; " ill " is sent as
    // "ill".
    const QString trimmed = justification ? justification->trimmed() : QString();
    const QString reason = trimmed.isEmpty() ? kRollCallJustification : trimmed;
    if (!offline) {
        try {
            const Json answer = co_await api_.manualRecord(sessionId, student.studentId, status, reason);
            co_return ManualMarkResult{appliedIn(answer), true};
        } catch (const std::exception& error) {
            // A refusal by the server is reported and not queued; only a failure of the network
            // falls through to the queue.
            if (!isNetworkFailure(error)) throw;
            qCInfo(lcTeacher) << "Mark queued, no network:" << error.what();
        }
    }
    PendingManualMark mark{sessionId, student.studentId,          student.studentNumber, student.fullName, status,
                           reason,    clock_.now().toLocalTime(), sectionLabel};
    auto queueing = enqueueManualMarks({mark});
    co_await std::move(queueing);
    // applied is true for a queued mark, because only an answer from the server can say that it is
    // held for review.
    co_return ManualMarkResult{true, false};
}

QCoro::Task<BulkMarkResult> TeacherSessionService::markAllPresent(QString sessionId, QList<LiveRosterStudent> students,
                                                                  bool offline, QString sectionLabel) {
    QList<LiveRosterStudent> targets;
    for (const LiveRosterStudent& student : students) {
        // Every other status is overwritten, including EXCUSED, REJECTED and PENDING_REVIEW.
        if (student.status != u"PRESENT") targets.append(student);
    }
    // Nothing to do counts as synced, and no request is made for an empty list.
    if (targets.isEmpty()) co_return BulkMarkResult{0, true};
    const QString present = QStringLiteral("PRESENT");
    if (!offline) {
        QList<Json> items;
        for (const LiveRosterStudent& t : targets)
            items.append(bulkItem(sessionId, t.studentId, present, kRollCallJustification));
        try {
            co_await api_.manualRecordBulk(std::move(items));
            // The count is the number of marks sent; the results in the answer are not looked at.
            co_return BulkMarkResult{int(targets.size()), true};
        } catch (const std::exception& error) {
            if (!isNetworkFailure(error)) throw;
            qCInfo(lcTeacher) << "Marks queued, no network:" << error.what();
        }
    }
    // Taken once, so the marks of one batch share the same time.
    const QDateTime queuedAt = clock_.now().toLocalTime();
    QList<PendingManualMark> marks;
    for (const LiveRosterStudent& t : targets) {
        marks.append(
            {sessionId, t.studentId, t.studentNumber, t.fullName, present, kRollCallJustification, queuedAt, sectionLabel});
    }
    // The batch goes in as one list, so the queue is locked, read and written once.
    auto queueing = enqueueManualMarks(std::move(marks));
    co_await std::move(queueing);
    co_return BulkMarkResult{int(targets.size()), false};
}

QCoro::Task<bool> TeacherSessionService::markSessionRecord(QString sessionId, QString studentId, QString status) {
    const Json answer = co_await api_.manualRecord(sessionId, studentId, status, kRollCallJustification);
    co_return appliedIn(answer);
}

// One unreadable mark throws instead of being skipped, since writing back a shortened list would
// erase it. The method takes no lock itself: a caller that means to write must already hold
// queueLock_.
QCoro::Task<QList<PendingManualMark>> TeacherSessionService::readQueue() {
    auto reading = readJson(kTeacherManualQueueKey);
    const std::optional<Json> stored = co_await std::move(reading);
    if (!stored) co_return QList<PendingManualMark>{};
    co_return mapEach<PendingManualMark>(*stored, PendingManualMark::fromJson);
}

// marks is a reference, so the caller has to keep the list alive until the task has finished; both
// callers hold it in their own frame while they wait. An emptied queue is stored as [].
QCoro::Task<> TeacherSessionService::writeQueue(const QList<PendingManualMark>& marks) {
    Json list = Json::array();
    for (const PendingManualMark& mark : marks) list.push_back(mark.toJson());
    co_await secrets_.write(kTeacherManualQueueKey, dumped(list));
}

// Takes no lock, so during a flush it still returns the marks being sent.
QCoro::Task<QList<PendingManualMark>> TeacherSessionService::pendingManualMarks(std::optional<QString> sessionId) {
    auto reading = readQueue();
    QList<PendingManualMark> marks = co_await std::move(reading);
    if (sessionId) marks.removeIf([&](const PendingManualMark& m) { return m.sessionId != *sessionId; });
    co_return marks;
}

QCoro::Task<> TeacherSessionService::enqueueManualMarks(QList<PendingManualMark> marks) {
    // Each co_await lets other coroutines run. Without the lock two of them could read the same
    // queue, and the later write would drop the other's marks.
    co_await queueLock_.acquire();
    const AsyncLock::Guard guard(queueLock_);
    auto reading = readQueue();
    QList<PendingManualMark> queue = co_await std::move(reading);
    // A mark appended in one round is found in the next, so two marks for the same student within
    // one batch also end up as one.
    for (const PendingManualMark& mark : marks) {
        const auto same = std::find_if(queue.begin(), queue.end(), [&](const auto& q) { return markKey(q) == markKey(mark); });
        if (same != queue.end()) {
            *same = mark;  // the latest status wins, in the first mark's place
        } else {
            queue.append(mark);
        }
    }
    auto writing = writeQueue(queue);
    co_await std::move(writing);
}

QCoro::Task<int> TeacherSessionService::flushManualQueue(std::optional<QString> sessionId) {
    // The lock stays held while the request is under way. A mark made meanwhile waits for it and
    // is added to the shortened queue, instead of being lost when that queue is written.
    co_await queueLock_.acquire();
    const AsyncLock::Guard guard(queueLock_);
    auto reading = readQueue();
    QList<PendingManualMark> queue = co_await std::move(reading);
    if (queue.isEmpty()) co_return 0;
    QList<Json> items;
    QSet<QString> sent;
    for (const PendingManualMark& mark : queue) {
        if (sessionId && mark.sessionId != *sessionId) continue;
        items.append(bulkItem(mark.sessionId, mark.studentId, mark.status, mark.justification));
        sent.insert(markKey(mark));
    }
    // Nothing queued for this session: no request is made, but the marks of other sessions still
    // count in the result.
    if (items.isEmpty()) co_return int(queue.size());
    try {
        co_await api_.manualRecordBulk(std::move(items));
        QList<PendingManualMark> rest = queue;
        // Removal by key is enough, because the lock keeps a newer mark with the same key out of
        // the queue until this is done. The results for single marks are not read.
        rest.removeIf([&](const PendingManualMark& m) { return sent.contains(markKey(m)); });
        auto writing = writeQueue(rest);
        co_await std::move(writing);
        co_return int(rest.size());
    } catch (const std::exception& error) {
        // Any failure, a refusal included, is only logged; the caller learns of it through the
        // unchanged count.
        qCInfo(lcTeacher) << "Queued marks kept:" << error.what();
    }
    co_return int(queue.size());
}

QCoro::Task<int> TeacherSessionService::flushNfcCopies(QString sessionId) {
    const QString key = teacherNfcKey(sessionId);
    auto reading = readJson(key);
    const std::optional<Json> stored = co_await std::move(reading);
    const QList<NfcCopy> copies = stored ? mapEach<NfcCopy>(*stored, NfcCopy::fromJson) : QList<NfcCopy>{};
    if (copies.isEmpty()) co_return 0;
    try {
        QList<Json> bodies;
        for (const NfcCopy& copy : copies) bodies.append(copy.toJson());
        const QList<Json> results = co_await api_.submitNfcCopies(sessionId, std::move(bodies));
        QSet<QString> accepted;
        // A copy leaves the store only when a result names its exchange_id. With e1 and e2 stored
        // and one result for e2, e1 stays and 1 is returned.
        for (const Json& result : results) {
            if (recordfields::member(result, "exchange_id") != nullptr)
                accepted.insert(recordfields::text(result, "exchange_id"));
        }
        Json rest = Json::array();
        for (const NfcCopy& copy : copies) {
            if (!accepted.contains(copy.exchangeId)) rest.push_back(copy.toJson());
        }
        co_await secrets_.write(key, dumped(rest));
        co_return int(rest.size());
    } catch (const std::exception& error) {
        qCInfo(lcTeacher) << "NFC copies kept:" << error.what();
    }
    co_return int(copies.size());
}

QCoro::Task<QStringList> TeacherSessionService::updateMethods(QString sessionId, QStringList methods) {
    // The requested list stands unless the server answers with a list of its own, which may be
    // shorter.
    QStringList result = methods;
    try {
        const Json answer = co_await api_.updateSessionMethods(sessionId, methods);
        const auto list = answer.find("methods");
        if (list != answer.end() && list->is_array()) result = recordfields::texts(answer, "methods");
    } catch (const std::exception& error) {
        // A refusal leaves before the kit is touched, so the stored methods stay as they were.
        // Without a network the change is still made to the kit.
        if (!isNetworkFailure(error)) throw;
        qCInfo(lcTeacher) << "Methods changed on this device only:" << error.what();
    }
    auto reading = readJson(teacherKitKey(sessionId));
    std::optional<Json> kit = co_await std::move(reading);
    // Only "methods" is replaced, so the keys in the kit survive and a later generator(sessionId,
    // true) picks up the new list. Without a stored kit nothing is created.
    if (kit && kit->is_object()) {
        Json names = Json::array();
        for (const QString& m : result) names.push_back(toStdString(m));
        (*kit)["methods"] = names;
        co_await secrets_.write(teacherKitKey(sessionId), dumped(*kit));
    }
    co_return result;
}

QCoro::Task<std::optional<QDateTime>> TeacherSessionService::extend(QString sessionId) {
    const Json answer = co_await api_.extendSession(sessionId);
    co_return recordfields::dateTime(answer, "ends_at");
}

QCoro::Task<> TeacherSessionService::close(QString sessionId) {
    // The marks go first, while the session is still open. The count is ignored, so a failed bulk
    // request does not stop the closing.
    auto flushing = flushManualQueue(sessionId);
    co_await std::move(flushing);
    // If this throws, the removals below do not run, and the kit and roster stay for a session
    // that is still open. Marks still queued and NFC copies are not removed in either case.
    co_await api_.closeSession(sessionId);
    co_await secrets_.remove(teacherKitKey(sessionId));
    co_await secrets_.remove(teacherRosterKey(sessionId));
}

QCoro::Task<QByteArray> TeacherSessionService::exportSessionExcel(QString sessionId) {
    co_return co_await api_.exportSessionExcel(sessionId);
}

QCoro::Task<QByteArray> TeacherSessionService::exportCourseExcel(QString sectionId) {
    co_return co_await api_.exportCourseExcel(sectionId);
}

// No copy is kept of the history, so a failure goes straight to the caller, as with the two
// exports above.
QCoro::Task<CourseHistory> TeacherSessionService::courseHistory(QString sectionId, std::optional<QString> studentId) {
    const Json answer = co_await api_.sectionHistory(sectionId, studentId);
    co_return CourseHistory::fromJson(answer);
}

}  // namespace nuvra::attendance
