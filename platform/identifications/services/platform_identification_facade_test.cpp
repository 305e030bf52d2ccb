/*
 * Runs the facade against a scripted loopback back end and checks both the requests sent and the
 * records read. Each test gets its own fixture and back end; facade() connects a client to it, and
 * runTask() runs a coroutine to its result. The last test needs no back end but shares the
 * process-wide navigation registry, so it clears that before and after.
 */
#include "platform/identifications/services/platform_identification_facade.h"

#include "platform/identifications/services/identification_navigation_registry.h"
#include "platform/identifications/services/identification_test_client.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::TestBackend;

// Both paths are spelled out in full and not taken from the facade, so a changed path there fails
// here.
const QString kTemplates = QStringLiteral("/api/v1/identifications/templates/");
const QString kJobs = QStringLiteral("/api/v1/identifications/print-jobs/");

class FacadeTest : public ::testing::Test {
protected:
    // The back end must be running before facade() asks for its base URL.
    void SetUp() override { backend.start(); }
    // The loopback client allows no retries, so the failing cases need only one scripted answer.
    PlatformIdentificationFacade facade() { return PlatformIdentificationFacade(testing::loopbackClient(backend.baseUrl())); }

    TestBackend backend;
};

// The name is printed when a case fails, since all cases share one expectation.
struct TemplateFallbackCase {
    const char* name;
    ScriptedResponse response;
};

// The cases cover the ways into the fallback: no templates read (empty list, plain text), a
// failure status (404, 500), and an answer that cannot be read or never arrives (width as text,
// symbologies as text, closed connection).
TEST_F(FacadeTest, TemplatesFallBackToTheBuiltInPairOnAnyUnusableAnswer) {
    const std::vector<TemplateFallbackCase> cases{
        {"empty list", ScriptedResponse::json(200, Json::array())},
        {"not found", ScriptedResponse::json(404, {{"code", "NOT_FOUND"}, {"detail", "x"}})},
        {"width as text", ScriptedResponse::json(200, Json::array({{{"code", "A"}, {"width_mm", "50"}}}))},
        {"symbologies not a list", ScriptedResponse::json(200, Json::array({{{"code", "A"}, {"supported_symbologies", "QR"}}}))},
        {"a plain text", ScriptedResponse::json(200, "templates")},
        {"server error", ScriptedResponse::json(500, {{"detail", "boom"}})},
        {"closed", ScriptedResponse::closeWithoutAnswer()},
    };
    for (const auto& c : cases) {
        backend.on(QStringLiteral("GET"), kTemplates).reply(c.response);
        // The member coroutine reaches client_ through the facade, so f has to live until
        // runTask() returns.
        auto f = facade();
        EXPECT_EQ(runTask(f.getTemplates()), LabelTemplateDTO::builtInTemplates()) << c.name;
    }
    const auto builtIn = LabelTemplateDTO::builtInTemplates();
    ASSERT_EQ(builtIn.size(), 2);
    // Comparing the dumped text pins the key order and the number form as well: the sizes are
    // doubles, so 50 is written as 50.0.
    EXPECT_EQ(builtIn[0].toJson().dump(),
              R"J({"code":"LAB_SAMPLE_50X25","display_name":"Standard Sample Tube (50x25mm)","width_mm":50.0,)J"
              R"J("height_mm":25.0,"supported_symbologies":["QR","CODE128"],"status":"ACTIVE"})J");
    EXPECT_EQ(builtIn[1].code, QStringLiteral("LAB_SAMPLE_70X35"));
    EXPECT_EQ(builtIn[1].widthMm, 70);
    EXPECT_EQ(builtIn[1].heightMm, 35);
}

