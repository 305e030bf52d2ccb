#include "sandbox/laboratory/laboratory_route_families.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/issued_documents.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/laboratory/laboratory_execution_seed.h"
#include "sandbox/laboratory/laboratory_runtime_schemas.h"
#include "sandbox/laboratory/laboratory_sample_progress.h"
#include "sandbox/paged_json.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/stand_in_call.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <memory>

namespace nuvra::sandbox::laboratory {
namespace {

// Used when the request is well formed but the stored state does not allow the step, so it answers
// 409; unreadable input answers 400 with VALIDATION_ERROR instead.
ApiError invalidTransition(const QString& what) { return ApiError(409, QStringLiteral("INVALID_TRANSITION"), what); }

// Review steps: the result set's status before, after, and the right.
struct ReviewStep {
    // The set must be in exactly this status for the step to run; review() refuses any other, so
    // no step can be skipped or repeated.
    const char* from;
    const char* to;
    const char* right;
    const char* stamp;  // "<stamp>_at" and "<stamp>_by_name"
};
// The "to" of each step is the "from" of the next: DRAFT, READY_FOR_REVIEW, VERIFIED, APPROVED.
// review() recognises the steps by the address of these constants, so a copy would move the status
// but miss the extra work tied to the step.
const ReviewStep kSubmit{"DRAFT", "READY_FOR_REVIEW", "laboratory.result.enter", "entered"};
const ReviewStep kVerify{"READY_FOR_REVIEW", "VERIFIED", "laboratory.result.verify", "verified"};
const ReviewStep kApprove{"VERIFIED", "APPROVED", "laboratory.result.approve", "approved"};

// Sorting reads the document member of the same name, so an entry added here must be a key that
// test documents carry.
const QStringList kOrderings{"created_at", "due_at", "status", "request_number", "laboratory_test_code", "test_name_en"};
// The worklist's column ids and the keys they sort by.
const QHash<QString, QString> kColumnOrderings{{QStringLiteral("test"), QStringLiteral("test_name_en")},
                                               {QStringLiteral("code"), QStringLiteral("laboratory_test_code")},
                                               {QStringLiteral("request"), QStringLiteral("request_number")}};

// The caller must pass the search text already in lower case; only the document's side is lowered
// here. Barcodes that are not strings are passed over.
bool matchesSearch(const Json& test, const QString& lowered) {
    for (const char* key : {"request_number", "laboratory_test_code", "test_name_en", "test_name_ar"}) {
        if (readString(test, key).toLower().contains(lowered)) return true;
    }
    for (const Json& barcode : readArray(test, "sample_barcodes")) {
        if (barcode.is_string() && toQString(barcode.get<std::string>()).toLower().contains(lowered)) return true;
    }
    return false;
}

// A period bound as the worklist sends it: local time without a zone.
QDateTime localBound(const SandboxRequest& request, const char* key) {
    // Twenty-three characters are the length of "2026-03-05T10:00:00.000", so anything after the
    // milliseconds is cut off before parsing. An absent bound gives an invalid QDateTime, which
    // tests() takes as no limit, while text that cannot be parsed is an error.
    const QString text = request.queryValue(QString::fromLatin1(key)).value_or(QString());
    if (text.isEmpty()) return {};
    QDateTime at = QDateTime::fromString(text.left(23), Qt::ISODateWithMs);
    if (!at.isValid()) throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Unreadable date bound."));
    return at;
}

// The test definition a test is an instance of; seeded tests name only their code.
QString definitionOf(const Json& test) {
    return readString(test, "test_definition_code", readString(test, "laboratory_test_code"));
}

QDateTime createdAtOf(const ResourceRow& row) {
    // The document's own creation time wins over the time the row was stored, so a document can
    // carry a date other than that of its insertion.
    const QString own = readString(row.document, "created_at");
    return QDateTime::fromString(own.isEmpty() ? row.createdAt : own, Qt::ISODateWithMs);
}

// A result set of `test` as the stand-in stores it, at its first revision
// number, in the testing stage.
Json newResultSetDocument(const Json& test, const std::string& id, const std::string& testUuid, const std::string& status,
                          const Json& revisions, const std::string& createdAt) {
    // Both work_item_id and laboratory_test_uuid hold the test's id. The code, names and request
    // data are copied from the test, so lists of result sets can show and search them without
    // reading the test row.
    return Json{{"id", id},
                {"work_item_id", testUuid},
                {"laboratory_test_uuid", testUuid},
                {"status", status},
                {"current_revision_number", 1},
                {"revisions", revisions},
                {"laboratory_test_code", test.value("laboratory_test_code", "")},
                {"test_name_en", test.value("test_name_en", "")},
                {"test_name_ar", test.value("test_name_ar", "")},
                {"request_number", test.value("request_number", "")},
                {"request_uuid", test.value("request_uuid", "")},
                {"sample_codes", test.value("sample_barcodes", Json::array())},
                {"stage_code", "TESTING"},
                {"report_is_outdated", false},
                {"created_at", createdAt}};
}

// "25 - 60 MPa" of the first range rule of `code`; empty without one.
QString rangeSummary(const Json& rules, const QString& code) {
    // Rules for the code that have neither bound are passed over, so the first one with a limit
    // decides. With only a maximum of 60 and the unit MPa the text is "<= 60 MPa"; with only a
    // minimum of 25 it is ">= 25 MPa".
    for (const Json& rule : rules) {
        if (readString(rule, "target_field_code") != code) continue;
        const QString min = readString(rule, "min_value");
        const QString max = readString(rule, "max_value");
        if (min.isEmpty() && max.isEmpty()) continue;
        const QString unit = readString(rule, "unit");
        const QString range = min.isEmpty()   ? QStringLiteral("<= ") + max
                              : max.isEmpty() ? QStringLiteral(">= ") + min
                                              : min + QStringLiteral(" - ") + max;
        return unit.isEmpty() ? range : range + QLatin1Char(' ') + unit;
    }
    return QString();
}

// One page of `matching` as the list routes read it: "page_size" (25 by
// default, 1 to 200) and "page" (from 1).
struct ResultListPage {
    Json rows = Json::array();
    // The number of all matching rows, not of the rows on this page.
    qint64 count = 0;
    qint64 page = 1;
    qint64 size = 25;
};

// A template because tests() passes a vector of Json and results() a Json array; all it needs is
// size() and access by index.
template <typename Rows>
ResultListPage resultListPage(const SandboxRequest& request, const Rows& matching) {
    ResultListPage slice;
    // Text that is not a number converts to 0 and is then raised to the lower limit, so "abc"
    // gives a page size of 1, and 500 is cut to 200.
    slice.size = std::clamp<qint64>(request.queryValue("page_size").value_or("25").toLongLong(), 1, 200);
    slice.page = std::max<qint64>(1, request.queryValue("page").value_or("1").toLongLong());
    // Page 2 of size 25 takes the indexes 25 to 49. A page past the end leaves the rows empty
    // while the count still tells the full total.
    for (qint64 i = (slice.page - 1) * slice.size; i < qint64(matching.size()) && i < slice.page * slice.size; ++i)
        slice.rows.push_back(matching[size_t(i)]);
    slice.count = qint64(matching.size());
    return slice;
}

// Holds no test or result data of its own: the methods read rows from the server's store and write
// them back, which is why even the methods that change data can be const.
class ResultStandIn {
public:
    explicit ResultStandIn(SandboxServer& server) : server_(server) {
        seed();
        seedExecutionDemoTests(server_);
    }

