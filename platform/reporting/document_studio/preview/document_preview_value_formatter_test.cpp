/*
 * Pins the formatter's results as literal values, so a change in rounding, separators, digits or
 * fallback order shows up as a failed row. Two tests walk tables in English and print the row's
 * name on a mismatch; the one between them checks the digits and signs of other languages. The
 * first table goes through the field's own format and unit, the last one through the author's
 * configuration laid over a fixed field. Fields are passed by address, so they are held in locals
 * that outlive the call.
 */
#include "platform/reporting/document_studio/preview/document_preview_value_formatter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using documents::CompiledOutputField;

// With no format and the default empty unit the field has no presentation, and a value should come
// back unchanged, as in the "no presentation" row where 1234.56 stays a number.
CompiledOutputField field(std::optional<Json> format, const char* unit = "") {
    CompiledOutputField f;
    f.code = QStringLiteral("v");
    f.format = std::move(format);
    f.unit = QString::fromUtf8(unit);
    return f;
}

TEST(DocumentPreviewValueFormatter, DisplaysBySchemaFormatAndUnit) {
    // The expected side is Json, so the kind of result counts as well as its text. An unknown
    // format kind gives back the number 7, while unreadable decimals give the text "7.25".
    // Decimals of 3.9 count as 3, which turns 2.5 into "2.500", and halves round away from zero,
    // so -2.5 becomes "-3". A date time with an offset is moved to UTC (23:30 at +03:00 shows
    // 20:30), and one without an offset keeps its written hour.
    const struct {
        const char* name;
        Json value;
        std::optional<Json> format;
        const char* unit;
        Json expected;
    } rows[] = {
        {"decimal", 1234.56, Json{{"kind", "decimal"}}, "", "1,234.56"},
        {"decimal places", 2.5, Json{{"kind", "decimal"}, {"decimals", 3.9}}, "", "2.500"},
        {"currency in lower case", 1234.56, Json{{"kind", "currency"}, {"currency", "iqd"}}, "", "1,235 IQD"},
        {"other currency", 1234.5, Json{{"kind", "currency"}, {"currency", "usd"}}, "", "1,234.50 USD"},
        {"currency without code", 3, Json{{"kind", "currency"}}, "", "3.00"},
        {"percent is not multiplied", 12.5, Json{{"kind", "percent"}}, "", "13%"},
        {"integer rounds halves away", -2.5, Json{{"kind", "INTEGER"}}, "", "-3"},
        {"integer from text", " 1234.4 ", Json{{"kind", "integer"}}, "", "1,234"},
        {"integer of a word", "abc", Json{{"kind", "integer"}}, "", "abc"},
        {"unit only", 1234.56, std::nullopt, "kg", "1234.56 kg"},
        {"unit after format", 2, Json{{"kind", "decimal"}, {"decimals", 1}}, "kg", "2.0 kg"},
        {"date short", "2024-03-05", Json{{"kind", "date"}}, "", "3/5/2024"},
        {"date long", "2024-03-05T10:00:00", Json{{"kind", "date"}, {"dateStyle", "LONG"}}, "", "March 5, 2024"},
        {"date medium", "2024-03-05", Json{{"kind", "date"}, {"dateStyle", "medium"}}, "", "Mar 5, 2024"},
        {"date time stays UTC", "2024-03-05T23:30:00+03:00", Json{{"kind", "datetime"}}, "", "3/5/2024 20:30"},
        {"date time as written", "2024-03-05T23:30:00", Json{{"kind", "datetime"}}, "", "3/5/2024 23:30"},
        {"not a date", "soon", Json{{"kind", "date"}}, "", "soon"},
        {"boolean true", true, Json{{"kind", "boolean"}}, "", "✓"},
        {"boolean false", false, Json{{"kind", "boolean"}}, "", "✗"},
        {"boolean of a text", "yes", Json{{"kind", "boolean"}}, "", "yes"},
        {"unknown kind", 7, Json{{"kind", "stars"}}, "", 7},
        {"decimals not a number", 7.25, Json{{"kind", "decimal"}, {"decimals", "2"}}, "", "7.25"},
        {"no presentation", 1234.56, std::nullopt, "", 1234.56},
        {"none stays none", nullptr, Json{{"kind", "decimal"}}, "kg", nullptr},
    };
    // A failed expectation does not stop the loop, so one run lists all the rows that differ.
    for (const auto& row : rows) {
        const CompiledOutputField f = field(row.format, row.unit);
        EXPECT_EQ(DocumentPreviewValueFormatter::display(row.value, &f, QStringLiteral("en")), row.expected) << row.name;
    }
    // A null field is allowed and means no formatting: the number 5 comes back as a number, not as
    // "5".
    EXPECT_EQ(DocumentPreviewValueFormatter::display(5, nullptr, QStringLiteral("en")), 5);
}

