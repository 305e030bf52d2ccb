/*
 * Answers the laboratory request and collection visit routes from the server's resource store,
 * where each record is a JSON document scoped by tenant, organization and facility. A handler
 * typically settles the facility, checks the caller's right there, reads the row, changes a copy
 * of its document and writes that back; a refusal is thrown as an error. Visits have rows of their
 * own, yet a request also carries copies of its visits and their tasks, so a change on one side is
 * carried over to the other. Approval, whether at creation, by an edit or by an intake decision,
 * is the step that turns the request's item lines into test entries.
 */
#include "sandbox/laboratory/laboratory_endpoints.h"

#include "platform/common/crypto.h"
#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/issued_documents.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/laboratory/laboratory_request_attachments.h"
#include "sandbox/laboratory/laboratory_request_items.h"
#include "sandbox/laboratory/laboratory_request_numbers.h"
#include "sandbox/laboratory/laboratory_request_rules.h"
#include "sandbox/laboratory/laboratory_request_search.h"
#include "sandbox/laboratory/laboratory_route_families.h"
#include "sandbox/laboratory/laboratory_visit_scheduling.h"
#include "sandbox/laboratory/laboratory_visit_transition.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/stand_in_call.h"
#include "sandbox/work_groups/work_group_endpoints.h"

#include <QUuid>

#include <memory>

namespace nuvra::sandbox {
namespace {

using laboratory::kParties;
using laboratory::kRequests;
using laboratory::kVisits;

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
// Keeps no state but the reference to the server, so the handlers can be const and each call sees
// what the store holds at that moment.
class LaboratoryStandIn {
public:
    // Construction also runs the demo seed, so making a second instance on the same server would
    // run it again.
    explicit LaboratoryStandIn(SandboxServer& server) : server_(server) { laboratory::seedLaboratoryDemo(server); }

    // 403 unless the caller holds `right` at `facility`, which must be one of the organization's.
    void requireRight(const Caller& caller, const QString& facility, const char* right) const {
        if (!security::holdsAtFacility(server_, caller.user.id, caller.organization, facility, QLatin1String(right))) {
            throw laboratory::missingRight(right);
        }
    }

    // The creator who holds the create right edits, submits and deletes his
    // own draft without the right `right` asks for otherwise.
    void requireRightOrOwnDraft(const Caller& caller, const QString& facility, const Json& request, const char* right) const {
        // The state and requester come first, so the rights lookup runs only for a caller's own
        // draft. A creator who has since lost the create right at the facility falls through to
        // the ordinary check.
        const bool ownDraft = readString(request, "intake_status") == QLatin1String("DRAFT") &&
                              readString(request, "requester_user_id") == caller.user.id &&
                              security::holdsAtFacility(server_, caller.user.id, caller.organization, facility,
                                                        QStringLiteral("laboratory.request.create"));
        // Callers pass the stored document here, not the request body; otherwise a body that
        // merely claims DRAFT could open the exception.
        if (!ownDraft) requireRight(caller, facility, right);
    }

    // A request sent for approval names its requester and at least one test.
    static void requireCompleteWhenSubmitted(const Json& request) {
        // Judges the document as it is about to be stored, so items and intake status must already
        // be in their final form when this is called.
        const QString intake = readString(request, "intake_status");
        // Drafts may stay incomplete, and the remaining states are not checked either.
        if (intake != QLatin1String("PENDING_APPROVAL") && intake != QLatin1String("APPROVED")) return;
        if (readArray(request, "items").empty()) {
            throw ApiError::badRequest("VALIDATION_ERROR", "items: a submitted request needs at least one test.");
        }
        // Trimming makes a name of nothing but spaces count as missing.
        if (readString(request, "customer_organization_name").trimmed().isEmpty()) {
            throw ApiError::badRequest("VALIDATION_ERROR",
                                       "customer_organization_name: a submitted request names its requester.");
        }
    }

    // The header facility, which the query or body must repeat when they name one.
    QString facilityOf(const SandboxRequest& request, const Caller& caller, const Json& body = Json::object()) const {
        // The query goes first, and the body is consulted only when the query has no such value.
        const QString named = request.queryValue(QStringLiteral("facility_id")).value_or(readString(body, "facility_id"));
        if (!named.isEmpty() && named != caller.facility) {
            throw ApiError::forbidden(QStringLiteral("The facility of the query differs from the header."));
        }
        // The header's value is returned in every case; a repeated facility can only confirm it,
        // never choose another one.
        return caller.facility;
    }

    ResourceRow requestRow(const Caller& caller, const QString& facility, const QString& id) const {
        // An empty level of the scope leaves that level open. The tenant narrows the search only
        // when the caller has one, while organization and facility are given as they stand.
        auto row = server_.resources().find(QLatin1String(kRequests), id,
                                            ResourceScope{caller.tenant.isEmpty() ? std::nullopt : std::optional(caller.tenant),
                                                          caller.organization, facility, std::nullopt});
        // A request that exists at another facility gets the same answer as an unknown id, so the
        // reply does not tell the two apart.
        if (!row) throw ApiError::notFound(QStringLiteral("Laboratory request not found."));
        return *row;
    }

