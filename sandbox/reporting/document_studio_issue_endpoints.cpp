/*
 * Runs a studio template into stored executions, takes an execution through approval and, once the
 * approval is complete, issues it as a numbered official document. One row per execution holds the
 * state: the template revision, the artifacts, the generated report and an issue object. Handlers
 * load that row at the caller's facility, let the reporting functions work out the next issue
 * object and write it back whole. An execution has to exist before a request, and a request before
 * a decision. The demo rows go through the same steps before the routes are added.
 */
#include "sandbox/reporting/document_studio_issue_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/document_registry/document_registry_seed.h"
#include "sandbox/document_registry/number_sequences.h"
#include "sandbox/document_registry/official_numbers.h"
#include "sandbox/identifications/verifiable_documents.h"
#include "sandbox/laboratory/issued_documents.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/issued_pdf_seal.h"
#include "sandbox/reporting/official_issue.h"
#include "sandbox/reporting/official_report.h"
#include "sandbox/reporting/report_document_json.h"
#include "sandbox/reporting/report_generation.h"
#include "sandbox/reporting/studio_body_fields.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox {
namespace {

const char kExecutions[] = "reporting_document_studio_executions";
// One right serves twice: it admits a caller to the endpoints here and it decides who counts as an
// approver, so changing it moves both.
const char kTemplateRight[] = "laboratory.report.template";
const QString kDemoTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000006001");
const QString kDemoRequester = demo::users::labAdmin;
const QString kDemoApprover = demo::users::admin;

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Executions are looked up by this full scope, so one made at another facility of the same
// organization is not found.
ResourceScope facilityScope(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, caller.facility, std::nullopt};
}

// The execution of the template at the caller's facility, else 404.
ResourceRow executionOf(SandboxServer& server, const Caller& caller, const QString& reportUuid, const QString& executionUuid) {
    const auto row = server.resources().find(QLatin1String(kExecutions), executionUuid, facilityScope(caller));
    // The id alone is not enough: an execution reached under another template's path gets the same
    // 404 as one that does not exist, so the reply does not tell the two apart.
    if (!row || readString(row->document, "reportUuid") != reportUuid)
        throw ApiError::notFound(QStringLiteral("Execution not found."));
    return *row;
}

std::optional<ResourceRow> latestExecution(SandboxServer& server, const Caller& caller, const QString& reportUuid) {
    ListQuery query;
    query.collection = QLatin1String(kExecutions);
    query.scope = facilityScope(caller);
    query.conditions.push_back({QStringLiteral("$.reportUuid"), reportUuid});
    // The order rests on the seq that insertExecution writes, not on a time, so two executions
    // made in the same instant still have a first and a last. With a limit of one, the front row
    // is the answer.
    query.order = ListQuery::Order{QStringLiteral("$.seq"), true};
    query.limit = 1;
    const ListResult found = server.resources().list(query);
    if (found.rows.empty()) return std::nullopt;
    return found.rows.front();
}

qint64 countExecutions(SandboxServer& server, const Caller& caller, std::optional<QString> state) {
    ListQuery query;
    query.collection = QLatin1String(kExecutions);
    // No facility is named here, unlike in facilityScope, because the count numbers executions
    // across the organization.
    query.scope = ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
    if (state) query.conditions.push_back({QStringLiteral("$.issue.state"), *state});
    query.limit = 1;
    // The total is read rather than the size of the returned rows, which the limit of one would
    // cap.
    return server.resources().list(query).total;
}

// Whether the user can act on a request at the caller's facility: an active
// member of the organization who can sign in and holds the template right there.
bool mayApproveAt(SandboxServer& server, const Caller& caller, const QString& userId) {
    // Three conditions have to hold together: membership in the caller's organization, an account
    // that can sign in, and the template right at the caller's facility. approversFor offers
    // people by this test and withCurrentIssue withdraws requests by it, so the two agree on who
    // can act.
    const auto memberships = server.users().memberships(userId);  // the active ones
    const bool member = std::any_of(memberships.begin(), memberships.end(),
                                    [&](const Membership& m) { return m.organizationId == caller.organization; });
    return member && server.users().canSignIn(userId) &&
           security::holdsAtFacility(server, userId, caller.organization, caller.facility, QLatin1String(kTemplateRight));
}