// Three items give two templates, because the 7 is not an object and is skipped without upsetting
// the order of the others.
TEST_F(FacadeTest, TemplatesAreReadFromAListOrResultsInTheOrderReceived) {
    // The list sits two levels down: the client unwraps "data", and readTemplates() then finds
    // "results" inside it.
    backend.on(QStringLiteral("GET"), kTemplates)
        .reply(200, {{"success", true},
                     {"data", {{"results", Json::array({{{"code", "A"}}, 7, {{"code", 12}, {"width_mm", 70.5}}})}}}});
    auto f = facade();
    const auto templates = runTask(f.getTemplates());
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[0].code, QStringLiteral("A"));
    // The first item has only a code, so everything from here to the status shows the defaults.
    EXPECT_EQ(templates[0].displayName, QString());
    EXPECT_EQ(templates[0].widthMm, 50);
    EXPECT_EQ(templates[0].heightMm, 25);
    EXPECT_EQ(templates[0].supportedSymbologies, (QStringList{QStringLiteral("QR"), QStringLiteral("CODE128")}));
    EXPECT_EQ(templates[0].status, QStringLiteral("ACTIVE"));
    // The number 12 is read as the text "12": text fields accept numbers, while a size given as
    // text is refused in the test above.
    EXPECT_EQ(templates[1].code, QStringLiteral("12"));
    EXPECT_EQ(templates[1].widthMm, 70.5);
    // Templates are asked for with authentication on, so the scripted session's token must appear
    // in the header.
    EXPECT_EQ(backend.lastRequest().header("authorization"), QByteArray("Bearer test-access-token"));
}

// The answer is a bare record without a "data" envelope, which the client accepts too. Its
// unreadable completed_at must cost only that field.
TEST_F(FacadeTest, PrintJobSendsTheBodyKeysInOrderAndReadsTheRecord) {
    backend.on(QStringLiteral("POST"), kJobs)
        .reply(201, {{"id", 41},
                     {"uuid", "u-1"},
                     {"template_code", "LAB_SAMPLE_70X35"},
                     {"status", "QUEUED"},
                     {"is_reprint", true},
                     {"reprint_reason", "LOST_LABEL"},
                     {"requested_at", "2026-03-07T09:05:00"},
                     {"completed_at", "not a date"}});
    auto f = facade();
    const auto job = runTask(f.createPrintJob({.templateCode = QStringLiteral("LAB_SAMPLE_70X35"),
                                               .tokens = {QStringLiteral("T1"), QStringLiteral("T2")},
                                               .copies = 3,
                                               .isReprint = true,
                                               .reprintReason = QStringLiteral("LOST_LABEL"),
                                               .notes = QStringLiteral("torn")}));
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->id, 41);
    EXPECT_TRUE(job->isReprint);
    EXPECT_EQ(job->reprintReason, QStringLiteral("LOST_LABEL"));
    ASSERT_TRUE(job->requestedAt.has_value());
    // The text names no zone and is parsed as local time, so comparing the clock time alone gives
    // the same result on any machine.
    EXPECT_EQ(job->requestedAt->time(), QTime(9, 5));
    EXPECT_FALSE(job->completedAt.has_value());
    // The raw body is compared, so a changed key order, a missing null for batch_uuid or swapped
    // tokens would fail.
    EXPECT_EQ(backend.lastRequest().body.toStdString(),
              R"J({"template_code":"LAB_SAMPLE_70X35","tokens":["T1","T2"],"copies_count":3,"batch_uuid":null,)J"
              R"J("is_reprint":true,"reprint_reason":"LOST_LABEL","reprint_reason_notes":"torn"})J");
}

// Each case stops at a different point: {} is empty, the text id throws while parsing, 400 fails
// the status test, and the list is turned into an empty object by the decoder.
TEST_F(FacadeTest, PrintJobAnswersNoneForUnusableAnswers) {
    const std::vector<std::pair<const char*, ScriptedResponse>> cases{
        {"empty object", ScriptedResponse::json(201, Json::object())},
        {"id as text", ScriptedResponse::json(201, {{"id", "41"}})},
        {"refused", ScriptedResponse::json(400, {{"code", "VALIDATION_ERROR"}, {"detail", "copies"}})},
        {"a list", ScriptedResponse::json(201, Json::array({1}))},
    };
    for (const auto& [name, response] : cases) {
        backend.on(QStringLiteral("POST"), kJobs).reply(response);
        auto f = facade();
        // Fields left out keep the request's defaults, such as one copy and no reprint.
        EXPECT_FALSE(
            runTask(f.createPrintJob({.templateCode = QStringLiteral("X"), .tokens = {QStringLiteral("T")}})).has_value())
            << name;
    }
}