    // Returns the facility's requests that match the search, gathered over as many pages as it
    // takes. Handlers check the view right before calling it, as nothing in here does.
    std::vector<ResourceRow> facilityRequests(const Caller& caller, const QString& facility, const QString& search) const {
        ListQuery query;
        query.collection = QLatin1String(kRequests);
        query.scope = ResourceScope{std::nullopt, caller.organization, facility, std::nullopt};
        query.limit = 500;
        // The lines' test codes and names sit in an array the store's search
        // cannot reach, so every request of the facility is read, page by page.
        std::vector<ResourceRow> rows;
        for (;;) {
            ListResult page = server_.resources().list(query);
            // The end is judged by the page as read, before the search thins it out: 3 matches
            // among 500 rows must not stop the loop. With 620 requests the pages hold 500 and 120;
            // with exactly 1000 a third, empty page ends it.
            const bool last = int(page.rows.size()) < query.limit;
            for (auto& row : page.rows) {
                // The match is made on the document before the row is moved out, and the page is
                // dropped at the end of the round.
                if (laboratoryRequestMatches(row.document, search)) rows.push_back(std::move(row));
            }
            if (last) return rows;
            // The offset grows by the page size, not by the number of matches kept, so no row is
            // skipped or read twice within an unchanged list.
            query.offset += query.limit;
        }
    }

    // The print token travels only in print-data answers: lists, details and
    // the answers of writes leave it out.
    static Json shown(Json document) {
        // Works on a copy taken by value, so the token stays in the caller's document and in the
        // store. Erasing a key that is absent does nothing, which lets records without a token
        // pass through as well.
        document.erase("print_token");
        return document;
    }

    // Any list that goes out through here is stripped of the print token row by row.
    static Json documents(const std::vector<ResourceRow>& rows) {
        Json list = Json::array();
        for (const auto& row : rows) list.push_back(shown(row.document));
        return list;
    }

    HttpReply list(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(caller, facility, "laboratory.request.view");
        return HttpReply::envelope(
            documents(facilityRequests(caller, facility, request.queryValue("search").value_or(QString()))));
    }

    HttpReply workbench(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(caller, facility, "laboratory.request.view");
        const QString from = request.queryValue(QStringLiteral("date_from")).value_or(QString());
        const QString to = request.queryValue(QStringLiteral("date_to")).value_or(QString());
        Json list = Json::array();
        for (const auto& row : facilityRequests(caller, facility, request.queryValue("search").value_or(QString()))) {
            // The stored creation time is text, so it is parsed before comparing; a comparison of
            // the raw strings would depend on how each side writes its zone.
            const QDateTime created =
                QDateTime::fromString(readString(row.document, "created_at"), Qt::ISODateWithMs).toLocalTime();
            // Both limits are inclusive: a request created exactly at either one stays in the
            // list. An empty limit leaves that side open.
            if (!from.isEmpty() && created < QDateTime::fromString(from, Qt::ISODateWithMs)) continue;
            // The first 23 characters are the date, the time and three digits of milliseconds, so
            // finer fractions are cut off: 2024-05-01T23:59:59.999999 is read as
            // 2024-05-01T23:59:59.999.
            if (!to.isEmpty() && created > QDateTime::fromString(to.left(23), Qt::ISODateWithMs)) continue;
            list.push_back(shown(row.document));
        }
        return HttpReply::envelope(list);
    }

    // Takes no facility from the caller; it collects his requests across the organization and then
    // decides row by row.
    HttpReply myRequests(const Caller& caller) const {
        ListQuery query;
        query.collection = QLatin1String(kRequests);
        query.scope = ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt};
        // The store filters by requester, so rows of other users are never loaded here.
        query.conditions = {{QStringLiteral("$.requester_user_id"), caller.user.id}};
        query.limit = 500;
        // Only from facilities where the caller may read requests.
        Json mine = Json::array();
        for (const auto& row : server_.resources().list(query).rows) {
            // The right is checked at the row's own facility. Having made a request is not enough
            // to see it here: once the view right there is gone, the request drops out of the
            // list.
            if (security::holdsAtFacility(server_, caller.user.id, caller.organization, row.facility,
                                          QStringLiteral("laboratory.request.view"))) {
                mine.push_back(shown(row.document));
            }
        }
        return HttpReply::envelope(mine);
    }