// People who can act on a request, the caller excluded.
Json approversFor(SandboxServer& server, const Caller& caller) {
    // The query only narrows the candidates to active members. DISTINCT keeps a user with several
    // memberships from being listed twice, and the ordering by id keeps the list stable between
    // calls.
    QSqlQuery q = server.database().run(
        QStringLiteral(
            "SELECT DISTINCT user_id FROM memberships WHERE organization_id = ? AND status = 'ACTIVE' ORDER BY user_id"),
        {caller.organization});
    Json approvers = Json::array();
    while (q.next()) {
        const QString userId = q.value(0).toString();
        // Leaving the caller out here also matters to requested, which passes these ids on as the
        // eligible approvers, so requesters are not eligible for their own request.
        if (userId == caller.user.id || !mayApproveAt(server, caller, userId)) continue;
        const auto user = server.users().findById(userId);
        if (!user) continue;
        // A user without a display name is shown by email, so the entry still has something to
        // pick by.
        approvers.push_back({{"uuid", toStdString(userId)},
                             {"name", toStdString(user->displayName.isEmpty() ? user->email : user->displayName)}});
    }
    return approvers;
}

QStringList idsOf(const Json& approvers) {
    QStringList ids;
    for (const Json& approver : approvers) ids.append(readString(approver, "uuid"));
    return ids;
}

QStringList requestedApprovers(const Json& body) {
    // Only the shape is checked here: a missing or non-list value and a non-string entry are
    // answered with 400. An empty list, a repeated id or an unknown one passes through, and
    // requestedIssue receives the result next to the eligible ids.
    const Json* approvers = findMember(body, "approvers");
    if (approvers == nullptr || !approvers->is_array())
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("approvers must be a list of user ids."));
    QStringList ids;
    for (const Json& id : *approvers) {
        if (!id.is_string())
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("approvers must be a list of user ids."));
        ids.append(QString::fromStdString(id.get<std::string>()));
    }
    return ids;
}

// The report the execution generated; an execution from before reports were
// kept with it (the demo's) gives the template's title alone.
reporting::ReportDocument generatedReportOf(const ResourceRow& execution, const ResourceRow& asset) {
    const Json* kept = findMember(execution.document, "document");
    // An empty object counts as no report, because that is what insertExecution stores when it is
    // given none.
    if (kept != nullptr && kept->is_object() && !kept->empty()) return reporting::reportDocumentFromJson(*kept);
    reporting::ReportDocument report;
    report.language = QStringLiteral("ar");
    report.rightToLeft = true;
    const Json names = readObject(asset.document, "name");
    // The Arabic name comes first, to match the language set above; the English one stands in when
    // there is no Arabic name.
    report.title = readString(names, "ar", readString(names, "en"));
    return report;
}

