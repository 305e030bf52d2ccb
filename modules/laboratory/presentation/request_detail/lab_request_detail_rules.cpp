/*
 * Decides from a request record which actions the detail offers, tells how a failed deletion is to
 * be read, and prepares a few values for display. The functions keep no state and leave the
 * request unchanged, so they can be called in any order. Statuses are upper-cased before they are
 * compared with fixed lists. Where the status alone doesn't settle the answer, the tests and
 * collection tasks do.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"

#include <QStringList>

#include <algorithm>

namespace nuvra::lab::LabRequestDetailRules {

namespace {

bool isOneOf(const QString& upper, std::initializer_list<const char*> values) {
    return std::any_of(values.begin(), values.end(), [&](const char* v) { return upper == QLatin1String(v); });
}

QString statusOf(const LaboratoryRequestDTO& request) { return request.intakeStatus.toUpper(); }
QString processingOf(const LaboratoryRequestDTO& request) { return request.processingStatus.toUpper(); }

// A missing key and a value that isn't a string both give an empty string, so a numeric id reads
// as no text instead of throwing.
QString textOr(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return {};
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace

bool isEligibleForIntake(const LaboratoryRequestDTO& request) {
    return isOneOf(statusOf(request), {"PENDING_APPROVAL", "SUBMITTED", "PENDING_LABORATORY_APPROVAL", "REQUESTED"});
}

bool canEditRequest(const LaboratoryRequestDTO& request) {
    if (!isOneOf(statusOf(request), {"DRAFT", "PENDING_APPROVAL", "PENDING_LABORATORY_APPROVAL", "REQUESTED", "SUBMITTED"}))
        return false;
    const bool testMoved = std::any_of(request.tests.begin(), request.tests.end(), [](const LaboratoryTestDTO& test) {
        return test.status != LabTestStatus::waitingSample && test.status != LabTestStatus::readyForExecution;
    });
    if (testMoved) return false;
    // An empty list passes, so a request without collection tasks stays editable. This comparison
    // is exact, unlike the upper-cased ones above.
    return std::all_of(request.collectionTasks.begin(), request.collectionTasks.end(),
                       [](const SampleCollectionTaskDTO& task) { return task.status == QLatin1String("ASSIGNED"); });
}

bool canDeleteRequest(const LaboratoryRequestDTO& request) {
    // These statuses settle the answer before tests and tasks are looked at: a DRAFT with a
    // waiting test can be deleted, an APPROVED request with the same test can't.
    if (isOneOf(statusOf(request), {"DRAFT", "REJECTED", "CANCELLED"})) return true;
    const QString processing = processingOf(request);
    if (isOneOf(processing, {"REJECTED", "CANCELLED"})) return true;
    // One task is enough to refuse, whatever its status.
    if (!request.collectionTasks.empty()) return false;
    if (isOneOf(processing, {"SAMPLES_COLLECTED", "RECEIVED", "IN_PROGRESS"})) return false;
    return request.tests.empty();
}

bool isDeleteBlocked(const std::exception_ptr& failure) {
    try {
        // Rethrowing is the way to find the type of a stored exception, so the pointer must not be
        // null.
        std::rethrow_exception(failure);
    } catch (const LabDomainException& error) {
        // A 409 is enough whatever the code says. Status 0 is turned down before the code is read,
        // so DOMAIN_RULE_VIOLATION with status 0 doesn't count as blocked.
        if (error.httpStatus() == 409) return true;
        if (error.httpStatus() == 0) return false;
        // Looked for anywhere in the upper-cased code: "has_samples" becomes "HAS_SAMPLES", which
        // contains "SAMPLE".
        static constexpr const char* kMarkers[] = {"DOMAIN_RULE_VIOLATION", "PROTECTED", "BLOCKED", "CONFLICT", "SAMPLE", "TEST"};
        const QString code = error.code().toUpper();
        return std::any_of(std::begin(kMarkers), std::end(kMarkers),
                           [&](const char* marker) { return code.contains(QLatin1String(marker)); });
    } catch (...) {
        return false;
    }
}

QString headerSubtitle(const LaboratoryRequestDTO& request) {
    QStringList parts;
    if (!request.customerOrganizationName.isEmpty()) parts << request.customerOrganizationName;
    if (!request.projectName.isEmpty()) parts << request.projectName;
    if (parts.isEmpty()) return {};
    return QStringLiteral("• ") + parts.join(QStringLiteral(" • "));
}

Json attachmentsWithIncomingLetter(const LaboratoryRequestDTO& request) {
    Json list = Json::array();
    for (const Json& entry : request.attachments) list.push_back(entry);
    const QString letter = request.incomingLetterAttachmentUuid.value_or(QString());
    if (letter.isEmpty()) return list;
    const bool present = std::any_of(request.attachments.begin(), request.attachments.end(), [&](const Json& entry) {
        if (!entry.is_object()) return false;
        // An id that is present and not null decides alone. The uuid is read only when there is no
        // such id.
        const bool hasId = entry.contains("id") && !entry["id"].is_null();
        return (hasId ? textOr(entry, "id") : textOr(entry, "uuid")) == letter;
    });
    if (present) return list;
    const std::string uuid = letter.toStdString();
    list.push_back(Json{{"id", uuid},
                        {"uuid", uuid},
                        {"name", "official_incoming_letter.pdf"},
                        {"filename", "official_incoming_letter.pdf"},
                        {"content_type", "application/pdf"},
                        {"download_url", "/api/v1/files/attachments/" + uuid + "/download/"}});
    return list;
}

QString datePart(const QString& timestamp) {
    const qsizetype t = timestamp.indexOf(QLatin1Char('T'));
    return t < 0 ? timestamp : timestamp.left(t);
}

}  // namespace nuvra::lab::LabRequestDetailRules
