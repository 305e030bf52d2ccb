/*
 * Checks how the repository turns each call into an HTTP request, and each reply into a value or
 * an exception, with scripted replies in place of a server. A test first sets the reply for a
 * method and path, then runs the call, then inspects the request through last(). Since last()
 * gives the most recent request, checks on it must come before the next call. Several tests script
 * the same route again to go through more cases.
 */
#include "platform/common/error_kinds.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/repositories/reporting_exceptions.h"
#include "platform/reporting/repositories/repository_test_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace nuvra::reporting {
namespace {

using nuvra::testing::ScriptedResponse;

// Reading, updating and deactivating share this path and differ in the HTTP method.
const char kAsset[] = "/api/v1/reporting/document-studio/r1/";
// Used as the reply both for executing a template and for generating a runnable report.
const Json kGenerated{{"executionUuid", "e1"},
                      {"artifacts", {{"pdf", {{"fileUuid", "f-pdf"}}}, {"docx", {{"fileUuid", "f-docx"}}}}},
                      {"rowCount", 4}};

using DocumentStudioCalls = StatisticalReportRepositoryTest;

TEST_F(DocumentStudioCalls, AssetsListReadCreate) {
    // Of the three entries, the bare number 3 is dropped without an error, and the last gives its
    // id as definitionUuid. Two assets remain, the second with the id r2.
    backend.on("GET", "/api/v1/reporting/document-studio/")
        .reply(200, Json::array({{{"reportUuid", "r1"}, {"name", "Monthly"}}, 3, {{"definitionUuid", "r2"}}}));
    const auto assets = runTask(repository.listDocumentStudioAssets(kScope));
    ASSERT_EQ(assets.size(), 2);
    EXPECT_EQ(assets[1].reportUuid, "r2");
    EXPECT_EQ(last().query, (QList<QPair<QString, QString>>{{"applicationCode", "laboratory.construction"}}));
    expectScopeHeaders(last());

    // This reply is wrapped by envelope(), while the creation reply below is bare; the repository
    // has to read both forms.
    backend.on("GET", kAsset).reply(200, envelope(Json{{"reportUuid", "r1"}, {"revision", 3}}));
    EXPECT_EQ(runTask(repository.fetchDocumentStudioAsset(kScope, "r1")).revision, 3);

    backend.on("POST", "/api/v1/reporting/document-studio/").reply(201, Json{{"reportUuid", "r3"}, {"revision", 1}});
    const Json definition{{"blocks", Json::array()}};
    const auto created =
        runTask(repository.createDocumentStudioAsset(kScope, "monthly", {{"en", "Monthly"}}, {{"ar", "شهري"}}, definition));
    EXPECT_EQ(created.reportUuid, "r3");
    const Json body = last().json();
    // Comparing the whole key list also fails on an extra key, which checks of single values would
    // miss.
    EXPECT_EQ(keysOf(body), (QStringList{"applicationCode", "code", "name", "description", "definition", "visibility"}));
    EXPECT_EQ(body["applicationCode"], "laboratory.construction");
    EXPECT_EQ(body["visibility"], "PRIVATE");
    EXPECT_EQ(body["description"], (Json{{"ar", "شهري"}}));
    EXPECT_EQ(body["definition"], definition);
}

TEST_F(DocumentStudioCalls, AssetMutationsSendTheGuardAndOnlyTheGivenChanges) {
    // The new revision and hash sit under data, beside noOp, so the result has to be read from the
    // inner object.
    backend.on("PATCH", kAsset).reply(200, Json{{"data", {{"revision", 5}, {"definitionHash", "h5"}}}, {"noOp", false}});
    // A reply that is valid JSON but no object; the deactivation below has to cope with it.
    backend.on("DELETE", kAsset).reply(200, Json("not an object"));
    struct Case {
        DocumentStudioAssetChanges changes;
        QStringList keys;
    };
    // A field that is not set is left out, but one set to an empty map is still sent: the second
    // case has an empty description and expects its key. With no changes at all, the guard goes
    // alone.
    const Case cases[] = {
        {{.definition = Json{{"b", 1}}}, {"expectedRevision", "expectedDefinitionHash", "definition"}},
        {{.name = LabelMap{{"en", "N"}}, .description = LabelMap{}},
         {"expectedRevision", "expectedDefinitionHash", "name", "description"}},
        {{}, {"expectedRevision", "expectedDefinitionHash"}},
    };
    for (const Case& c : cases) {
        const auto result = runTask(repository.updateDocumentStudioAsset(kScope, "r1", 4, "h4", c.changes));
        EXPECT_EQ(result.revision, 5);
        EXPECT_EQ(result.definitionHash, "h5");
        EXPECT_EQ(last().method, "PATCH");
        EXPECT_EQ(keysOf(last().json()), c.keys);
        EXPECT_EQ(last().json()["expectedRevision"], 4);
        EXPECT_EQ(last().json()["expectedDefinitionHash"], "h4");
    }
    const auto deactivated = runTask(repository.deactivateDocumentStudioAsset(kScope, "r1", 5, "h5"));
    // The text reply holds no revision, so the result falls back to 1. It does not repeat the 5
    // that was sent.
    EXPECT_EQ(deactivated.revision, 1);
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().json(), (Json{{"expectedRevision", 5}, {"expectedDefinitionHash", "h5"}}));
    expectScopeHeaders(last());
}

