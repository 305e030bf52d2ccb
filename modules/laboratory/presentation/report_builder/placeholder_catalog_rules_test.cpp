/*
 * Checks the category rules, copy text, search, counts and list building against small hand-made
 * placeholders. One helper builds a placeholder from a path and optional parts, and a six-entry
 * catalog feeds the filter, count and list tests. Those mostly compare tokens in exact order, so
 * moving or renaming a catalog entry changes the expected lists in several tests.
 */
#include "modules/laboratory/presentation/report_builder/placeholder_catalog_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab::report_builder {
namespace {

// Without a token, one is made from the path, so "sample.code" yields "{{sample.code}}"; tests
// that look at category alone can leave it out.
LabReportPlaceholderDTO placeholder(const char* path, const char* kind = "scalar", std::optional<QString> closing = {},
                                    const char* token = nullptr, const char* label = "") {
    LabReportPlaceholderDTO p;
    p.path = QString::fromUtf8(path);
    p.kind = QString::fromUtf8(kind);
    p.closingToken = std::move(closing);
    p.token = token ? QString::fromUtf8(token) : QStringLiteral("{{") + p.path + QStringLiteral("}}");
    p.label = QString::fromUtf8(label);
    return p;
}

TEST(CategorizePlaceholderTest, FirstMatchingRuleWins) {
    struct Case {
        LabReportPlaceholderDTO placeholder;
        const char* category;
        const char* badge;
    };
    // Loop is asked before QR, so a placeholder that meets both tests reads as a loop. The
    // category takes no part, which is why badge and category can differ in the table.
    const auto badgeOf = [](const LabReportPlaceholderDTO& p) {
        return isLoopPlaceholder(p) ? "loop" : (showsQrBadge(p) ? "qr" : "data");
    };
    // Some rows pin the order of the rules: "report.rows" is a collection yet stays in the report
    // category, and "request.qr_code" goes there despite its prefix. Others pin letter case: "QR"
    // and "Collection" as kinds match nothing, while "QR" in a path counts for the category but
    // not for the badge.
    const std::vector<Case> cases{
        {placeholder("Report.Issue_Date"), "cat_report_certificate", "data"},
        {placeholder("certificate.number"), "cat_report_certificate", "data"},
        {placeholder("request.qr_code"), "cat_report_certificate", "qr"},
        {placeholder("report.rows", "collection"), "cat_report_certificate", "loop"},
        {placeholder("verification.link", "qr"), "cat_report_certificate", "qr"},
        {placeholder("sample.image", "QR"), "cat_test_sample", "data"},
        {placeholder("document.QR_image"), "cat_report_certificate", "data"},
        {placeholder("customer.name"), "cat_request_customer", "data"},
        {placeholder("Project.Site"), "cat_request_customer", "data"},
        {placeholder("request.number"), "cat_request_customer", "data"},
        {placeholder("samples[].code"), "cat_collections_loops", "data"},
        {placeholder("test.items", "collection"), "cat_collections_loops", "loop"},
        {placeholder("test.rows", "scalar", QStringLiteral("{{/rows}}")), "cat_collections_loops", "loop"},
        {placeholder("field.strength"), "cat_dynamic_fields", "data"},
        {placeholder("results.strength"), "cat_dynamic_fields", "data"},
        {placeholder("sample.code"), "cat_test_sample", "data"},
        {placeholder("", "Collection"), "cat_test_sample", "data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(categorizePlaceholder(c.placeholder), c.category) << c.placeholder.path.toStdString();
        // EXPECT_STREQ compares the characters, where EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(badgeOf(c.placeholder), c.badge) << c.placeholder.path.toStdString();
    }
}

TEST(PlaceholderCopyTextTest, LoopsCopyTwoLines) {
    EXPECT_EQ(copyTextFor(placeholder("sample.code")), "{{sample.code}}");
    EXPECT_EQ(copyTextFor(placeholder("test.rows", "scalar", QStringLiteral("{{/rows}}"), "{{#rows}}")), "{{#rows}}\n{{/rows}}");
}

// Each category has an entry, and the dynamic fields have two, with "results.strength" first and
// "field.slump" last, so that catalog order and sorted order give different results. The capitals
// in "{{Customer}}" and "{{Field.slump}}" matter to the alphabetical test.
LabReportFieldCatalogDTO catalog() {
    LabReportFieldCatalogDTO c;
    c.placeholders = {
        placeholder("results.strength", "scalar", {}, "{{results.strength}}", "Compressive strength"),
        placeholder("report.date", "scalar", {}, "{{report.date}}", "Issue date"),
        placeholder("samples[", "collection", QStringLiteral("{{/samples}}"), "{{#samples}}", "Samples"),
        placeholder("customer.name", "scalar", {}, "{{Customer}}", "Customer name"),
        placeholder("sample.code", "scalar", {}, "{{sample.code}}", "Sample code"),
        placeholder("field.slump", "scalar", {}, "{{Field.slump}}", "Slump"),
    };
    return c;
}

QStringList tokens(const std::vector<LabReportPlaceholderDTO>& list) {
    QStringList out;
    for (const auto& p : list) out << p.token;
    return out;
}

TEST(PlaceholderFilterTest, SearchAndCategoryKeepCatalogOrder) {
    const auto all = catalog();
    EXPECT_EQ(tokens(getFilteredPlaceholders(all, "", "ALL")).size(), 6);
    EXPECT_EQ(tokens(getFilteredPlaceholders(all, "  STRENGTH ", "ALL")), QStringList({"{{results.strength}}"}));
    // The slash occurs only in the closing token, so a hit here shows that closing tokens are
    // searched.
    EXPECT_EQ(tokens(getFilteredPlaceholders(all, "/samples", "ALL")), QStringList({"{{#samples}}"}));
    EXPECT_EQ(tokens(getFilteredPlaceholders(all, "", "cat_dynamic_fields")),
              QStringList({"{{results.strength}}", "{{Field.slump}}"}));
    // Search and category must both match, and the only hit for "strength" is a dynamic field.
    EXPECT_TRUE(getFilteredPlaceholders(all, "strength", "cat_request_customer").empty());
    EXPECT_TRUE(getFilteredPlaceholders(std::nullopt, "", "ALL").empty());
}

TEST(PlaceholderFilterTest, CountsCoverTheWholeCatalog) {
    const std::vector<PlaceholderCategoryCount> expected{{"ALL", 6},
                                                         {"cat_report_certificate", 1},
                                                         {"cat_request_customer", 1},
                                                         {"cat_test_sample", 1},
                                                         {"cat_dynamic_fields", 2},
                                                         {"cat_collections_loops", 1}};
    EXPECT_EQ(placeholderCounts(catalog()), expected);
    // A missing catalog still yields the entries, each at zero, unlike the filter, which returns
    // an empty list.
    for (const auto& entry : placeholderCounts(std::nullopt)) EXPECT_EQ(entry.count, 0) << entry.key.toStdString();
    EXPECT_EQ(placeholderCounts(LabReportFieldCatalogDTO{}).front().count, 0);
}

TEST(PlaceholderListsTest, GroupedInFixedOrderAndAlphabeticalByCodeUnits) {
    const auto filtered = getFilteredPlaceholders(catalog(), "", "ALL");
    // Headers become "key:count" strings and cards their tokens, so one comparison checks order,
    // counts and contents.
    QStringList grouped;
    for (const auto& row : buildGroupedList(filtered)) {
        grouped << (row.headerCategory ? *row.headerCategory + QStringLiteral(":") + QString::number(row.headerCount)
                                       : row.placeholder->token);
    }
    // Inside a category the catalog order holds: "{{results.strength}}" stays ahead of
    // "{{Field.slump}}", although sorting would swap them.
    EXPECT_EQ(grouped, QStringList({"cat_report_certificate:1", "{{report.date}}", "cat_request_customer:1", "{{Customer}}",
                                    "cat_test_sample:1", "{{sample.code}}", "cat_dynamic_fields:2", "{{results.strength}}",
                                    "{{Field.slump}}", "cat_collections_loops:1", "{{#samples}}"}));
    QStringList alphabetical;
    for (const auto& row : buildAlphabeticalList(filtered)) {
        EXPECT_FALSE(row.headerCategory.has_value());
        alphabetical << row.placeholder->token;
    }
    // By code unit "#" comes before "C" and "F", and those before "r" and "s"; "{{report.date}}"
    // precedes "{{results.strength}}" because "p" is less than "s".
    EXPECT_EQ(alphabetical, QStringList({"{{#samples}}", "{{Customer}}", "{{Field.slump}}", "{{report.date}}",
                                         "{{results.strength}}", "{{sample.code}}"}));
}

}  // namespace
}  // namespace nuvra::lab::report_builder