    // Condenses each matching request into one row of sample counts, worked out afresh from its
    // lines and samples on every call.
    HttpReply lookup(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(caller, facility, "laboratory.request.view");
        Json rows = Json::array();
        for (const auto& row : facilityRequests(caller, facility, request.queryValue("search").value_or(QString()))) {
            const Json& r = row.document;
            Json codes = Json::array();
            qint64 expected = 0;
            for (const Json& item : readArray(r, "items")) {
                codes.push_back(readString(item, "laboratory_test_code").toStdString());
                // A line that states no count stands for one sample, so a line with 3 and a line
                // without a count give 4.
                expected += readInt(item, "expected_samples_count", 1);
            }
            const bool approved = readString(r, "intake_status") == QLatin1String("APPROVED");
            // A rejected sample is to be sent again.
            qint64 received = 0;
            for (const Json& sample : readArray(r, "samples")) {
                // With 4 expected and 3 samples on record, one of them rejected, 2 count as
                // received and 2 remain.
                if (readString(sample, "status") != QLatin1String("REJECTED")) ++received;
            }
            // The remainder stops at zero: 2 expected and 3 received give 0, not -1. Whether a
            // sample can be received follows the intake status alone, so an approved request with
            // nothing remaining still says true.
            rows.push_back({{"request_uuid", r.value("id", "")},
                            {"request_number", r.value("request_number", "")},
                            {"project_display_name", r.value("project_name", "")},
                            {"organization_display_name", r.value("customer_organization_name", "")},
                            {"tests_count", readArray(r, "items").size()},
                            {"expected_samples_count", expected},
                            {"received_samples_count", received},
                            {"remaining_samples_count", std::max<qint64>(0, expected - received)},
                            {"can_receive_sample", approved},
                            {"test_codes", codes}});
        }
        return HttpReply::envelope(rows);
    }

    // The right is checked at the header's facility, but the parties belong to the whole
    // organization and are listed without a facility.
    HttpReply externalParties(const SandboxRequest& request, const Caller& caller) const {
        requireRight(caller, caller.facility, "laboratory.request.view");
        ListQuery query;
        query.collection = QLatin1String(kParties);
        query.scope = ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt};
        // The name is a plain field of the document, so the store can search it itself, unlike the
        // item lines of a request.
        query.searchPaths = {QStringLiteral("$.name")};
        query.searchText = request.queryValue(QStringLiteral("search")).value_or(QString());
        // One page only, with no second read: a wider match is cut at 50 and the caller has to
        // narrow the search.
        query.limit = 50;
        return HttpReply::envelope(documents(server_.resources().list(query).rows));
    }

    // The right is checked before the row is looked up, so a caller without it cannot find out
    // which ids exist.
    HttpReply detail(const Caller& caller, const QString& id) const {
        requireRight(caller, caller.facility, "laboratory.request.view");
        return HttpReply::envelope(shown(requestRow(caller, caller.facility, id).document));
    }

    HttpReply printData(const Caller& caller, const QString& id) const {
        requireRight(caller, caller.facility, "laboratory.request.view");
        const ResourceRow row = requestRow(caller, caller.facility, id);
        // Takes the token from the raw row, since a pass through shown() would remove it. A record
        // without a token answers with an empty string.
        return HttpReply::envelope(
            {{"identity", {{"token", row.document.value("print_token", "")}}}, {"samples", readArray(row.document, "samples")}});
    }

