/*
 * Pins date reading and formatting, the calendar label sets and the Qt control translator to fixed
 * expected texts. Most cases are rows of a table, and the row's name or language is streamed into
 * the assertion so that a failure shows which one broke. The expected dates and times contain
 * month names, field order and spacing from ICU's locale data, so different ICU data can change
 * them while the formatter stays the same.
 */
#include "platform/localization/nuvra_date_formatter.h"

#include "platform/localization/calendar_localizations.h"
#include "platform/localization/kurdish_control_translator.h"
#include "platform/localization/localization_extension.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(NuvraDateFormatterParse, IsTolerantOfBlanksAndReadsOnlyIso8601) {
    // Built in local time, as tryParse() does for a bare date, so the expectation holds in
    // whatever zone the machine runs.
    const QDateTime localMidnight(QDate(2024, 3, 5), QTime(0, 0));
    struct Row {
        const char* name;
        QVariant value;
        // Empty means that the value must be refused.
        std::optional<QDateTime> expected;
    } rows[] = {
        {"nothing", QVariant(), std::nullopt},
        {"None with blanks", QStringLiteral("  None  "), std::nullopt},
        {"dash", QStringLiteral("-"), std::nullopt},
        {"null text", QStringLiteral("null"), std::nullopt},
        {"empty", QString(), std::nullopt},
        {"date only", QStringLiteral("2024-03-05"), localMidnight},
        {"day first", QStringLiteral("05/03/2024"), std::nullopt},
        {"garbage", QStringLiteral("soon"), std::nullopt},
        {"impossible date", QStringLiteral("2024-02-30"), std::nullopt},
        {"date and time", QStringLiteral("2024-03-05T14:30:00"), QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"blank separator", QStringLiteral("2024-03-05 14:30"), QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"UTC", QStringLiteral("2024-03-05T14:30:00Z"), QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC)},
        {"offset with milliseconds", QStringLiteral("2024-03-05T14:30:00.250+03:00"),
         QDateTime(QDate(2024, 3, 5), QTime(11, 30, 0, 250), Qt::UTC)},
        {"slashes", QStringLiteral("2024/03/05"), std::nullopt},
        {"dots", QStringLiteral("2024.03.05"), std::nullopt},
        {"slashes with a time", QStringLiteral("2024/03/05T10:00:00"), std::nullopt},
        {"dots in the time", QStringLiteral("2024-03-05T10.00.00"), std::nullopt},
        {"short year", QStringLiteral("24-03-05"), std::nullopt},
        {"one-digit month", QStringLiteral("2024-3-05"), std::nullopt},
        {"hour only", QStringLiteral("2024-03-05T10"), std::nullopt},
        {"text after the date", QStringLiteral("2024-03-05 and later"), std::nullopt},
        {"zone without a time", QStringLiteral("2024-03-05Z"), std::nullopt},
        {"minutes only with UTC", QStringLiteral("2024-03-05T14:30Z"), QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC)},
        {"compact offset", QStringLiteral("2024-03-05T14:30:00+0300"), QDateTime(QDate(2024, 3, 5), QTime(11, 30), Qt::UTC)},
        {"a date value", QVariant(QDate(2024, 3, 5)), localMidnight},
        {"a date-time value stays", QVariant(localMidnight.addSecs(61)), localMidnight.addSecs(61)},
    };
    for (const Row& row : rows) {
        const auto parsed = NuvraDateFormatter::tryParse(row.value);
        // Has to be an ASSERT: the comparison below dereferences `expected`, which is known to be
        // set only once both sides agree.
        ASSERT_EQ(parsed.has_value(), row.expected.has_value()) << row.name;
        if (parsed) {
            // Compares instants, so "14:30:00.250+03:00" matches 11:30:00.250 UTC, milliseconds
            // included. Which zone the result carries is not seen here; the "23:30" case in
            // DefaultsAndFallbacks covers that.
            EXPECT_EQ(parsed->toMSecsSinceEpoch(), row.expected->toMSecsSinceEpoch()) << row.name;
        }
    }
    // The same reading through the short form that screens call.
    EXPECT_EQ(tryParseDate(QStringLiteral("2024-03-05"))->date(), QDate(2024, 3, 5));
}

