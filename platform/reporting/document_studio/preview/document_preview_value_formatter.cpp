/*
 * Turns raw JSON values into the texts a preview shows. DocumentPreviewCellFormatter reads
 * configuration, locale and schema format once when it is built, and format then applies them to
 * each value: a usable configuration first, otherwise the schema's format and unit, otherwise the
 * value unchanged. A value of the wrong type is returned as it came, while options that cannot be
 * read or texts the ICU helpers cannot produce raise Unformattable, which format answers with
 * plain text. display and displayConfigured build a formatter for a single value, so a whole
 * column is cheaper with one kept instance.
 */
#include "platform/reporting/document_studio/preview/document_preview_value_formatter.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/numbers.h"
#include "platform/localization/nuvra_date_formatter.h"
#include "platform/localization/nuvra_icu_formatter.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config_resolver.h"

#include <QRegularExpression>

#include <cmath>

namespace nuvra::reporting {

using documents::CompiledOutputField;
using documents::memberTextForm;

namespace {

// A value that cannot be formatted as asked: its plain text is shown instead.
struct Unformattable {};

Json textJson(const QString& text) { return Json(toStdString(text)); }

// Numbers sent as text count too, so "12.5" is formatted like 12.5. Booleans and other kinds give
// none, and the callers then return the value untouched.
std::optional<double> asNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseFiniteDecimal(toQString(value.get_ref<const std::string&>()));
    return std::nullopt;
}

// The search for an offset starts after the ten characters of the date, so the "-05" that ends
// "2024-03-05" is not taken for one. "+03", "+0300" and "+03:00" are all recognised.
bool hasZone(const QString& text) {
    static const QRegularExpression offset(QStringLiteral("[+-]\\d{2}(:?\\d{2})?$"));
    return text.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive) || offset.match(text.mid(10)).hasMatch();
}

// A zone designator puts the value in UTC; without one the wall time stays as
// written. Read as UTC either way: local time would need the system's zone
// files for every value.
std::optional<QDateTime> asDateTime(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    QString text = toQString(value.get_ref<const std::string&>()).trimmed();
    // The common plain day needs no general reading.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        // A text of this shape that is no real day, such as "2024-02-30", ends here and is not
        // tried by the general reading.
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid()) return std::nullopt;
        return QDateTime(day, QTime(0, 0), Qt::UTC);
    }
    // The added "Z" keeps the written time: "2024-03-05T10:00" stays 10:00 on that day.
    if (text.size() > 10 && !hasZone(text)) text += QLatin1Char('Z');
    const std::optional<QDateTime> parsed = NuvraDateFormatter::tryParse(text);
    if (!parsed) return std::nullopt;
    // A value with an offset may change its day: "2024-03-05T01:00+03:00" is shown as 22:00 on 4
    // March.
    return parsed->toUTC();
}

// A number member truncated to an integer; absent gives none, another kind cannot be used.
std::optional<int> digitsMember(const Json& map, std::string_view key) {
    const Json* member = findMember(map, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_number()) throw Unformattable{};
    // The fraction is cut off, not rounded, so 2.9 asks for 2 places.
    return int(std::trunc(member->get<double>()));
}

// A number the formatter cannot write becomes Unformattable, so that the choice of plain text is
// made in one place, in format.
QString fixed(double number, int digits, const QString& locale) {
    const std::optional<QString> text = NuvraIcuFormatter::fixed(number, digits, locale);
    if (!text) throw Unformattable{};
    return *text;
}

// The number text carries no sign of its own, so both percent branches append this one.
QString percentSign(const QString& locale) { return locale == QLatin1String("ar") ? QStringLiteral("٪") : QStringLiteral("%"); }

// Something that is not a number is returned unchanged; only a failing formatter counts as
// unformattable.
Json integerText(const Json& value, const QString& locale) {
    const std::optional<double> number = asNumber(value);
    if (!number) return value;
    const std::optional<QString> text = NuvraIcuFormatter::integer(*number, locale);
    if (!text) throw Unformattable{};
    return textJson(*text);
}

// Any other style, known or not, gives the short form, so a misspelt style still shows a date.
QString dateSkeleton(const QString& style) {
    if (style == QLatin1String("long")) return QStringLiteral("yMMMMd");
    if (style == QLatin1String("medium")) return QStringLiteral("yMMMd");
    return QStringLiteral("yMd");
}

