/*
 * Fetches the student's data from the education API and keeps the bundle, dashboard and schedule
 * in the secret store. refresh reports its failures to the caller, while the dashboard and
 * schedule go through fetchOrStored, which turns a failure into the stored copy. Stored text is
 * read back with the same parser that accepted it, so a change to a parser also decides which old
 * copies survive. The claim, excuse and review calls store nothing and let API errors through.
 */
#include "modules/education/attendance/data/bundle_cache.h"

#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/clock.h"

#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcBundles, "nuvra.education.bundles")

Json parsedText(const QString& text) {
    const std::string utf8 = text.toStdString();
    // Checked on the raw text, so a document that nests too deeply is never built as a tree.
    if (!jsonNestingWithin(utf8)) throw FormatError("stored copy nests too deeply");
    // The false turns off parse exceptions; bad text comes back as a discarded value, which the
    // next line turns into a FormatError.
    Json json = Json::parse(utf8, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw FormatError("stored copy is not a JSON object");
    return json;
}

}  // namespace

// The pointer leads into this bundle's list, so it is valid only while the bundle lives and its
// list is unchanged. With duplicate ids the first one wins.
const StudentSessionInfo* CachedBundle::find(const QString& sessionId) const {
    for (const StudentSessionInfo& session : sessions) {
        if (session.id == sessionId) return &session;
    }
    return nullptr;
}

CachedBundle CachedBundle::fromStored(const Json& json) {
    if (!json.is_object()) throw FormatError("the bundle is not an object");
    const auto sessions = json.find("sessions");
    if (sessions == json.end() || !sessions->is_array()) throw FormatError("the bundle's sessions are not a list");
    const auto offset = json.find("offset_ms");
    if (offset == json.end() || !offset->is_number_integer()) throw FormatError("the bundle's offset is not an integer");
    CachedBundle bundle;
    for (const Json& session : *sessions) bundle.sessions.append(StudentSessionInfo::fromJson(session));
    bundle.offset = std::chrono::milliseconds(offset->get<qint64>());
    return bundle;
}

BundleCache::BundleCache(EducationApi& api, SecretStore& secrets, Clock& clock) : api_(api), secrets_(secrets), clock_(clock) {}

// Tells three cases apart: a failed read gives nothing and leaves the store alone, an absent key
// gives nothing, and a copy that was read but does not parse is removed so it is not tried again.
template <typename T, typename Parse>
QCoro::Task<std::optional<T>> BundleCache::readStored(QLatin1StringView key, Parse parse) {
    const SecureRead stored = co_await secrets_.read(key);
    // Only copies of server data live here: one the keyring cannot give back
    // counts as none, and the next answer is kept in memory.
    if (stored.isFailed()) {
        qCInfo(lcBundles) << "No readable stored copy of" << QString(key);
        co_return std::nullopt;
    }
    if (!stored.isFound()) co_return std::nullopt;
    std::optional<T> value;
    try {
        value.emplace(parse(parsedText(stored.value())));
    } catch (const std::exception& error) {
        qCWarning(lcBundles) << "Dropping an unreadable stored copy" << QString(key) << error.what();
    }
    // Removal waits until here because co_await is not allowed inside a catch handler.
    if (!value) co_await secrets_.remove(key);
    co_return value;
}

QCoro::Task<CachedBundle> BundleCache::refresh() {
    // Taken before the request, so the offset also contains the time the request needed to reach
    // the server. If the device read 10:00:00.000 and the server answers 09:59:58.500, the offset
    // is -1500 ms.
    const QDateTime before = clock_.now();
    const Json data = co_await api_.studentBundle();
    const auto serverTime = data.find("server_time");
    if (serverTime == data.end() || !serverTime->is_string()) throw FormatError("the bundle has no server time");
    const QDateTime server = parseWireDateTime(toQString(serverTime->get<std::string>()));
    // The contains check is needed because operator[] on a const object must not be given a
    // missing key. The null put in its place makes fromStored refuse the answer.
    Json stored{{"sessions", data.contains("sessions") ? data["sessions"] : Json(nullptr)},
                {"offset_ms", before.msecsTo(server)}};
    // Runs before the write, so a refused answer throws here and the earlier copy stays.
    CachedBundle bundle = CachedBundle::fromStored(stored);
    co_await secrets_.write(kBundleKey, toQString(stored.dump()));
    co_return bundle;
}

QCoro::Task<std::optional<CachedBundle>> BundleCache::load() {
    return readStored<CachedBundle>(kBundleKey, CachedBundle::fromStored);
}

QCoro::Task<std::optional<StudentDashboardSnapshot>> BundleCache::loadDashboard() {
    return readStored<StudentDashboardSnapshot>(kDashboardKey, StudentDashboardSnapshot::fromJson);
}