    // Lists the facility's tests in one pass: search and period first, then the counting, then the
    // status and overdue filters, and at last sorting and paging. Moving a filter across the
    // counting step would change the numbers shown on the tabs.
    HttpReply tests(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.test.view");
        const QString status = request.queryValue(QStringLiteral("status")).value_or(QString());
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).toLower();
        const bool overdueOnly = request.queryValue(QStringLiteral("overdue")) == QStringLiteral("true");
        const QDateTime from = localBound(request, "date_from");
        const QDateTime to = localBound(request, "date_to");
        // Newest first by default. A leading "-" means descending and is removed before the
        // lookup, so "-test" becomes a descending sort by test_name_en.
        QString ordering = request.queryValue(QStringLiteral("ordering")).value_or(QStringLiteral("-created_at"));
        const bool descending = ordering.startsWith(QLatin1Char('-'));
        if (descending) ordering.remove(0, 1);
        // The second argument is the fallback, so a name that is not a column id passes through
        // unchanged and is judged by the list of orderings below.
        ordering = kColumnOrderings.value(ordering, ordering);
        if (!kOrderings.contains(ordering)) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Unknown ordering."));
        }
        std::vector<Json> matching;
        Json counts = Json::object();
        qint64 overdue = 0;
        for (const ResourceRow& row : rowsIn(server_, kTests, facilityScope(caller, facility))) {
            const Json& t = row.document;
            // Counts follow the search and the period only, so every tab's label agrees.
            if (!search.isEmpty() && !matchesSearch(t, search)) continue;
            const QDateTime created = createdAtOf(row);
            // Both bounds are inclusive, and an invalid one stands for a bound that was not sent.
            if ((from.isValid() && created < from) || (to.isValid() && created > to)) continue;
            const std::string s = t.value("status", "");
            // Counted before the status filter: with two waiting tests and three in progress,
            // asking for IN_PROGRESS returns three rows, yet the counts still say two and three.
            counts[s] = counts.value(s, 0) + 1;
            if (isOverdue(t)) ++overdue;
            if (!status.isEmpty() && toQString(s) != status) continue;
            if (overdueOnly && !isOverdue(t)) continue;
            matching.push_back(t);
        }
        const std::string key = toStdString(ordering);
        // The values are compared as text, and tests with equal keys keep the order in which the
        // store returned them. Descending swaps the operands and does not negate the result, since
        // a negated comparison would be true for equal values, which the sort does not permit.
        std::stable_sort(matching.begin(), matching.end(), [&](const Json& a, const Json& b) {
            const QString left = readString(a, key);
            const QString right = readString(b, key);
            return descending ? right < left : left < right;
        });
        const ResultListPage slice = resultListPage(request, matching);
        // The page total is rounded up: 51 tests at 25 a page give (51 + 24) / 25 = 3 pages, and
        // no tests give 0. The size is at least 1, so the division is always defined.
        return HttpReply::envelope({{"results", slice.rows},
                                    {"count", slice.count},
                                    {"page", slice.page},
                                    {"page_size", slice.size},
                                    {"total_pages", (slice.count + slice.size - 1) / slice.size},
                                    {"status_counts", counts},
                                    {"overdue_count", overdue}});
    }

    HttpReply test(const Caller& caller, const QString& id) const {
        return HttpReply::envelope(testRow(caller, id, "laboratory.test.view").document);
    }

    HttpReply start(const Caller& caller, const QString& id) const {
        // The right to execute is checked as part of fetching the row, before its status is looked
        // at.
        const ResourceRow row = testRow(caller, id, "laboratory.test.execute");
        // A started test is no longer READY_FOR_EXECUTION, so a second start is refused and the
        // first start time and name are kept.
        if (readString(row.document, "status") != QLatin1String("READY_FOR_EXECUTION")) {
            throw invalidTransition(QStringLiteral("Only a test ready for execution starts."));
        }
        Json test = row.document;
        test["status"] = "IN_PROGRESS";
        test["started_at"] = toStdString(server_.resources().timestampNow());
        test["started_by_display_name"] = toStdString(caller.user.displayName);
        saveTest(row, test);
        // One started test is enough to put the whole request in progress.
        setProcessingStatus(server_, readString(test, "request_uuid"), QStringLiteral("IN_PROGRESS"));
        return HttpReply::envelope(test);
    }