// The issued document: the generated report with the official number drawn
// from the registry, its date and the QR code of its verification address;
// the archive entry (a LOCKED LAB_TEST_REPORT whose files are the official
// PDF and Word file) and the public verification of that number.
Json issued(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const ResourceRow& execution,
            const Json& approvedIssue) {
    const reporting::ReportDocument report = generatedReportOf(execution, asset);
    // The archive's id is made before anything else because the registry entry for the number
    // refers to it, while the archive row itself is inserted only near the end.
    const QString documentUuid = newId();
    // The steps from here depend on each other in order: the number goes into the verification
    // record, that gives the token, the token gives the address, and number, date and address are
    // all drawn on the files. None of them can move ahead of the one it reads from.
    const document_registry::OfficialNumber official = document_registry::issueOfficialNumber(
        server, document_registry::OfficialDocument{QString::fromLatin1(document_registry::laboratoryReportDocumentType),
                                                    caller.tenant, caller.organization, caller.facility, documentUuid,
                                                    report.title, caller.user.email, execution.id, QString()});
    const QString number = official.number;
    // The registry's issue time is reused for the verification record and the archive row, so the
    // three carry one instant instead of three clock readings.
    const QString now = official.issuedAt;
    const QString token = registerVerifiableDocument(
        server,
        VerifiableDocument{caller.tenant, number, report.title, QString(), now, QString(), caller.organization, caller.facility});
    const QString verificationUrl = verificationAddress(server, token);
    const reporting::OfficialFiles files =
        reporting::officialFiles(readObject(execution.document, "document"), report,
                                 reporting::OfficialMark{number, official.officialDate, verificationUrl});
    // The hash a holder of the PDF can check, known only once the number and address are drawn on it.
    reporting::sealIssuedPdf(server, caller, number, token, files.pdf);
    // The stored PDF has to be the same bytes that were sealed just above; rendering it again in
    // between could give a file whose hash no longer matches.
    const QString pdfUuid = reporting::storeReportFile(server, caller, number + QStringLiteral(".pdf"), files.pdf);
    const QString docxUuid = reporting::storeReportFile(server, caller, number + QStringLiteral(".docx"), files.docx);
    const Json archived{{"uuid", toStdString(documentUuid)},
                        {"document_number", toStdString(number)},
                        {"document_type", document_registry::laboratoryReportDocumentType},
                        {"status", "LOCKED"},
                        {"approval_state", "APPROVED"},
                        {"title", toStdString(report.title)},
                        {"issued_at", toStdString(now)},
                        {"pdf_file_uuid", toStdString(pdfUuid)},
                        {"docx_file_uuid", toStdString(docxUuid)}};
    laboratory::insertRow(server, laboratory::kDocuments, caller, caller.facility, archived);
    // Starting from a copy of the approved issue keeps what the approval recorded; only the state
    // and the official fields are set. Nothing is saved to the execution here: the caller has to
    // pass the result to storeIssue.
    Json next = approvedIssue;
    next["state"] = "ISSUED";
    next["official_number"] = toStdString(number);
    next["verification_url"] = toStdString(verificationUrl);
    next["official_pdf_file_uuid"] = toStdString(pdfUuid);
    next["document_uuid"] = toStdString(documentUuid);
    return next;
}

// The demo's January report, so its issued document is the template's own; none when the demo data cannot run it.
reporting::GeneratedReport demoGeneration(SandboxServer& server, const Caller& requester, const ResourceRow& asset) {
    try {
        return reporting::generateReport(server, requester, asset,
                                         Json{{"date_from", "2026-01-01T00:00:00.000Z"}, {"date_to", "2026-01-31T23:59:59.000Z"}},
                                         QStringLiteral("en"));
    } catch (const ApiError&) {
        // Only an ApiError is turned into an empty result; any other exception still stops the
        // seeding. With the empty result the demo execution is stored without a report, and
        // generatedReportOf then falls back to the template's title.
        return {};
    }
}

// Each request its own code, counted per organization.
QString approvalCode(SandboxServer& server, const Caller& caller) {
    // The organization is part of the sequence key, so each organization counts on its own.
    const qint64 next = document_registry::nextInSequence(server, QStringLiteral("approval-codes/") + caller.organization);
    // Padded with zeros to five digits: 7 gives APR-00007. The width is a minimum, so 123456 gives
    // APR-123456 and nothing is cut off.
    return QStringLiteral("APR-%1").arg(next, 5, 10, QLatin1Char('0'));
}

Json statusOf(const ResourceRow& execution) {
    return reporting::issueStatusJson(readObject(execution.document, "issue"), execution.id);
}

