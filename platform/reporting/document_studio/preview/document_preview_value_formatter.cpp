#include "platform/reporting/document_studio/preview/document_preview_value_formatter.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/numbers.h"
#include "platform/localization/nuvra_date_formatter.h"
#include "platform/localization/nuvra_icu_formatter.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config_resolver.h"

#include <cmath>

namespace nuvra::reporting {

using documents::CompiledOutputField;
using documents::memberTextForm;

namespace {

// A value that cannot be formatted as asked: its plain text is shown instead.
struct Unformattable {};

Json textJson(const QString& text) { return Json(toStdString(text)); }

std::optional<double> asNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseFiniteDecimal(toQString(value.get_ref<const std::string&>()));
    return std::nullopt;
}

// A zone designator puts the value in UTC; without one the wall time stays as written.
std::optional<QDateTime> asDateTime(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::optional<QDateTime> parsed = NuvraDateFormatter::tryParse(toQString(value.get_ref<const std::string&>()));
    if (!parsed) return std::nullopt;
    if (parsed->timeSpec() == Qt::LocalTime) return QDateTime(parsed->date(), parsed->time(), Qt::UTC);
    return parsed->toUTC();
}

// A number member truncated to an integer; absent gives none, another kind cannot be used.
std::optional<int> digitsMember(const Json& map, std::string_view key) {
    const Json* member = findMember(map, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_number()) throw Unformattable{};
    return int(std::trunc(member->get<double>()));
}

QString fixed(double number, int digits, const QString& locale) {
    const std::optional<QString> text = NuvraIcuFormatter::fixed(number, digits, locale);
    if (!text) throw Unformattable{};
    return *text;
}

QString percentSign(const QString& locale) { return locale == QLatin1String("ar") ? QStringLiteral("٪") : QStringLiteral("%"); }

Json integerText(const Json& value, const QString& locale) {
    const std::optional<double> number = asNumber(value);
    if (!number) return value;
    const std::optional<QString> text = NuvraIcuFormatter::integer(*number, locale);
    if (!text) throw Unformattable{};
    return textJson(*text);
}

QString dateSkeleton(const QString& style) {
    if (style == QLatin1String("long")) return QStringLiteral("yMMMMd");
    if (style == QLatin1String("medium")) return QStringLiteral("yMMMd");
    return QStringLiteral("yMd");
}

QString styledDate(const QDateTime& moment, const QString& style, bool withTime, const QString& locale) {
    QString text = NuvraIcuFormatter::skeleton(moment, locale, dateSkeleton(style));
    if (withTime) text += QLatin1Char(' ') + NuvraIcuFormatter::skeleton(moment, locale, QStringLiteral("Hm"));
    return text;
}

Json bySchemaFormat(const Json& value, const Json& format, const QString& locale) {
    const QString kind = memberTextForm(format, "kind").toLower();
    const std::optional<int> decimals = digitsMember(format, "decimals");
    if (kind == QLatin1String("integer")) return integerText(value, locale);
    if (kind == QLatin1String("decimal") || kind == QLatin1String("percent") || kind == QLatin1String("currency")) {
        const std::optional<double> number = asNumber(value);
        if (!number) return value;
        if (kind == QLatin1String("decimal")) return textJson(fixed(*number, decimals.value_or(2), locale));
        if (kind == QLatin1String("percent")) return textJson(fixed(*number, decimals.value_or(0), locale) + percentSign(locale));
        const QString code = memberTextForm(format, "currency").toUpper();
        const QString text = fixed(*number, decimals.value_or(code == QLatin1String("IQD") ? 0 : 2), locale);
        return textJson(code.isEmpty() ? text : text + QLatin1Char(' ') + code);
    }
    if (kind == QLatin1String("date") || kind == QLatin1String("datetime")) {
        const std::optional<QDateTime> moment = asDateTime(value);
        if (!moment) return value;
        const QString style = memberTextForm(format, "dateStyle", QStringLiteral("short")).toLower();
        return textJson(styledDate(*moment, style, kind == QLatin1String("datetime"), locale));
    }
    if (kind == QLatin1String("boolean") && value.is_boolean()) {
        return textJson(value.get<bool>() ? QStringLiteral("✓") : QStringLiteral("✗"));
    }
    return value;
}

QString patterned(const QDateTime& moment, const QString& pattern, bool withTime, const QString& locale) {
    if (pattern.isEmpty()) return styledDate(moment, QStringLiteral("short"), withTime, locale);
    if (auto text = NuvraIcuFormatter::pattern(moment, locale, pattern)) return *text;
    if (auto text = NuvraIcuFormatter::pattern(moment, QStringLiteral("en"), pattern)) return *text;
    throw Unformattable{};
}

Json byConfiguration(const Json& value, const ScalarFormatterConfig& config, const QString& locale) {
    const Json& options = config.options();
    switch (config.kind()) {
    case ScalarFormatKind::none:
    case ScalarFormatKind::text: return textJson(DocumentPreviewValueFormatter::plainText(value));
    case ScalarFormatKind::integer: return integerText(value, locale);
    case ScalarFormatKind::decimal:
    case ScalarFormatKind::currency:
    case ScalarFormatKind::percent: {
        std::optional<double> number = asNumber(value);
        if (!number) return value;
        const std::optional<int> places = digitsMember(options, "decimalPlaces");
        if (config.kind() == ScalarFormatKind::decimal) return textJson(fixed(*number, places.value_or(2), locale));
        if (config.kind() == ScalarFormatKind::percent) {
            if (readBool(options, "isFractional", false)) *number *= 100;
            return textJson(fixed(*number, places.value_or(0), locale) + percentSign(locale));
        }
        const QString code = memberTextForm(options, "currencyCode", QStringLiteral("IQD")).toUpper();
        const QString text = fixed(*number, places.value_or(code == QLatin1String("IQD") ? 0 : 2), locale);
        const Json* showSymbol = findMember(options, "showSymbol");
        const bool hidden = showSymbol != nullptr && showSymbol->is_boolean() && !showSymbol->get<bool>();
        return textJson(hidden ? text : text + QLatin1Char(' ') + code);
    }
    case ScalarFormatKind::date:
    case ScalarFormatKind::dateTime: {
        const std::optional<QDateTime> moment = asDateTime(value);
        if (!moment) return value;
        return textJson(
            patterned(*moment, memberTextForm(options, "pattern"), config.kind() == ScalarFormatKind::dateTime, locale));
    }
    }
    return value;
}

std::optional<ScalarFormatterConfig> readConfiguration(const std::optional<Json>& configuration,
                                                       const std::optional<QString>& legacyName) {
    try {
        std::optional<ScalarFormatterConfig> config;
        if (configuration && !configuration->is_null()) {
            config = ScalarFormatterConfig::fromJson(*configuration);
        } else if (legacyName && !legacyName->trimmed().isEmpty()) {
            config = ScalarFormatterConfigResolver::fromLegacyString(*legacyName);
        }
        if (config && config->kind() == ScalarFormatKind::none) return std::nullopt;
        return config;
    } catch (const std::exception&) {
        // An unreadable configuration leaves the schema's format in charge.
        return std::nullopt;
    }
}

}  // namespace