TEST_F(DocumentStudioCalls, AssetMutationErrorsAreTranslated) {
    struct Case {
        int status;
        const char* code;
        const char* raised;
    };
    // REPORT_DEACTIVATED wins whatever the status, as its 409 and 400 rows show. Another code with
    // 409 counts as changed, while with 400 it takes REPORT_CHANGED. The last two rows must come
    // through untranslated.
    const Case cases[] = {
        {409, "REPORT_DEACTIVATED", "deactivated"}, {400, "REPORT_DEACTIVATED", "deactivated"},
        {409, "SOMETHING_ELSE", "changed"},         {400, "REPORT_CHANGED", "changed"},
        {400, "VALIDATION_ERROR", "unchanged"},     {500, "SERVER_ERROR", "unchanged"},
    };
    // Both calls run against the same table, so updating and deactivating must translate errors
    // alike.
    const std::function<void()> mutations[] = {
        [&] { runTask(repository.updateDocumentStudioAsset(kScope, "r1", 1, "h", {})); },
        [&] { runTask(repository.deactivateDocumentStudioAsset(kScope, "r1", 1, "h")); },
    };
    for (const Case& c : cases) {
        // Names the row in failure messages, as the expectations are shared by all rows.
        SCOPED_TRACE(c.code + std::string(" ") + std::to_string(c.status));
        const Json error{{"code", c.code}, {"message", "refused"}};
        backend.on("PATCH", kAsset).reply(c.status, error);
        backend.on("DELETE", kAsset).reply(c.status, error);
        for (const auto& mutate : mutations) {
            // Stays empty if nothing is thrown, so the comparison after the handlers also catches
            // a call that wrongly succeeds.
            QString raised;
            try {
                mutate();
            } catch (const ReportDeactivatedException& failure) {
                raised = "deactivated";
                // The text is fixed by the exception: the message "refused" from the reply does
                // not show up in it.
                EXPECT_EQ(failure.text(),
                          "ReportDeactivatedException(REPORT_DEACTIVATED): Deactivated report asset cannot be modified.");
            } catch (const ReportChangedException& failure) {
                raised = "changed";
                EXPECT_EQ(
                    failure.text(),
                    "ReportChangedException(REPORT_CHANGED): The report was modified by another session. Reload before saving.");
            } catch (const NuvraApiException& failure) {
                raised = "unchanged";
                // An untranslated error must keep the code and status of the reply.
                EXPECT_EQ(failure.error().code, c.code);
                EXPECT_EQ(failure.error().statusCode, c.status);
            }
            EXPECT_EQ(raised, c.raised);
        }
    }
}