// The execution's issue, a request stranded on an approver who lost access withdrawn (and stored so).
ResourceRow withCurrentIssue(SandboxServer& server, const Caller& caller, const ResourceRow& execution) {
    // The stored issue is checked against today's rights each time it is read through here, since
    // an approver can lose access after the request was made.
    const Json issue = readObject(execution.document, "issue");
    const Json current = reporting::withdrawnWhenApproverGone(
        issue, [&](const QString& userId) { return mayApproveAt(server, caller, userId); }, server.resources().timestampNow());
    // The row is written only when something changed, so a plain status read normally leaves it
    // alone. A read that finds a stranded request does store the withdrawal, which means the GET
    // routes can write.
    if (current == issue) return execution;
    Json document = execution.document;
    document["issue"] = current;
    // The updated row is returned and callers go on with that one, not with the row they passed
    // in, so a later storeIssue builds on what was just saved.
    return server.resources().update(execution, document);
}

ResourceRow storeIssue(SandboxServer& server, const ResourceRow& execution, const Json& issue) {
    // The document is copied and only its issue replaced, so the report, the artifacts and the
    // template revision of the execution stay as they were generated.
    Json document = execution.document;
    document["issue"] = issue;
    return server.resources().update(execution, document);
}

ResourceRow insertExecution(SandboxServer& server, const Caller& caller, const ResourceRow& asset, Json artifacts, Json issue,
                            Json report = Json::object()) {
    // The template's revision is frozen into the row at this moment. requested compares it with
    // the current one: a report generated at revision 3 whose template has since reached 4 is
    // passed on as out of date. The seq is the organization's count plus one, so with four
    // executions stored the new one gets 5. Numbers may skip within one facility, but they still
    // rise there, which is what latestExecution needs; that holds as long as executions are not
    // deleted.
    ResourceRow row = rowForCaller(caller, kExecutions,
                                   Json{{"reportUuid", toStdString(asset.id)},
                                        {"revision", asset.revision},
                                        {"owner", toStdString(caller.user.id)},
                                        {"seq", countExecutions(server, caller, std::nullopt) + 1},
                                        {"artifacts", std::move(artifacts)},
                                        {"issue", std::move(issue)},
                                        {"document", std::move(report)}},
                                   caller.facility);
    row.id = newId();
    return server.resources().insert(row);
}

HttpReply executed(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& reportUuid) {
    security::requireRight(server, caller, QLatin1String(kTemplateRight));
    const Json body = request.jsonObjectBody();
    const Json scope = readObject(body, "effective_scope");
    // The body has to repeat the facility of the header. The report is generated and stored for
    // the caller's facility, so a body naming another one is refused rather than ignored.
    if (readString(scope, "scope_id") != caller.facility)
        throw ApiError::forbidden(QStringLiteral("effective_scope.scope_id must be the facility of X-Facility-Id."));
    const ResourceRow asset = reporting::activeAssetFor(server, caller, reportUuid);
    const Json parameters = reporting::parametersOf(body);
    const QString language = reporting::studioDocumentLanguageOf(body, readObject(asset.document, "name"));
    // The report is generated before any row is inserted, so when this throws, no execution is
    // left behind.
    const reporting::GeneratedReport generated = reporting::generateReport(server, caller, asset, parameters, language);
    // The full report is kept with the execution, so the official files can later be built from
    // what was generated and approved without running the template again.
    const ResourceRow execution =
        insertExecution(server, caller, asset, generated.artifacts, reporting::noIssue(), generated.document);
    return HttpReply::envelope(Json{{"executionUuid", toStdString(execution.id)},
                                    {"status", "SUCCEEDED"},
                                    {"artifacts", generated.artifacts},
                                    {"rowCount", generated.rowCount},
                                    {"durationMs", generated.durationMs}});
}

HttpReply requested(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& reportUuid,
                    const QString& executionUuid) {
    security::requireRight(server, caller, QLatin1String(kTemplateRight));
    const ResourceRow asset = reporting::activeAssetFor(server, caller, reportUuid);
    // A stranded request is withdrawn before the new one is judged, so an approver who lost access
    // does not keep the execution tied to the old request.
    const ResourceRow execution = withCurrentIssue(server, caller, executionOf(server, caller, reportUuid, executionUuid));
    // The new issue is worked out from the stored one, the requester, the chosen approvers, the
    // eligible ones and whether the template has changed since the execution. An execution without
    // a revision counts as revision 0. The approval code is an argument, so it is drawn before
    // requestedIssue gets to judge the request.
    const Json issue = reporting::requestedIssue(
        readObject(execution.document, "issue"), caller.user.id, requestedApprovers(request.jsonObjectBody()),
        idsOf(approversFor(server, caller)), asset.revision != execution.document.value("revision", qint64(0)),
        approvalCode(server, caller));
    return HttpReply::envelope(statusOf(storeIssue(server, execution, issue)));
}