    HttpReply create(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        // The route is organization-wide, so the facility comes from the body and the create right
        // is checked at exactly that one.
        const QString facility = readString(body, "facility_id");
        requireRight(caller, facility, "laboratory.request.create");
        // A body that names no state is submitted for approval, not kept as a draft, and so has to
        // be complete.
        const QString intake = readString(body, "intake_status", QStringLiteral("PENDING_APPROVAL"));
        static const QStringList intakeStates{"DRAFT", "PENDING_APPROVAL", "APPROVED"};
        // REJECTED is refused here as well, since only an intake decision sets it.
        if (!intakeStates.contains(intake)) throw ApiError::badRequest("VALIDATION_ERROR", "Unknown intake status.");
        // Self-approval is a decision of its own.
        if (intake == QLatin1String("APPROVED")) requireRight(caller, facility, "laboratory.request.update");
        // An id chosen by the client marks repeats of the same submission. Without one nothing is
        // compared, and two equal bodies make two requests.
        const QString clientRequestId = readString(readObject(body, "dynamic_form_data"), "client_request_id");
        if (!clientRequestId.isEmpty()) {
            ListQuery same;
            same.collection = QLatin1String(kRequests);
            // The comparison stays within the facility: the same client id sent for another
            // facility makes a new request there.
            same.scope = ResourceScope{std::nullopt, caller.organization, facility, std::nullopt};
            same.conditions = {{QStringLiteral("$.dynamic_form_data.client_request_id"), clientRequestId}};
            const auto found = server_.resources().list(same).rows;
            // A repeat gets the request already stored, without the 201 of a new one. Returning
            // before a number is drawn and a visit is inserted means the repeat leaves nothing
            // behind.
            if (!found.empty()) return HttpReply::envelope(shown(found.front().document));
        }
        // Starting from the body keeps form fields this code does not know. The assignments that
        // follow replace whatever the client sent under their names, so they must come after this
        // copy.
        Json document = body;
        document.erase("attachment_uuids");
        document.erase("collection_visit");
        const QString id = newUuid();
        document["id"] = toStdString(id);
        document["request_number"] = toStdString(laboratory::nextRequestNumber(server_));
        // Uses the same fallback as insertRequest, so the document and its row name the same
        // tenant.
        document["tenant_id"] = toStdString(caller.tenant.isEmpty() ? demo::tenantId : caller.tenant);
        document["requester_user_id"] = toStdString(caller.user.id);
        document["requester_user_name"] = toStdString(caller.user.displayName);
        document["intake_status"] = toStdString(intake);
        // The performing laboratory is the facility the request is made at.
        if (const auto lab = server_.resources().find(QLatin1String(facilitiesCollection), facility, ResourceScope{})) {
            document["facility_name"] = lab->document.value("name", Json(""));
        }
        document["processing_status"] = "NOT_RECEIVED";
        document["items"] = laboratory::requestItemsOf(server_, caller, body, id);
        // Stays empty until approval, when testsOf fills it from the items.
        document["tests"] = Json::array();
        document["collection_visits"] = Json::array();
        document["collection_tasks"] = Json::array();
        // The list comes from the form data; the separate attachment_uuids field was dropped above
        // and is not read.
        document["attachments"] = readArray(readObject(body, "dynamic_form_data"), "attachments");
        // Runs before the visit and the request are inserted, so a refusal here leaves no row of
        // either.
        laboratory::requireOwnAttachments(server_, caller, document["attachments"]);
        // 18 random bytes give 24 Base64 characters with no padding, as 18 is a multiple of 3, and
        // the URL alphabet keeps the token free of plus signs and slashes.
        document["print_token"] =
            toStdString(QString::fromLatin1(crypto::privateRandomBytes(18).toBase64(QByteArray::Base64UrlEncoding)));
        document["created_at"] = toStdString(server_.resources().timestampNow());
        if (readString(body, "sample_delivery_mode") == QLatin1String("FIELD_COLLECTION")) {
            // firstVisit reads the id, number and items from the document, so these have to be set
            // by now. It stores the visit as a row of its own, and the copy it returns is kept in
            // the request.
            document["collection_visits"].push_back(firstVisit(caller, facility, document, readObject(body, "collection_visit")));
        }
        requireCompleteWhenSubmitted(document);
        // A request approved on creation never passes through an intake decision, so its tests are
        // made here.
        if (intake == QLatin1String("APPROVED")) document["tests"] = testsOf(document);
        insertRequest(caller, facility, document);
        return HttpReply::envelope(shown(document), 201);
    }