// The route matches any token, so a wrongly escaped path still gets an answer and is then caught
// by the wirePath comparison.
TEST_F(FacadeTest, ResolveDecodesThePayloadAndSendsTheTokenAsOneSegment) {
    backend.onMatch(QStringLiteral("GET"), QRegularExpression(QStringLiteral("/api/v1/identifications/resolve/.*")))
        .reply(200, {{"token", "x"}, {"entity_type_code", "laboratory.sample"}, {"display_code", "SMP-1"}});
    struct Case {
        QString typed;
        QString wirePath;
    };
    // The prefix is accepted in either case, and a text without it is itself the token. Outer
    // blanks go, also those after the prefix, so " ?x#y" becomes "%3Fx%23y"; unescaped, the ?
    // would start a query and the # a fragment.
    const std::vector<Case> cases{
        {QStringLiteral("nuvra-idv:1:T9"), QStringLiteral("/api/v1/identifications/resolve/T9/")},
        {QStringLiteral("  a/b c "), QStringLiteral("/api/v1/identifications/resolve/a%2Fb%20c/")},
        {QStringLiteral("NUVRA-IDV:1: ?x#y"), QStringLiteral("/api/v1/identifications/resolve/%3Fx%23y/")},
    };
    for (const auto& c : cases) {
        auto f = facade();
        const auto result = runTask(f.resolve(c.typed));
        ASSERT_TRUE(result.has_value()) << c.typed.toStdString();
        EXPECT_EQ(result->displayCode, QStringLiteral("SMP-1"));
        EXPECT_EQ(backend.lastRequest().path, c.wirePath);
        EXPECT_EQ(backend.lastRequest().header("authorization"), QByteArray("Bearer test-access-token"));
    }
    // Forgets the requests of the cases above, so the count below covers only the texts that must
    // send nothing.
    backend.clearRequests();
    // The first two hold no token once trimmed. The other two leave ".." and ".", which have a
    // special meaning as path segments and so cannot name a token.
    for (const QString& nothing :
         {QStringLiteral("   "), QStringLiteral("NUVRA-IDV:1:"), QStringLiteral(".."), QStringLiteral("nuvra-idv:1:.")}) {
        auto f = facade();
        EXPECT_FALSE(runTask(f.resolve(nothing)).has_value()) << nothing.toStdString();
    }
    EXPECT_EQ(backend.requestCount(), 0);
}

// One route is answered in turn as a document verification, as an entity, with unusable records
// and with a 404.
TEST_F(FacadeTest, ResolveReadsEntitiesAndDocumentVerifications) {
    // The reference is kept so the same route can be given new answers while the facade is reused.
    auto& route = backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/identifications/resolve/D1/"));
    route.reply(200, {{"resolved_kind", "DOCUMENT_VERIFICATION"}, {"token", "D1"}, {"status", "REVOKED"}});
    auto f = facade();
    auto result = runTask(f.resolve(QStringLiteral("D1")));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isDocumentVerification());
    // The answer carries no navigation key, so this is the default for document verifications.
    EXPECT_EQ(result->navigationKey, QStringLiteral("documents.verification.view"));
    EXPECT_FALSE(result->entityTypeCode.has_value());
    ASSERT_TRUE(result->documentVerification.has_value());
    EXPECT_TRUE(result->documentVerification->isRevoked());
    // No version was sent, so the default of 1 applies.
    EXPECT_EQ(result->documentVerification->version, 1);

    // The kind is matched with its exact case: in lower case the answer is read as an entity, with
    // no verification and no default navigation key.
    route.reply(200, {{"resolved_kind", "document_verification"},
                      {"token", "D1"},
                      {"entity_type_code", "laboratory.request"},
                      {"display_projection", "x"}});
    result = runTask(f.resolve(QStringLiteral("D1")));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->isDocumentVerification());
    EXPECT_EQ(result->entityTypeCode, QStringLiteral("laboratory.request"));
    EXPECT_EQ(result->navigationKey, QString());
    // The projection was sent as the text "x", yet it is held as an object.
    EXPECT_TRUE(result->displayProjection.is_object());
    EXPECT_FALSE(result->documentVerification.has_value());

    // The empty object counts as no record, and the text version makes the nested verification
    // unreadable, which fails the whole answer.
    for (const Json& unusable : {Json::object(), Json{{"resolved_kind", "DOCUMENT_VERIFICATION"}, {"version", "2"}}}) {
        route.reply(200, unusable);
        EXPECT_FALSE(runTask(f.resolve(QStringLiteral("D1"))).has_value()) << unusable.dump();
    }
    route.reply(404, {{"code", "NOT_FOUND"}, {"detail", "Unknown token"}});
    EXPECT_FALSE(runTask(f.resolve(QStringLiteral("D1"))).has_value());
}

