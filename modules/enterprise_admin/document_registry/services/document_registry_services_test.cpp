/*
 * Runs the three services against a local test backend and compares the raw requests they cause:
 * path, query, headers and body. Each test installs a canned reply, runs the task to its end with
 * runTask(), then reads the last request. Queries and bodies are compared as exact text, so the
 * order of parameters and keys is part of what is fixed. Replies come both bare and wrapped in
 * "success" and "data", and both forms must be read.
 */
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString kSchemes = QStringLiteral("/api/v1/document-registry/schemes/");
const QString kLedger = QStringLiteral("/api/v1/document-registry/ledger/");

// Wraps items in the paged shape the list calls read. The count is taken first because the items
// are moved from in the next statement.
Json page(Json items) {
    const auto count = qint64(items.size());
    return Json{{"results", std::move(items)}, {"count", count}, {"page", 1}, {"page_size", 10}, {"total_pages", 1}};
}

// Members are destroyed in reverse order: the services first, then the repository, and the backend
// last, so nothing outlives the server it talks to.
class DocumentRegistryCalls : public ::testing::Test {
protected:
    DocumentRegistryCalls() {
        // The backend must be running before baseUrl() is read for the client.
        backend.start();
        repository = std::make_shared<ApiDocumentRegistryRepository>(testing::clientOn(backend.baseUrl()));
        numbering = std::make_unique<DocumentNumberingService>(repository);
        bindings = std::make_unique<DocumentBindingService>(repository);
        ledger = std::make_unique<OfficialRegistryService>(repository);
    }
    // The resolver is static and would carry over into the next test, with its captured reference
    // to a local that is gone.
    ~DocumentRegistryCalls() override { ApiDocumentRegistryRepository::resetFacilityIdResolverForTesting(); }

    testing::TestBackend backend;
    std::shared_ptr<ApiDocumentRegistryRepository> repository;
    std::unique_ptr<DocumentNumberingService> numbering;
    std::unique_ptr<DocumentBindingService> bindings;
    std::unique_ptr<OfficialRegistryService> ledger;
};