    // The record names its facility, so an edit sent with the tenant header alone
    // still finds it; a facility named in the header or body must be the record's.
    HttpReply update(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const Json body = request.jsonObjectBody();
        // Searched by organization alone, because the facility is not known until the record is
        // read; the comparison below then holds the caller to it.
        const auto found = server_.resources().find(QLatin1String(kRequests), id,
                                                    ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
        if (!found) throw ApiError::notFound(QStringLiteral("Laboratory request not found."));
        const ResourceRow& row = *found;
        const QString named = readString(body, "facility_id");
        // Either source may stay silent, but each one that names a facility must agree with the
        // record.
        if ((!caller.facility.isEmpty() && caller.facility != row.facility) || (!named.isEmpty() && named != row.facility)) {
            throw ApiError::forbidden(QStringLiteral("The request belongs to another facility."));
        }
        // Judged on the stored document, before any field of the body is merged in.
        requireRightOrOwnDraft(caller, row.facility, row.document, "laboratory.request.update");
        // Approving through an edit is the intake decision's, never the creator's own.
        if (readString(body, "intake_status") == QLatin1String("APPROVED")) {
            requireRight(caller, row.facility, "laboratory.request.update");
        }
        if (!laboratory::editableRequest(row.document)) {
            throw ApiError(409, "REQUEST_NOT_EDITABLE", QStringLiteral("The request can no longer be edited."));
        }
        // Changes go into a copy. The row keeps the old state, which the attachment check and the
        // final update still need.
        Json document = row.document;
        // Everything the form sends is kept, except what only the laboratory sets.
        static const QStringList serverOwned{"id",
                                             "request_number",
                                             "tenant_id",
                                             "facility_id",
                                             "facility_name",
                                             "requester_user_id",
                                             "requester_user_name",
                                             "intake_status",
                                             "processing_status",
                                             "items",
                                             "tests",
                                             "samples",
                                             "collection_visits",
                                             "collection_tasks",
                                             "attachments",
                                             "attachment_uuids",
                                             "collection_visit",
                                             "print_token",
                                             "created_at"};
        // Keys on the list are passed over without an error: a body with project_name and
        // request_number changes the name and leaves the number. Items, attachments, the visit and
        // the intake status are on the list because the steps below handle them with rules of
        // their own.
        for (const auto& [key, value] : body.items()) {
            if (!serverOwned.contains(toQString(key))) document[key] = value;
        }
        // Sent items replace the whole list, and a body without them keeps the stored ones. This
        // comes before the visit is edited, since the visit's target tests are taken from the
        // items in the document.
        if (findMember(body, "items") != nullptr) {
            document["items"] = laboratory::requestItemsOf(server_, caller, body, id);
        }
        if (const Json* formData = findMember(body, "dynamic_form_data"); formData != nullptr && formData->is_object()) {
            document["attachments"] = readArray(*formData, "attachments");
            // The earlier attachments are read from the row, as the document already holds the new
            // list at this point.
            laboratory::requireOwnAttachments(server_, caller, document["attachments"], readArray(row.document, "attachments"));
        }
        // A visit that is absent or not an object leaves the existing visits as they are.
        if (const Json* visit = findMember(body, "collection_visit"); visit != nullptr && visit->is_object()) {
            editFirstVisit(caller, row.facility, document, *visit);
        }
        // Runs after the merge, so an approval builds its tests from the edited items. The
        // completeness check comes after it in turn: a draft submitted by this very edit is judged
        // as submitted, and a pending request cannot lose its last item.
        applyIntakeEdit(document, readString(body, "intake_status"));
        requireCompleteWhenSubmitted(document);
        document["updated_at"] = toStdString(server_.resources().timestampNow());
        const ResourceRow updated = server_.resources().update(row, document);
        return HttpReply::envelope(shown(updated.document));
    }

    // An edit may submit a draft, or approve a request as the form's approve
    // action does; it never moves a request back.
    static void applyIntakeEdit(Json& document, const QString& asked) {
        // Any other combination falls through without an error. Asking for DRAFT on a pending
        // request, for instance, leaves it pending while the rest of the edit is still saved.
        const QString current = readString(document, "intake_status");
        if (asked == QLatin1String("PENDING_APPROVAL") && current == QLatin1String("DRAFT")) {
            document["intake_status"] = "PENDING_APPROVAL";
        } else if (asked == QLatin1String("APPROVED") &&
                   (current == QLatin1String("DRAFT") || laboratory::awaitsIntakeDecision(document))) {
            document["intake_status"] = "APPROVED";
            // The tests are created together with the state, because this path bypasses
            // intakeDecision.
            document["tests"] = testsOf(document);
        }
    }

    // Makes one entry per item line, not per sample: a line expecting 3 samples gives a single
    // test with a count of 3. Each call draws new ids, so it belongs only to the step into
    // APPROVED; running it again would cut references to the earlier tests.
    static Json testsOf(const Json& request) {
        Json tests = Json::array();
        for (const Json& item : readArray(request, "items")) {
            tests.push_back({{"uuid", toStdString(newUuid())},
                             {"laboratory_test_code", item.value("laboratory_test_code", "")},
                             {"test_name_ar", item.value("test_name_ar", "")},
                             {"test_name_en", item.value("test_name_en", "")},
                             {"request_item_id", item.value("uuid", "")},
                             {"test_version_id", item.value("test_version_id", "")},
                             {"request_number", request.value("request_number", "")},
                             {"status", "WAITING_SAMPLE"},
                             {"expected_samples_count", item.value("expected_samples_count", 1)},
                             {"sample_barcodes", Json::array()}});
        }
        return tests;
    }

    HttpReply intakeDecision(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        const QString facility = facilityOf(request, caller);
        requireRight(caller, facility, "laboratory.request.update");
        const Json body = request.jsonObjectBody();
        const ResourceRow row = requestRow(caller, facility, id);
        // Once a decision has moved the request out of waiting, a second one gets a conflict
        // instead of overwriting the first.
        if (!laboratory::awaitsIntakeDecision(row.document)) {
            throw ApiError(409, "INTAKE_NOT_PENDING", QStringLiteral("The request is not waiting for an intake decision."));
        }
        const QString decision = readString(body, "decision");
        Json document = row.document;
        if (decision == QLatin1String("APPROVED")) {
            document["intake_status"] = "APPROVED";
            document["tests"] = testsOf(document);
            // Each reference is changed only when the body carries it, so an approval without them
            // keeps the values given earlier.
            for (const char* key : {"incoming_reference_number", "incoming_reference_date"}) {
                if (const Json* value = findMember(body, key)) document[key] = *value;
            }
        } else if (decision == QLatin1String("REJECTED")) {
            document["intake_status"] = "REJECTED";
            // Reason and notes are optional: a rejection without them stores null in both fields.
            document["rejection_reason_code"] = body.value("reason_code", Json(nullptr));
            document["rejection_notes"] = body.value("notes", Json(nullptr));
        } else {
            throw ApiError::badRequest("VALIDATION_ERROR", "The decision is APPROVED or REJECTED.");
        }
        // "status" mirrors the intake status in some records; keep the two in step.
        if (document.contains("status")) document["status"] = document["intake_status"];
        return HttpReply::envelope(shown(server_.resources().update(row, document).document));
    }

    HttpReply remove(const Caller& caller, const QString& id) const {
        // The row is read before the right is checked, because the exception for one's own draft
        // depends on the stored state and requester.
        const ResourceRow row = requestRow(caller, caller.facility, id);
        requireRightOrOwnDraft(caller, caller.facility, row.document, "laboratory.request.cancel");
        // The right alone is not enough; the state of the record can still block the deletion,
        // even for the creator of a draft.
        if (!laboratory::deletableRequest(row.document)) {
            throw ApiError(409, "REQUEST_DELETE_BLOCKED", QStringLiteral("The request has samples, tests or collection work."));
        }
        server_.resources().remove(QLatin1String(kRequests), id,
                                   ResourceScope{std::nullopt, caller.organization, caller.facility, std::nullopt});
        return HttpReply::empty(204);
    }

    HttpReply visits(const SandboxRequest& request, const Caller& caller) const {
        const QString facility = facilityOf(request, caller);
        requireRight(caller, facility, "laboratory.collection_visit.view");
        ListQuery query;
        query.collection = QLatin1String(kVisits);
        query.scope = ResourceScope{std::nullopt, caller.organization, facility, std::nullopt};
        query.limit = 500;
        const auto window = request.queryValue(QStringLiteral("closed_within_days"));
        // A missing parameter turns the filter off altogether, whereas text that is not a number
        // counts as 0 days and still filters.
        const int days = window ? window->toInt() : 0;
        // Taken once, so that all rows are measured against the same moment.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        Json list = Json::array();
        for (const auto& row : server_.resources().list(query).rows) {
            if (!window || laboratory::visitWithinWindow(row.document, days, now)) list.push_back(row.document);
        }
        return HttpReply::envelope(list);
    }

    // The facility's work group named by the body, which must not be archived.
    std::optional<Json> appointmentTeam(const Caller& caller, const Json& body) const {
        // Naming no team is allowed and gives an empty result; only a team that is named and
        // cannot be used is an error.
        const auto id = laboratory::requestedTeamId(body);
        if (!id) return std::nullopt;
        const auto row =
            server_.resources().find(QLatin1String(workGroupsCollection), *id,
                                     ResourceScope{std::nullopt, caller.organization, caller.facility, std::nullopt});
        // An unknown id, a group of another facility and an archived group all get the same
        // answer.
        if (!row || readString(row->document, "status") == QLatin1String("ARCHIVED")) {
            throw ApiError::badRequest(QStringLiteral("INVALID_TEAM"),
                                       QStringLiteral("The team is not an active work group of this facility."));
        }
        Json team = row->document;
        // Puts the row's id into the document, so the team can be identified from the JSON alone
        // once the row is gone.
        team["uuid"] = toStdString(row->id);
        return team;
    }

    // Finds a visit only within the caller's organization and header facility; one that lies
    // elsewhere is reported as not found.
    ResourceRow visitRow(const Caller& caller, const QString& id) const {
        auto row = server_.resources().find(QLatin1String(kVisits), id,
                                            ResourceScope{std::nullopt, caller.organization, caller.facility, std::nullopt});
        if (!row) throw ApiError::notFound(QStringLiteral("Collection visit not found."));
        return *row;
    }

    HttpReply schedule(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        requireRight(caller, caller.facility, "laboratory.collection_visit.schedule");
        const Json body = request.jsonObjectBody();
        const ResourceRow row = visitRow(caller, id);
        // The team, the acting user, the time and a fresh id are settled here and handed over as
        // plain values, so the scheduling step gets no server to look them up in.
        laboratory::AppointmentContext context{appointmentTeam(caller, body), caller.user.id, server_.resources().timestampNow(),
                                               newUuid()};
        const Json document = laboratory::scheduleVisitAppointment(row.document, body, context);
        // The request's copy and the visit's row must both receive the new document; updating only
        // one would let the two drift apart.
        mirrorIntoRequest(document);
        return HttpReply::envelope(server_.resources().update(row, document).document);
    }

    HttpReply transition(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        requireRight(caller, caller.facility, "laboratory.collection_visit.transition");
        const Json body = request.jsonObjectBody();
        const ResourceRow row = visitRow(caller, id);
        // Works on the stored visit and yields a new document, which goes to the request's copy
        // and to the visit's row just as in schedule.
        const Json document =
            laboratory::transitionVisitTask(row.document, body, caller.user.id, server_.resources().timestampNow());
        mirrorIntoRequest(document);
        return HttpReply::envelope(server_.resources().update(row, document).document);
    }

private:
    // The request follows its visit: the visit's entry and its collection tasks, which the
    // reception of field collections and the intake of their samples read from the request.
    // A task the reception has completed stays completed, and one the request
    // records under way never goes back to assigned.
    void mirrorIntoRequest(const Json& visit) const {
        const QString requestId = readString(visit, "laboratory_request_uuid");
        // Found by the id kept in the visit, with every level of the scope left open; the visit
        // itself was already looked up within the caller's facility.
        const auto request = server_.resources().find(QLatin1String(kRequests), requestId, ResourceScope{});
        // A visit whose request is not found is no error: there is nothing to mirror, and the
        // caller still saves the visit.
        if (!request) return;
        // The qualified name calls the laboratory helper, not this method again. The request was
        // read before this call, so the task states compared below are those from before any of
        // these writes.
        laboratory::mirrorIntoRequest(server_, requestId, "collection_visits", visit);
        // Each task is a copy, so a status corrected here reaches the request only and the visit
        // document keeps its own.
        for (Json task : readArray(visit, "collection_tasks")) {
            for (const Json& known : readArray(request->document, "collection_tasks")) {
                if (readString(known, "uuid") != readString(task, "uuid")) continue;
                const QString recorded = readString(known, "status");
                // COMPLETED in the request wins over any status from the visit. Any other recorded
                // status wins only against ASSIGNED, so a task that has moved on still replaces
                // it. An empty status, or a task the request does not know yet, takes the visit's.
                if (recorded == QLatin1String("COMPLETED") ||
                    (readString(task, "status") == QLatin1String("ASSIGNED") && !recorded.isEmpty())) {
                    task["status"] = known["status"];
                }
            }
            laboratory::mirrorIntoRequest(server_, requestId, "collection_tasks", task);
        }
    }

    // The visit fields the request form asks for.
    static void putAskedVisit(Json& visit, const Json& asked) {
        // All six fields are written each time, so a field that is left out is reset rather than
        // kept: without contact_name the name becomes null, and without time_slot the slot becomes
        // MORNING. Callers therefore need the full set, also for an edit.
        visit["preferred_datetime"] = asked.value("preferred_date", Json(nullptr));
        visit["time_slot_code"] = asked.value("time_slot", "MORNING");
        visit["site_address"] = asked.value("site_address", "");
        visit["contact_name"] = asked.value("contact_name", Json(nullptr));
        visit["contact_phone"] = asked.value("contact_phone", Json(nullptr));
        visit["access_notes"] = asked.value("access_notes", Json(nullptr));
    }

    // The tests a visit collects for: the request's lines, so that its task expects their samples.
    static Json targetTestsOf(const Json& request) {
        // Unlike testsOf, each entry keeps the uuid of its item line instead of drawing a new one,
        // so it can be traced back to that line, and it starts as REQUESTED.
        Json tests = Json::array();
        for (const Json& item : readArray(request, "items")) {
            tests.push_back({{"uuid", item.value("uuid", "")},
                             {"laboratory_test_code", item.value("laboratory_test_code", "")},
                             {"name_ar", item.value("test_name_ar", "")},
                             {"name_en", item.value("test_name_en", "")},
                             {"status", "REQUESTED"},
                             {"expected_samples_count", item.value("expected_samples_count", 1)}});
        }
        return tests;
    }

    // Stores the visit as a row and returns the same JSON. Placing that copy in the request is
    // left to the caller, as the request passed in is not changed.
    Json firstVisit(const Caller& caller, const QString& facility, const Json& request, const Json& asked) const {
        // The visit number is the request's with a prefix, so 17 would become CV-17. There is no
        // counter in it, which fits only because this makes the first visit of a request.
        Json visit{{"uuid", toStdString(newUuid())},
                   {"visit_number", "CV-" + request.value("request_number", std::string())},
                   {"status", "REQUESTED"},
                   {"laboratory_request_uuid", request.value("id", "")},
                   {"laboratory_request_number", request.value("request_number", "")},
                   {"project_name", request.value("project_name", "")},
                   {"customer_organization_name", request.value("customer_organization_name", "")},
                   {"target_tests", targetTestsOf(request)},
                   {"appointments", Json::array()},
                   {"collection_tasks", Json::array()}};
        // Must come before the insert, or the stored row would lack the address, contact and time
        // that the returned copy has.
        putAskedVisit(visit, asked);
        laboratory::insertRow(server_, kVisits, caller, facility, visit);
        return visit;
    }

    // An edit changes the first visit's asked fields, in the request and in the
    // visit itself; a request switched to field collection gets its first visit.
    void editFirstVisit(const Caller& caller, const QString& facility, Json& request, const Json& asked) const {
        // A copy of the list, which is written back to the request once its first entry is
        // changed; later visits go back as they were.
        Json visits = readArray(request, "collection_visits");
        if (visits.empty()) {
            request["collection_visits"] = Json::array({firstVisit(caller, facility, request, asked)});
            return;
        }
        putAskedVisit(visits[0], asked);
        // Rebuilt on each edit, as the items may have changed in the same call.
        visits[0]["target_tests"] = targetTestsOf(request);
        request["collection_visits"] = visits;
        const auto row = server_.resources().find(QLatin1String(kVisits), readString(visits[0], "uuid"),
                                                  ResourceScope{std::nullopt, caller.organization, facility, std::nullopt});
        // Without a row of its own the visit is still updated inside the request, and nothing more
        // is done.
        if (!row) return;
        // Starts from the stored row, not from the request's copy, so that anything the row alone
        // holds survives the edit.
        Json stored = row->document;
        putAskedVisit(stored, asked);
        stored["target_tests"] = visits[0]["target_tests"];
        server_.resources().update(*row, stored);
    }

    void insertRequest(const Caller& caller, const QString& facility, const Json& document) const {
        ResourceRow row;
        row.collection = QLatin1String(kRequests);
        // The row and its document share one id, so the id shown to clients is also the key for
        // finding the row.
        row.id = readString(document, "id");
        // Repeats the fallback used in create; if one of the two changes, the other has to follow.
        row.tenant = caller.tenant.isEmpty() ? demo::tenantId : caller.tenant;
        row.organization = caller.organization;
        row.facility = facility;
        row.document = document;
        server_.resources().insert(row);
    }

    // Not owned: the server has to outlive this object.
    SandboxServer& server_;
};

}  // namespace

