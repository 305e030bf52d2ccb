/*
 * Checks that registering the registry's pages puts them in the process-wide page registry under
 * two ids apiece, and that a page takes its tenant when it is built, not when it is registered.
 * The fixture clears the shared registries and the ledger's facility resolver between tests, so a
 * test that builds pages has to register them itself. The gate test at the end needs neither
 * registration nor a session, as it just maps page ids to screen codes.
 */
#include "modules/enterprise_admin/document_registry/presentation/registrar/enterprise_document_registry_registrar.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/navigation/page_registry.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

class DocumentRegistryRegistrarTest : public identitytest::IdentityRuntimeFixture {
protected:
    // The identity runtime comes up before the registries are cleared and goes down after them, so
    // the pages' session source is there for the whole test.
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
    }
    void TearDown() override {
        // The resolver is static state on the repository. Left in place, it would carry over into
        // the next test.
        ApiDocumentRegistryRepository::resetFacilityIdResolverForTesting();
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }
    // Builds without a parent, so the returned pointer is the sole owner. An unknown id or another
    // page type gives a failed expectation and a null result, which callers must check.
    std::unique_ptr<DocumentNumberingSchemesPage> build(const char* pageId) {
        QWidget* built = PageRegistry::instance().build(QString::fromLatin1(pageId), nullptr);
        auto* page = qobject_cast<DocumentNumberingSchemesPage*>(built);
        EXPECT_NE(page, nullptr) << pageId;
        // After a failed cast the unique_ptr would hold null, so the widget is freed here.
        if (!page) delete built;
        return std::unique_ptr<DocumentNumberingSchemesPage>(page);
    }
};

TEST_F(DocumentRegistryRegistrarTest, SchemesOpenUnderBothIdsOverOneServiceWithTheTenantOfTheMoment) {
    EnterpriseDocumentRegistryRegistrar::registerPages();
    const QStringList ids = PageRegistry::instance().pageIds();
    EXPECT_TRUE(ids.contains(QStringLiteral("enterprise.document_registry.schemes")));
    EXPECT_TRUE(ids.contains(QStringLiteral("enterprise.EA_NUMBERING_SCHEMES")));
    for (const char* other : {"enterprise.document_registry.bindings", "enterprise.EA_NUMBERING_BINDINGS",
                              "enterprise.document_registry.ledger", "enterprise.EA_OFFICIAL_LEDGER"}) {
        EXPECT_TRUE(ids.contains(QString::fromLatin1(other))) << other;
    }

    const auto beforeContext = build("enterprise.document_registry.schemes");
    ASSERT_TRUE(beforeContext);
    // Built before sign-in, this page has an empty tenant. The two built after signInAs get ten-9
    // from the same registration.
    EXPECT_EQ(beforeContext->tenantId(), QString());
    signInAs("u1", "ten-9");
    const auto dotted = build("enterprise.document_registry.schemes");
    const auto alias = build("enterprise.EA_NUMBERING_SCHEMES");
    ASSERT_TRUE(dotted && alias);
    EXPECT_EQ(dotted->tenantId(), QStringLiteral("ten-9"));
    EXPECT_EQ(alias->tenantId(), QStringLiteral("ten-9"));
    EXPECT_EQ(dotted->service(), alias->service());
    // The page from before the sign-in shares the service too, so the service does not depend on
    // who is signed in; the tenant travels with the page.
    EXPECT_EQ(beforeContext->service(), alias->service());
    // Bindings and ledger open under both ids each, with the tenant and, for
    // bindings, the session's facility and organization for the scope id.
    for (const char* pageId : {"enterprise.document_registry.bindings", "enterprise.EA_NUMBERING_BINDINGS"}) {
        // Owned as a plain QWidget before the cast, so a failing ASSERT, which returns at once,
        // still frees it.
        std::unique_ptr<QWidget> built(PageRegistry::instance().build(QString::fromLatin1(pageId), nullptr));
        auto* bindings = qobject_cast<DocumentNumberingBindingsPage*>(built.get());
        ASSERT_NE(bindings, nullptr) << pageId;
        EXPECT_EQ(bindings->tenantId(), QStringLiteral("ten-9"));
        // The facility is not an argument of signInAs above; it comes with the session that the
        // identity support sets up.
        EXPECT_EQ(bindings->scopeIds().facilityId, QStringLiteral("fac-1"));
    }
    for (const char* pageId : {"enterprise.document_registry.ledger", "enterprise.EA_OFFICIAL_LEDGER"}) {
        std::unique_ptr<QWidget> built(PageRegistry::instance().build(QString::fromLatin1(pageId), nullptr));
        auto* ledger = qobject_cast<OfficialDocumentLedgerPage*>(built.get());
        ASSERT_NE(ledger, nullptr) << pageId;
        EXPECT_EQ(ledger->tenantId(), QStringLiteral("ten-9"));
    }
    // The ledger's facility is the session's at each call.
    EXPECT_EQ(ApiDocumentRegistryRepository::ledgerHeaders(QStringLiteral("ten-9")).value(QStringLiteral("X-Facility-Id")),
              QStringLiteral("fac-1"));
}

// An alias and its dotted id must lead to the same screen code, or one of the two ways in would be
// gated differently from the other.
TEST(DocumentRegistryGate, AliasIdsAreGatedByTheirEntriesCodes) {
    struct Row {
        const char* pageId;
        const char* code;
    };
    for (const Row& row : std::vector<Row>{{"enterprise.EA_NUMBERING_SCHEMES", "doc_numbering_schemes"},
                                           {"enterprise.EA_NUMBERING_BINDINGS", "doc_numbering_bindings"},
                                           {"enterprise.EA_OFFICIAL_LEDGER", "doc_official_ledger"},
                                           {"enterprise.document_registry.schemes", "doc_numbering_schemes"},
                                           {"enterprise.document_registry.ledger", "doc_official_ledger"}}) {
        EXPECT_EQ(enterpriseGateScreenCode(QString::fromLatin1(row.pageId)), QString::fromLatin1(row.code)) << row.pageId;
    }
}

}  // namespace
}  // namespace nuvra