QString DocumentPreviewValueFormatter::plainText(const Json& value) {
    if (std::optional<QString> text = documents::jsonTextForm(value)) return *text;
    return value.is_null() ? QString() : toQString(value.dump());
}

bool DocumentPreviewValueFormatter::hasPresentation(const CompiledOutputField* field) {
    return field != nullptr && ((field->format && field->format->is_object()) || !field->unit.isEmpty());
}

Json DocumentPreviewValueFormatter::display(const Json& value, const CompiledOutputField* field, const QString& language) {
    if (value.is_null() || !hasPresentation(field)) return value;
    const QString locale = NuvraIcuFormatter::localeFor(language);
    Json shown;
    try {
        shown = field->format && field->format->is_object() ? bySchemaFormat(value, *field->format, locale) : value;
    } catch (const Unformattable&) {
        shown = textJson(plainText(value));
    }
    if (field->unit.isEmpty()) return shown;
    return textJson(plainText(shown) + QLatin1Char(' ') + field->unit);
}

Json DocumentPreviewValueFormatter::displayConfigured(const Json& value, const CompiledOutputField* field,
                                                      const std::optional<Json>& configuration,
                                                      const std::optional<QString>& legacyName, const QString& language) {
    const std::optional<ScalarFormatterConfig> config = readConfiguration(configuration, legacyName);
    if (!config || value.is_null()) return display(value, field, language);
    try {
        return byConfiguration(value, *config, NuvraIcuFormatter::localeFor(language));
    } catch (const Unformattable&) {
        return textJson(plainText(value));
    }
}

}  // namespace nuvra::reporting