    // Only the tenant names the scope here: the test's own facility decides the right.
    HttpReply runtimeSchema(const Caller& caller, const QString& id) const {
        // The row has to be found before the right can be checked, because the facility that
        // decides the right is read from the row. The search is therefore limited to the caller's
        // organization.
        const ResourceRow row = rowIn(
            server_, kTests, id, ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt}, "Laboratory test");
        requireRight(server_, caller, row.facility, "laboratory.test.view");
        const std::optional<Json> schema = schemaOf(caller, row.document);
        if (!schema) throw ApiError(404, QStringLiteral("NOT_FOUND"), QStringLiteral("The test has no result definition."));
        return HttpReply::envelope({{"schema", *schema}, {"version", 1}});
    }

    // Serves both methods of the preliminary draft: reading needs the view right, writing the
    // right to enter results. Both answer with the same structure, built from the test document as
    // it stands afterwards.
    HttpReply preliminaryDraft(const SandboxRequest& request, const Caller& caller, const QString& id, bool write) const {
        const ResourceRow row = testRow(caller, id, write ? "laboratory.result.enter" : "laboratory.test.view");
        Json test = row.document;
        if (write) {
            // Both checks come before the body is read and stored, so a test that was not started,
            // or whose result is verified, keeps its values.
            requireInProgress(test);
            requireNotVerified(test);
            test["preliminary_measurements"] = measurementsOf(request.jsonObjectBody());
            // The measurements must be stored before the result set is made. ensureResultSet
            // writes back a copy of the row it is given, so handing it the row read before this
            // save would put the old measurements back; that is why the test is fetched again for
            // it.
            saveTest(row, test);
            // The first save makes the result set; the test row now names it.
            ensureResultSet(caller, testRow(caller, id, "laboratory.result.enter"));
            // Read once more because making the result set added result_set_uuid to the stored
            // test, and the answer reports that id.
            test = testRow(caller, id, "laboratory.result.enter").document;
        }
        // A test without measurements gives an empty object, hence an empty list of values, and a
        // null id as long as it has no result set.
        const Json measurements = test.value("preliminary_measurements", Json::object());
        Json values = Json::array();
        for (const auto& [code, value] : measurements.items())
            values.push_back({{"parameter_code", code}, {"value", value}, {"unit", nullptr}});
        return HttpReply::envelope({{"preliminary_values", values},
                                    {"measurements", measurements},
                                    {"result_set_uuid", test.value("result_set_uuid", Json(nullptr))}});
    }

    // GET shows the draft, POST opens it from the preliminary measurements, and PUT replaces its
    // values.
    HttpReply finalDraft(const SandboxRequest& request, const Caller& caller, const QString& id, const QString& method) const {
        const bool write = method != QLatin1String("GET");
        const bool edit = method == QLatin1String("PUT");
        // For PUT only the view right is asked here, because the right to edit depends on the
        // result's status. requireEditRight settles that next, before anything is written.
        const ResourceRow row = testRow(caller, id, write && !edit ? "laboratory.result.enter" : "laboratory.test.view");
        if (edit) requireEditRight(caller, row);
        if (!write) {
            // Reading does not create a result set; a test without one is shown as an empty draft
            // with a null id.
            auto set = resultSetOf(row.document);
            if (!set)
                return HttpReply::envelope(
                    {{"result_status", readString(row.document, "result_status", QStringLiteral("DRAFT")).toStdString()},
                     {"final_draft_values", Json::array()},
                     {"result_set_uuid", nullptr}});
            return HttpReply::envelope(draftView(set->document));
        }
        // Applies to POST and PUT alike and comes before ensureResultSet, so a test that is not in
        // progress does not gain an empty set.
        requireInProgress(row.document);
        ResourceRow set = ensureResultSet(caller, row);
        // PUT writes a new revision from the body each time. POST writes one only when the set has
        // none, so posting again returns the existing draft and does not overwrite edited values
        // with the preliminary ones.
        if (edit) {
            const Json body = request.jsonObjectBody();
            set = writeRevision(caller, row, set, measurementsOf(body), overridesOf(body));
        } else if (readArray(set.document, "revisions").empty()) {
            // The final draft starts from the preliminary measurements.
            set = writeRevision(caller, row, set, row.document.value("preliminary_measurements", Json::object()), Json::object());
        }
        return HttpReply::envelope(draftView(set.document));
    }

    // Carries out submit, verify and approve alike: the step gives the right, the status expected,
    // the status reached and the names of the stamp fields. The parts that belong to one step only
    // are chosen by comparing its address with the constants above.
    HttpReply review(const Caller& caller, const QString& id, const ReviewStep& step) const {
        const ResourceRow row = testRow(caller, id, step.right);
        auto set = resultSetOf(row.document);
        // A test without a result set is refused in the same way as one whose set is in the wrong
        // status.
        if (!set || readString(set->document, "status") != QLatin1String(step.from)) {
            throw invalidTransition(QStringLiteral("The result is not ") + QLatin1String(step.from) + QLatin1Char('.'));
        }
        // Saving preliminary values creates a DRAFT set without revisions, so the status check
        // alone would let a result without final values go to review.
        if (&step == &kSubmit && readArray(set->document, "revisions").empty()) {
            throw invalidTransition(QStringLiteral("The result has no final draft."));
        }
        Json document = set->document;
        const QString now = server_.resources().timestampNow();
        document["status"] = step.to;
        document[std::string(step.stamp) + "_at"] = toStdString(now);
        document[std::string(step.stamp) + "_by_name"] = toStdString(caller.user.displayName);
        if (&step == &kVerify) document["verifier_user_id"] = toStdString(caller.user.id);
        if (&step == &kApprove) {
            document["approver_user_id"] = toStdString(caller.user.id);
            // Marks the report as ready to be generated; issueDocument later replaces this with
            // VIEW_ISSUED.
            document["report_action"] = "GENERATE";
        }
        server_.resources().update(*set, document);
        Json test = row.document;
        // The test repeats the set's status in two fields. allApproved reads result_status from
        // the test rows, so leaving it behind would keep the request from ever being completed.
        test["result_status"] = step.to;
        test["result_set_status"] = step.to;
        // Submitting and verifying leave the test itself in progress; only approval completes it.
        if (&step == &kApprove) {
            test["status"] = "COMPLETED";
            test["completed_at"] = toStdString(now);
            test["completed_by_display_name"] = toStdString(caller.user.displayName);
        }
        saveTest(row, test);
        // This must follow saveTest: allApproved reads the stored rows again, and before the save
        // this very test would still count as VERIFIED and block the request.
        if (&step == &kApprove && allApproved(caller, row)) {
            setProcessingStatus(server_, readString(test, "request_uuid"), QStringLiteral("COMPLETED"));
        }
        return HttpReply::envelope({{"result_set_uuid", document.value("id", "")}, {"status", step.to}});
    }

    HttpReply results(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.result.view");
        const QString status = request.queryValue(QStringLiteral("status")).value_or(QString());
        const QString stage = request.queryValue(QStringLiteral("stage_code")).value_or(QString());
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).toLower();
        // Local date-time bounds on the creation time; a bound that does not read is refused.
        const auto bound = [&request](const char* name) -> std::optional<QDateTime> {
            const QString text = request.queryValue(QLatin1String(name)).value_or(QString());
            if (text.isEmpty()) return std::nullopt;
            const QDateTime parsed = QDateTime::fromString(text.left(23), Qt::ISODateWithMs);
            if (!parsed.isValid())
                throw ApiError(400, QStringLiteral("VALIDATION_ERROR"), QLatin1String(name) + " is not a date.");
            return parsed;
        };
        const std::optional<QDateTime> from = bound("date_from");
        const std::optional<QDateTime> to = bound("date_to");
        Json matching = Json::array();
        for (const ResourceRow& row : rowsIn(server_, kResultSets, facilityScope(caller, facility))) {
            const Json& r = row.document;
            if (!status.isEmpty() && readString(r, "status") != status) continue;
            if (!stage.isEmpty() && readString(r, "stage_code") != stage) continue;
            // The text is looked for in the request number and the test code only; unlike the
            // worklist search, test names and barcodes are not compared.
            if (!search.isEmpty() && !readString(r, "request_number").toLower().contains(search) &&
                !readString(r, "laboratory_test_code").toLower().contains(search))
                continue;
            if (from || to) {
                // A set whose creation time cannot be read is left out as soon as one bound is
                // given, but is still listed when there is none. Both bounds are inclusive.
                const QDateTime created = QDateTime::fromString(readString(r, "created_at"), Qt::ISODateWithMs).toLocalTime();
                if (!created.isValid() || (from && created < *from) || (to && created > *to)) continue;
            }
            matching.push_back(r);
        }
        // There is no sorting here, so the pages follow the order in which the store returned the
        // rows.
        const ResultListPage slice = resultListPage(request, matching);
        return HttpReply::envelope(pagedJson(slice.rows, slice.count, slice.page, slice.size));
    }

    HttpReply result(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.result.view");
        return HttpReply::envelope(rowIn(server_, kResultSets, id, facilityScope(caller, facility), "Result set").document);
    }

    HttpReply stagedValues(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const QString facility = facilityOf(request, caller);
        requireRight(server_, caller, facility, "laboratory.result.view");
        const Json set = rowIn(server_, kResultSets, id, facilityScope(caller, facility), "Result set").document;
        const Json revisions = readArray(set, "revisions");
        // The last revision is the current one. A set without revisions and one whose last
        // revision has no values both end in the 404 below, so a client never gets an empty list.
        const Json values = revisions.empty() ? Json::array() : readArray(revisions.back(), "result_values");
        if (values.empty()) throw ApiError(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No staged values."));
        return HttpReply::envelope(values);
    }

    HttpReply generateReport(const Caller& caller, const QString& id) const {
        requireRight(server_, caller, caller.facility, "laboratory.result.report");
        const ResourceRow set = rowIn(server_, kResultSets, id, facilityScope(caller, caller.facility), "Result set");
        // Checked before the document is made, because issuing uses up a document number and also
        // changes the set and the request.
        if (readString(set.document, "status") != QLatin1String("APPROVED")) {
            throw invalidTransition(QStringLiteral("Reports are issued for approved results."));
        }
        const Json document = issueDocument(caller, set);
        return HttpReply::envelope(
            {{"document_number", document.value("document_number", "")}, {"document_uuid", document.value("uuid", "")}});
    }

    HttpReply download(const Caller& caller, const QString& id, bool pdf) const {
        // As in runtimeSchema, the row is looked up within the organization, and the document's
        // own facility then decides whether the caller may read it.
        const ResourceRow row = rowIn(server_, kDocuments, id,
                                      ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt}, "Document");
        requireRight(server_, caller, row.facility, "laboratory.result.view");
        HttpReply reply = pdf ? HttpReply::bytes(issuedDocumentPdf(server_.database(), row.document), "application/pdf")
                              : HttpReply::bytes(issuedDocumentDocx(server_.database(), row.document),
                                                 "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        // The file takes the document's number as its name, for example RPT-2026-0001.pdf.
        reply.headers.append(
            qMakePair(QByteArray("Content-Disposition"),
                      attachmentDisposition(readString(row.document, "document_number") + (pdf ? ".pdf" : ".docx"))));
        return reply;
    }

private:
    ResourceRow testRow(const Caller& caller, const QString& id, const char* right) const {
        // The right comes before the lookup, so a caller without it is refused in the same way
        // whether or not the id exists.
        requireRight(server_, caller, caller.facility, right);
        return rowIn(server_, kTests, id, facilityScope(caller, caller.facility), "Laboratory test");
    }

    // A test ordered from a catalogue version is entered by that version's
    // parameters; any other test keeps the hand-made schema of its code, else
    // follows the newest catalogue version of its code.
    std::optional<Json> schemaOf(const Caller& caller, const Json& test) const {
        // Tries three sources in turn: the ordered catalogue version, the hand-made schema of the
        // code, and the last version of the catalogue definition with that code. An empty result
        // means that the test has no result definition, and the caller decides what follows from
        // that.
        const QString code = definitionOf(test);
        const QString versionId = readString(test, "test_version_id");
        const ResourceScope organization{std::nullopt, caller.organization, std::nullopt, std::nullopt};
        const std::vector<ResourceRow> definitions = rowsIn(server_, kCatalogDefinitions, organization);
        if (!versionId.isEmpty()) {
            for (const ResourceRow& row : definitions) {
                for (const Json& version : readArray(row.document, "versions")) {
                    if (readString(version, "uuid") != versionId) continue;
                    // A version that is found but yields no schema does not end the search; the
                    // test then falls through to the sources by code.
                    if (auto ordered = catalogueRuntimeSchema(version)) return ordered;
                }
            }
        }
        if (auto own = runtimeSchemaFor(code)) return own;
        for (const ResourceRow& row : definitions) {
            if (readString(row.document, "code") != code) continue;
            const Json versions = readArray(row.document, "versions");
            // The versions are taken in stored order, so the last one in the array counts as the
            // newest.
            if (!versions.empty()) return catalogueRuntimeSchema(versions.back());
        }
        return std::nullopt;
    }

    bool isOverdue(const Json& test) const {
        // Lateness is measured against the store's own clock, the one that also stamps the rows,
        // and not against the machine's time.
        return isOverdueAt(test, QDateTime::fromString(server_.resources().timestampNow(), Qt::ISODateWithMs));
    }

    static void requireInProgress(const Json& test) {
        if (readString(test, "status") != QLatin1String("IN_PROGRESS")) {
            throw invalidTransition(QStringLiteral("Results are entered while the test is in progress."));
        }
    }

    // Values change while the result is a draft, by whoever enters results,
    // and in review, by whoever enters or verifies them; never after.
    void requireEditRight(const Caller& caller, const ResourceRow& test) const {
        const auto set = resultSetOf(test.document);
        // A test without a result set counts as a draft, so the first PUT on it is open to whoever
        // may enter results.
        const QString status = set ? readString(set->document, "status") : QStringLiteral("DRAFT");
        if (status == QLatin1String("READY_FOR_REVIEW")) {
            // holdsAtFacility only answers yes or no, which leaves room for the second right;
            // calling requireRight for entering would turn away someone who may verify but not
            // enter.
            if (!security::holdsAtFacility(server_, caller.user.id, caller.organization, caller.facility,
                                           QStringLiteral("laboratory.result.enter"))) {
                requireRight(server_, caller, caller.facility, "laboratory.result.verify");
            }
            return;
        }
        // VERIFIED and APPROVED arrive here, so the values are fixed from verification on.
        if (status != QLatin1String("DRAFT")) {
            throw invalidTransition(QStringLiteral("Only a draft result or one in review is edited."));
        }
        requireRight(server_, caller, caller.facility, "laboratory.result.enter");
    }

    // Overrides by hand name an outcome the evaluation knows; null leaves one automatic.
    static Json overridesOf(const Json& body) {
        static const QStringList outcomes{"PASS",         "FAIL",          "LOW",          "HIGH",
                                          "CRITICAL_LOW", "CRITICAL_HIGH", "INCONCLUSIVE", "EXPECTED"};
        // A missing member and an explicit null both mean that there are no overrides; any other
        // value that is not an object is refused.
        const Json overrides = body.value("evaluation_overrides", Json::object());
        if (overrides.is_null()) return Json::object();
        if (!overrides.is_object()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("evaluation_overrides must be an object."));
        }
        for (const auto& [code, outcome] : overrides.items()) {
            // The comparison respects case, so "FAIL" is accepted and "fail" is refused. A null
            // entry stays in the object, and writeRevision later treats it as automatic.
            if (outcome.is_null() || (outcome.is_string() && outcomes.contains(toQString(outcome.get<std::string>())))) continue;
            throw ApiError::badRequest(
                QStringLiteral("VALIDATION_ERROR"),
                QStringLiteral("evaluation_overrides.%1 is not an evaluation outcome.").arg(toQString(code)));
        }
        return overrides;
    }

    // Preliminary values stop once the result is verified.
    void requireNotVerified(const Json& test) const {
        const auto set = resultSetOf(test);
        // Without a result set the status is empty and the values are taken, as they are for a
        // result that is a draft or in review.
        const QString status = set ? readString(set->document, "status") : QString();
        if (status == QLatin1String("VERIFIED") || status == QLatin1String("APPROVED")) {
            throw invalidTransition(QStringLiteral("Preliminary values are not taken once the result is verified."));
        }
    }

    static Json measurementsOf(const Json& body) {
        // A missing member and one that is not an object are both refused, while an empty object
        // passes and means that there are no values.
        const Json* measurements = findMember(body, "measurements");
        if (measurements == nullptr || !measurements->is_object()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("measurements must be an object."));
        }
        return *measurements;
    }

    // The set's single revision from `measurements`; an outcome not overridden
    // by hand comes from the test's reference rules.
    ResourceRow writeRevision(const Caller& caller, const ResourceRow& testRow, const ResourceRow& set, const Json& measurements,
                              const Json& overrides) const {
        // A test without a schema has no reference rules to judge by, but its values are stored
        // all the same.
        const Json rules = readArray(schemaOf(caller, testRow.document).value_or(Json()), "reference_rules");
        Json values = Json::array();
        for (const auto& [code, value] : measurements.items()) {
            // The JSON type decides, not the text: 31.4 is stored as NUMERIC, while the string
            // "31.4" is stored as TEXT. One of the two value fields is therefore null for each
            // entry.
            const bool numeric = value.is_number();
            const Json override = overrides.is_object() && overrides.contains(code) ? overrides.at(code) : Json(nullptr);
            // Only a string counts as a manual outcome. For a code without an override, or with a
            // null one, the evaluation is worked out from the rules and marked AUTO.
            const bool manual = override.is_string();
            values.push_back(
                {{"parameter_code", code},
                 {"value_type", numeric ? "NUMERIC" : "TEXT"},
                 {"numeric_value", numeric ? value : Json(nullptr)},
                 {"text_value", numeric ? Json(nullptr) : value},
                 {"unit_code", nullptr},
                 {"evaluation_status", manual ? override : Json(toStdString(automaticEvaluation(rules, toQString(code), value)))},
                 {"evaluation_source", manual ? "MANUAL" : "AUTO"},
                 {"reference_range_summary", nullptr}});
        }
        Json document = set.document;
        // The array is replaced and not extended, so there is one revision, numbered 1, with the
        // author and time of the last write. Values are not merged either: a code missing from the
        // new measurements is gone from the draft.
        document["revisions"] = Json::array({{{"revision_number", 1},
                                              {"result_values", values},
                                              {"author_user_id", toStdString(caller.user.id)},
                                              {"reason_code", nullptr},
                                              {"notes", nullptr},
                                              {"timestamp", toStdString(server_.resources().timestampNow())}}});
        // Returns the row as updated, so that the caller answers with the new values and not with
        // the row it passed in.
        return server_.resources().update(set, document);
    }

    std::optional<ResourceRow> resultSetOf(const Json& test) const {
        const QString id = readString(test, "result_set_uuid");
        if (id.isEmpty()) return std::nullopt;
        // The scope is left empty because the id comes from a stored test and not from the caller,
        // whose access was decided on the test row. The result is empty when no such set exists.
        return server_.resources().find(QLatin1String(kResultSets), id, ResourceScope{});
    }

    // Safe to call repeatedly: a test that already has a set gets that one back, so there is one
    // working set per test.
    ResourceRow ensureResultSet(const Caller& caller, const ResourceRow& testRow) const {
        if (auto existing = resultSetOf(testRow.document)) return *existing;
        const Json& test = testRow.document;
        Json set = newResultSetDocument(test, toStdString(newUuid()), test.value("uuid", ""), "DRAFT", Json::array(),
                                        toStdString(server_.resources().timestampNow()));
        // The set is stored before the test points to it, and it is placed in the test's facility,
        // not the caller's.
        ResourceRow saved = insertRow(server_, kResultSets, caller, testRow.facility, set);
        // The copy starts from the document passed in and overwrites the stored test, so the row
        // given to this method must be the current one.
        Json updated = test;
        updated["result_set_uuid"] = set.at("id");
        updated["result_status"] = "DRAFT";
        saveTest(testRow, updated);
        return saved;
    }

    static Json draftView(const Json& set) {
        const Json revisions = readArray(set, "revisions");
        Json values = Json::array();
        if (!revisions.empty()) {
            for (const Json& value : readArray(revisions.back(), "result_values")) {
                // The numeric value is shown when there is one, otherwise the text value, so the
                // client reads a single "value" for both types. An entry without an evaluation
                // source, as in the seeded revisions, is shown as AUTO.
                values.push_back(
                    {{"parameter_code", value.value("parameter_code", "")},
                     {"value", value.value("numeric_value", Json(nullptr)).is_null() ? value.value("text_value", Json(nullptr))
                                                                                     : value.at("numeric_value")},
                     {"evaluation_source", value.value("evaluation_source", "AUTO")},
                     {"evaluation_status", value.value("evaluation_status", "EXPECTED")}});
            }
        }
        return {{"result_status", set.value("status", "DRAFT")},
                {"final_draft_values", values},
                {"result_set_uuid", set.value("id", "")}};
    }

    // A request is finished only when each of its tests in this facility has an approved result.
    // With one test APPROVED and another VERIFIED the answer is false, and a test that has no
    // result yet holds the request back too.
    bool allApproved(const Caller& caller, const ResourceRow& testRow) const {
        const QString request = readString(testRow.document, "request_uuid");
        for (const ResourceRow& row : rowsIn(server_, kTests, facilityScope(caller, testRow.facility))) {
            if (readString(row.document, "request_uuid") != request) continue;
            if (readString(row.document, "result_status") != QLatin1String("APPROVED")) return false;
        }
        return true;
    }

    Json issueDocument(const Caller& caller, const ResourceRow& set) const {
        // The next number follows the count of the organization's documents: with three stored it
        // is RPT-2026-0004. The count has to be taken before the new document is inserted.
        const qint64 issued = qint64(
            rowsIn(server_, kDocuments, ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt}).size());
        Json document{{"uuid", toStdString(newUuid())},
                      {"document_number", toStdString(QStringLiteral("RPT-2026-%1").arg(issued + 1, 4, 10, QLatin1Char('0')))},
                      {"request_number", set.document.value("request_number", "")},
                      {"test_code", set.document.value("laboratory_test_code", "")},
                      {"issued_at", toStdString(server_.resources().timestampNow())}};
        insertIssuedDocument(server_, caller, set.facility, document);
        // The set is written back from the row passed in, now naming its document, so a caller
        // that goes on changing the set has to read it again first.
        Json updated = set.document;
        updated["document_uuid"] = document.at("uuid");
        updated["document_code"] = document.at("document_number");
        updated["report_action"] = "VIEW_ISSUED";
        server_.resources().update(set, updated);
        setProcessingStatus(server_, readString(set.document, "request_uuid"), QStringLiteral("REPORT_ISSUED"));
        return document;
    }

    // Approved result sets whose reports are in the other states: one whose
    // report configuration is broken, one viewable, and one outdated.
    void seedReportStates(const Caller& system) {
        const QString testId = QStringLiteral("t-6f1c2a10-0000-4000-8000-00000000a006-CONC-CUBE");
        auto test = server_.resources().find(QLatin1String(kTests), testId, ResourceScope{});
        // Without the demo test there is nothing to copy the names and codes from, so no extra
        // states are seeded.
        if (!test) return;
        struct State {
            const char* id;
            const char* action;
            // Whether a real document is issued for the set; the configuration error has none.
            bool issued;
            bool outdated;
        };
        for (const State& state : {State{"6f1c2a10-0000-4000-8000-000000060001", "CONFIGURATION_ERROR", false, false},
                                   State{"6f1c2a10-0000-4000-8000-000000060002", "VIEW", true, false},
                                   State{"6f1c2a10-0000-4000-8000-000000060003", "VIEW_ISSUED", true, true}}) {
            // These sets name the test, but the test keeps pointing to its own result set, so they
            // show up in the results list and not in the test's draft. Their empty revisions mean
            // that they have no staged values.
            Json set{{"id", state.id},
                     {"work_item_id", toStdString(testId)},
                     {"laboratory_test_uuid", toStdString(testId)},
                     {"status", "APPROVED"},
                     {"current_revision_number", 2},
                     {"revisions", Json::array()},
                     {"laboratory_test_code", test->document.value("laboratory_test_code", "")},
                     {"test_name_en", test->document.value("test_name_en", "")},
                     {"request_number", test->document.value("request_number", "")},
                     {"request_uuid", test->document.value("request_uuid", "")},
                     {"sample_codes", test->document.value("sample_barcodes", Json::array())},
                     {"stage_code", "FINAL"},
                     {"report_action", state.action},
                     {"report_is_outdated", false},
                     {"created_at", "2026-03-05T10:00:00Z"}};
            const ResourceRow saved = insertRow(server_, kResultSets, system, test->facility, set);
            if (!state.issued) continue;
            // Issuing sets report_action to VIEW_ISSUED and adds the document's id. The row is
            // therefore read again before the wanted action is put back; updating from "saved"
            // would lose the link to the document.
            issueDocument(system, saved);
            auto issued = server_.resources().find(QLatin1String(kResultSets), QLatin1String(state.id), ResourceScope{});
            if (!issued) continue;
            Json document = issued->document;
            document["report_action"] = state.action;
            document["report_is_outdated"] = state.outdated;
            server_.resources().update(*issued, document);
        }
    }

    // All writes to tests in this class go through here, so that the samples follow a test's
    // progress. Updating a test row directly would leave them behind.
    void saveTest(const ResourceRow& row, const Json& test) const { saveTestAndFollowSamples(server_, row, test); }

    // Result sets of the seeded tests in each review state, an overdue test
    // and an issued report.
    void seed() {
        // The first demo set marks a store that is already seeded, so building this object again
        // on the same data neither duplicates sets nor resets work done since.
        if (server_.resources().find(QLatin1String(kResultSets), QStringLiteral("rs-demo-1"), ResourceScope{})) return;
        // The rows are written in the laboratory director's name. No facility is set here; each
        // row takes the facility of the test it belongs to.
        Caller system;
        system.tenant = demo::tenantId;
        system.organization = demo::organizationId;
        system.user.id = demo::users::labDirector;
        system.user.displayName = QStringLiteral("Laboratory Director");
        struct Seeded {
            const char* test;
            const char* set;
            // The status of the result set, as opposed to the test's own status in the next
            // member. The pairs follow review(): the test stays IN_PROGRESS up to VERIFIED and is
            // COMPLETED with APPROVED.
            const char* status;
            const char* testStatus;
            const char* due;
        };
        // The due dates in 2099 keep two of the tests from turning overdue, while the open test
        // due in March 2026 provides the late one.
        const Seeded seeded[] = {
            {"t-6f1c2a10-0000-4000-8000-00000000a005-CONC-CUBE", "rs-demo-1", "DRAFT", "IN_PROGRESS", "2026-03-03T12:00:00Z"},
            {"t-6f1c2a10-0000-4000-8000-00000000a005-SLUMP", "rs-demo-2", "READY_FOR_REVIEW", "IN_PROGRESS",
             "2099-03-10T12:00:00Z"},
            {"t-6f1c2a10-0000-4000-8000-00000000a006-SLUMP", "rs-demo-3", "VERIFIED", "IN_PROGRESS", "2099-03-10T12:00:00Z"},
            {"t-6f1c2a10-0000-4000-8000-00000000a006-CONC-CUBE", "rs-demo-4", "APPROVED", "COMPLETED", "2026-03-08T12:00:00Z"},
        };
        for (const Seeded& s : seeded) {
            auto row = server_.resources().find(QLatin1String(kTests), QLatin1String(s.test), ResourceScope{});
            // A demo test that is not in the store is skipped together with its result set.
            if (!row) continue;
            Json test = row->document;
            test["status"] = s.testStatus;
            test["due_at"] = s.due;
            test["result_set_uuid"] = s.set;
            test["result_status"] = s.status;
            saveTest(*row, test);
            // The seeded value is judged by its test's own rules, as an entered one is.
            const Json rules = readArray(schemaOf(system, test).value_or(Json()), "reference_rules");
            const Json value = 31.4;
            const Json revisions = Json::array(
                {{{"revision_number", 1},
                  {"result_values",
                   Json::array(
                       {{{"parameter_code", "strength_mpa"},
                         {"value_type", "NUMERIC"},
                         {"numeric_value", value},
                         {"unit_code", "MPa"},
                         {"evaluation_status", toStdString(automaticEvaluation(rules, QStringLiteral("strength_mpa"), value))},
                         {"reference_range_summary", toStdString(rangeSummary(rules, QStringLiteral("strength_mpa")))}}})},
                  {"author_user_id", "6f1c2a10-0000-4000-8000-000000001003"},
                  {"timestamp", "2026-03-04T10:00:00Z"}}});
            Json set = newResultSetDocument(test, s.set, s.test, s.status, revisions, "2026-03-04T10:00:00Z");
            const ResourceRow saved = insertRow(server_, kResultSets, system, row->facility, set);
            // The string_view makes this compare the text; comparing the two char pointers
            // directly would compare addresses.
            if (std::string_view(s.status) == "APPROVED") issueDocument(system, saved);
        }
        // Comes after the loop, so the report of rs-demo-4 takes its number before the extra
        // reports are issued.
        seedReportStates(system);
    }

    // Only a reference, so the server has to outlive the handlers that keep this object.
    SandboxServer& server_;
};

}  // namespace