TEST_F(DocumentRegistryCalls, SchemeListQueriesKeepTheirOrderEncodingAndTenant) {
    backend.on("GET", kSchemes)
        .reply(200, Json{{"success", true}, {"data", page(Json::array({Json{{"id", "s1"}, {"code", "OUT"}}}))}});
    struct Row {
        const char* name;
        QString tenant;
        // nullopt and an empty string are separate rows because both must leave the parameter out
        // of the query.
        std::optional<QString> search, policy;
        QString rawQuery;
        QByteArray tenantHeader;
    };
    // Encoding is checked on the wire text: a space becomes %20, not a plus, and "a+b&c" becomes
    // a%2Bb%26c, so neither sign can be read as query syntax.
    const std::vector<Row> rows{
        {"nothing", "", std::nullopt, std::nullopt, "page=2&page_size=10", ""},
        {"empty texts", "", QString(), QString(), "page=2&page_size=10", ""},
        {"tenant only", "t1", std::nullopt, std::nullopt, "tenant_id=t1&page=2&page_size=10", "t1"},
        {"search", "t1", QStringLiteral("out letter"), std::nullopt, "tenant_id=t1&search=out%20letter&page=2&page_size=10",
         "t1"},
        {"policy", "t1", std::nullopt, QStringLiteral("YEARLY"), "tenant_id=t1&reset_policy=YEARLY&page=2&page_size=10", "t1"},
        {"all, plus and ampersand", "t 2", QStringLiteral("a+b&c"), QStringLiteral("NEVER"),
         "tenant_id=t%202&search=a%2Bb%26c&reset_policy=NEVER&page=2&page_size=10", "t 2"},
        {"search without tenant", "", QStringLiteral("x"), QStringLiteral("MONTHLY"),
         "search=x&reset_policy=MONTHLY&page=2&page_size=10", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.clearRequests();
        // Size 10 and page 2 differ, so a swap of the two would show in the query.
        const auto result = runTask(numbering->getSchemes(row.tenant, 10, 2, row.search, row.policy));
        ASSERT_EQ(result.items.size(), 1u);
        EXPECT_EQ(result.items[0].code, QStringLiteral("OUT"));
        const auto& sent = backend.lastRequest();
        EXPECT_EQ(sent.path, kSchemes);
        EXPECT_EQ(sent.rawQuery, row.rawQuery);
        EXPECT_EQ(sent.header("X-Tenant-Id"), row.tenantHeader);
        // An empty tenant must leave the header out altogether; comparing the value alone might
        // not tell a missing header from an empty one.
        EXPECT_EQ(sent.hasHeader("X-Tenant-Id"), !row.tenantHeader.isEmpty());
        EXPECT_FALSE(sent.hasHeader("X-Facility-Id"));
    }
}

TEST_F(DocumentRegistryCalls, ListAnswersOfOtherShapesAndBrokenRecords) {
    // Here "data" is a bare array instead of a page object. The answer is an empty page that keeps
    // the requested page 3 and size 20, even though the array holds a record.
    backend.on("GET", kSchemes).reply(200, Json{{"success", true}, {"data", Json::array({Json{{"id", "s1"}}})}});
    const auto notAnObject = runTask(numbering->getSchemes(QStringLiteral("t1"), 20, 3));
    EXPECT_TRUE(notAnObject.items.empty());
    EXPECT_EQ(notAnObject.totalCount, 0);
    EXPECT_EQ(notAnObject.page, 3);
    EXPECT_EQ(notAnObject.pageSize, 20);

    backend.on("GET", kSchemes)
        .reply(200,
               page(Json::array({Json{{"id", "s1"}}, Json{{"id", "s2"}, {"versions", Json::array({Json{{"padding", "5"}}})}}})));
    // The second record has its padding as text instead of a number. One bad record fails the
    // whole list; the good "s1" is not returned alone.
    EXPECT_THROW(runTask(numbering->getSchemes(QStringLiteral("t1"), 10)), NuvraApiException);

    backend.on("GET", kSchemes).reply(403, Json{{"code", "FORBIDDEN"}, {"detail", "Missing right"}});
    try {
        runTask(numbering->getSchemes(QStringLiteral("t1"), 10));
        // Reached only if the call returned normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().statusCode, 403);
    }
}

TEST_F(DocumentRegistryCalls, LedgerAlwaysAsksForOutgoingAndReadsTheFacilityAtEachCall) {
    backend.on("GET", kLedger).reply(200, page(Json::array()));
    // Even without tenant, search or status the query carries direction=OUTGOING, which the
    // service's caller cannot set.
    runTask(ledger->getLedger(1, 10, std::nullopt, std::nullopt, QString()));
    EXPECT_EQ(backend.lastRequest().rawQuery, "direction=OUTGOING&page=1&page_size=10");
    EXPECT_FALSE(backend.lastRequest().hasHeader("X-Facility-Id"));

    QString facility = QStringLiteral("fac-1");
    // The lambda reads the local by reference, so later assignments to facility change what the
    // next call sends without installing the resolver again.
    ApiDocumentRegistryRepository::setFacilityIdResolver([&facility] { return facility; });
    runTask(ledger->getLedger(2, 20, QStringLiteral("OUT/2025"), QStringLiteral("VOIDED"), QStringLiteral("t1")));
    EXPECT_EQ(backend.lastRequest().rawQuery,
              "tenant_id=t1&search=OUT%2F2025&direction=OUTGOING&status=VOIDED&page=2&page_size=20");
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-1");
    facility = QStringLiteral("fac-2");
    runTask(ledger->getLedger(1, 10, std::nullopt, std::nullopt, QStringLiteral("t1")));
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-2");
    // An empty id counts as no facility: the header is left out, not sent blank.
    facility.clear();
    runTask(ledger->getLedger(1, 10, std::nullopt, std::nullopt, QStringLiteral("t1")));
    EXPECT_FALSE(backend.lastRequest().hasHeader("X-Facility-Id"));
    // Only the ledger carries it.
    facility = QStringLiteral("fac-3");
    backend.on("GET", kSchemes).reply(200, page(Json::array()));
    runTask(numbering->getSchemes(QStringLiteral("t1"), 10));
    EXPECT_FALSE(backend.lastRequest().hasHeader("X-Facility-Id"));
}

TEST_F(DocumentRegistryCalls, CreateBodiesAreTrimmedInKeyOrder) {
    backend.on("POST", kSchemes)
        .reply(
            201,
            Json{{"success", true},
                 {"data",
                  Json{{"id", "new"}, {"code", "OUT"}, {"versions", Json::array({Json{{"id", "v1"}, {"status", "DRAFT"}}})}}}});
    // The fields stand in the order code, description, name, pattern, prefix, policy, suffix.
    // Description comes before name here, while the body sends name first.
    NewSchemeFields fields{
        QStringLiteral("  OUT "), QStringLiteral(" letters "), QStringLiteral(" Outgoing "), QStringLiteral(" {PREFIX}/{SEQ:5} "),
        QStringLiteral(" OUT "),  ResetPolicy::monthly,        QStringLiteral(" ")};
    const auto created = runTask(numbering->createScheme(fields, QString()));
    EXPECT_EQ(created.id, QStringLiteral("new"));
    // The reply's only version is a DRAFT, and it still becomes activeVersion.
    ASSERT_TRUE(created.activeVersion);
    EXPECT_EQ(created.activeVersion->id, QStringLiteral("v1"));
    const auto& sent = backend.lastRequest();
    // The suffix " " is trimmed to "" and stays in the body as an empty string. The empty tenant
    // is likewise sent as "tenant_id", though it gets no header.
    EXPECT_EQ(sent.body.toStdString(),
              R"({"tenant_id":"","code":"OUT","name":"Outgoing","description":"letters","reset_policy":"MONTHLY",)"
              R"("initial_pattern":"{PREFIX}/{SEQ:5}","prefix":"OUT","suffix":"","padding":5})");
    EXPECT_FALSE(sent.hasHeader("X-Tenant-Id"));

    const QString kBindings = QStringLiteral("/api/v1/document-registry/bindings/");
    backend.on("POST", kBindings).reply(201, Json{{"id", "b1"}, {"scheme", "s1"}});
    // With a null scope id, "scope_id" is left out of the body. The next call gives "f1", and the
    // key then appears between scope_type and scheme.
    runTask(bindings->createBinding(
        NewBindingFields{QStringLiteral(" LTR "), QStringLiteral("s1"), QString(), QStringLiteral("TENANT")},
        QStringLiteral("t1")));
    EXPECT_EQ(backend.lastRequest().body.toStdString(),
              R"({"tenant_id":"t1","document_type_code":"LTR","scope_type":"TENANT","scheme":"s1","is_active":true})");
    runTask(bindings->createBinding(
        NewBindingFields{QStringLiteral("LTR"), QStringLiteral("s1"), QStringLiteral("f1"), QStringLiteral("FACILITY")},
        QStringLiteral("t1")));
    EXPECT_EQ(
        backend.lastRequest().body.toStdString(),
        R"({"tenant_id":"t1","document_type_code":"LTR","scope_type":"FACILITY","scope_id":"f1","scheme":"s1","is_active":true})");
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "t1");
}

