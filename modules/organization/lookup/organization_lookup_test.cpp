/*
 * Checks the organization lookup from its texts up to the typed field. The adapter is tested alone
 * on a table of items, the provider against a scripted backend, and the widget with both a backend
 * and a hand-driven clock. Request counts matter as much as results here, since several rules are
 * about when no request may be sent. The fixture installs a small Arabic catalog, so the expected
 * badges are Arabic where a translation applies and raw text elsewhere.
 */
#include "modules/organization/lookup/nuvra_organization_autocomplete.h"
#include "modules/organization/lookup/organization_lookup_presentation_adapter.h"
#include "modules/organization/lookup/organization_lookup_provider.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using design::NuvraLookupQuery;
using nuvra::testing::runTask;

const QString kList = QStringLiteral("/api/v1/organizations/organizations/");

Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// Each item gets the uuid "u1", which makes any two of them equal whatever their other fields
// hold.
OrganizationLookupItem item(QString name, QString code, std::optional<QString> legal, QString type, QString status = {}) {
    return {QStringLiteral("u1"), std::move(code), std::move(name), std::move(legal), std::move(type), std::move(status), true};
}

class OrganizationLookupTest : public testsupport::LocalizationTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the catalog is installed on top of it.
        LocalizationTest::SetUp();
        // Holds just the four keys that the badge rows below look up.
        CatalogStore::instance().install(testsupport::snapshotText(QStringLiteral("ar"), 1,
                                                                   Json{{"organization",
                                                                         {{"org_type_non_profit", "غير ربحية"},
                                                                          {"org_type_healthcare", "شبكة رعاية صحية"},
                                                                          {"org_type_corporation", "شركة"},
                                                                          {"status_suspended", "موقوفة"}}}}));
        backend.start();
    }
    OrganizationApiClient api() { return OrganizationApiClient(nuvra::testing::clientOn(backend.baseUrl())); }
    nuvra::testing::TestBackend backend;
};

TEST_F(OrganizationLookupTest, SubtitlesAndBadges) {
    const OrganizationLookupPresentationAdapter adapter;
    struct Row {
        const char* name;
        OrganizationLookupItem item;
        std::optional<QString> subtitle;
        QString badge;
    };
    // Each row takes one path through the adapter. "ngo" is upper-cased and shares the non-profit
    // text, "healthcare-network" needs its hyphen replaced to match, and "closed-joint-stock"
    // matches nothing and is only re-cased. The status is consulted in the three rows with an
    // empty type.
    const std::vector<Row> rows{
        {"legal name equals the name", item("Nuvra", "NV", "Nuvra", "CORPORATION"), QStringLiteral("NV"), "شركة"},
        {"legal name differs", item("Nuvra", "NV", "Nuvra LLC", "ngo"), QStringLiteral("NV • Nuvra LLC"), "غير ربحية"},
        {"blank legal name", item("Nuvra", "NV", "  ", "healthcare-network"), QStringLiteral("NV"), "شبكة رعاية صحية"},
        {"no code, no legal name", item("Nuvra", "", std::nullopt, "closed-joint-stock"), std::nullopt, "Closed_joint_stock"},
        {"empty type, suspended", item("N", "C", std::nullopt, "", "suspended"), QStringLiteral("C"), "موقوفة"},
        {"empty type, pending", item("N", "C", std::nullopt, "", "PENDING"), QStringLiteral("C"), "PENDING"},
        {"unknown type", item("N", "C", std::nullopt, "LLC"), QStringLiteral("C"), "Llc"},
        {"empty type and status", item("N", "C", std::nullopt, "", ""), QStringLiteral("C"), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(adapter.subtitle(row.item), row.subtitle) << row.name;
        EXPECT_EQ(adapter.badge(row.item), row.badge) << row.name;
        EXPECT_EQ(adapter.title(row.item), row.item.name) << row.name;
        // The organization adapter does not override isEnabled, so this checks the inherited
        // answer.
        EXPECT_TRUE(adapter.isEnabled(row.item)) << row.name;
    }
    OrganizationLookupItem other = item("Other", "X", std::nullopt, "");
    // Name, code and type all differ; the shared uuid alone makes them equal.
    EXPECT_TRUE(other == item("Nuvra", "NV", std::nullopt, "LLC"));
    // Compared as text, so this pins the order of the keys as well as the absence of "legal_name".
    EXPECT_EQ(other.toJson().dump(),
              R"({"uuid":"u1","organization_code":"X","name":"Other","organization_type":"","status":"","is_active":true})");
}

TEST_F(OrganizationLookupTest, SearchAsksForTheNewestTwentyWithTextFiltersOnly) {
    backend.on("GET", kList)
        .reply(200, envelope({{"results",
                               {{{"id", "o1"}, {"name", "One"}, {"legal_name", "One LLC"}},
                                {{"id", "o2"}, {"name", "Two"}, {"status", "SUSPENDED"}}}},
                              {"count", 45},
                              {"page", 1},
                              {"page_size", 20},
                              {"total_pages", 3}}));
    OrganizationLookupProvider provider(api());
    NuvraLookupQuery query;
    // Blank text must leave "search" out of the query altogether, not send it empty.
    query.text = QStringLiteral("   ");
    // Page 4 and size 50 are set to prove they are ignored: the query sent still says page 1 and
    // size 20.
    query.page = 4;
    query.pageSize = 50;
    // The empty status is a text and raises no error, but it must not show up in the query sent.
    query.filters = {{QStringLiteral("city"), QStringLiteral("Erbil")}, {QStringLiteral("status"), QString()}};
    const auto page = runTask(provider.search(query));
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[0].legalName, "One LLC");
    // The second record is "SUSPENDED", which has to read as not active.
    EXPECT_FALSE(page.items[1].isActive);
    EXPECT_EQ(page.total, 45);
    // The answer is page 1 of 3, with 2 items delivered out of a count of 45, so more must be
    // reported.
    EXPECT_TRUE(page.hasMore);
    EXPECT_EQ(backend.lastRequest().rawQuery, "page=1&page_size=20&ordering=-created_at&city=Erbil");

    // An integer where a text is required. The count is taken before the search, so the last check
    // shows that the error came ahead of any request.
    query.filters = {{QStringLiteral("organization_type"), 3}};
    const int before = backend.requestCount();
    EXPECT_THROW(runTask(provider.search(query)), OrganizationLookupFilterError);
    EXPECT_EQ(backend.requestCount(), before);
}