void registerResultEndpoints(SandboxServer& server) {
    // The route handlers share this one object. The lambdas below copy the pointer, which keeps it
    // alive after this function returns.
    auto lab = std::make_shared<ResultStandIn>(server);
    auto& routes = server.routes();
    const QString tests = QStringLiteral("/api/v1/laboratory/tests/");
    const QString results = QStringLiteral("/api/v1/laboratory/results/");
    const QString documents = QStringLiteral("/api/v1/document_management/documents/");
    const ScopeRule facilityWide = ScopeRule::facilityWide();
    // Used for the runtime schema and the two downloads, whose methods take the facility from the
    // stored row. The other routes work within the caller's facility.
    const ScopeRule tenantOnly = ScopeRule::organizationWide();
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", tests, facilityWide, standInCall(lab, &ResultStandIn::tests));
    routes.addHandler("GET", tests + "{id}/", facilityWide, standInCall(lab, &ResultStandIn::test, "id"));
    routes.addHandler("POST", tests + "{id}/start/", facilityWide, standInCall(lab, &ResultStandIn::start, "id"));
    routes.addHandler("GET", tests + "{id}/runtime-schema/", tenantOnly, standInCall(lab, &ResultStandIn::runtimeSchema, "id"));
    for (const char* method : {"GET", "POST"}) {
        // The method is captured as a pointer to a string literal, which lives as long as the
        // program, so the handler can still read it after the loop has ended.
        routes.addHandler(method, tests + "{id}/preliminary-draft/", facilityWide,
                          [lab, id, method](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                              return lab->preliminaryDraft(r, c, id(p), std::string_view(method) == "POST");
                          });
    }
    for (const char* method : {"GET", "POST", "PUT"}) {
        routes.addHandler(method, tests + "{id}/final-draft/", facilityWide,
                          [lab, id, method](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                              return lab->finalDraft(r, c, id(p), QLatin1String(method));
                          });
    }
    // The pairs hold pointers to the constants themselves, because review() compares addresses.
    // Passing ReviewStep copies would silently skip the check for a final draft and the completion
    // of the test.
    for (const auto& [verb, step] :
         {std::pair{"submit-for-review/", &kSubmit}, std::pair{"verify/", &kVerify}, std::pair{"approve/", &kApprove}}) {
        // The name from the structured binding is captured through "step = step", since a plain
        // capture of such a name is not allowed before C++20. It copies only the pointer.
        routes.addHandler("POST", tests + "{id}/" + verb, facilityWide,
                          [lab, id, step = step](const SandboxRequest&, const Caller& c, const PathParams& p) {
                              return lab->review(c, id(p), *step);
                          });
    }
    routes.addHandler("GET", results, facilityWide, standInCall(lab, &ResultStandIn::results));
    routes.addHandler("GET", results + "{id}/", facilityWide, standInCall(lab, &ResultStandIn::result, "id"));
    routes.addHandler("GET", results + "{id}/staged-values/", facilityWide, standInCall(lab, &ResultStandIn::stagedValues, "id"));
    routes.addHandler("POST", results + "{id}/generate-report/", facilityWide,
                      standInCall(lab, &ResultStandIn::generateReport, "id"));
    routes.addHandler(
        "GET", documents + "{id}/pdf/", tenantOnly,
        [lab, id](const SandboxRequest&, const Caller& c, const PathParams& p) { return lab->download(c, id(p), true); });
    routes.addHandler(
        "GET", documents + "{id}/docx/", tenantOnly,
        [lab, id](const SandboxRequest&, const Caller& c, const PathParams& p) { return lab->download(c, id(p), false); });
}

}  // namespace nuvra::sandbox::laboratory
