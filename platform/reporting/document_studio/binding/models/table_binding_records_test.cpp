/*
 * Checks how the table binding records parse, validate, serialise, compare and hash. The
 * table-driven tests turn each outcome, success or refusal, into one comparable value, so a single
 * loop covers both kinds of row. Constructor refusals are compared as code plus message, which
 * fixes the exact wording and, for RepeatingTableColumn, the order of its checks. JSON is compared
 * as dumped text, so key order and number format count too.
 */
#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"
#include "platform/reporting/document_studio/binding/models/document_binding.h"
#include "platform/reporting/document_studio/binding/models/repeating_table_column.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"
#include "platform/reporting/document_studio/binding/models/table_sort_rule.h"

#include "platform/common/error_text.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// Runs the callable and reduces the result to one string: "accepted", or the error's code and
// message joined by a blank. Another exception type is not caught here, so it escapes and fails
// the test instead of passing for a contract refusal.
QString contractFailureOf(const std::function<void()>& make) {
    try {
        make();
    } catch (const ContractValidationException& error) {
        return error.code() + u' ' + error.message();
    }
    return QStringLiteral("accepted");
}

TEST(TableBindingEnums, SortDirectionFromText) {
    struct Case {
        std::optional<QString> text;
        const char* result;  // a direction's wire text, or the refusal
    };
    // Missing and blank text must give ascending. The " DESC" row shows that surrounding blanks
    // are not forgiven once there is a word, and that the message repeats them.
    const std::vector<Case> cases{
        {std::nullopt, "ASC"},
        {QStringLiteral("  "), "ASC"},
        {QStringLiteral("asc"), "ASC"},
        {QStringLiteral("Ascending"), "ASC"},
        {QStringLiteral("DESC"), "DESC"},
        {QStringLiteral("descending"), "DESC"},
        {QStringLiteral(" DESC"), "Unsupported TableSortDirection ' DESC'"},
        {QStringLiteral("down"), "Unsupported TableSortDirection 'down'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<none>")).toStdString());
        QString result;
        try {
            // Going back through wireText lets the one result column hold either a direction or a
            // refusal message.
            result = wireText(tableSortDirectionFromString(c.text));
        } catch (const std::invalid_argument& error) {
            result = QString::fromUtf8(error.what());
        }
        EXPECT_EQ(result, QString::fromUtf8(c.result));
    }
}

TEST(TableBindingEnums, EmptyBehaviorFromText) {
    // Unlike the sort direction, no row here expects an exception: "collapse" and the untrimmed "
    // SHOW_HEADERS" both give hide. The mixed-case rows need the parser to ignore case.
    const std::vector<std::pair<const char*, TableEmptyBehavior>> cases{
        {"", TableEmptyBehavior::hide},
        {"   ", TableEmptyBehavior::hide},
        {"hide", TableEmptyBehavior::hide},
        {"show_empty_row", TableEmptyBehavior::showHeaders},
        {"ShowHeaders", TableEmptyBehavior::showHeaders},
        {"SHOW_HEADERS", TableEmptyBehavior::showHeaders},
        {" SHOW_HEADERS", TableEmptyBehavior::hide},
        {"placeholder", TableEmptyBehavior::placeholder},
        {"Error", TableEmptyBehavior::error},
        {"collapse", TableEmptyBehavior::hide},
    };
    for (const auto& [text, behavior] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(tableEmptyBehaviorFromString(QString::fromUtf8(text)), behavior);
    }
    // Spot checks of the text functions; showHeaders is the value whose wire form has an
    // underscore that its enumerator lacks.
    EXPECT_EQ(wireText(TableEmptyBehavior::showHeaders), QStringLiteral("SHOW_HEADERS"));
    EXPECT_EQ(enumText(TableEmptyBehavior::placeholder), QStringLiteral("TableEmptyBehavior.placeholder"));
    EXPECT_EQ(enumText(TableNullOrder::last), QStringLiteral("TableNullOrder.last"));
    EXPECT_EQ(enumText(TableSortDirection::descending), QStringLiteral("TableSortDirection.descending"));
}