// Language and digits vary independently: English with Arabic-Indic digits keeps its words and
// order, and only the numerals change.
TEST(NuvraDateFormatterFormat, FollowsTheLanguageAndTheAskedDigits) {
    // An afternoon hour tells the clocks apart, 3:07 for Arabic and English against 15:07 for
    // Turkish and Kurdish, and the minute 07 shows that the leading zero is kept. With no zone in
    // the text it is read as local time and printed with that same offset, so the result does not
    // depend on the machine.
    const QString value = QStringLiteral("2024-03-05T15:07:00");
    struct Row {
        const char* language;
        NumberingSystem numbers;
        // The English times hold U+202F, a narrow no-break space, before "PM"; an ordinary blank
        // there would not compare equal.
        QString date;
        QString time;
    } rows[] = {
        {"ar", NumberingSystem::arab, QStringLiteral("٥ مارس ٢٠٢٤"), QStringLiteral("٣:٠٧ م")},
        {"ar", NumberingSystem::latn, QStringLiteral("5 مارس 2024"), QStringLiteral("3:07 م")},
        {"en", NumberingSystem::latn, QStringLiteral("March 5, 2024"), QStringLiteral("3:07\u202fPM")},
        {"en", NumberingSystem::arab, QStringLiteral("March ٥, ٢٠٢٤"), QStringLiteral("٣:٠٧\u202fPM")},
        {"tr", NumberingSystem::latn, QStringLiteral("5 Mart 2024"), QStringLiteral("15:07")},
        {"tr", NumberingSystem::arab, QStringLiteral("٥ Mart ٢٠٢٤"), QStringLiteral("١٥:٠٧")},
        {"ku", NumberingSystem::latn, QStringLiteral("2024 adarê 5"), QStringLiteral("15:07")},
        {"ku", NumberingSystem::arab, QStringLiteral("٢٠٢٤ adarê ٥"), QStringLiteral("١٥:٠٧")},
    };
    for (const Row& row : rows) {
        const QLocale locale(QString::fromLatin1(row.language));
        EXPECT_EQ(NuvraDateFormatter::formatDate(locale, value, QStringLiteral("-"), row.numbers), row.date)
            << row.language << int(row.numbers);
        EXPECT_EQ(NuvraDateFormatter::formatTime(locale, value, QStringLiteral("-"), row.numbers), row.time)
            << row.language << int(row.numbers);
        // Built from the row's own two texts, so this checks only how they are joined.
        EXPECT_EQ(NuvraDateFormatter::formatDateTime(locale, value, QStringLiteral("-"), row.numbers),
                  row.date + QStringLiteral(" • ") + row.time)
            << row.language;
    }
}

TEST(NuvraDateFormatterFormat, DefaultsAndFallbacks) {
    const QString value = QStringLiteral("2024-03-05T15:07:00");
    // No digits are passed here or in the next check, so the language's default applies:
    // Arabic-Indic for "ar", Western for "en".
    EXPECT_EQ(NuvraDateFormatter::formatDate(QLocale(QStringLiteral("ar")), value, QStringLiteral("-")),
              QStringLiteral("٥ مارس ٢٠٢٤"));
    EXPECT_EQ(NuvraDateFormatter::formatDate(QLocale(QStringLiteral("en")), value, QStringLiteral("-")),
              QStringLiteral("March 5, 2024"));
    // The fallback is a long dash and not the usual "-", which shows that the caller's own text
    // comes back.
    EXPECT_EQ(
        NuvraDateFormatter::formatDateTime(QLocale(QStringLiteral("en")), QStringLiteral("not a date"), QStringLiteral("—")),
        QStringLiteral("—"));
    // Leaves the fallback out, to check the "-" that formatDateIn() supplies by default.
    EXPECT_EQ(formatDateIn(QLocale(QStringLiteral("en")), QString()), QStringLiteral("-"));
    // A zone in the text is kept: the wall time of that zone is shown.
    EXPECT_EQ(NuvraDateFormatter::formatTime(QLocale(QStringLiteral("tr")), QStringLiteral("2024-03-05T23:30:00Z"),
                                             QStringLiteral("-")),
              QStringLiteral("23:30"));
    EXPECT_TRUE(NuvraDateFormatter::hasDateSymbols(QStringLiteral("ar")));
    // "zz" stands for a language ICU has no symbols for. The next check uses it again to show that
    // such a language is written as English.
    EXPECT_FALSE(NuvraDateFormatter::hasDateSymbols(QStringLiteral("zz")));
    EXPECT_EQ(NuvraDateFormatter::formatSkeleton(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QStringLiteral("zz"),
                                                 QStringLiteral("yMMMMd"), NumberingSystem::latn),
              QStringLiteral("March 5, 2024"));
}