// " a/b " is trimmed and its slash escaped, so the route is reached only if both steps were done.
TEST_F(FacadeTest, VerifySendsNoCredentialsNorContextAndReadsTheVerification) {
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/identifications/verify/a%2Fb/"))
        .reply(200, {{"success", true},
                     {"data",
                      {{"status", "SUPERSEDED"},
                       {"document_number", "DOC-9"},
                       {"version", 3},
                       {"superseded_by_token", "NEXT"},
                       {"fingerprint", "ab:cd"}}}});
    auto f = facade();
    const auto verification = runTask(f.verifyDocument(QStringLiteral(" a/b ")));
    ASSERT_TRUE(verification.has_value());
    EXPECT_TRUE(verification->isSuperseded());
    EXPECT_EQ(verification->version, 3);
    EXPECT_EQ(verification->supersededByToken, QStringLiteral("NEXT"));
    // Texts missing from the answer are written as empty strings, and the navigation key is filled
    // with its default.
    EXPECT_EQ(verification->toJson().dump(),
              R"J({"status":"SUPERSEDED","document_number":"DOC-9","issuer_display_name":"","issued_at":"",)J"
              R"J("version":3,"fingerprint":"ab:cd","navigation_key":"documents.verification.view",)J"
              R"J("superseded_by_token":"NEXT"})J");
    const auto& sent = backend.lastRequest();
    // The scripted session does hold a token, a tenant and an organization, so their absence here
    // comes from the request being sent without authentication and not from an empty session.
    for (const QByteArray name : {"authorization", "x-tenant-id", "x-organization-id", "x-facility-id"}) {
        EXPECT_FALSE(sent.hasHeader(name)) << name.toStdString();
    }
    // A blank token must be stopped before any request, so the count starts again from zero.
    backend.clearRequests();
    EXPECT_FALSE(runTask(f.verifyDocument(QStringLiteral("  "))).has_value());
    EXPECT_EQ(backend.requestCount(), 0);
}

// The version alone makes the answer non-empty, so a record is returned, but its empty status must
// not pass as valid.
TEST_F(FacadeTest, AVerificationWithoutStatusIsNotValid) {
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/identifications/verify/X/")).reply(200, {{"version", 2}});
    auto f = facade();
    const auto verification = runTask(f.verifyDocument(QStringLiteral("X")));
    ASSERT_TRUE(verification.has_value());
    EXPECT_EQ(verification->status, QString());
    EXPECT_FALSE(verification->isValid());
    EXPECT_FALSE(verification->supersededByToken.has_value());
}

TEST(IdentificationNavigationRegistryTest, NavigateRunsOnlyARegisteredHandler) {
    auto& registry = IdentificationNavigationRegistry::instance();
    // The registry lives as long as the process, so a handler left by other code could make the
    // first navigate() succeed.
    registry.resetForTesting();
    UniversalResolveResultDTO result;
    result.navigationKey = QStringLiteral("laboratory.sample.view");
    EXPECT_FALSE(registry.navigate(nullptr, result));
    QStringList opened;
    registry.registerHandler(QStringLiteral("laboratory.sample.view"),
                             [&](QWidget*, const UniversalResolveResultDTO& r) { opened << r.navigationKey; });
    EXPECT_TRUE(registry.navigate(nullptr, result));
    result.navigationKey = QStringLiteral("other");
    EXPECT_FALSE(registry.navigate(nullptr, result));
    // A single entry shows that the handler ran once and that the key "other" did not reach it.
    EXPECT_EQ(opened, QStringList{QStringLiteral("laboratory.sample.view")});
    // The handler refers to the local list, so it is dropped before that list goes out of scope.
    registry.resetForTesting();
}

}  // namespace
}  // namespace nuvra::identifications
