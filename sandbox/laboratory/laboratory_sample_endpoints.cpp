/*
 * Answers the sample routes from the server's resource store: lists, reception tasks, single
 * moves, bulk acceptance and direct intake. Intake creates COLLECTED samples allocated to the
 * tests of an approved request, and the later moves take them through a fixed table of statuses,
 * each leaving a custody entry. Accepting a sample also makes its waiting tests ready. A sample is
 * stored twice, as a row of its own and as a copy inside its request, so writes have to reach
 * both. Demo samples are seeded once, when the endpoints are registered, from requests that must
 * already be stored.
 */
#include "sandbox/laboratory/laboratory_route_families.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/laboratory/laboratory_sample_progress.h"
#include "sandbox/paged_json.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/stand_in_call.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace nuvra::sandbox::laboratory {
namespace {

// Allowed moves: action -> (from states, to state, right).
struct Move {
    // Names the custody entry of the move and, in lower case, the verb in the message of a refused
    // move.
    const char* action;
    // A sample in any other status is refused with 409.
    QStringList from;
    // May differ from the action: retaining writes RETAINED into the custody chain but leaves the
    // sample STORED.
    const char* to;
    // Checked against the caller's facility before the sample is looked up.
    const char* right;
};

// The code tells moves apart by the address of these constants, not by their content. A copy of
// one would still change the status but miss the extra checks and fields of its move, so pass the
// constants themselves by reference or pointer.
const Move kReceive{"RECEIVED", {"COLLECTED"}, "RECEIVED", "laboratory.sample.receive"};
const Move kAccept{"ACCEPTED", {"RECEIVED"}, "ACCEPTED", "laboratory.sample.accept"};
// Accepting many at once takes only the received ones and skips the rest.
const Move kBulkAccept{"ACCEPTED", {"RECEIVED"}, "ACCEPTED", "laboratory.sample.accept"};
// Rejecting ends with acceptance: an ACCEPTED sample can be retained, consumed or disposed of, but
// no longer rejected.
const Move kReject{"REJECTED", {"COLLECTED", "RECEIVED"}, "REJECTED", "laboratory.sample.reject"};
const Move kRetain{"RETAINED", {"ACCEPTED", "PROCESSING"}, "STORED", "laboratory.sample.retain"};
const Move kConsume{"CONSUMED", {"ACCEPTED", "PROCESSING"}, "CONSUMED", "laboratory.sample.consume"};
// REJECTED leads on to disposal and to no other move, while CONSUMED and DISPOSED appear in no
// list of starting statuses and so are final.
const Move kDispose{"DISPOSED", {"STORED", "ACCEPTED", "PROCESSING", "REJECTED"}, "DISPOSED", "laboratory.sample.dispose"};

// The instant of a sample's date text, local; invalid when it does not read.
QDateTime instantOf(const QString& text) {
    // Twenty-three characters reach exactly to the milliseconds, as in "2026-03-02T09:00:00.123",
    // so longer fractions are cut before parsing. If that fails, the whole text is tried as a
    // plain ISO date.
    QDateTime at = QDateTime::fromString(text.left(23), Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    return at.toLocalTime();
}

// The moment the list dates a sample by: its reception, else its collection.
QDateTime datedAt(const Json& sample) {
    const QString received = readString(sample, "received_at");
    return instantOf(received.isEmpty() ? readString(sample, "collected_at") : received);
}

// A date bound of the list: local time, the fraction cut to milliseconds.
std::optional<QDateTime> boundOf(const std::optional<QString>& text) {
    // No value means no bound. A text that cannot be read counts the same, so a malformed date
    // widens the list and is not an error.
    if (!text || text->isEmpty()) return std::nullopt;
    QDateTime at = QDateTime::fromString(text->left(23), Qt::ISODateWithMs);
    if (!at.isValid()) return std::nullopt;
    return at;
}

// Holds no data beyond the reference to the server, which is why its methods can be const while
// they change stored rows. Rows are read from the store for each call, so nothing here can go
// stale between calls.
class SampleStandIn {
public:
    // Seeding in the constructor puts the demo samples in the store before a route can be called.
    explicit SampleStandIn(SandboxServer& server) : server_(server) { seed(); }

    // The filters combine, so a sample has to pass each one that was given; an absent or empty
    // filter lets everything through.
    HttpReply list(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.sample.view");
        const QString requestUuid = request.queryValue(QStringLiteral("request_uuid")).value_or(QString());
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).toLower();
        const QString stage = request.queryValue(QStringLiteral("stage")).value_or(QString());
        const std::optional<QDateTime> from = boundOf(request.queryValue(QStringLiteral("date_from")));
        const std::optional<QDateTime> to = boundOf(request.queryValue(QStringLiteral("date_to")));
        Json matching = Json::array();
        for (const ResourceRow& row : rowsIn(server_, kSamples, facilityScope(caller, facility))) {
            const Json& s = row.document;
            if (!requestUuid.isEmpty() && readString(s, "request_uuid") != requestUuid) continue;
            if (!stage.isEmpty() && !hasStage(s, stage)) continue;
            // Both bounds are inclusive. Once either is given, a sample without a readable date is
            // left out, because it cannot be placed.
            if (from || to) {
                const QDateTime at = datedAt(s);
                if (!at.isValid() || (from && at < *from) || (to && at > *to)) continue;
            }
            // The search text was lowered above and is looked for anywhere in the barcode, the
            // request number or the project name.
            if (!search.isEmpty() && !readString(s, "barcode").toLower().contains(search) &&
                !readString(s, "request_number").toLower().contains(search) &&
                !readString(s, "project_name").toLower().contains(search)) {
                continue;
            }
            matching.push_back(s);
        }
        // Newest first, so the finished work of earlier months follows today's; undated samples last.
        std::stable_sort(matching.begin(), matching.end(), [](const Json& a, const Json& b) {
            // Dated samples come before undated ones. Two undated samples compare as equal in both
            // directions, which the sort requires of its comparison, and they keep their stored
            // order.
            const QDateTime left = datedAt(a);
            const QDateTime right = datedAt(b);
            return left.isValid() && (!right.isValid() || left > right);
        });
        const auto page = request.queryValue(QStringLiteral("page"));
        // Without a page the answer is the bare list; with one it is the paged form. Callers of
        // the two read different shapes.
        if (!page) return HttpReply::envelope(matching);
        // Text that is not a number turns into 0 here, and pageOf() raises it to 1.
        return HttpReply::envelope(
            pageOf(matching, page->toLongLong(), request.queryValue(QStringLiteral("page_size")).value_or("25").toLongLong()));
    }

    // Lists the open collection tasks of the facility's requests with what is still to arrive.
    // Nothing is written; the figures are worked out anew for each call.
    HttpReply readyForReception(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.sample.view");
        Json tasks = Json::array();
        for (const ResourceRow& row : rowsIn(server_, kRequests, facilityScope(caller, facility))) {
            const Json& r = row.document;
            for (const Json& task : readArray(r, "collection_tasks")) {
                const QString status = readString(task, "status");
                if (status == QLatin1String("RECEIVED") || status == QLatin1String("COMPLETED")) continue;
                const qint64 expected = task.value("expected_samples_count", 1);
                // Counted from the sample rows that name the task and not read from a stored
                // counter, so it follows each intake by itself.
                const qint64 received = qint64(samplesOfTask(caller, facility, readString(task, "uuid")));
                Json items = Json::array();
                // Items belong to the request and not to a task, so a request with two open tasks
                // shows the same items under both.
                for (const Json& item : readArray(r, "items")) {
                    items.push_back({{"request_item_uuid", item.value("uuid", "")},
                                     {"test_definition_code", item.value("laboratory_test_code", "")},
                                     {"test_name_ar", item.value("test_name_ar", "")},
                                     {"test_name_en", item.value("test_name_en", "")},
                                     {"expected_samples_count", item.value("expected_samples_count", 1)},
                                     {"received_samples_count", 0},
                                     {"remaining_samples_count", item.value("expected_samples_count", 1)},
                                     {"can_allocate", true}});
                }
                // The remainder stops at zero: with 2 expected and 3 received it reads 0, and
                // can_receive is false.
                tasks.push_back({{"task_uuid", task.value("uuid", "")},
                                 {"task_number", task.value("task_number", "")},
                                 {"status", task.value("status", "")},
                                 {"request_uuid", r.value("id", "")},
                                 {"request_number", r.value("request_number", "")},
                                 {"project_name", r.value("project_name", "")},
                                 {"customer_organization_name", r.value("customer_organization_name", "")},
                                 {"expected_samples_count", expected},
                                 {"received_samples_count", received},
                                 {"remaining_samples_count", std::max<qint64>(0, expected - received)},
                                 {"can_receive", received < expected},
                                 {"scheduled_date", task.value("scheduled_date", Json(nullptr))},
                                 {"location_address", task.value("location_address", "")},
                                 {"items", items}});
            }
        }
        return HttpReply::envelope(tasks);
    }

    HttpReply detail(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.sample.view");
        return HttpReply::envelope(rowIn(server_, kSamples, id, facilityScope(caller, facility), "Sample").document);
    }

    // Runs one step of a sample's life. The body is read first because the facility may be named
    // in it; then come the right, the fields this move requires and the row, and applyMove()
    // checks the status last. A failed check leaves the sample as it was.
    HttpReply move(const SandboxRequest& request, const Caller& caller, const QString& id, const Move& step) const {
        const Json body = request.jsonObjectBody();
        const QString facility = facilityOf(request, caller, body);
        requireRight(server_, caller, facility, step.right);
        // Only a rejection needs a reason code, and one made of blanks counts as missing.
        if (&step == &kReject && readString(body, "rejection_reason_code").trimmed().isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("rejection_reason_code is required."));
        }
        // Overriding the destructive-testing checks is a right of its own.
        const Json* authorization = findMember(body, "destructive_authorization");
        // Asks for the second right only if the body holds the boolean true; the text "true" or a
        // number does not count as an override.
        if (&step == &kConsume && authorization && authorization->is_boolean() && authorization->get<bool>()) {
            requireRight(server_, caller, facility, "laboratory.sample.destructive_override");
        }
        if (&step == &kRetain) {
            if (readString(body, "storage_location").trimmed().isEmpty()) {
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("storage_location is required."));
            }
            // Today itself is accepted and yesterday is not. The date is compared with the
            // server's local calendar day.
            const QDate until = QDate::fromString(readString(body, "retention_until"), Qt::ISODate);
            if (!until.isValid() || until < QDate::currentDate()) {
                throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                           QStringLiteral("retention_until must be a date from today on."));
            }
        }
        const ResourceRow row = rowIn(server_, kSamples, id, facilityScope(caller, facility), "Sample");
        // Yields a changed copy; the sample's row keeps its old content until save() below.
        Json sample = applyMove(caller, row.document, step, body);
        return HttpReply::envelope(save(row, sample).document);
    }

    // Accepts the chosen RECEIVED samples and reports the rest, so one unsuitable sample does not
    // stop the others. With one RECEIVED, one STORED and one unknown id the answer is 1 accepted
    // and 2 skipped.
    HttpReply bulkAccept(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        const QString facility = facilityOf(request, caller, body);
        requireRight(server_, caller, facility, kAccept.right);
        // A set, so an id sent twice is handled and reported once.
        QSet<QString> wanted;
        for (const Json& id : readArray(body, "sample_uuids"))
            wanted.insert(toQString(id.is_string() ? id.get<std::string>() : ""));
        // Entries that are not text were turned into an empty id above; they are dropped here so
        // that they neither count as a selection nor show up as skipped.
        wanted.remove(QString());
        const QString requestUuid = readString(body, "request_uuid");
        // An empty selection would otherwise accept every sample of the facility.
        if (wanted.isEmpty() && requestUuid.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Name sample_uuids or request_uuid."));
        }
        Json accepted = Json::array();
        Json skipped = Json::array();
        for (const ResourceRow& row : rowsIn(server_, kSamples, facilityScope(caller, facility))) {
            // Ids and a request add up: a sample is taken if it is named or belongs to the
            // request, and a sample that matches both ways is still visited once.
            const bool chosen =
                wanted.contains(row.id) || (!requestUuid.isEmpty() && readString(row.document, "request_uuid") == requestUuid);
            if (!chosen) continue;
            // Tested here because applyMove() throws on a wrong status, which would end the loop
            // with part of the samples already accepted.
            if (!kBulkAccept.from.contains(readString(row.document, "status"))) {
                skipped.push_back(toStdString(row.id));
                continue;
            }
            save(row, applyMove(caller, row.document, kBulkAccept, body));
            accepted.push_back(toStdString(row.id));
        }
        // Named ids without a row in this facility were never met in the loop above, so they are
        // added to the skipped ones here.
        for (const QString& id : wanted) {
            if (!server_.resources().find(QLatin1String(kSamples), id, facilityScope(caller, facility)))
                skipped.push_back(toStdString(id));
        }
        return HttpReply::envelope({{"accepted_count", accepted.size()},
                                    {"skipped_count", skipped.size()},
                                    {"accepted_sample_uuids", accepted},
                                    {"skipped_sample_uuids", skipped}});
    }

    // Registers new samples for an approved request, in this order: check the input, make sure the
    // tests have rows, number and store each sample, then bring the request and its collection
    // task up to date.
    HttpReply directIntake(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        const QString facility = facilityOf(request, caller, body);
        requireRight(server_, caller, facility, "laboratory.sample.register");
        const ResourceRow requestRow =
            rowIn(server_, kRequests, readString(body, "request_uuid"), facilityScope(caller, facility), "Laboratory request");
        const Json& labRequest = requestRow.document;
        // Samples wait for the intake decision; any other status is a conflict with the request's
        // state, hence 409 and not a validation error.
        if (readString(labRequest, "intake_status") != QLatin1String("APPROVED")) {
            throw ApiError(409, QStringLiteral("REQUEST_NOT_APPROVED"),
                           QStringLiteral("Samples are taken for approved requests."));
        }
        // Where the samples come from. Field collection has to name its task, while for other
        // delivery modes it may stay empty.
        const QString task = readString(body, "source_collection_task_uuid");
        if (readString(labRequest, "sample_delivery_mode") == QLatin1String("FIELD_COLLECTION") && task.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("source_collection_task_uuid is required for FIELD_COLLECTION"));
        }
        const std::optional<Json> sourceTask = task.isEmpty() ? std::nullopt : taskOf(labRequest, task);
        // A task that was named but is not on this request ends the intake before anything is
        // created.
        if (!task.isEmpty() && !sourceTask) throw ApiError::notFound(QStringLiteral("Collection task not found."));
        // A missing count means 1. A fraction or a text such as "3" becomes 0 and is then refused
        // by the range check.
        const qint64 count = body.value("sample_count", Json(1)).is_number_integer() ? body.value("sample_count", 1) : 0;
        if (count < 1 || count > 50) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("sample_count is 1 to 50."));
        }
        // Left empty, the list means all items of the request; see allocationsFor().
        QStringList items;
        for (const Json& item : readArray(body, "request_item_uuids"))
            items.append(toQString(item.is_string() ? item.get<std::string>() : ""));
        // Fetched before the samples are made, since each allocation copies the status of its
        // test.
        const std::vector<ResourceRow> tests = testsOfRequest(caller, facility, requestRow);
        const QString barcodePrefix = readString(labRequest, "request_number") + QStringLiteral("-S");
        // Looked up once and counted on within the loop: after a highest barcode ending in -S07,
        // two new samples get -S08 and -S09.
        qint64 number = highestBarcodeNumber(facility, barcodePrefix);
        Json created = Json::array();
        for (qint64 i = 0; i < count; ++i) {
            // Padded to two digits; from 100 on the number simply grows longer.
            const QString barcode = barcodePrefix + QStringLiteral("%1").arg(++number, 2, 10, QLatin1Char('0'));
            if (barcodeTaken(facility, barcode)) {
                throw ApiError(409, QStringLiteral("BARCODE_TAKEN"),
                               QStringLiteral("Another sample already has the barcode ") + barcode + QLatin1Char('.'));
            }
            // Even a sample handed over at the counter starts as COLLECTED, so receiving and
            // accepting remain separate steps with rights of their own.
            Json sample{{"uuid", toStdString(newUuid())},
                        {"barcode", toStdString(barcode)},
                        {"request_uuid", labRequest.value("id", "")},
                        {"request_number", labRequest.value("request_number", "")},
                        {"receiving_facility_name", labRequest.value("facility_name", "")},
                        {"sample_type_code", body.value("sample_type_code", "")},
                        {"container_type_code", body.value("container_type_code", "")},
                        {"storage_condition_code", body.value("storage_condition_code", Json(nullptr))},
                        {"status", "COLLECTED"},
                        {"collected_at", toStdString(server_.resources().timestampNow())},
                        {"source_collection_task_uuid", task.isEmpty() ? Json(nullptr) : Json(toStdString(task))},
                        {"allocations", allocationsFor(labRequest, items, tests)},
                        {"custody_logs", Json::array()}};
            appendCustody(sample, QStringLiteral("REGISTERED"), caller.user.id, caller.user.displayName,
                          server_.resources().timestampNow(), {{"location_code", body.value("location_code", Json(nullptr))}});
            // The row and the copy in the request are written together, from the same document, so
            // that both views show the new sample.
            insertRow(server_, kSamples, caller, facility, sample);
            mirrorIntoRequest(server_, requestRow.id, "samples", sample);
            // Each test the sample is allocated to learns its barcode; the other tests of the
            // request stay untouched.
            for (const ResourceRow& test : tests) {
                if (!allocated(sample, test.document)) continue;
                // Read again: an earlier sample of this intake changed it.
                const ResourceRow current = server_.resources().find(QLatin1String(kTests), test.id, ResourceScope{}).value();
                Json updated = current.document;
                updated["sample_barcodes"].push_back(toStdString(barcode));
                saveTest(current, updated);
            }
            created.push_back(sample);
        }
        // Set once after the loop, when all samples are stored.
        setProcessingStatus(server_, requestRow.id, QStringLiteral("RECEIVED"));
        // Has to follow the loop, because it counts the stored samples of the task, including the
        // ones just made.
        if (sourceTask) completeWhenReceived(caller, facility, requestRow.id, *sourceTask);
        return HttpReply::envelope({{"samples", created}}, 201);
    }