void registerLaboratoryEndpoints(SandboxServer& server) {
    // Its reads declare their view rights at route level.
    security::installRightCheck(server);
    // A single instance is shared by the handlers below, so the demo seed in its constructor runs
    // once per registration.
    auto lab = std::make_shared<LaboratoryStandIn>(server);
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/laboratory/requests/");
    const QString visits = QStringLiteral("/api/v1/laboratory/collection-visits/");
    const ScopeRule facilityWide = ScopeRule::facilityWide();
    // Used for the routes that work without a facility in the header: create takes it from the
    // body, update from the record, and my-requests spans several.
    const ScopeRule tenantOnly = ScopeRule::organizationWide();
    routes.addHandler("GET", base, facilityWide, standInCall(lab, &LaboratoryStandIn::list));
    routes.addHandler("GET", base + "lookup/", facilityWide, standInCall(lab, &LaboratoryStandIn::lookup));
    routes.addHandler("GET", base + "my-requests/", tenantOnly, standInCall(lab, &LaboratoryStandIn::myRequests));
    routes.addHandler("GET", base + "provider-workbench/", facilityWide, standInCall(lab, &LaboratoryStandIn::workbench));
    routes.addHandler("GET", base + "external-parties/", facilityWide, standInCall(lab, &LaboratoryStandIn::externalParties));
    routes.addHandler("POST", base + "create-hybrid/", tenantOnly, standInCall(lab, &LaboratoryStandIn::create));
    // A fixed name such as lookup/ has the same shape as this path, so a new path of one segment
    // has to be told apart from an id.
    routes.addHandler("GET", base + "{id}/", facilityWide, standInCall(lab, &LaboratoryStandIn::detail, "id"));
    routes.addHandler("PATCH", base + "{id}/", tenantOnly, standInCall(lab, &LaboratoryStandIn::update, "id"));
    routes.addHandler("DELETE", base + "{id}/", facilityWide, standInCall(lab, &LaboratoryStandIn::remove, "id"));
    routes.addHandler("GET", base + "{id}/print-data/", facilityWide, standInCall(lab, &LaboratoryStandIn::printData, "id"));
    routes.addHandler("POST", base + "{id}/intake-decision/", facilityWide,
                      standInCall(lab, &LaboratoryStandIn::intakeDecision, "id"));
    routes.addHandler("GET", visits, facilityWide, standInCall(lab, &LaboratoryStandIn::visits));
    routes.addHandler("POST", visits + "{id}/schedule-appointment/", facilityWide,
                      standInCall(lab, &LaboratoryStandIn::schedule, "id"));
    routes.addHandler("POST", visits + "{id}/transition-task/", facilityWide,
                      standInCall(lab, &LaboratoryStandIn::transition, "id"));
    // The sample, result, reporting and catalog routes do not use the object above; what they have
    // in common with it is the server and its store.
    laboratory::registerSampleEndpoints(server);
    laboratory::registerResultEndpoints(server);
    // Runs after the constructor's seed, so the laboratory demo records are already in place at
    // this point.
    laboratory::seedDemoIssuedDocuments(server);
    laboratory::registerIssuedDocumentList(server);
    laboratory::registerReportingEndpoints(server);
    laboratory::registerCatalogEndpoints(server);
}

}  // namespace nuvra::sandbox
