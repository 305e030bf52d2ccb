/*
 * Checks NuvraIcuFormatter against the real ICU data: the locale mapping, number rounding and
 * grouping, Arabic digits, and dates that keep their own offset. Expected texts are written out in
 * full where the locale data allows it.
 */
#include "platform/localization/nuvra_icu_formatter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// "fr" passes through because ICU has number data for it; "zz" has none and the empty code is not
// looked up, so both end as "en".
TEST(NuvraIcuFormatter, LocaleMapKeepsThreeLanguagesAndWritesKurdishAsArabic) {
    const struct {
        const char* language;
        const char* locale;
    } rows[] = {{"ar", "ar"}, {"en", "en"}, {"tr", "tr"}, {"ku", "ar"}, {"fr", "fr"}, {"", "en"}, {"zz", "en"}};
    for (const auto& row : rows) {
        EXPECT_EQ(NuvraIcuFormatter::localeFor(QString::fromLatin1(row.language)), QString::fromLatin1(row.locale))
            << row.language;
    }
}

// 0.125 is exact in binary, so the rows with it and its negative test a true half: both move away
// from zero, to 0.13 and -0.13.
TEST(NuvraIcuFormatter, FixedNotationHasGroupingExactDigitsAndNoSymbol) {
    const struct {
        double number;
        int digits;
        const char* locale;
        const char* expected;
    } rows[] = {
        {1234.56, 2, "en", "1,234.56"}, {1234.56, 0, "en", "1,235"},    {0.125, 2, "en", "0.13"},    {-0.125, 2, "en", "-0.13"},
        {1234.5, 3, "en", "1,234.500"}, {1234.56, 2, "tr", "1.234,56"}, {1e6, 0, "en", "1,000,000"}, {12.5, -1, "en", "13"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NuvraIcuFormatter::fixed(row.number, row.digits, QString::fromLatin1(row.locale)),
                  QString::fromUtf8(row.expected))
            << row.number << " " << row.locale;
    }
    // A number that is not finite gives no text at all, not an empty one.
    EXPECT_EQ(NuvraIcuFormatter::fixed(qQNaN(), 2, QStringLiteral("en")), std::nullopt);
}

TEST(NuvraIcuFormatter, ArabicUsesArabicIndicDigitsWithoutMarksAtTheEnds) {
    // The pattern is anchored at both ends, so a leftover mark or space there would fail the
    // match.
    const QString text = NuvraIcuFormatter::fixed(1234.5, 2, QStringLiteral("ar")).value_or(QString());
    // Arabic-Indic digits, the Arabic thousands and decimal separators.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^١٬٢٣٤٫٥٠$")).match(text).hasMatch()) << text.toStdString();
    const QString whole = NuvraIcuFormatter::integer(-2.5, QStringLiteral("ar")).value_or(QString());
    // -2.5 rounds to -3, so the digit three must appear; the form of the minus sign is left to the
    // locale data.
    EXPECT_TRUE(whole.contains(QStringLiteral("٣"))) << whole.toStdString();
    EXPECT_FALSE(whole.endsWith(QChar(0x200F)) || whole.startsWith(QChar(0x200F)));
}

TEST(NuvraIcuFormatter, IntegersRoundHalvesAwayFromZero) {
    EXPECT_EQ(NuvraIcuFormatter::integer(2.5, QStringLiteral("en")), QStringLiteral("3"));
    EXPECT_EQ(NuvraIcuFormatter::integer(-2.5, QStringLiteral("en")), QStringLiteral("-3"));
    // The .4 is below a half, so the whole part stays and just gains its grouping.
    EXPECT_EQ(NuvraIcuFormatter::integer(1234567.4, QStringLiteral("en")), QStringLiteral("1,234,567"));
}

TEST(NuvraIcuFormatter, DatesBySkeletonAndPatternKeepTheWallTime) {
    const QDateTime utc(QDate(2024, 3, 5), QTime(14, 7), Qt::UTC);
    EXPECT_EQ(NuvraIcuFormatter::skeleton(utc, QStringLiteral("en"), QStringLiteral("yMMMMd")), QStringLiteral("March 5, 2024"));
    EXPECT_EQ(NuvraIcuFormatter::skeleton(utc, QStringLiteral("en"), QStringLiteral("Hm")), QStringLiteral("14:07"));
    EXPECT_EQ(NuvraIcuFormatter::pattern(utc, QStringLiteral("en"), QStringLiteral("dd/MM/yyyy HH:mm")),
              QStringLiteral("05/03/2024 14:07"));
    // The instant is 20:30 UTC; a formatter left in UTC would print that instead of 23:30.
    const QDateTime offset(QDate(2024, 3, 5), QTime(23, 30), Qt::OffsetFromUTC, 3 * 3600);
    EXPECT_EQ(NuvraIcuFormatter::pattern(offset, QStringLiteral("en"), QStringLiteral("yyyy-MM-dd HH:mm")),
              QStringLiteral("2024-03-05 23:30"));
    const QString arabic =
        NuvraIcuFormatter::pattern(utc, QStringLiteral("ar"), QStringLiteral("dd/MM/yyyy")).value_or(QString());
    // The Arabic locale changes the digits but keeps the field order and slashes of the pattern.
    EXPECT_EQ(arabic, QStringLiteral("٠٥/٠٣/٢٠٢٤"));
}

}  // namespace
}  // namespace nuvra