TEST_F(DocumentStudioCalls, ExecuteSendsTheFacilityScopeAndParametersOnlyWhenGiven) {
    backend.on("POST", "/api/v1/reporting/document-studio/r1/execute/").reply(200, kGenerated);
    const auto result = runTask(repository.executeDocumentStudioBundle(kScope, "r1", "ar", kFrom, kTo));
    EXPECT_EQ(result.artifacts().value("docx").fileUuid, "f-docx");
    const Json expected{{"language", "ar"},
                        {"effective_scope", {{"scope_type", "FACILITY"}, {"scope_id", "fac-7"}}},
                        {"parameters", {{"date_from", kFromText}, {"date_to", kToText}}}};
    EXPECT_EQ(last().json(), expected);
    EXPECT_EQ(keysOf(last().json()), (QStringList{"language", "effective_scope", "parameters"}));
    // The extra argument goes under queryParameters, next to the two dates instead of among them.
    // The call above passed none and expects no such key.
    runTask(repository.executeDocumentStudioBundle(kScope, "r1", "en", kFrom, kTo, Json{{"material", "[Material]"}}));
    EXPECT_EQ(keysOf(last().json()["parameters"]), (QStringList{"date_from", "date_to", "queryParameters"}));
    EXPECT_EQ(last().json()["parameters"]["queryParameters"], (Json{{"material", "[Material]"}}));

    // The status is 200, but the pdf artifact carries no file id. The call must throw instead of
    // returning a bundle that cannot be downloaded.
    backend.on("POST", "/api/v1/reporting/document-studio/r1/execute/").reply(200, Json{{"artifacts", {{"pdf", {}}}}});
    EXPECT_THROW(runTask(repository.executeDocumentStudioBundle(kScope, "r1", "en", kFrom, kTo)), NuvraApiException);
}

TEST_F(DocumentStudioCalls, DownloadsSendOnlyTheirOwnHeaders) {
    const QByteArray bytes("%PDF-1.4 bytes");
    // The id f/1 contains a slash, which must be sent as %2F to stay within one path segment.
    backend.on("GET", "/api/v1/files/attachments/f%2F1/download/").replyRaw(200, bytes, "application/pdf");
    EXPECT_EQ(runTask(repository.downloadArtifact("tenant-1", "f/1")), bytes);
    EXPECT_EQ(last().header("X-Tenant-Id"), "tenant-1");
    EXPECT_FALSE(last().hasHeader("X-Facility-Id"));

    for (const bool pdf : {true, false}) {
        const QString path = QStringLiteral("/api/v1/document_management/documents/d1/") + (pdf ? "pdf/" : "docx/");
        // Adding the path to the bytes makes the two replies differ, so fetching the wrong format
        // would show up in the content.
        backend.on("GET", path).replyRaw(200, bytes + path.toUtf8());
        EXPECT_EQ(runTask(repository.downloadDmsDocument("d1", pdf)), bytes + path.toUtf8());
        EXPECT_EQ(last().path, path);
        // This call is given no scope, so it must send neither header, yet it still carries the
        // sign-in token.
        EXPECT_FALSE(last().hasHeader("X-Tenant-Id"));
        EXPECT_FALSE(last().hasHeader("X-Facility-Id"));
        EXPECT_EQ(last().header("Authorization"), "Bearer tok-1");
    }
}