TEST(DocumentPreviewValueFormatter, ArabicAndKurdishUseArabicDigitsAndSign) {
    const CompiledOutputField percent = field(Json{{"kind", "percent"}});
    const CompiledOutputField decimal = field(Json{{"kind", "decimal"}});
    // Both languages must give the same shapes. get<std::string>() also throws if the formatter
    // hands back a bare number, so these checks cover the result being text.
    for (const char* language : {"ar", "ku"}) {
        const QString shown =
            toQString(DocumentPreviewValueFormatter::display(12.5, &percent, QString::fromLatin1(language)).get<std::string>());
        // The pattern is anchored at both ends and takes Arabic digits followed by the Arabic
        // percent sign, so a Latin digit or "%" fails it. It leaves the rounded number open; the
        // English table pins that.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[٠-٩]+٪$")).match(shown).hasMatch()) << shown.toStdString();
        const QString number =
            toQString(DocumentPreviewValueFormatter::display(1234.5, &decimal, QString::fromLatin1(language)).get<std::string>());
        EXPECT_EQ(number, QStringLiteral("١٬٢٣٤٫٥٠")) << language;
    }
    const QString turkish =
        toQString(DocumentPreviewValueFormatter::display(1234.5, &decimal, QStringLiteral("tr")).get<std::string>());
    // Turkish keeps Latin digits but swaps the separators: a dot groups thousands and a comma
    // starts the decimals.
    EXPECT_EQ(turkish, QStringLiteral("1.234,50"));
}

TEST(DocumentPreviewValueFormatter, TheAuthorsConfigurationWinsOverTheSchema) {
    // This field would show 2 as "2.0 kg", which makes the source of a result visible: that text
    // means the schema was used, and a result without "kg" means the configuration or legacy name
    // won.
    const CompiledOutputField schema = field(Json{{"kind", "decimal"}, {"decimals", 1}}, "kg");
    // The order under test is configuration, then legacy name, then schema. A kind of "stars" or
    // "none", a blank legacy name and a bare "CURRENCY" all drop through to the schema. A
    // recognised kind with a bad value or option does not: "abc" stays "abc", and 3 with
    // unreadable places becomes "3", without the unit. A fractional percent is multiplied first,
    // so 0.125 with one place gives "12.5%", while 12 without that option stays "12%".
    const struct {
        const char* name;
        Json value;
        std::optional<Json> configuration;
        std::optional<QString> legacy;
        Json expected;
    } rows[] = {
        {"currency defaults to IQD", 1234.56, Json{{"kind", "currency"}}, std::nullopt, "1,235 IQD"},
        {"currency without symbol", 1234.5,
         Json{{"kind", "currency"}, {"options", {{"currencyCode", "usd"}, {"showSymbol", false}}}}, std::nullopt, "1,234.50"},
        {"currency code shown", 2, Json{{"kind", "currency"}, {"options", {{"currencyCode", "eur"}}}}, std::nullopt, "2.00 EUR"},
        {"fractional percent", 0.125, Json{{"kind", "percent"}, {"options", {{"isFractional", true}, {"decimalPlaces", 1}}}},
         std::nullopt, "12.5%"},
        {"percent as given", 12, Json{{"kind", "percent"}}, std::nullopt, "12%"},
        {"decimal default places", 3, Json("decimal"), std::nullopt, "3.00"},
        {"integer", 9.5, Json{{"kind", "integer"}}, std::nullopt, "10"},
        {"text", 9.5, Json{{"kind", "text"}}, std::nullopt, "9.5"},
        {"decimal of a word stays", "abc", Json{{"kind", "decimal"}}, std::nullopt, "abc"},
        {"date of a word stays", "abc", Json{{"kind", "date"}}, std::nullopt, "abc"},
        {"places not a number", 3, Json{{"kind", "decimal"}, {"options", {{"decimalPlaces", "x"}}}}, std::nullopt, "3"},
        {"date pattern", "2024-03-05T14:07:00Z", Json{{"kind", "dateTime"}, {"options", {{"pattern", "dd/MM/yyyy HH:mm"}}}},
         std::nullopt, "05/03/2024 14:07"},
        {"date without pattern", "2024-03-05", Json{{"kind", "date"}}, std::nullopt, "3/5/2024"},
        {"date time without pattern", "2024-03-05T08:05:00", Json{{"kind", "dateTime"}}, std::nullopt, "3/5/2024 08:05"},
        {"legacy name", 2, std::nullopt, QStringLiteral("currency_usd"), "2.00 USD"},
        {"bare legacy currency falls back to the schema", 2, std::nullopt, QStringLiteral("CURRENCY"), "2.0 kg"},
        {"unknown kind falls back to the schema", 2, Json{{"kind", "stars"}}, std::nullopt, "2.0 kg"},
        {"kind none falls back to the schema", 2, Json{{"kind", "none"}}, std::nullopt, "2.0 kg"},
        {"blank legacy name falls back", 2, std::nullopt, QStringLiteral("  "), "2.0 kg"},
        {"configuration before legacy name", 2, Json{{"kind", "integer"}}, QStringLiteral("CURRENCY_USD"), "2"},
        {"none uses the schema", nullptr, Json{{"kind", "integer"}}, std::nullopt, nullptr},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DocumentPreviewValueFormatter::displayConfigured(row.value, &schema, row.configuration, row.legacy,
                                                                   QStringLiteral("en")),
                  row.expected)
            << row.name;
    }
    // With a null field the configuration has to be enough by itself: 0.5 is scaled to 50 and
    // written in Arabic digits with the Arabic percent sign.
    const QString arabic = toQString(
        DocumentPreviewValueFormatter::displayConfigured(
            0.5, nullptr, Json{{"kind", "percent"}, {"options", {{"isFractional", true}}}}, std::nullopt, QStringLiteral("ar"))
            .get<std::string>());
    EXPECT_EQ(arabic, QStringLiteral("٥٠٪"));
}

}  // namespace
}  // namespace nuvra::reporting
