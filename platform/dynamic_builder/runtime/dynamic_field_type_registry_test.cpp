/*
 * Checks the registry through its public calls: order and flags of the built-in types, lookup in
 * mixed case, and registration after as well as before the first lookup. The registry is shared by
 * the whole process, so the fixture empties it around each test. Expected values are written out
 * here by hand and have to follow a deliberate change to the built-in table.
 */
#include "platform/dynamic_builder/runtime/dynamic_field_type_registry.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

class DynamicFieldTypeRegistryTest : public ::testing::Test {
protected:
    // Resetting also clears the initialised flag, so the first lookup in each test loads the
    // built-ins anew.
    void SetUp() override { DynamicFieldTypeRegistry::resetForTesting(); }
    void TearDown() override { DynamicFieldTypeRegistry::resetForTesting(); }

    // Goes through getAll(), so calling it also triggers the loading of the built-ins.
    static QStringList codes() {
        QStringList result;
        for (const FieldTypeDescriptor& descriptor : DynamicFieldTypeRegistry::getAll()) {
            result.append(descriptor.code);
        }
        return result;
    }
};

// Compared element by element, so the order counts; tests that add a type append its code to this
// list.
const QStringList builtInCodes{"TEXT", "NUMBER", "DECIMAL",      "INTEGER", "BOOLEAN",    "DATE",    "DATETIME",
                               "TIME", "LIST",   "MULTI_SELECT", "FILE",    "CALCULATED", "SECTION", "HTML"};

// Leaves the flags at their false defaults and the code in the case given, so that the
// upper-casing seen in the tests is the registry's own work.
FieldTypeDescriptor custom(const char* code, const char* labelKey) {
    FieldTypeDescriptor d;
    d.code = QString::fromLatin1(code);
    d.labelKey = QString::fromLatin1(labelKey);
    d.category = QStringLiteral("PRIMITIVE");
    return d;
}

TEST_F(DynamicFieldTypeRegistryTest, FreshRegistryHoldsTheBuiltInsInOrder) { EXPECT_EQ(codes(), builtInCodes); }

TEST_F(DynamicFieldTypeRegistryTest, BuiltInFlagsAndIcons) {
    struct Row {
        const char* code;
        const char* labelKey;
        const char* icon;
        bool outlined;
        const char* category;
        bool range, pattern, options, numeric, unit, formula;
    };
    // Ten of the fourteen types, with the columns in the order of Row's members; DATE, TIME, LIST
    // and FILE appear only in the order test.
    const Row rows[] = {
        {"TEXT", "fieldTypeText", "text_fields", false, "PRIMITIVE", false, true, false, false, false, false},
        {"NUMBER", "fieldTypeNumber", "numbers", false, "PRIMITIVE", true, false, false, true, true, false},
        {"DECIMAL", "fieldTypeDecimal", "pin", true, "PRIMITIVE", true, false, false, true, true, false},
        {"INTEGER", "fieldTypeInteger", "pin", false, "PRIMITIVE", true, false, false, true, true, false},
        {"BOOLEAN", "fieldTypeBoolean", "check_box", true, "PRIMITIVE", false, false, false, false, false, false},
        {"DATETIME", "fieldTypeDateTime", "schedule", false, "PRIMITIVE", false, false, false, false, false, false},
        {"MULTI_SELECT", "fieldTypeMultiSelect", "checklist", false, "SELECTION", false, false, true, false, false, false},
        {"CALCULATED", "fieldTypeCalculated", "calculate", true, "COMPLEX", false, false, false, true, true, true},
        {"SECTION", "fieldTypeSection", "view_agenda", true, "LAYOUT", false, false, false, false, false, false},
        {"HTML", "fieldTypeHtml", "html", false, "LAYOUT", false, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        const auto d = DynamicFieldTypeRegistry::get(QString::fromLatin1(row.code));
        // Stops the test here on a miss, since the checks below dereference the optional. The code
        // is streamed to name the failing row.
        ASSERT_TRUE(d.has_value()) << row.code;
        EXPECT_EQ(d->labelKey, QString::fromLatin1(row.labelKey)) << row.code;
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(d->icon, (MaterialSymbol{QString::fromLatin1(row.icon), row.outlined})) << row.code;
        EXPECT_EQ(d->category, QString::fromLatin1(row.category)) << row.code;
        EXPECT_EQ(d->supportsRange, row.range) << row.code;
        EXPECT_EQ(d->supportsPattern, row.pattern) << row.code;
        EXPECT_EQ(d->supportsOptions, row.options) << row.code;
        EXPECT_EQ(d->isNumeric, row.numeric) << row.code;
        EXPECT_EQ(d->supportsUnit, row.unit) << row.code;
        EXPECT_EQ(d->supportsFormula, row.formula) << row.code;
        EXPECT_FALSE(d->rendererHint.has_value()) << row.code;
    }
}

TEST_F(DynamicFieldTypeRegistryTest, LookupIgnoresLetterCase) {
    for (const char* code : {"decimal", "Decimal", "DECIMAL"}) {
        const auto d = DynamicFieldTypeRegistry::get(QString::fromLatin1(code));
        ASSERT_TRUE(d.has_value()) << code;
        EXPECT_EQ(d->code, QStringLiteral("DECIMAL"));
    }
    // A null string and an unknown code both give an empty optional, not some default type.
    EXPECT_FALSE(DynamicFieldTypeRegistry::get(QString()).has_value());
    EXPECT_FALSE(DynamicFieldTypeRegistry::get(QStringLiteral("GEOPOINT")).has_value());
}

TEST_F(DynamicFieldTypeRegistryTest, ReRegisteringKeepsThePlace) {
    // Called for its side effect: with the built-ins loaded, the next registration replaces TEXT
    // in place instead of coming ahead of them.
    DynamicFieldTypeRegistry::getAll();
    DynamicFieldTypeRegistry::registerType(custom("text", "myText"));
    const QList<FieldTypeDescriptor> all = DynamicFieldTypeRegistry::getAll();
    ASSERT_EQ(all.size(), builtInCodes.size());
    EXPECT_EQ(all.front().code, QStringLiteral("TEXT"));
    EXPECT_EQ(all.front().labelKey, QStringLiteral("myText"));

    // A code not seen before goes to the end, which makes fifteen entries.
    DynamicFieldTypeRegistry::registerType(custom("geo", "fieldTypeGeo"));
    EXPECT_EQ(codes(), builtInCodes + QStringList{"GEO"});
}

// Both registrations arrive while the built-ins are absent, so GEO waits at index 0 and NUMBER at
// 1. The first lookup loads the built-ins and replays the two: NUMBER is overwritten at its
// built-in place, index 1, and GEO is appended at 14.
TEST_F(DynamicFieldTypeRegistryTest, RegisteringBeforeTheFirstLookupKeepsTheBuiltIns) {
    DynamicFieldTypeRegistry::registerType(custom("geo", "fieldTypeGeo"));
    DynamicFieldTypeRegistry::registerType(custom("Number", "myNumber"));

    EXPECT_EQ(codes(), builtInCodes + QStringList{"GEO"});
    EXPECT_EQ(DynamicFieldTypeRegistry::get(QStringLiteral("number"))->labelKey, QStringLiteral("myNumber"));
    EXPECT_EQ(DynamicFieldTypeRegistry::get(QStringLiteral("GEO"))->labelKey, QStringLiteral("fieldTypeGeo"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