HttpReply decided(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& reportUuid,
                  const QString& executionUuid) {
    security::requireRight(server, caller, QLatin1String(kTemplateRight));
    const ResourceRow asset = reporting::activeAssetFor(server, caller, reportUuid);
    const ResourceRow execution = executionOf(server, caller, reportUuid, executionUuid);
    const Json body = request.jsonObjectBody();
    // This only computes the next issue object; nothing is stored until the transaction below, so
    // a decision refused here changes no row.
    Json issue = reporting::decidedIssue(
        readObject(execution.document, "issue"), caller.user.id, reporting::studioTextField(body, "decision"),
        reporting::studioTextField(body, "comments", QString(), true), server.resources().timestampNow());
    // The number, its ledger entry, the archive and the issue stand or fall together.
    ResourceRow stored;
    server.database().transaction([&] {
        // Official files and a number are made only when this decision completes the approval. Any
        // other outcome skips this line, and just the decision is saved. The issue is replaced by
        // the issued form before storeIssue runs, so the execution goes to its final state in one
        // write.
        if (reporting::issueComplete(issue)) issue = issued(server, caller, asset, execution, issue);
        stored = storeIssue(server, execution, issue);
    });
    // The reply is built from the stored row after the transaction has ended, so it reports an
    // issue only once it has been saved.
    return HttpReply::envelope(statusOf(stored));
}

void seedDemoIssues(SandboxServer& server) {
    // There is no request at startup, so the caller is put together by hand from the demo's
    // tenant, organization, facility and user id.
    Caller requester;
    requester.tenant = demo::tenantId;
    requester.organization = demo::organizationId;
    requester.facility = demo::laboratoryFacilityId;
    requester.user.id = kDemoRequester;
    // Any execution in the demo organization, also one made by a user, stops the seeding, so a
    // restart on a kept database adds no second pair.
    if (countExecutions(server, requester, std::nullopt) > 0) return;
    // The demo's issued document is numbered by the demo registry.
    document_registry::seedDocumentRegistryDemo(server);
    const auto asset =
        server.resources().find(QLatin1String(document_studio_assets::kCollection), kDemoTemplate, ResourceScope{});
    // Without the demo template no execution is inserted, so the check above lets a later start
    // try again.
    if (!asset) return;
    const QStringList approvers{kDemoApprover};
    // The older one issued, the newer one waiting for admin@.
    const reporting::GeneratedReport generated = demoGeneration(server, requester, *asset);
    // The order of the two inserts matters: this row gets seq 1 and the waiting one seq 2, so the
    // latest execution of the demo template is the one still to be decided.
    const ResourceRow first =
        insertExecution(server, requester, *asset, generated.artifacts, reporting::noIssue(), generated.document);
    // The same list is given as the chosen and the eligible approvers, so the seeding does not
    // depend on mayApproveAt. The false says that the template has not changed since the
    // execution.
    Json issue = reporting::requestedIssue(reporting::noIssue(), kDemoRequester, approvers, approvers, false,
                                           approvalCode(server, requester));
    Caller approver = requester;
    approver.user.id = kDemoApprover;
    // The full user is loaded because issued hands the email to the number registry, and a caller
    // made from an id alone has none. If the user is not found, the id set above is kept.
    if (const auto user = server.users().findById(kDemoApprover)) approver.user = *user;
    issue =
        reporting::decidedIssue(issue, kDemoApprover, QStringLiteral("APPROVE"), QString(), server.resources().timestampNow());
    // There is a single approver, so one approval finishes the chain and the document is issued
    // directly, without the issueComplete test that decided makes.
    storeIssue(server, first, issued(server, approver, *asset, first, issue));
    // This execution is stored with no artifacts and an empty report, so approving it issues a
    // document with the template's title alone.
    const ResourceRow second = insertExecution(server, requester, *asset, Json::object(), reporting::noIssue());
    storeIssue(server, second,
               reporting::requestedIssue(reporting::noIssue(), kDemoRequester, approvers, approvers, false,
                                         approvalCode(server, requester)));
}

}  // namespace