// The caller gets a value either way and cannot tell a fresh one from a stored one; only the log
// says which. Nothing is returned only when the fetch and the stored copy both fail. The text in
// what is kept as a bare pointer across suspension, so pass a string literal.
template <typename T, typename Parse>
QCoro::Task<std::optional<T>> BundleCache::fetchOrStored(QCoro::Task<Json> (EducationApi::*fetch)(), QLatin1StringView key,
                                                         Parse parse, const char* what) {
    try {
        const Json data = co_await (api_.*fetch)();
        T value = parse(data);
        // Stores the server's whole answer, not the parsed value, so the same parse function can
        // read it again later.
        co_await secrets_.write(key, toQString(data.dump()));
        co_return value;
    } catch (const std::exception& error) {
        qCInfo(lcBundles) << what << "from the stored copy:" << error.what();
    }
    // Reached only after an exception; the read stands outside the handler because it has to be
    // awaited.
    auto stored = readStored<T>(key, parse);
    co_return co_await std::move(stored);
}

QCoro::Task<std::optional<StudentDashboardSnapshot>> BundleCache::refreshDashboard() {
    return fetchOrStored<StudentDashboardSnapshot>(&EducationApi::studentDashboard, kDashboardKey,
                                                   StudentDashboardSnapshot::fromJson, "Dashboard");
}

QCoro::Task<std::optional<PersonalScheduleModel>> BundleCache::mySchedule() {
    return fetchOrStored<PersonalScheduleModel>(&EducationApi::studentSchedule, kMyScheduleKey, PersonalScheduleModel::fromJson,
                                                "Schedule");
}

// Always asks the server, so a claim status is never answered from an old copy.
QCoro::Task<MyClaimStatus> BundleCache::myClaimStatus() {
    const Json data = co_await api_.myClaimStatus();
    co_return MyClaimStatus::fromJson(data);
}

QCoro::Task<QList<ClaimableDepartment>> BundleCache::discoverInstitutions(QString query) {
    const QList<Json> items = co_await api_.discoverClaimInstitutions(query);
    QList<ClaimableDepartment> departments;
    for (const Json& item : items) departments.append(ClaimableDepartment::fromJson(item));
    co_return departments;
}

QCoro::Task<QList<ClaimableStudentCandidate>> BundleCache::searchClaimStudents(QString query, QString facilityId) {
    const QList<Json> items = co_await api_.searchClaimStudents(query, facilityId);
    QList<ClaimableStudentCandidate> students;
    for (const Json& item : items) students.append(ClaimableStudentCandidate::fromJson(item));
    co_return students;
}

// Passes both strings on even when they are empty, unlike submitSelfClaim, which leaves empty ones
// out.
QCoro::Task<> BundleCache::claimAccount(QString studentNumber, QString claimCode) {
    co_await api_.claimStudent(studentNumber, claimCode);
}

// Only the student id is always sent. An empty number or code is left out of the body, so the
// server sees a missing field rather than an empty string.
QCoro::Task<SelfClaimOutcome> BundleCache::submitSelfClaim(QString claimCode, QString studentId, QString studentNumber) {
    Json body{{"student_id", toStdString(studentId)}};
    if (!studentNumber.isEmpty()) body["student_number"] = toStdString(studentNumber);
    if (!claimCode.isEmpty()) body["claim_code"] = toStdString(claimCode);
    const Json data = co_await api_.submitSelfClaim(std::move(body));
    co_return SelfClaimOutcome::fromJson(data);
}

QCoro::Task<SelfClaimOutcome> BundleCache::applyNewStudentJoin(std::optional<QString> academicGroupId, QString facilityId,
                                                               QString fullName, QString groupCode, std::optional<qint64> stage,
                                                               QString studentNumber, QString studyType) {
    Json body{{"facility_id", toStdString(facilityId)},
              {"full_name", toStdString(fullName)},
              {"student_number", toStdString(studentNumber)}};
    // Keys are sent in the order they are inserted, and the tests compare the body as text, so
    // stage has to come before study_type.
    if (stage) body["stage"] = *stage;
    body["study_type"] = toStdString(studyType);
    if (!groupCode.isEmpty()) body["group_code"] = toStdString(groupCode);
    // No group and an empty group id are treated alike: neither is sent.
    if (academicGroupId && !academicGroupId->isEmpty()) body["academic_group_id"] = toStdString(*academicGroupId);
    const Json data = co_await api_.applyNewStudentJoin(std::move(body));
    co_return SelfClaimOutcome::fromJson(data);
}

QCoro::Task<ExcuseRequestItem> BundleCache::submitExcuse(QString attachmentNote, QString reason, QString sectionId) {
    Json body{{"section_id", toStdString(sectionId)}, {"reason", toStdString(reason)}};
    // An empty note is left out of the body.
    if (!attachmentNote.isEmpty()) body["attachment_note"] = toStdString(attachmentNote);
    const Json data = co_await api_.submitStudentExcuse(std::move(body));
    co_return ExcuseRequestItem::fromJson(data);
}

QCoro::Task<> BundleCache::answerReviewQuestion(QString caseId, QString answer) {
    co_await api_.answerReviewQuestion(std::move(caseId), std::move(answer));
}

}  // namespace nuvra::attendance
