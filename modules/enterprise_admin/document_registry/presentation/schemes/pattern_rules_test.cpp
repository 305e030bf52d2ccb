/*
 * Checks the pattern rules with tables of inputs and expected results, without creating a widget.
 * One test covers the preview text for fixed dates, the other covers token insertion and the token
 * list. Each row is independent, and a failure prints the row's pattern or name.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_rules.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(PatternPreview, ReplacesEachTokenInTurnOnTheGivenDate) {
    // A one-digit month and day show the zero padding, "03" and "05"; the December date at the end
    // covers values that already have two digits.
    const QDate march5(2025, 3, 5);
    struct Row {
        const char* pattern;
        const char* prefix;
        const char* suffix;
        int padding;
        const char* preview;
    };
    // The rows also pin down what is left alone: tokens are case-sensitive, "{SEQ:}" needs at
    // least one digit to count, unknown names stay, and outer spaces survive unless the whole
    // pattern is blank.
    const std::vector<Row> rows{
        {"{PREFIX}/{YEAR}/{SEQ:5}", "OUT", "", 5, "OUT/2025/00001"},
        {"{PREFIX}-{DOC_TYPE}-{SCOPE_CODE}-{YEAR}{MONTH}{DAY}-{SEQ:3}", "IN", "", 5, "IN-LTR-FAC-01-20250305-00001"},
        {"{PREFIX}/{SEQ}", "", "", 5, "OUT/00001"},
        {"{PREFIX}/{SEQ}", "{YEAR}", "", 5, "2025/00001"},
        {"{SEQ:12}{SUFFIX}", "", "{YEAR}", 3, "001{YEAR}"},
        {"{seq:5}|{SEQ:}|{FOO}", "OUT", "", 5, "{seq:5}|{SEQ:}|{FOO}"},
        {"  {DAY}.{MONTH} ", "OUT", "", 5, "  05.03 "},
        {"", "OUT", "", 5, "—"},
        {"   ", "OUT", "", 5, "—"},
        {"{PREFIX}{PREFIX}-{SUFFIX}", "A", "Z", 1, "AA-Z"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(computePatternPreview(QString::fromUtf8(row.pattern), QString::fromUtf8(row.prefix),
                                        QString::fromUtf8(row.suffix), row.padding, march5),
                  QString::fromUtf8(row.preview))
            << row.pattern << " prefix " << row.prefix;
    }
    EXPECT_EQ(computePatternPreview(QStringLiteral("{YEAR}-{MONTH}-{DAY}"), {}, {}, 5, QDate(2026, 12, 28)),
              QStringLiteral("2026-12-28"));
}

TEST(PatternInsert, AppendsWithoutACaretAndReplacesTheSelectionOtherwise) {
    const QString pattern = QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}");
    struct Row {
        const char* name;
        PatternEdit before;
        const char* token;
        PatternEdit after;
    };
    // Carets follow from the token length: "{YEAR}" has 6 characters, so inserting at 8 ends at
    // 14, and "{DAY}" has 5, so replacing 16 to 23 ends at 21.
    const std::vector<Row> rows{
        {"no caret", {pattern, -1, -1}, "{YEAR}", {QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}/{YEAR}"), -1, -1}},
        {"no caret on empty text", {QString(), -1, -1}, "{DAY}", {QStringLiteral("/{DAY}"), -1, -1}},
        {"caret in the middle", {pattern, 8, 8}, "{YEAR}", {QStringLiteral("{PREFIX}{YEAR}/{YEAR}/{SEQ:5}"), 14, 14}},
        {"caret at the start", {pattern, 0, 0}, "{DAY}", {QStringLiteral("{DAY}") + pattern, 5, 5}},
        {"selection", {pattern, 16, 23}, "{DAY}", {QStringLiteral("{PREFIX}/{YEAR}/{DAY}"), 21, 21}},
        {"selection made backwards", {pattern, 23, 16}, "{DAY}", {QStringLiteral("{PREFIX}/{YEAR}/{DAY}"), 21, 21}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(insertPatternToken(row.before, QString::fromLatin1(row.token)), row.after) << row.name;
    }
    // The first result is fed into the second call with its caret still unset, so both tokens are
    // appended, each after its own "/".
    PatternEdit twice =
        insertPatternToken(insertPatternToken({QStringLiteral("A"), -1, -1}, QStringLiteral("{DAY}")), QStringLiteral("{SEQ:5}"));
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(twice, (PatternEdit{QStringLiteral("A/{DAY}/{SEQ:5}"), -1, -1}));
    EXPECT_EQ(patternTokens().size(), 8);
    EXPECT_EQ(patternTokens().front(), QStringLiteral("{PREFIX}"));
    EXPECT_EQ(patternTokens().back(), QStringLiteral("{SUFFIX}"));
}

}  // namespace
}  // namespace nuvra
