/*
 * Turns an older one-word format text into a kind with options. The trimmed, upper-cased word is
 * tried as a currency first, then against the fixed legacy words, and what is left goes to the
 * ordinary kind reader.
 */
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config_resolver.h"

#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

namespace nuvra::reporting {

namespace {

const QString kCurrencyPrefix = QStringLiteral("CURRENCY_");

// Expects a word already trimmed and upper-cased. An empty result means only that the word is not
// a legacy one, so the caller can still try the kind reader.
std::optional<ScalarFormatterConfig> fromLegacyWord(const QString& word) {
    if (word == u"INTEGER") return ScalarFormatterConfig(ScalarFormatKind::integer);
    if (word == u"DECIMAL" || word == u"DECIMAL_2")
        return ScalarFormatterConfig(ScalarFormatKind::decimal, {{"decimalPlaces", 2}});
    if (word == u"DECIMAL_3") return ScalarFormatterConfig(ScalarFormatKind::decimal, {{"decimalPlaces", 3}});
    if (word == u"PERCENT") return ScalarFormatterConfig(ScalarFormatKind::percent);
    if (word == u"DATE" || word == u"DATE_ISO" || word == u"YYYY_MM_DD") return ScalarFormatterConfig(ScalarFormatKind::date);
    if (word == u"DATETIME" || word == u"ISO_8601") return ScalarFormatterConfig(ScalarFormatKind::dateTime);
    if (word == u"TEXT") return ScalarFormatterConfig(ScalarFormatKind::text);
    return std::nullopt;
}

}  // namespace

ScalarFormatterConfig ScalarFormatterConfigResolver::fromLegacyString(const QString& text) {
    const QString word = text.trimmed().toUpper();
    // Must come before the fallback: the kind reader accepts "currency" and would return a format
    // without a currency code.
    if (word == u"CURRENCY") {
        throw ContractValidationException(QStringLiteral(
            "Ambiguous legacy currency format 'CURRENCY'. Must specify explicit currency code (e.g. 'CURRENCY_IQD', "
            "'CURRENCY_USD')."));
    }
    if (word.startsWith(kCurrencyPrefix)) {
        // The second trim drops blanks after the prefix, so "CURRENCY_ iqd" gives "IQD" and
        // "CURRENCY_   " counts as having no code.
        const QString code = word.mid(kCurrencyPrefix.size()).trimmed();
        if (code.isEmpty()) {
            throw ContractValidationException(
                QStringLiteral("Invalid currency format '%1'. Missing currency code after 'CURRENCY_'.").arg(text));
        }
        // IQD gets 0 places and any other code 2, so "currency_usd" becomes USD with 2.
        return ScalarFormatterConfig(ScalarFormatKind::currency,
                                     {{"currencyCode", code.toStdString()}, {"decimalPlaces", code == u"IQD" ? 0 : 2}});
    }
    // "NONE", "DATE_TIME" and an empty text are not legacy words and pass on to the kind reader.
    // That is why " decimal_3 " is accepted here but " none " is refused below.
    if (std::optional<ScalarFormatterConfig> config = fromLegacyWord(word)) return *config;
    // The kind reader sees the text as received, blanks included.
    return ScalarFormatterConfig(scalarFormatKindFromString(text));
}

}  // namespace nuvra::reporting