void registerDocumentStudioIssueEndpoints(SandboxServer& server) {
    // Seeding comes first, so the demo rows are in place before any route of this group can be
    // called.
    seedDemoIssues(server);
    ScopeRule scope = ScopeRule::facilityWide();
    // Tenant is required on top of the facility-wide rule, as each lookup here is made by tenant,
    // organization and facility together.
    scope.tenant = ScopeRule::Need::Required;
    // The names in braces have to match the keys that the id and run lambdas read below; a renamed
    // placeholder would no longer be found under its key.
    const QString one = QStringLiteral("/api/v1/reporting/document-studio/{id}/");
    const QString execution = one + QStringLiteral("executions/{execution}/");
    // The handlers outlive this function, so they copy this pointer and the small lambdas instead
    // of referring to locals. The server itself has to live as long as its routes.
    SandboxServer* s = &server;
    const auto id = [](const PathParams& p) { return p.value(QStringLiteral("id")); };
    const auto run = [](const PathParams& p) { return p.value(QStringLiteral("execution")); };
    auto& routes = server.routes();
    // The three POST routes only unpack the path; the right is checked at the start of executed,
    // requested and decided. The GET routes check it in their own bodies.
    routes.addHandler("POST", one + QStringLiteral("execute/"), scope,
                      [s, id](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return executed(*s, request, caller, id(p));
                      });
    routes.addHandler("GET", one + QStringLiteral("issue-approvers/"), scope,
                      [s, id](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          security::requireRight(*s, caller, QLatin1String(kTemplateRight));
                          // The returned template is not used; the call is there for the checks it
                          // makes before any names are listed.
                          reporting::activeAssetFor(*s, caller, id(p));
                          return HttpReply::envelope(approversFor(*s, caller));
                      });
    routes.addHandler("GET", one + QStringLiteral("issue-latest/"), scope,
                      [s, id](const SandboxRequest&, const Caller& caller, const PathParams& p) {
                          security::requireRight(*s, caller, QLatin1String(kTemplateRight));
                          reporting::activeAssetFor(*s, caller, id(p));
                          const auto latest = latestExecution(*s, caller, id(p));
                          // A template that has not been run at this facility is a normal case,
                          // answered with the state NONE and not with a 404.
                          if (!latest) return HttpReply::envelope(Json{{"state", "NONE"}});
                          return HttpReply::envelope(statusOf(withCurrentIssue(*s, caller, *latest)));
                      });
    routes.addHandler(
        "GET", execution + QStringLiteral("issue/"), scope,
        [s, id, run](const SandboxRequest&, const Caller& caller, const PathParams& p) {
            security::requireRight(*s, caller, QLatin1String(kTemplateRight));
            // Reading the status goes through withCurrentIssue like the latest one does, so both
            // show a withdrawn request in the same way.
            return HttpReply::envelope(statusOf(withCurrentIssue(*s, caller, executionOf(*s, caller, id(p), run(p)))));
        });
    routes.addHandler("POST", execution + QStringLiteral("issue-request/"), scope,
                      [s, id, run](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return requested(*s, request, caller, id(p), run(p));
                      });
    routes.addHandler("POST", execution + QStringLiteral("issue-decision/"), scope,
                      [s, id, run](const SandboxRequest& request, const Caller& caller, const PathParams& p) {
                          return decided(*s, request, caller, id(p), run(p));
                      });
}

}  // namespace nuvra::sandbox
