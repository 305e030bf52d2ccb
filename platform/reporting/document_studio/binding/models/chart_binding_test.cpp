/*
 * Pins down the chart binding's checks, JSON and hashing, the chart vocabulary's lookups, and the
 * draft's key. Most cases are tables of rows run through one loop, with a value from the row
 * streamed into many of the expectations so a failure can be traced to its row. The texts are
 * compared in full, so a reworded message or a reordered JSON key fails here.
 */
#include "platform/reporting/document_studio/binding/models/chart_binding.h"
#include "platform/reporting/document_studio/binding/models/chart_draft.h"
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"
#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

#include <QHash>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// Only the data type varies, because the aggregation helpers under test read nothing else from the
// field; the code "f" is a filler.
documents::CompiledOutputField chartField(const char* dataType) {
    documents::CompiledOutputField field;
    field.code = QStringLiteral("f");
    field.dataType = QString::fromLatin1(dataType);
    return field;
}

// The early rows break several rules at once, so the message shows which check runs first. The
// first row has a blank id, alias and category, no series and an unknown type, yet must report the
// object id; each of the next rows mends one more problem and so reaches a later check. The last
// two rows are valid and also show that lower-case types are accepted.
TEST(ChartBinding, ChecksInOrder) {
    const struct {
        const char* objectId;
        const char* alias;
        const char* dimension;
        QStringList measures;
        const char* type;
        const char* code;
        const char* message;  // "" when it is built
    } rows[] = {
        {" ", " ", " ", {}, "X", "INVALID_BINDING_OBJECT_ID", "DocumentBinding 'objectId' must be a non-empty string"},
        {"o", " ", " ", {}, "X", "CONTRACT_VALIDATION_ERROR", "ChartBinding 'sourceAlias' must be a non-empty string"},
        {"o", "a", "\t", {}, "X", "CONTRACT_VALIDATION_ERROR", "ChartBinding 'dimensionField' must be a non-empty string"},
        {"o",
         "a",
         "d",
         {},
         "X",
         "CONTRACT_VALIDATION_ERROR",
         "ChartBinding 'measureFields' must contain at least one non-empty field"},
        {"o",
         "a",
         "d",
         {"m", " "},
         "X",
         "CONTRACT_VALIDATION_ERROR",
         "ChartBinding 'measureFields' must contain at least one non-empty field"},
        {"o", "a", "d", {"m", "m"}, "X", "CONTRACT_VALIDATION_ERROR", "ChartBinding 'measureFields' must not contain duplicates"},
        {"o", "a", "d", {"m"}, "radar", "CONTRACT_VALIDATION_ERROR", "Unsupported chartType 'radar'."},
        {"o",
         "a",
         "d",
         {"m", "n"},
         "donut",
         "CONTRACT_VALIDATION_ERROR",
         "ChartBinding 'DONUT' requires exactly one measure field"},
        {"o", "a", "d", {"m"}, "pie", "", ""},
        {"o", "a", "d", {"m", "n"}, "bar_stacked", "", ""},
    };
    for (const auto& row : rows) {
        // Stays empty when the constructor does not throw, which matches the "" of the rows that
        // are built.
        std::string failure;
        try {
            ChartBinding(QString::fromLatin1(row.objectId), QString::fromLatin1(row.alias), QString::fromLatin1(row.dimension),
                         row.measures, QString::fromLatin1(row.type));
        } catch (const ContractValidationException& error) {
            // Runs only on a throw. Catching the base type by reference also takes the object id
            // exception, and the code tells the two apart.
            EXPECT_EQ(error.code(), QString::fromLatin1(row.code)) << row.message;
            failure = error.message().toStdString();
        }
        EXPECT_EQ(failure, row.message);
    }
}

