/*
 * Checks filledPattern on its own with fixed dates and sequences, so no server or clock is
 * involved.
 */
#include "sandbox/document_registry/official_number_pattern.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::document_registry {
namespace {

TEST(OfficialNumberPattern, EveryTokenTakesItsValueAndTheRestStaysAsWritten) {
    const PatternValues values{QStringLiteral("OUT"),
                               QStringLiteral("X"),
                               QDate(2026, 3, 5),
                               QStringLiteral("LAB_TEST_REPORT"),
                               QStringLiteral("LAB-01"),
                               42,
                               5};
    struct Case {
        const char* pattern;
        const char* number;
    };
    // The second case asks for {SEQ:3} and still gets five digits, since padding 5 decides the
    // width. The last one keeps {seq:5}, {SEQ:} and {FOO}: tokens are matched by exact case, and a
    // colon needs digits after it.
    const Case cases[] = {
        {"{PREFIX}/{YEAR}/{SEQ:5}", "OUT/2026/00042"},
        {"{PREFIX}-{DOC_TYPE}-{SCOPE_CODE}-{YEAR}{MONTH}{DAY}-{SEQ:3}{SUFFIX}", "OUT-LAB_TEST_REPORT-LAB-01-20260305-00042X"},
        {"MEMO-{SEQ}", "MEMO-00042"},
        {"{seq:5}/{SEQ:}/{FOO}/{SEQ}", "{seq:5}/{SEQ:}/{FOO}/00042"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filledPattern(QString::fromUtf8(c.pattern), values), QString::fromUtf8(c.number)) << c.pattern;
}

TEST(OfficialNumberPattern, ASequenceWiderThanItsPaddingKeepsAllItsDigits) {
    PatternValues values;
    values.date = QDate(2026, 12, 31);
    // Six digits against a padding of 4: the padding is a minimum width, so nothing is cut off.
    values.sequence = 123456;
    values.padding = 4;
    EXPECT_EQ(filledPattern(QStringLiteral("{YEAR}-{SEQ}"), values), QStringLiteral("2026-123456"));
}

}  // namespace
}  // namespace nuvra::sandbox::document_registry