// The style affects the date alone; the time follows after a blank with hours and minutes.
QString styledDate(const QDateTime& moment, const QString& style, bool withTime, const QString& locale) {
    QString text = NuvraIcuFormatter::skeleton(moment, locale, dateSkeleton(style));
    if (withTime) text += QLatin1Char(' ') + NuvraIcuFormatter::skeleton(moment, locale, QStringLiteral("Hm"));
    return text;
}

Json bySchemaFormat(const Json& value, const DocumentPreviewSchemaFormat& format, const QString& locale) {
    using Kind = DocumentPreviewSchemaFormat::Kind;
    // This comes before the kind is looked at, so unreadable decimals lead to plain text even for
    // a date or a boolean.
    if (!format.decimalsReadable) throw Unformattable{};
    const std::optional<int>& decimals = format.decimals;
    switch (format.kind) {
    case Kind::integer: return integerText(value, locale);
    case Kind::decimal:
    case Kind::percent:
    case Kind::currency: {
        const std::optional<double> number = asNumber(value);
        if (!number) return value;
        if (format.kind == Kind::decimal) return textJson(fixed(*number, decimals.value_or(2), locale));
        // The value is taken as a percentage already: 5 gives "5%", and nothing is multiplied by
        // 100.
        if (format.kind == Kind::percent) return textJson(fixed(*number, decimals.value_or(0), locale) + percentSign(locale));
        const QString& code = format.currency;
        // Without explicit decimals IQD is written with none and other currencies with two, so 5
        // gives "5 IQD" or "5.00 USD". With no code the number stands alone.
        const QString text = fixed(*number, decimals.value_or(code == QLatin1String("IQD") ? 0 : 2), locale);
        return textJson(code.isEmpty() ? text : text + QLatin1Char(' ') + code);
    }
    case Kind::date:
    case Kind::dateTime: {
        const std::optional<QDateTime> moment = asDateTime(value);
        if (!moment) return value;
        return textJson(styledDate(*moment, format.dateStyle, format.kind == Kind::dateTime, locale));
    }
    case Kind::boolean:
        // Only a real boolean gets a mark; the text "true" is returned as it is.
        if (!value.is_boolean()) return value;
        return textJson(value.get<bool>() ? QStringLiteral("✓") : QStringLiteral("✗"));
    case Kind::other: return value;
    }
    return value;
}

// A pattern the locale cannot use is tried again in English before the value is given up. With no
// pattern the short style is used.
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
            // A fraction is scaled before rounding, so 0.05 with isFractional shows as "5%".
            // Without the option 0.05 would be rounded to no places.
            if (readBool(options, "isFractional", false)) *number *= 100;
            return textJson(fixed(*number, places.value_or(0), locale) + percentSign(locale));
        }
        // A configuration without a currency code means IQD, unlike a schema format, where a
        // missing code leaves the amount bare.
        const QString code = memberTextForm(options, "currencyCode", QStringLiteral("IQD")).toUpper();
        const QString text = fixed(*number, places.value_or(code == QLatin1String("IQD") ? 0 : 2), locale);
        const Json* showSymbol = findMember(options, "showSymbol");
        // Only an explicit false hides the code; a missing member or one of another kind leaves it
        // visible.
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

// The legacy name is used only when the configuration is absent or null. A configuration that
// fails to read does not fall back to the name.
std::optional<ScalarFormatterConfig> readConfiguration(const std::optional<Json>& configuration,
                                                       const std::optional<QString>& legacyName) {
    try {
        std::optional<ScalarFormatterConfig> config;
        if (configuration && !configuration->is_null()) {
            config = ScalarFormatterConfig::fromJson(*configuration);
        } else if (legacyName && !legacyName->trimmed().isEmpty()) {
            config = ScalarFormatterConfigResolver::fromLegacyString(*legacyName);
        }
        // The kind none counts as no configuration at all, which lets the schema's format and unit
        // apply.
        if (config && config->kind() == ScalarFormatKind::none) return std::nullopt;
        return config;
    } catch (const std::exception&) {
        // An unreadable configuration leaves the schema's format in charge.
        return std::nullopt;
    }
}

}  // namespace