TEST_F(DocumentStudioCalls, IssueCallsAnswerForTheAskedExecution) {
    // Names a different execution on purpose, to show which calls trust the reply and which put in
    // the id they were asked about.
    const Json status{{"state", "PENDING"}, {"execution_uuid", "other"}, {"current_step", 1}, {"total_steps", 2}};
    const QString base = "/api/v1/reporting/document-studio/r1/";
    backend.on("GET", base + "issue-latest/").reply(200, status);
    backend.on("GET", base + "executions/e1/issue/").reply(200, status);
    // This reply and the next contain no execution id at all, so the e1 expected below can come
    // only from the argument.
    backend.on("POST", base + "executions/e1/issue-request/").reply(200, Json{{"state", "PENDING"}});
    backend.on("POST", base + "executions/e1/issue-decision/").reply(200, Json{{"state", "ISSUED"}, {"official_number", "N-7"}});
    backend.on("GET", base + "issue-approvers/").reply(200, Json::array({{{"uuid", "u1"}, {"name", "Lab Admin"}}, "x"}));

    // No execution was asked for here, so the id from the reply stands.
    EXPECT_EQ(runTask(repository.issueLatest(kScope, "r1")).executionUuid, QString("other"));
    const auto asked = runTask(repository.issueStatus(kScope, "r1", "e1"));
    // The reply said "other", but the caller asked about e1 and must get e1 back. The remaining
    // fields, such as the total of 2 steps, still come from the reply.
    EXPECT_EQ(asked.executionUuid, QString("e1"));
    EXPECT_EQ(asked.totalSteps, 2);
    const auto requested = runTask(repository.requestIssue(kScope, "r1", "e1", {"u1", "u2"}));
    EXPECT_EQ(requested.executionUuid, QString("e1"));
    EXPECT_EQ(last().json(), (Json{{"approvers", Json::array({"u1", "u2"})}}));
    const auto decided = runTask(repository.decideIssue(kScope, "r1", "e1", "APPROVE", "fine"));
    EXPECT_EQ(decided.state, DocumentStudioIssueState::issued);
    EXPECT_EQ(decided.executionUuid, QString("e1"));
    EXPECT_EQ(keysOf(last().json()), (QStringList{"decision", "comments"}));
    EXPECT_EQ(last().json()["comments"], "fine");
    const auto approvers = runTask(repository.issueApprovers(kScope, "r1"));
    // The stray text in the list is skipped, which leaves one approver.
    ASSERT_EQ(approvers.size(), 1);
    EXPECT_EQ(approvers[0].name, "Lab Admin");
    expectScopeHeaders(last());
}

TEST_F(DocumentStudioCalls, ConversionSendsBase64AndNeedsContentBack) {
    // The explicit length matters: 16 covers the 15 characters and the closing zero of the
    // literal. The zero byte is thus part of the data and has to survive the encoding.
    const QByteArray docx("PK\x03\x04 docx bytes", 16);
    const QByteArray pdf("%PDF-1.7 converted");
    // Kept as a reference so that the reply can be swapped between calls without registering the
    // route again.
    auto& route = backend.on("POST", "/api/v1/reporting/document-studio/convert/");
    route.reply(200, Json{{"contentBase64", pdf.toBase64().toStdString()}});
    EXPECT_EQ(runTask(repository.convertDocument(kScope, docx)), pdf);
    EXPECT_EQ(last().json(), (Json{{"applicationCode", "laboratory.construction"},
                                   {"source", "docx"},
                                   {"target", "pdf"},
                                   {"contentBase64", docx.toBase64().toStdString()}}));
    expectScopeHeaders(last());
    // An empty string, a missing key and a value of the wrong type must all end in the same error,
    // not in an empty document.
    for (const Json& empty : {Json{{"contentBase64", ""}}, Json::object(), Json{{"contentBase64", 5}}}) {
        route.reply(200, empty);
        try {
            runTask(repository.convertDocument(kScope, docx));
            // Reached only if the conversion did not throw; without this line such a case would
            // pass unnoticed.
            ADD_FAILURE() << empty.dump();
        } catch (const StateError& error) {
            EXPECT_EQ(error.message(), "DOCUMENT_CONVERSION_EMPTY") << empty.dump();
        }
    }
    // The asynchronous form hands back the reply as it is, and its request differs from the direct
    // one by the async key.
    route.reply(202, Json{{"taskId", "t1"}});
    EXPECT_EQ(runTask(repository.convertDocumentAsync(kScope, docx))["taskId"], "t1");
    EXPECT_EQ(keysOf(last().json()), (QStringList{"applicationCode", "source", "target", "contentBase64", "async"}));
    EXPECT_EQ(last().json()["async"], true);
    // The unknown key shows that the status is passed through whole instead of being reduced to
    // known fields.
    backend.on("GET", "/api/v1/reporting/document-studio/tasks/t1/").reply(200, Json{{"status", "PENDING"}, {"extra", 1}});
    EXPECT_EQ(runTask(repository.getConversionTaskStatus(kScope, "t1")), (Json{{"status", "PENDING"}, {"extra", 1}}));
}