private:
    // New barcodes are numbered after the highest one the facility has under
    // the prefix, whatever list a sample is on.
    qint64 highestBarcodeNumber(const QString& facility, const QString& prefix) const {
        // Zero when no barcode has the prefix yet, so the first sample gets 01.
        qint64 highest = 0;
        // The scope is left empty and the facility compared by hand, which also finds samples
        // outside the caller's own view; a number they use must not be given out again.
        for (const ResourceRow& row : rowsIn(server_, kSamples, ResourceScope{})) {
            if (row.facility != facility) continue;
            const QString barcode = readString(row.document, "barcode");
            if (!barcode.startsWith(prefix)) continue;
            bool ok = false;
            // The rest of the barcode has to be a whole number. An ending like "07A" fails to
            // parse and does not affect the numbering.
            const qint64 number = barcode.mid(prefix.size()).toLongLong(&ok);
            if (ok) highest = std::max(highest, number);
        }
        return highest;
    }

    // Exact comparison within one facility; another facility may use the same barcode.
    bool barcodeTaken(const QString& facility, const QString& barcode) const {
        for (const ResourceRow& row : rowsIn(server_, kSamples, ResourceScope{})) {
            if (row.facility == facility && readString(row.document, "barcode") == barcode) return true;
        }
        return false;
    }

    // "TESTS_COMPLETED" asks for the samples whose tests are all done.
    static bool hasStage(const Json& sample, const QString& stage) {
        // This one stage reads the testing state; any other stage is compared with the sample's
        // status.
        if (stage == QLatin1String("TESTS_COMPLETED")) return readString(sample, "testing_state") == QLatin1String("COMPLETED");
        return readString(sample, "status") == stage;
    }

    // Page numbers start at 1 and the size is held between 1 and 200. With 30 samples and a size
    // of 25, page 2 holds the entries 25 to 29; a page past the end is empty but still reports the
    // total of 30.
    static Json pageOf(const Json& all, qint64 page, qint64 size) {
        page = std::max<qint64>(1, page);
        size = std::clamp<qint64>(size, 1, 200);
        Json results = Json::array();
        for (qint64 i = (page - 1) * size; i < qint64(all.size()) && i < page * size; ++i) results.push_back(all[size_t(i)]);
        const qint64 count = qint64(all.size());
        return pagedJson(results, count, page, size);
    }

    // Returns a copy, so changing it does not change the request.
    static std::optional<Json> taskOf(const Json& request, const QString& taskUuid) {
        for (const Json& task : readArray(request, "collection_tasks")) {
            if (readString(task, "uuid") == taskUuid) return task;
        }
        return std::nullopt;
    }

    // A task whose samples have all arrived is complete.
    void completeWhenReceived(const Caller& caller, const QString& facility, const QString& requestId, Json task) const {
        const qint64 expected = task.value("expected_samples_count", 1);
        // With 3 expected, the task stays open after two samples and completes with the third. A
        // task that states no number expects one.
        if (qint64(samplesOfTask(caller, facility, readString(task, "uuid"))) < expected) return;
        // The task was taken by value, so the status is set on a private copy and reaches the
        // request through the mirror call.
        task["status"] = "COMPLETED";
        mirrorIntoRequest(server_, requestId, "collection_tasks", task);
    }

    // Counts samples in whatever status, so a rejected one still counts as arrived for its task.
    size_t samplesOfTask(const Caller& caller, const QString& facility, const QString& task) const {
        size_t count = 0;
        for (const ResourceRow& row : rowsIn(server_, kSamples, facilityScope(caller, facility))) {
            if (readString(row.document, "source_collection_task_uuid") == task) ++count;
        }
        return count;
    }

    // The request's tests, copied into the test collection when the request
    // made them at its intake decision.
    std::vector<ResourceRow> testsOfRequest(const Caller& caller, const QString& facility, const ResourceRow& request) const {
        std::vector<ResourceRow> tests;
        for (const Json& test : readArray(request.document, "tests")) {
            const QString id = readString(test, "uuid");
            // Looked up in an empty scope by id. An existing row is used as it is, since it may
            // have moved on from the copy in the request.
            auto row = server_.resources().find(QLatin1String(kTests), id, ResourceScope{});
            if (!row) {
                Json document = test;
                // The copy inside a request need not say whose it is, so the row gets the link
                // back to its request. The creation time is filled in only if the test has none.
                document["request_uuid"] = request.document.value("id", "");
                if (!document.contains("created_at")) document["created_at"] = request.document.value("created_at", "");
                row = insertRow(server_, kTests, caller, facility, document);
            }
            tests.push_back(*row);
        }
        return tests;
    }

    // Makes one allocation per chosen item, linked to its test by the test code. It stores
    // nothing; the list becomes part of the new sample.
    static Json allocationsFor(const Json& request, const QStringList& items, const std::vector<ResourceRow>& tests) {
        Json allocations = Json::array();
        for (const Json& item : readArray(request, "items")) {
            if (!items.isEmpty() && !items.contains(readString(item, "uuid"))) continue;
            const QString code = readString(item, "laboratory_test_code");
            // Stands when no test of the request has this code; otherwise the test's current
            // status replaces it.
            QString status = QStringLiteral("WAITING_SAMPLE");
            for (const ResourceRow& test : tests) {
                if (readString(test.document, "laboratory_test_code") == code) status = readString(test.document, "status");
            }
            allocations.push_back({{"uuid", toStdString(newUuid())},
                                   {"request_uuid", request.value("id", "")},
                                   {"request_number", request.value("request_number", "")},
                                   {"request_item_uuid", item.value("uuid", "")},
                                   {"status", "ALLOCATED"},
                                   {"laboratory_test_code", toStdString(code)},
                                   {"test_name_ar", item.value("test_name_ar", "")},
                                   {"test_name_en", item.value("test_name_en", "")},
                                   {"laboratory_test_status", toStdString(status)}});
        }
        return allocations;
    }

    // Uses the same link as allocationsFor(), the test code, so a test is updated exactly when one
    // of the sample's allocations names it.
    static bool allocated(const Json& sample, const Json& test) {
        for (const Json& allocation : readArray(sample, "allocations")) {
            if (readString(allocation, "laboratory_test_code") == readString(test, "laboratory_test_code")) return true;
        }
        return false;
    }

    // Checks the status, then returns a changed copy of the sample with a new custody entry. The
    // caller has to save the copy. For an accepting move the tests are already written when this
    // returns, so the save must follow.
    Json applyMove(const Caller& caller, const Json& current, const Move& step, const Json& body) const {
        const QString status = readString(current, "status");
        // The message is built from the move, for example "A sample in status STORED cannot be
        // received."
        if (!step.from.contains(status)) {
            throw ApiError(409, QStringLiteral("INVALID_SAMPLE_TRANSITION"),
                           QStringLiteral("A sample in status ") + status + QStringLiteral(" cannot be ") +
                               QString::fromLatin1(step.action).toLower() + QLatin1Char('.'));
        }
        Json sample = current;
        const QString now = server_.resources().timestampNow();
        sample["status"] = step.to;
        // Each move fills its own fields. Only reception sets received_at, the date by which the
        // list then sorts the sample in place of its collection.
        if (&step == &kReceive) sample["received_at"] = toStdString(now);
        if (&step == &kReject) sample["rejection_reason_code"] = body.value("rejection_reason_code", "");
        // The place and the date are kept on the sample itself and again inside its disposition.
        // Both were validated in move() before.
        if (&step == &kRetain) {
            sample["storage_location"] = body.value("storage_location", "");
            sample["retention_until"] = body.value("retention_until", "");
            sample["disposition"] = {{"disposition_type", "RETAINED"},
                                     {"storage_location", body.value("storage_location", "")},
                                     {"retention_until", body.value("retention_until", "")}};
        }
        if (&step == &kConsume) sample["disposition"] = {{"disposition_type", "CONSUMED"}};
        if (&step == &kDispose) sample["disposition"] = {{"disposition_type", "DISPOSED"}, {"reason", body.value("reason", "")}};
        Json extra{{"notes", body.value("notes", Json(nullptr))}};
        // The custody entry gets a location only if the body names one; the free-text
        // storage_location is not used for it.
        if (const Json* location = findMember(body, "storage_location_code")) extra["location_code"] = *location;
        appendCustody(sample, QLatin1String(step.action), caller.user.id, caller.user.displayName, now, extra);
        // Both accepting moves have to be named, as they are separate constants. It comes after
        // the status check, so a refused move cannot make tests ready.
        if (&step == &kAccept || &step == &kBulkAccept) readyTestsOf(sample);
        return sample;
    }

    // An accepted sample lets its allocated tests start: a waiting test gets
    // ready and counts one more usable sample; every allocation then reads
    // its test's status.
    void readyTestsOf(Json& sample) const {
        // A sample without allocations has no tests to wait for and keeps the testing state it
        // had.
        if (!readArray(sample, "allocations").empty()) sample["testing_state"] = "NOT_STARTED";
        for (Json& allocation : sample["allocations"]) {
            // The request names the tests, and the code picks those the allocation stands for. If
            // the request is not found the list is empty and nothing happens.
            for (const Json& listed : readArray(requestOf(sample), "tests")) {
                if (readString(listed, "laboratory_test_code") != readString(allocation, "laboratory_test_code")) continue;
                auto row = server_.resources().find(QLatin1String(kTests), readString(listed, "uuid"), ResourceScope{});
                if (!row) continue;
                Json test = row->document;
                // The first accepted sample moves the test on and raises its count. For a later
                // sample the test is no longer waiting, so the test stays unchanged and only its
                // status is copied below.
                if (readString(test, "status") == QLatin1String("WAITING_SAMPLE")) {
                    test["status"] = "READY_FOR_EXECUTION";
                    test["usable_samples_count"] = test.value("usable_samples_count", 0) + 1;
                    saveTest(*row, test);
                }
                // Taken from the test as just changed, so the accepted sample reads
                // READY_FOR_EXECUTION at once.
                allocation["laboratory_test_status"] = test.value("status", "");
            }
        }
    }

    // An empty object when there is no such request, as for samples registered without one, so
    // callers can read lists from it without a check.
    Json requestOf(const Json& sample) const {
        auto row = server_.resources().find(QLatin1String(kRequests), readString(sample, "request_uuid"), ResourceScope{});
        return row ? row->document : Json::object();
    }

    // The move's own sample wins over what its tests wrote into the row meanwhile.
    ResourceRow save(const ResourceRow& row, const Json& sample) const {
        // Fetched again because accepting may have let the tests write to this very row after the
        // caller read it.
        const auto current = server_.resources().find(QLatin1String(kSamples), row.id, ResourceScope{});
        ResourceRow saved = server_.resources().update(current.value_or(row), sample);
        // Keeps the copy inside the request in step with the row; without it the request page
        // would still show the old status.
        mirrorIntoRequest(server_, readString(sample, "request_uuid"), "samples", sample);
        return saved;
    }

    // The path for changes to an existing test row, used by intake and by acceptance alike, so
    // that the samples follow the test in both cases.
    void saveTest(const ResourceRow& row, const Json& test) const { saveTestAndFollowSamples(server_, row, test); }

    // Finished work is seeded with rows of its own.
    bool hasRow(const char* collection, const Json& document) const {
        return server_.resources().find(QLatin1String(collection), readString(document, "uuid"), ResourceScope{}).has_value();
    }

    // The seeded requests' samples and tests as rows of their own, with a
    // custody chain this stand-in computes.
    void seed() {
        // One known sample serves as the mark that seeding has run. If it is there, nothing is
        // added, so edits made to the demo data are kept.
        if (server_.resources().find(QLatin1String(kSamples), QStringLiteral("s-6f1c2a10-0000-4000-8000-00000000a004"),
                                     ResourceScope{})) {
            return;
        }
        // The seeded rows need an owner and the custody entries an actor, so a demo technician
        // takes the place of a signed-in caller.
        Caller system;
        system.tenant = demo::tenantId;
        system.organization = demo::organizationId;
        system.user.id = demo::users::technician;
        system.user.displayName = QStringLiteral("Laboratory Technician");
        for (const ResourceRow& request : rowsIn(server_, kRequests, ResourceScope{})) {
            Json document = request.document;
            // Walks the document by reference, so the fields added here also end up in the request
            // when it is written back below.
            for (Json& test : document["tests"]) {
                // A row that exists already is left alone, which avoids a second row under the
                // same id.
                if (hasRow(kTests, test)) continue;
                test["request_uuid"] = request.id.toStdString();
                test["created_at"] = document.value("created_at", "");
                insertRow(server_, kTests, system, request.facility, test);
            }
            for (Json& sample : document["samples"]) {
                if (hasRow(kSamples, sample)) continue;
                // The custody chain starts empty and gets a reception and an acceptance half an
                // hour apart, matching the ACCEPTED status set below.
                sample["custody_logs"] = Json::array();
                sample["status"] = "COLLECTED";
                Json accepted = sample;
                appendCustody(accepted, QStringLiteral("RECEIVED"), system.user.id, system.user.displayName,
                              QStringLiteral("2026-03-02T09:00:00Z"));
                appendCustody(accepted, QStringLiteral("ACCEPTED"), system.user.id, system.user.displayName,
                              QStringLiteral("2026-03-02T09:30:00Z"));
                accepted["status"] = "ACCEPTED";
                accepted["received_at"] = "2026-03-02T09:00:00Z";
                // Puts the finished sample back into the request's document, so the row and the
                // copy are equal.
                sample = accepted;
                insertRow(server_, kSamples, system, request.facility, sample);
            }
            // Writes the request once, after all its tests and samples have been changed in the
            // local document.
            server_.resources().update(request, document);
        }
        // Both calls mirror samples into requests, so they come after the loop, which writes back
        // whole request documents of its own.
        seedSamplesInEveryStatus(system);
        seedRegisterSamples(system);
    }

    // The samples register's demo page: samples in every status over three
    // requests and some without a request, dated over the last days in
    // local time.
    void seedRegisterSamples(const Caller& system) {
        // The request a demo sample belongs to. Empty strings stand for a sample without a
        // request.
        struct Owner {
            const char* request;
            const char* number;
            const char* project;
            const char* requester;
        };
        static const Owner kOwners[] = {
            {"6f1c2a10-0000-4000-8000-00000000a003", "LAB-2026-0003", "Ring road bridge", "Northern Roads"},
            {"6f1c2a10-0000-4000-8000-00000000a004", "LAB-2026-0004", "Harbour quay wall", "Coastal Works"},
            {"6f1c2a10-0000-4000-8000-00000000a006", "LAB-2026-0006", "Water tower", "City Utilities"},
            {"", "", "", ""},
        };
        // Twelve entries, some statuses repeated, against four owners. As 12 is a multiple of 4, a
        // given place in this list always meets the same owner: the samples without a request are
        // the ACCEPTED and REJECTED ones.
        static const char* const kStatuses[] = {"COLLECTED", "RECEIVED", "RECEIVED", "ACCEPTED",  "PROCESSING", "STORED",
                                                "CONSUMED",  "REJECTED", "DISPOSED", "COLLECTED", "RECEIVED",   "ACCEPTED"};
        static const char* const kTypes[] = {"CONCRETE_CUBE", "SOIL", "WATER", "ASPHALT", "STEEL", "AGGREGATE"};
        const QDateTime now = QDateTime::currentDateTime();
        // Forty-eight samples make four rounds of the statuses and eight of the types.
        for (int n = 0; n < 48; ++n) {
            const Owner& owner = kOwners[n % 4];
            const QString status = QString::fromLatin1(kStatuses[n % 12]);
            const QString id = QStringLiteral("6f1c2a10-0000-4000-8000-0000000061%1").arg(n, 2, 10, QLatin1Char('0'));
            const QString prefix = *owner.number ? QString::fromLatin1(owner.number) : QStringLiteral("LAB-2026-SA");
            // Each sample is six hours older than the one before, and reception follows collection
            // by six hours. The first was collected 8 hours ago and received 2 hours ago, the last
            // collected 290 hours ago, about twelve days.
            const QString collectedAt = now.addSecs(-3600 * (6 * n + 8)).toString(Qt::ISODate);
            const QString receivedAt = now.addSecs(-3600 * (6 * n + 2)).toString(Qt::ISODate);
            Json sample{{"uuid", toStdString(id)},
                        {"barcode", toStdString(prefix + QStringLiteral("-R%1").arg(n + 1, 2, 10, QLatin1Char('0')))},
                        {"request_uuid", owner.request},
                        {"sample_type_code", kTypes[n % 6]},
                        {"container_type_code", n % 3 == 0 ? "CUBE_MOLD" : "STANDARD"},
                        {"storage_condition_code", "ROOM_TEMP"},
                        {"collected_at", toStdString(collectedAt)},
                        {"testing_state", "NO_TESTS"},
                        {"status", "COLLECTED"},
                        {"allocations", Json::array()},
                        {"custody_logs", Json::array()}};
            // Tests the first character, so the empty entry of the owners gets no request fields
            // at all.
            if (*owner.request) {
                sample["request_number"] = owner.number;
                sample["project_name"] = owner.project;
                sample["requester_display_name"] = owner.requester;
            }
            appendCustody(sample, QStringLiteral("COLLECTED"), system.user.id, system.user.displayName, collectedAt);
            // Every status but COLLECTED implies a reception, so the date, the receiver and the
            // custody entry are added together.
            if (status != QLatin1String("COLLECTED")) {
                sample["received_at"] = toStdString(receivedAt);
                sample["received_by_display_name"] = toStdString(system.user.displayName);
                appendCustody(sample, QStringLiteral("RECEIVED"), system.user.id, system.user.displayName, receivedAt);
            }
            // From here each status gets the testing state and disposition that fit it; COLLECTED,
            // RECEIVED, REJECTED and DISPOSED keep NO_TESTS.
            if (status == QLatin1String("PROCESSING")) sample["testing_state"] = "IN_PROGRESS";
            if (status == QLatin1String("ACCEPTED")) sample["testing_state"] = "NOT_STARTED";
            if (status == QLatin1String("STORED")) {
                sample["testing_state"] = "COMPLETED";
                sample["disposition"] = {{"disposition_type", "RETAINED"}, {"storage_location", "Cold room, shelf 2"}};
            }
            if (status == QLatin1String("CONSUMED")) {
                sample["testing_state"] = "COMPLETED";
                sample["disposition"] = {{"disposition_type", "CONSUMED"}};
            }
            if (status == QLatin1String("REJECTED") || status == QLatin1String("DISPOSED")) {
                sample["disposition"] = {{"disposition_type", "DISPOSED"}, {"reason", "EXPIRED_RETENTION"}};
            }
            if (status == QLatin1String("REJECTED")) sample["rejection_reason_code"] = "Container damaged";
            // Set after the history has been put together, in place of the COLLECTED it began
            // with.
            sample["status"] = toStdString(status);
            insertRow(server_, kSamples, system, demo::laboratoryFacilityId, sample);
            // Samples without a request have no document to be mirrored into.
            if (*owner.request) mirrorIntoRequest(server_, QString::fromLatin1(owner.request), "samples", sample);
        }
    }

    // One sample of each other status on the request in progress. Some custody actors carry ids in place of names,
    // as servers do, so the detail screen shows its fallbacks.
    void seedSamplesInEveryStatus(const Caller& system) {
        // One row of the demo table. The disposition is separate from the status because the two
        // use different words: a STORED sample has the disposition RETAINED.
        struct Demo {
            const char* id;
            const char* status;
            const char* testingState;
            const char* disposition;  // "" for none
        };
        static const Demo kDemo[] = {
            {"6f1c2a10-0000-4000-8000-000000005020", "COLLECTED", "NO_TESTS", ""},
            {"6f1c2a10-0000-4000-8000-000000005021", "RECEIVED", "NO_TESTS", ""},
            {"6f1c2a10-0000-4000-8000-000000005022", "REJECTED", "NO_TESTS", "DISPOSED"},
            {"6f1c2a10-0000-4000-8000-000000005023", "PROCESSING", "IN_PROGRESS", ""},
            {"6f1c2a10-0000-4000-8000-000000005024", "STORED", "COMPLETED", "RETAINED"},
            {"6f1c2a10-0000-4000-8000-000000005025", "CONSUMED", "COMPLETED", "CONSUMED"},
            {"6f1c2a10-0000-4000-8000-000000005026", "DISPOSED", "COMPLETED", "DISPOSED"},
        };
        const std::string request = "6f1c2a10-0000-4000-8000-00000000a005";
        const QString idShapedName = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");
        // The seven barcodes run from -S02 to -S08. They share the prefix that direct intake uses,
        // so later samples of this request are numbered after them.
        int n = 2;
        for (const Demo& demo : kDemo) {
            const std::string barcode = "LAB-2026-0005-S0" + std::to_string(n++);
            Json sample{{"uuid", demo.id},
                        {"barcode", barcode},
                        {"request_uuid", request},
                        {"request_number", "LAB-2026-0005"},
                        {"sample_type_code", "CONCRETE_CUBE"},
                        {"container_type_code", "MOULD"},
                        {"storage_condition_code", "ROOM_TEMPERATURE"},
                        {"collected_at", "2026-03-01T08:15:00Z"},
                        {"testing_state", demo.testingState},
                        {"status", "COLLECTED"},
                        {"allocations", Json::array()},
                        {"custody_logs", Json::array()}};
            appendCustody(sample, QStringLiteral("COLLECTED"), system.user.id, idShapedName,
                          QStringLiteral("2026-03-01T08:15:00Z"));
            const QString status = QString::fromLatin1(demo.status);
            if (status != QLatin1String("COLLECTED")) {
                appendCustody(sample, QStringLiteral("RECEIVED"), system.user.id, idShapedName,
                              QStringLiteral("2026-03-01T10:40:00Z"), Json{{"location_code", "RECEPTION-BAY-2"}});
                sample["received_at"] = "2026-03-01T10:40:00Z";
            }
            if (status == QLatin1String("REJECTED")) sample["rejection_reason_code"] = "Mould cracked in transit";
            // These three statuses come before acceptance or bypass it; the others must have an
            // acceptance in their chain.
            if (status != QLatin1String("COLLECTED") && status != QLatin1String("RECEIVED") &&
                status != QLatin1String("REJECTED")) {
                appendCustody(sample, QStringLiteral("ACCEPTED"), system.user.id, system.user.displayName,
                              QStringLiteral("2026-03-01T11:00:00Z"));
            }
            const QString disposition = QString::fromLatin1(demo.disposition);
            // Only a retained sample has a place and an end date; the other dispositions get a
            // reason.
            if (disposition == QLatin1String("RETAINED")) {
                sample["disposition"] = {{"disposition_type", "RETAINED"},
                                         {"storage_location", "Cold room, shelf 4"},
                                         {"retention_until", "2026-09-01"}};
            } else if (!disposition.isEmpty()) {
                sample["disposition"] = {{"disposition_type", demo.disposition}, {"reason", "EXPIRED_RETENTION"}};
            }
            if (!disposition.isEmpty()) {
                // The entry is named after the disposition, not the status, so a STORED sample
                // shows RETAINED, as it would after a real retain move.
                appendCustody(sample, disposition, system.user.id, system.user.displayName,
                              QStringLiteral("2026-03-05T09:00:00Z"));
            }
            sample["status"] = demo.status;
            insertRow(server_, kSamples, system, demo::laboratoryFacilityId, sample);
            mirrorIntoRequest(server_, QString::fromStdString(request), "samples", sample);
        }
    }

    // Not owned. The server has to outlive this object, which the route handlers registered below
    // keep alive.
    SandboxServer& server_;
};

}  // namespace