TEST_F(OrganizationLookupTest, ResolveTrimsSkipsBlanksAndSwallowsFailures) {
    backend.on("GET", QStringLiteral("/api/v1/organizations/organizations/o1/"))
        .reply(200, envelope({{"id", "o1"}, {"name", "One"}}));
    OrganizationLookupProvider provider(api());
    // Blank after trimming, so it resolves to nothing without asking the backend.
    EXPECT_FALSE(runTask(provider.resolveById(QStringLiteral("   "))));
    EXPECT_EQ(backend.requestCount(), 0);
    // The reply is registered for "o1", so this succeeds only if the blanks around the id are
    // removed.
    const auto found = runTask(provider.resolveById(QStringLiteral(" o1 ")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "One");
    // No reply is scripted for this id; the failed call must come back as an empty result, not as
    // an exception.
    EXPECT_FALSE(runTask(provider.resolveById(QStringLiteral("missing"))));
    // One request for "o1" and one for "missing"; the blank id added none.
    EXPECT_EQ(backend.requestCount(), 2);
}

TEST_F(OrganizationLookupTest, OneTypedCharacterStartsNoSearchTwoStartOneAfterTheDelay) {
    backend.on("GET", kList).reply(200, envelope({{"results", {{{"id", "o1"}, {"name", "Nuvra"}}}}, {"count", 1}}));
    // Time moves only through advance(), so the delay is tested to the millisecond without
    // waiting. Declared before the field, the clock is destroyed after it, and the field's pointer
    // stays valid.
    ManualClock clock;
    NuvraOrganizationAutocompleteSettings settings;
    settings.label = QStringLiteral("المؤسسة المستهدفة");
    settings.provider = std::make_shared<OrganizationLookupProvider>(api());
    settings.clock = &clock;
    NuvraOrganizationAutocomplete field(settings);
    field.show();
    QTest::keyClicks(field.input(), QStringLiteral("N"));
    // Far longer than the delay, so it is the single character that holds the search back, not the
    // time.
    clock.advance(1s);
    // Lets queued work run first; otherwise a search started by mistake might not have reached the
    // backend when it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requestCount(), 0);
    QTest::keyClicks(field.input(), QStringLiteral("u"));
    // The second character brings the text to the minimum of 2. At 299 ms nothing may be sent yet;
    // the extra millisecond completes the 300.
    clock.advance(299ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requestCount(), 0);
    clock.advance(1ms);
    // The request travels asynchronously, so the test waits for it to arrive before reading it.
    ASSERT_TRUE(backend.waitForRequests(1));
    EXPECT_EQ(backend.lastRequest().queryValue(QStringLiteral("search")), QStringLiteral("Nu"));
    // fieldSettings is static, so the settings can be inspected without reaching into the widget.
    const auto settingsOut = NuvraOrganizationAutocomplete::fieldSettings(settings);
    EXPECT_EQ(settingsOut.entityType, QStringLiteral("organization"));
    EXPECT_EQ(settingsOut.minQueryLength, 2);
    EXPECT_FALSE(settingsOut.openOnFocus);
}

}  // namespace
}  // namespace nuvra