TEST_F(DocumentRegistryCalls, VersionAndBindingIdsAreOneEncodedSegment) {
    // The pattern is loose on purpose in the id's place, so that the exact path can be compared
    // afterwards.
    backend.onMatch("POST", QRegularExpression(QStringLiteral("/api/v1/document-registry/scheme-versions/.*/publish/")))
        .reply(200, Json{{"success", true}, {"data", Json{{"id", "v 1"}, {"status", "PUBLISHED"}}}});
    // The slash and the space are encoded, so "../v 1" stays one path segment: ..%2Fv%201.
    const auto published = runTask(numbering->publishVersion(QStringLiteral("t1"), QStringLiteral("../v 1")));
    EXPECT_EQ(published.status, SchemeVersionStatus::published);
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/document-registry/scheme-versions/..%2Fv%201/publish/");
    EXPECT_TRUE(backend.lastRequest().body.isEmpty());

    backend.onMatch("PATCH", QRegularExpression(QStringLiteral("/api/v1/document-registry/bindings/.*/")))
        .reply(200, Json{{"id", "b/1"}, {"is_active", false}});
    const auto toggled = runTask(bindings->toggleBindingActive(QStringLiteral("b/1"), false, QStringLiteral("t1")));
    EXPECT_FALSE(toggled.isActive);
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/document-registry/bindings/b%2F1/");
    // Only the flag is sent; the binding's other fields are not part of the body.
    EXPECT_EQ(backend.lastRequest().body.toStdString(), R"({"is_active":false})");
    // Percent encoding leaves dots as they are, so ".." would remain a step up the path. The call
    // must throw instead.
    EXPECT_ANY_THROW(runTask(numbering->publishVersion(QStringLiteral("t1"), QStringLiteral(".."))));
}

TEST_F(DocumentRegistryCalls, BindingListSendsTheDocumentTypeAfterTheTenant) {
    const QString kBindings = QStringLiteral("/api/v1/document-registry/bindings/");
    // The scheme comes as an object here, and its code must reach schemeCode; the create reply
    // above gave the scheme as a plain id.
    backend.on("GET", kBindings)
        .reply(200, page(Json::array({Json{{"id", "b1"}, {"scheme", Json{{"id", "s1"}, {"code", "OUT"}}}}})));
    const auto listed = runTask(bindings->getBindings(QStringLiteral("LTR"), 1, 10, QStringLiteral("t1")));
    ASSERT_EQ(listed.items.size(), 1u);
    EXPECT_EQ(listed.items[0].schemeCode, QStringLiteral("OUT"));
    EXPECT_EQ(backend.lastRequest().rawQuery, "tenant_id=t1&document_type_code=LTR&page=1&page_size=10");
}

}  // namespace
}  // namespace nuvra