// Builds one shared handler object and binds the sample routes to it. The requests have to be in
// the store before this call, because the constructor seeds samples from them.
void registerSampleEndpoints(SandboxServer& server) {
    // Shared ownership, since the handlers outlive this function and each of them needs the
    // object.
    auto samples = std::make_shared<SampleStandIn>(server);
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/laboratory/samples/");
    const ScopeRule facilityWide = ScopeRule::facilityWide();
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", base, facilityWide, standInCall(samples, &SampleStandIn::list));
    // Fixed paths are added ahead of the "{id}/" pattern, which the GET path for reception tasks
    // would fit as well.
    routes.addHandler("GET", base + "ready-for-reception/", facilityWide,
                      standInCall(samples, &SampleStandIn::readyForReception));
    routes.addHandler("POST", base + "bulk-accept/", facilityWide, standInCall(samples, &SampleStandIn::bulkAccept));
    routes.addHandler("POST", base + "direct-intake/", facilityWide, standInCall(samples, &SampleStandIn::directIntake));
    routes.addHandler("GET", base + "{id}/", facilityWide, standInCall(samples, &SampleStandIn::detail, "id"));
    // The six single moves each get a route of their own. The bulk move is not among them, because
    // it is reached through bulkAccept().
    for (const Move* step : {&kReceive, &kAccept, &kReject, &kRetain, &kConsume, &kDispose}) {
        static const QHash<const Move*, QString> verbs{{&kReceive, "receive"}, {&kAccept, "accept"},   {&kReject, "reject"},
                                                       {&kRetain, "retain"},   {&kConsume, "consume"}, {&kDispose, "dispose"}};
        // The pointer is captured, not the move it points to. It leads to a constant of this
        // namespace, so it stays valid, and move() receives the very object whose address it
        // compares.
        routes.addHandler("POST", base + "{id}/" + verbs.value(step) + "/", facilityWide,
                          [samples, id, step](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                              return samples->move(r, c, id(p), *step);
                          });
    }
}

}  // namespace nuvra::sandbox::laboratory