// The four bindings differ from the first in one respect at a time or in letter case: "upper" only
// in the case of the type, "reordered" also in series order, "otherAlias" also in alias.
TEST(ChartBinding, JsonEqualityAndHash) {
    const ChartBinding binding(QStringLiteral("o"), QStringLiteral("primary"), QStringLiteral("day"),
                               {QStringLiteral("b"), QStringLiteral("a")}, QStringLiteral("line"));
    // The type given as "line" comes out as "LINE", and the series stay in the order "b", "a"
    // rather than being sorted.
    EXPECT_EQ(
        binding.toJson().dump(),
        R"({"objectId":"o","type":"chart","sourceAlias":"primary","dimensionField":"day","measureFields":["b","a"],"chartType":"LINE"})");
    const ChartBinding upper(QStringLiteral("o"), QStringLiteral("primary"), QStringLiteral("day"),
                             {QStringLiteral("b"), QStringLiteral("a")}, QStringLiteral("LINE"));
    const ChartBinding reordered(QStringLiteral("o"), QStringLiteral("primary"), QStringLiteral("day"),
                                 {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("LINE"));
    const ChartBinding otherAlias(QStringLiteral("o"), QStringLiteral("main"), QStringLiteral("day"),
                                  {QStringLiteral("b"), QStringLiteral("a")}, QStringLiteral("LINE"));
    EXPECT_EQ(binding, upper);
    // Equal objects must hash alike, or the set below would keep both.
    EXPECT_EQ(qHash(binding), qHash(upper));
    EXPECT_FALSE(binding == reordered);
    EXPECT_NE(qHash(binding), qHash(reordered));
    EXPECT_FALSE(binding == otherAlias);
    // "binding" and "upper" collapse into one entry and "reordered" stays separate, so three
    // insertions leave two.
    QSet<ChartBinding> set{binding, upper, reordered};
    EXPECT_EQ(set.size(), 2);
}

TEST(ChartVocabulary, GalleryGroupsAndAggregations) {
    // List equality includes order, so moving a type within the list fails here as well.
    EXPECT_EQ(chartTypes(), (QStringList{"BAR", "BAR_HORIZONTAL", "BAR_STACKED", "LINE", "AREA", "PIE", "DONUT"}));
    // The last row shows that the group tests are case-sensitive: "pie" belongs to no group, so
    // callers have to upper-case first.
    const struct {
        const char* type;
        bool circular, lined, rounded;
    } groups[] = {{"BAR", false, false, true},          {"BAR_HORIZONTAL", false, false, true},
                  {"BAR_STACKED", false, false, false}, {"LINE", false, true, false},
                  {"AREA", false, true, false},         {"PIE", true, false, false},
                  {"DONUT", true, false, false},        {"pie", false, false, false}};
    for (const auto& row : groups) {
        const QString type = QString::fromLatin1(row.type);
        EXPECT_EQ(isCircularChartType(type), row.circular) << row.type;
        EXPECT_EQ(isLinedChartType(type), row.lined) << row.type;
        EXPECT_EQ(hasRoundedBars(type), row.rounded) << row.type;
    }
    // Each row is a data type, the stored aggregation and the one that takes effect. SUM on text
    // is not on offer, so it becomes COUNT; MEDIAN on an integer is unknown, so it becomes NONE;
    // "Avg" on BIGINT is accepted and upper-cased. The padded " decimal " still counts as numeric.
    const struct {
        const char* dataType;
        std::optional<QString> stored;
        const char* effective;
    } aggregations[] = {{"decimal", QStringLiteral("sum"), "SUM"}, {" decimal ", std::nullopt, "NONE"},
                        {"text", QStringLiteral("SUM"), "COUNT"},  {"text", std::nullopt, "COUNT"},
                        {"BIGINT", QStringLiteral("Avg"), "AVG"},  {"integer", QStringLiteral("MEDIAN"), "NONE"},
                        {"date", QStringLiteral("count"), "COUNT"}};
    for (const auto& row : aggregations) {
        EXPECT_EQ(effectiveAggregation(chartField(row.dataType), row.stored), QString::fromLatin1(row.effective)) << row.dataType;
    }
    EXPECT_EQ(aggregationsFor(chartField("real")), (QStringList{"NONE", "SUM", "AVG", "MIN", "MAX", "COUNT"}));
    EXPECT_EQ(aggregationsFor(chartField("boolean")), QStringList{"COUNT"});
    EXPECT_TRUE(isDimensionRole(QStringLiteral("category")));
    // Roles are upper-cased but not trimmed, so the leading space is enough to miss.
    EXPECT_FALSE(isDimensionRole(QStringLiteral(" TIME")));
    EXPECT_TRUE(isChartCompatibleShape(QStringLiteral("rowset")));
    EXPECT_FALSE(isChartCompatibleShape(QStringLiteral("SCALAR")));
    // Halves round away from zero: 2.5 gives 3, where rounding to even would give 2.
    for (const auto& [radius, rounded] : std::vector<std::pair<double, int>>{{2.5, 3}, {3.5, 4}, {2.4, 2}, {0, 0}, {16, 16}}) {
        EXPECT_EQ(roundedBarRadius(radius), rounded) << radius;
    }
    EXPECT_EQ(chartPalettePresets().size(), 4);
    EXPECT_EQ(chartPalettePresets().at(1).name, QStringLiteral("Ocean"));
    EXPECT_EQ(chartPalettePresets().at(1).colours.first(), QStringLiteral("#0F766E"));
}

// The spec puts "z" before "a" to show that keys keep insertion order and are not sorted.
TEST(ChartDraft, KeyIsCompactOrderedJson) {
    ChartDraft draft;
    draft.queryRef = QStringLiteral("q1");
    draft.fieldMappings = Json::parse(R"([{"sourceField":"day","targetRole":"category"}])");
    draft.bindingSpec = Json::parse(R"({"z":1,"a":2})");
    draft.displayConfig = Json::parse(R"({"label":"Chart"})");
    EXPECT_EQ(draft.key(),
              QStringLiteral(
                  R"({"q":"q1","m":[{"sourceField":"day","targetRole":"category"}],"s":{"z":1,"a":2},"d":{"label":"Chart"}})"));
    ChartDraft other = draft;
    EXPECT_EQ(other.key(), draft.key());
    // The copy owns its JSON, so changing the label leaves the first draft's key as it was.
    other.displayConfig["label"] = "Chart 2";
    EXPECT_NE(other.key(), draft.key());
}

}  // namespace
}  // namespace nuvra::reporting
