/*
 * Checks the report builder's pure rules along with the lookup provider, presentation adapter and
 * summary title that show the same test versions. Small helpers build versions and API failures
 * from a few literals, so a case spells out just the fields that decide its outcome. Expected
 * interface texts go through lab(), which keeps the checks independent of the catalog's wording.
 * Provider calls are run to completion with runTask before their pages are compared.
 */
#include "modules/laboratory/presentation/report_builder/report_builder_rules.h"
#include "modules/laboratory/presentation/report_builder/catalog_test_lookup_provider.h"
#include "modules/laboratory/presentation/report_builder/catalog_test_presentation_adapter.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_test_selector_card.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/localization_extension.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab::report_builder {
namespace {

// The definition id is derived from the id, so version("1", ...) carries "CODE-1", which the
// adapter test expects in titles and subtitles. The English name and version number keep their
// defaults, and the fallback cases depend on that.
LabTestVersionDTO version(const char* id, const QString& nameAr, Json configuration = Json::object()) {
    LabTestVersionDTO test;
    test.id = QString::fromUtf8(id);
    test.testDefinitionId = QStringLiteral("CODE-") + test.id;
    test.nameAr = nameAr;
    test.configuration = std::move(configuration);
    return test;
}

// Keeps the input order, so comparing the result checks selection and ordering at once.
QStringList idsOf(const std::vector<LabTestVersionDTO>& tests) {
    QStringList ids;
    for (const auto& test : tests) ids << test.id;
    return ids;
}

// Scope is matched without regard to case and may be absent, while the status must be exactly
// "PUBLISHED" or absent: "facility" stays but "published" is dropped. The names are all equal, so
// the expected list also requires ties to keep their input order.
TEST(ReportBuilderTestsTest, KeepsFacilityAndOrganizationPublishedVersionsWithIds) {
    const std::vector<LabTestVersionDTO> versions{
        version("no-scope", "ب"),
        version("facility-lower", "ب", {{"scope", "facility"}}),
        version("organization", "ب", {{"scope", "ORGANIZATION"}}),
        version("unit", "ب", {{"scope", "UNIT"}}),
        version("published", "ب", {{"version_status", "PUBLISHED"}}),
        version("published-lower", "ب", {{"version_status", "published"}}),
        version("draft", "ب", {{"version_status", "DRAFT"}}),
        version("", "ب"),
    };
    // An inactive version stays in the list; the adapter is what marks it as disabled.
    auto inactive = version("inactive", "ب");
    inactive.isActive = false;
    auto all = versions;
    all.push_back(inactive);
    EXPECT_EQ(idsOf(reportBuilderTests(all)),
              QStringList({"no-scope", "facility-lower", "organization", "published", "inactive"}));
}

// An empty name sorts first, then "Z" (U+005A), U+0623 and U+0628. A locale-aware collation need
// not give this order.
TEST(ReportBuilderTestsTest, OrdersByArabicNameCodePoints) {
    const auto sorted = reportBuilderTests({version("beh", QStringLiteral("\u0628\u0627\u0621")),
                                            version("alef-hamza", QStringLiteral("\u0623\u0633\u0645\u0646\u062a")),
                                            version("latin", QStringLiteral("Zinc")), version("empty", QString())});
    EXPECT_EQ(idsOf(sorted), QStringList({"empty", "latin", "alef-hamza", "beh"}));
}

// Goes through an exception_ptr so that from() itself has to extract the status and code.
ReportBuilderError apiError(int status, const char* code, const char* detail) {
    return ReportBuilderError::from(std::make_exception_ptr(NuvraApiException(ApiError{code, detail, status, std::nullopt})));
}

TEST(FriendlyErrorTest, MapsRendererAndCatalogFailures) {
    const QString renderer = lab("err_report_renderer_unavailable");
    const QString catalog = lab("err_report_catalog_load");
    // Rows built from text alone leave the status at 0 and the code empty, so the wording decides.
    // Either a 503 status or the renderer code is enough for the renderer message, as the 400 row
    // shows. The match on "Carbone" is case-sensitive, so the lower-case row comes back unchanged.
    const std::vector<std::pair<ReportBuilderError, QString>> cases{
        {apiError(503, "SERVICE_UNAVAILABLE", "down"), renderer},
        {apiError(400, "REPORT_RENDERER_UNAVAILABLE", "no renderer"), renderer},
        {{QStringLiteral("Exception: Carbone timed out")}, renderer},
        {{QStringLiteral("failed with status code of 503")}, renderer},
        {{QStringLiteral("failed with status code of 500")}, catalog},
        {apiError(500, "SERVER_ERROR", "boom"), catalog},
        {apiError(0, "NETWORK_ERROR", "refused"), catalog},
        {{QStringLiteral("Exception: NETWORK_ERROR here")}, catalog},
        {{QStringLiteral("carbone in lower case")}, QStringLiteral("carbone in lower case")},
    };
    for (const auto& [error, expected] : cases) EXPECT_EQ(friendlyError(error), expected) << error.text.toStdString();
    // A failure that matches no rule is shown as its own text, which includes the error code.
    const auto other = apiError(404, "NOT_FOUND", "gone");
    EXPECT_EQ(friendlyError(other), other.text);
    EXPECT_TRUE(other.text.contains("NOT_FOUND"));
}

TEST(ReportBuilderRulesTest, SizesAndProposedNames) {
    // 1536 / 1024 gives 1.5. The unit stays KB for larger files too, so 2 MiB reads "2048.0 KB".
    EXPECT_EQ(templateSizeText(1536), "1.5 KB");
    EXPECT_EQ(templateSizeText(0), "0.0 KB");
    EXPECT_EQ(templateSizeText(2 * 1024 * 1024), "2048.0 KB");

    const auto test = version("v1", QStringLiteral("\u062e\u0631\u0633\u0627\u0646\u0629"));
    LabReportFieldCatalogDTO catalog;
    EXPECT_EQ(proposedTemplateName(test, catalog), test.nameAr + " - " + lab("lbl_test_certificate"));
    // An existing template without a name counts like no template: the proposal is still built
    // from the Arabic name. Only a name that is set replaces it.
    catalog.existingTemplate = LabExistingReportTemplateDTO{};
    EXPECT_EQ(proposedTemplateName(test, catalog), test.nameAr + " - " + lab("lbl_test_certificate"));
    catalog.existingTemplate->templateName = QStringLiteral("Concrete certificate");
    EXPECT_EQ(proposedTemplateName(test, catalog), "Concrete certificate");
}

TEST(CatalogTestLookupProviderTest, SearchesCodeAndNamesInListOrder) {
    auto slump = version("1", QStringLiteral("\u0647\u0628\u0648\u0637"));
    slump.testDefinitionId = QStringLiteral("CON-SLUMP");
    slump.nameEn = QStringLiteral("Slump");
    auto cube = version("2", QStringLiteral("\u0645\u0643\u0639\u0628\u0627\u062a"));
    cube.testDefinitionId = QStringLiteral("CON-CUBE");
    cube.nameEn = QStringLiteral("Cube strength");
    CatalogTestLookupProvider provider({slump, cube});
    const auto names = [&](const QString& text) {
        QStringList ids;
        // The query also carries 3, 1 and an "x" entry, yet two matches still arrive together,
        // with the total equal to the items returned.
        const auto page = nuvra::testing::runTask(provider.search({text, std::nullopt, 3, 1, {{"x", 1}}}));
        for (const auto& test : page.items) ids << test.id;
        EXPECT_EQ(page.total, ids.size());
        EXPECT_FALSE(page.hasMore);
        return ids;
    };
    EXPECT_EQ(names(""), QStringList({"1", "2"}));
    // The text is trimmed and compared without case, so this matches both codes. "STRENGTH" below
    // can match only through the English name.
    EXPECT_EQ(names("  con-  "), QStringList({"1", "2"}));
    EXPECT_EQ(names("cube"), QStringList({"2"}));
    EXPECT_EQ(names(QStringLiteral("\u0647\u0628")), QStringList({"1"}));
    EXPECT_EQ(names("STRENGTH"), QStringList({"2"}));
    EXPECT_TRUE(names("none").isEmpty());

    // Resolution goes by version id, not by definition code, and an unknown id gives an empty
    // optional.
    EXPECT_EQ(nuvra::testing::runTask(provider.resolveById("2"))->testDefinitionId, "CON-CUBE");
    EXPECT_FALSE(nuvra::testing::runTask(provider.resolveById("3")).has_value());
}

TEST(CatalogTestPresentationAdapterTest, TitlesSubtitlesBadgesAndChoice) {
    CatalogTestPresentationAdapter adapter;
    auto noEnglish = version("1", QStringLiteral("\u0647\u0628\u0648\u0637"));
    // Each variant is copied from an earlier one, so inactive also has the English name and
    // version 2.1.
    auto withEnglish = noEnglish;
    withEnglish.nameEn = QStringLiteral("Slump");
    withEnglish.versionNumber = QStringLiteral("2.1");
    auto nameless = version("3", QString());
    auto inactive = withEnglish;
    inactive.isActive = false;

    // The title falls back from the Arabic name to the English name and then to the code.
    EXPECT_EQ(adapter.title(noEnglish), noEnglish.nameAr);
    EXPECT_EQ(adapter.title(nameless), "CODE-3");
    auto englishOnly = nameless;
    englishOnly.nameEn = QStringLiteral("Only English");
    EXPECT_EQ(adapter.title(englishOnly), "Only English");

    EXPECT_EQ(adapter.subtitle(noEnglish), "CODE-1");
    EXPECT_EQ(adapter.subtitle(withEnglish), "CODE-1 • Slump");
    EXPECT_EQ(adapter.subtitle(inactive), "CODE-1 • Slump • " + lab("msg_inactive_test_enable_hint"));

    // Without a version number the badge reads 1.0, and the inactive label replaces the version
    // altogether.
    EXPECT_EQ(adapter.badge(noEnglish), "v1.0");
    EXPECT_EQ(adapter.badge(withEnglish), "v2.1");
    EXPECT_EQ(adapter.badge(inactive), lab("lbl_status_inactive"));
    EXPECT_TRUE(adapter.isEnabled(withEnglish));
    EXPECT_FALSE(adapter.isEnabled(inactive));
    EXPECT_EQ(adapter.icon(inactive), adapter.icon(nameless));

    EXPECT_EQ(DynamicReportTestSelectorCard::summaryTitle(noEnglish), noEnglish.nameAr + " (CODE-1)");
    EXPECT_EQ(DynamicReportTestSelectorCard::summaryTitle(withEnglish), noEnglish.nameAr + " (Slump)");
}

}  // namespace
}  // namespace nuvra::lab::report_builder