// Values without a text form of their own are shown as their JSON, except null, which gives an
// empty text.
QString DocumentPreviewValueFormatter::plainText(const Json& value) {
    if (std::optional<QString> text = documents::jsonTextForm(value)) return *text;
    return value.is_null() ? QString() : toQString(value.dump());
}

// A unit is enough on its own, while a format that is not an object does not count.
bool DocumentPreviewValueFormatter::hasPresentation(const CompiledOutputField* field) {
    return field != nullptr && ((field->format && field->format->is_object()) || !field->unit.isEmpty());
}

DocumentPreviewSchemaFormat DocumentPreviewSchemaFormat::of(const Json& format) {
    DocumentPreviewSchemaFormat read;
    using Kind = DocumentPreviewSchemaFormat::Kind;
    static const std::pair<QLatin1String, Kind> kinds[] = {
        {QLatin1String("integer"), Kind::integer}, {QLatin1String("decimal"), Kind::decimal},
        {QLatin1String("percent"), Kind::percent}, {QLatin1String("currency"), Kind::currency},
        {QLatin1String("date"), Kind::date},       {QLatin1String("datetime"), Kind::dateTime},
        {QLatin1String("boolean"), Kind::boolean}};
    const QString kind = memberTextForm(format, "kind").toLower();
    // A kind not in the table leaves the member at its default.
    for (const auto& [name, member] : kinds) {
        if (kind == name) read.kind = member;
    }
    // The problem is only noted here, because there is no value yet to show as plain text.
    // bySchemaFormat raises it again for each value.
    try {
        read.decimals = digitsMember(format, "decimals");
    } catch (const Unformattable&) {
        read.decimalsReadable = false;
    }
    read.currency = memberTextForm(format, "currency").toUpper();
    read.dateStyle = memberTextForm(format, "dateStyle", QStringLiteral("short")).toLower();
    return read;
}

// The field is kept as a pointer and its unit is read on each call of format, so it must outlive
// the formatter.
DocumentPreviewCellFormatter::DocumentPreviewCellFormatter(const CompiledOutputField* field,
                                                           const std::optional<Json>& configuration,
                                                           const std::optional<QString>& legacyName, const QString& language)
    : field_(field),
      config_(readConfiguration(configuration, legacyName)),
      locale_(NuvraIcuFormatter::localeFor(language)),
      presentation_(DocumentPreviewValueFormatter::hasPresentation(field)) {
    // A field with only a unit gets no schema format; format then joins the raw value and the
    // unit.
    if (presentation_ && field->format && field->format->is_object()) schema_ = DocumentPreviewSchemaFormat::of(*field->format);
}

Json DocumentPreviewCellFormatter::format(const Json& value) const {
    // Null returns first, so an empty cell does not turn into a lone unit.
    if (value.is_null()) return value;
    // This branch always returns, so a configured value carries no schema unit, even when it falls
    // back to plain text.
    if (config_) {
        try {
            return byConfiguration(value, *config_, locale_);
        } catch (const Unformattable&) {
            return textJson(DocumentPreviewValueFormatter::plainText(value));
        }
    }
    if (!presentation_) return value;
    Json shown;
    try {
        shown = schema_ ? bySchemaFormat(value, *schema_, locale_) : value;
    } catch (const Unformattable&) {
        shown = textJson(DocumentPreviewValueFormatter::plainText(value));
    }
    // The unit is added after the fallback as well: a value that could not be formatted still
    // reads like "3 kg".
    if (field_->unit.isEmpty()) return shown;
    return textJson(DocumentPreviewValueFormatter::plainText(shown) + QLatin1Char(' ') + field_->unit);
}

Json DocumentPreviewValueFormatter::display(const Json& value, const CompiledOutputField* field, const QString& language) {
    return DocumentPreviewCellFormatter(field, std::nullopt, std::nullopt, language).format(value);
}

Json DocumentPreviewValueFormatter::displayConfigured(const Json& value, const CompiledOutputField* field,
                                                      const std::optional<Json>& configuration,
                                                      const std::optional<QString>& legacyName, const QString& language) {
    return DocumentPreviewCellFormatter(field, configuration, legacyName, language).format(value);
}

}  // namespace nuvra::reporting