// Rows with several faults at once show which check comes first: key " ", width 10 and "justify"
// report the width, the same row with width 120 reports the alignment, and with "center" as well
// the key is finally reported.
TEST(RepeatingTableColumn, ChecksInOrder) {
    struct Case {
        const char* fieldKey;
        double width;
        const char* alignment;
        const char* failure;
    };
    // 40 and 1000 are accepted while 39.5 and 1000.5 are not, so both bounds are inclusive. NaN
    // compares false with both bounds, so a check written as "below 40 or above 1000" would let it
    // through; its row demands a refusal.
    const std::vector<Case> cases{
        {"amount", 40, "left", "accepted"},
        {"amount", 1000, "right", "accepted"},
        {"amount", 39.5, "left", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn 'amount' width must be between 40 and 1000"},
        {"amount", 1000.5, "left", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn 'amount' width must be between 40 and 1000"},
        {"amount", std::nan(""), "left",
         "CONTRACT_VALIDATION_ERROR RepeatingTableColumn 'amount' width must be between 40 and 1000"},
        {"amount", 120, "Left", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn 'amount' alignment is invalid"},
        {" ", 10, "justify", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn ' ' width must be between 40 and 1000"},
        {" ", 120, "justify", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn ' ' alignment is invalid"},
        {" ", 120, "center", "CONTRACT_VALIDATION_ERROR RepeatingTableColumn 'fieldKey' must be a non-empty string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        EXPECT_EQ(contractFailureOf([&] {
                      // The temporary is dropped at once; what matters is whether its constructor
                      // throws.
                      RepeatingTableColumn(QString::fromUtf8(c.fieldKey), QString(), std::nullopt, c.width,
                                           QString::fromUtf8(c.alignment), true);
                  }),
                  QString::fromUtf8(c.failure));
    }
}

TEST(RepeatingTableColumn, JsonKeysEqualityAndHash) {
    const RepeatingTableColumn plain(QStringLiteral("name"), QStringLiteral("Name"), std::nullopt, 120, QStringLiteral("left"),
                                     true);
    // With no format and wrap true, neither formatterConfig nor wrap may appear. The width is a
    // double, so 120 is written as 120.0.
    EXPECT_EQ(plain.toJson().dump(), R"({"fieldKey":"name","label":"Name","width":120.0,"alignment":"left"})");
    const RepeatingTableColumn formatted(QStringLiteral("amount"), QStringLiteral("Amount"),
                                         ScalarFormatterConfig(ScalarFormatKind::decimal, {{"decimalPlaces", 2}}), 80.5,
                                         QStringLiteral("right"), false);
    // Here both optional keys must appear: a format is set and wrap is false.
    EXPECT_EQ(formatted.toJson().dump(),
              R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"decimal","options":{"decimalPlaces":2}},)"
              R"("width":80.5,"alignment":"right","wrap":false})");
    EXPECT_EQ(formatted.nullBehavior(), ScalarNullBehavior::preserve);

    // The same values with the format read another way and a width of another type.
    const RepeatingTableColumn same(
        QStringLiteral("amount"), QStringLiteral("Amount"),
        ScalarFormatterConfig::fromJson(Json{{"options", {{"decimalPlaces", 2.0}}}, {"kind", "decimal"}}), 80.5,
        QStringLiteral("right"), false);
    EXPECT_EQ(formatted, same);
    // decimalPlaces is the integer 2 in one column and 2.0 in the other. Since the two compare
    // equal, their hashes must match as well, or a hash container would treat equal columns as
    // different.
    EXPECT_EQ(qHash(formatted), qHash(same));
    // Differs from plain in wrap alone, and the next check in the format alone, so each shows that
    // its field takes part in equality.
    EXPECT_NE(plain, RepeatingTableColumn(QStringLiteral("name"), QStringLiteral("Name"), std::nullopt, 120,
                                          QStringLiteral("left"), false));
    EXPECT_NE(plain, RepeatingTableColumn(QStringLiteral("name"), QStringLiteral("Name"),
                                          ScalarFormatterConfig(ScalarFormatKind::text), 120, QStringLiteral("left"), true));
}

TEST(TableSortRule, JsonEqualityAndRefusal) {
    const TableSortRule rule(QStringLiteral("day"), TableSortDirection::descending);
    // nullOrder is written although the constructor takes no such argument.
    EXPECT_EQ(rule.toJson().dump(), R"({"fieldKey":"day","direction":"DESC","nullOrder":"LAST"})");
    EXPECT_EQ(rule, TableSortRule(QStringLiteral("day"), TableSortDirection::descending));
    EXPECT_EQ(qHash(rule), qHash(TableSortRule(QStringLiteral("day"), TableSortDirection::descending)));
    EXPECT_NE(rule, TableSortRule(QStringLiteral("day"), TableSortDirection::ascending));
    // A blank and a tab count as empty, so the key check has to look past whitespace of either
    // kind.
    EXPECT_EQ(contractFailureOf([] { TableSortRule(QStringLiteral(" \t"), TableSortDirection::ascending); }),
              QStringLiteral("CONTRACT_VALIDATION_ERROR TableSortRule 'fieldKey' must be a non-empty string"));
}

TEST(DocumentBinding, ABlankObjectIdIsRefused) {
    // The blanks around the id must survive: whitespace matters for the refusal below, not for
    // what is stored.
    const DocumentBinding binding(QStringLiteral(" chart-1 "), BindingType::chart);
    EXPECT_EQ(binding.objectId(), QStringLiteral(" chart-1 ")) << "stored as given";
    EXPECT_EQ(wireText(binding.type()), QStringLiteral("chart"));
    // Written out instead of using contractFailureOf because errorText needs the exception object
    // itself.
    try {
        DocumentBinding(QStringLiteral("  "), BindingType::chart);
        // Reached when the constructor does not throw; without it a missing refusal would pass
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const ContractValidationException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("INVALID_BINDING_OBJECT_ID"));
        EXPECT_EQ(errorText(error), QStringLiteral("InvalidBindingObjectIdException [INVALID_BINDING_OBJECT_ID]: "
                                                   "DocumentBinding 'objectId' must be a non-empty string"));
    }
}

}  // namespace
}  // namespace nuvra::reporting