TEST(CalendarLocalizations, IraqiDatesUseIraqiMonthsAndWesternDigits) {
    // Day and month differ and both have one digit, so a swapped order or a missing zero shows up:
    // 05/03/2024 in the short form, 2024/03/05 in the compact one, but a plain 5 in the full date.
    const QDate date(2024, 3, 5);
    const IraqiMaterialLocalizations iraqi;
    EXPECT_EQ(iraqi.formatShortDate(date), QStringLiteral("05/03/2024"));
    EXPECT_EQ(iraqi.formatCompactDate(date), QStringLiteral("2024/03/05"));
    EXPECT_EQ(iraqi.formatMonthYear(date), QStringLiteral("آذار 2024"));
    EXPECT_EQ(iraqi.formatFullDate(date), QStringLiteral("5 آذار 2024"));
    // December here and January below reach both ends of the month list, where an index off by one
    // would show. Both names are two words long.
    EXPECT_EQ(iraqi.formatShortMonthDay(QDate(2024, 12, 25)), QStringLiteral("25 كانون الأول"));
    EXPECT_EQ(iraqi.formatYear(date), QStringLiteral("2024"));
    EXPECT_EQ(formatIraqiDate(QDate(2023, 1, 9)), QStringLiteral("9 كانون الثاني 2023"));
    EXPECT_EQ(iraqi.narrowWeekdays().first(), QStringLiteral("ح"));
    EXPECT_EQ(iraqi.okButtonLabel(), QStringLiteral("موافق"));
    EXPECT_EQ(iraqiMonthNames().size(), 12);
}

// Support goes by language: "ar" and "ar_IQ" are both accepted by the Iraqi delegate, while
// English and Turkish are accepted by none of the three.
TEST(CalendarLocalizations, DelegatesServeTheirLanguagesOnly) {
    const IraqiMaterialLocalizationsDelegate iraqi;
    const KurdishMaterialLocalizationsDelegate kurdish;
    const KurdishIosStyleLocalizationsDelegate kurdishIos;
    struct Row {
        const char* locale;
        bool iraqi;
        bool kurdish;
    } rows[] = {{"ar", true, false}, {"ar_IQ", true, false}, {"ku", false, true}, {"en", false, false}, {"tr", false, false}};
    for (const Row& row : rows) {
        const QLocale locale(QString::fromLatin1(row.locale));
        EXPECT_EQ(iraqi.isSupported(locale), row.iraqi) << row.locale;
        EXPECT_EQ(kurdish.isSupported(locale), row.kurdish) << row.locale;
        // Shares the `kurdish` column, since both Kurdish delegates must accept the same locales.
        EXPECT_EQ(kurdishIos.isSupported(locale), row.kurdish) << row.locale;
    }
    const auto labels = kurdish.load(QLocale(QStringLiteral("ku")));
    EXPECT_EQ(labels->okButtonLabel(), QStringLiteral("Baş e"));
    EXPECT_EQ(labels->cancelButtonLabel(), QStringLiteral("Betal bike"));
    // Not every label in the Kurdish sets is Kurdish. This help text and the copy label of the
    // iOS-style set are expected in English, so translating either one means changing the test as
    // well.
    EXPECT_EQ(labels->datePickerHelpText(), QStringLiteral("Select date"));
    EXPECT_EQ(kurdishIos.load(QLocale(QStringLiteral("ku")))->copyButtonLabel(), QStringLiteral("Copy"));
    EXPECT_FALSE(kurdish.shouldReload());
}

TEST(CalendarLocalizations, KurdishTranslatorRelabelsQtControls) {
    KurdishControlTranslator translator;
    // Needs a running QCoreApplication. Qt also returns false for a translator that reports itself
    // empty, as a plain QTranslator with nothing loaded does, so this line depends on the
    // isEmpty() override.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("Baş e"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Betal bike"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Hemûyan hilbijêre"));
    EXPECT_EQ(QCoreApplication::translate("QCalendarWidget", "Next Month"), QStringLiteral("Meha pêş"));
    // "Help" is not in the translator's table; its null answer makes Qt fall back to the source
    // text.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Help"), QStringLiteral("Help"));
    // Asking for "OK" again after removal proves that the Kurdish label came from this translator,
    // and later tests see Qt's own texts again.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
}

}  // namespace
}  // namespace nuvra