TEST_F(DocumentStudioCalls, RunnableReports) {
    backend.on("GET", "/api/v1/reporting/reports/").reply(200, Json::array({{{"reportUuid", "r1"}, {"code", "monthly"}}}));
    const auto reports = runTask(repository.runnableReports(kScope));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].code, "monthly");
    // Compares the raw query text, so an additional parameter would fail as well.
    EXPECT_EQ(last().rawQuery, "applicationCode=laboratory.construction");
    expectScopeHeaders(last());

    backend.on("GET", "/api/v1/reporting/reports/r1/").reply(200, Json{{"code", "monthly"}, {"boundQueryCount", 2}});
    EXPECT_EQ(runTask(repository.runnableReportDetail(kScope, "r1")).boundQueryCount, 2);

    backend.on("POST", "/api/v1/reporting/reports/r1/generate/").reply(200, kGenerated);
    const Json parameters{{"date_from", "2025-01-01"}};
    EXPECT_EQ(runTask(repository.generateRunnableReport(kScope, "r1", "ku", parameters)).rowCount, 4);
    EXPECT_EQ(keysOf(last().json()), (QStringList{"parameters", "language"}));
    // The caller's parameters are sent as given, with no dates added by the repository.
    EXPECT_EQ(last().json()["parameters"], parameters);

    backend.on("POST", "/api/v1/reporting/reports/r1/preview/")
        .reply(200, Json{{"projections", Json::array({{{"bindingId", "b"}}})}});
    EXPECT_EQ(runTask(repository.previewRunnableReport(kScope, "r1", parameters)).projections.size(), 1);
    // A preview takes no language, so its body holds the parameters alone, unlike the one for
    // generating.
    EXPECT_EQ(last().json(), (Json{{"parameters", parameters}}));
}

TEST_F(DocumentStudioCalls, IssuedDocumentListShapes) {
    const Json document{{"uuid", "d1"}, {"status", "APPROVED"}};
    struct Case {
        Json reply;
        qsizetype count;
    };
    // Accepts a bare array or an object with results. In the first case the text between two
    // documents is skipped, leaving 2. A count without results still gives 0, so the number is not
    // relied on, and unusable shapes give an empty list instead of an error.
    const Case cases[] = {
        {Json::array({document, "x", document}), 2},
        {Json{{"results", Json::array({document})}, {"count", 1}}, 1},
        {Json{{"count", 1}}, 0},
        {Json{{"results", "none"}}, 0},
        {Json("text"), 0},
    };
    auto& route = backend.on("GET", "/api/v1/document_management/documents/");
    for (const Case& c : cases) {
        route.reply(200, c.reply);
        EXPECT_EQ(runTask(repository.fetchDmsDocuments(kScope)).size(), c.count) << c.reply.dump();
        // Unlike the list of runnable reports, this request carries no application code in its
        // query.
        EXPECT_EQ(last().rawQuery, "");
    }
    expectScopeHeaders(last());
    // Tolerance ends inside a document: a bad row in the list is skipped, but a bad entry among a
    // document's versions makes the whole call throw.
    route.reply(200, Json::array({{{"versions", Json::array({"text"})}}}));
    EXPECT_THROW(runTask(repository.fetchDmsDocuments(kScope)), NuvraApiException);
}

}  // namespace
}  // namespace nuvra::reporting
