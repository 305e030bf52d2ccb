/*
 * Builds the format choices for a field group member from its data type. The type is first sorted
 * into a class, and that class picks a fixed list whose entries come from small helpers that put
 * together the id, the label with its arguments, and the formatter config. Looking up an id
 * rebuilds the list for the field, so an id is found just when the field's class offers it.
 * Nothing is cached except the automatic preset, which has no config and heads every list.
 */
#include "platform/reporting/document_studio/binding/models/field_group_format_preset.h"

namespace nuvra::reporting {

namespace {

using K = ScalarFormatKind;

FieldGroupFormatPreset fixed(const char* id, const char* labelKey, K kind) {
    return FieldGroupFormatPreset(QString::fromLatin1(id), QString::fromLatin1(labelKey), {}, ScalarFormatterConfig(kind));
}

// One count feeds the id, the label argument and the option, so they cannot drift apart. With
// "decimal:" and 2 the id is "decimal:2", "{n}" becomes "2" and decimalPlaces is 2.
FieldGroupFormatPreset places(const char* prefix, const char* labelKey, K kind, int count) {
    Json options = Json::object();
    options["decimalPlaces"] = count;
    const QString n = QString::number(count);
    return FieldGroupFormatPreset(QString::fromLatin1(prefix) + n, QString::fromLatin1(labelKey), {{QStringLiteral("n"), n}},
                                  ScalarFormatterConfig(kind, std::move(options)));
}

FieldGroupFormatPreset currency(const QString& code) {
    Json options = Json::object();
    options["currencyCode"] = code.toStdString();
    // The places follow from the code: IQD gets 0, while another code, such as USD, gets 2.
    options["decimalPlaces"] = code == u"IQD" ? 0 : 2;
    return FieldGroupFormatPreset(QStringLiteral("currency:") + code, QStringLiteral("fgfmt_currency"),
                                  {{QStringLiteral("code"), code}}, ScalarFormatterConfig(K::currency, std::move(options)));
}

// The pattern text is also the tail of the id, so editing a pattern changes its id, and byId then
// answers an id kept from before with the automatic preset.
FieldGroupFormatPreset pattern(const char* prefix, const char* labelKey, K kind, const char* datePattern) {
    Json options = Json::object();
    options["pattern"] = datePattern;
    const QString text = QString::fromLatin1(datePattern);
    return FieldGroupFormatPreset(QString::fromLatin1(prefix) + text, QString::fromLatin1(labelKey),
                                  {{QStringLiteral("pattern"), text}}, ScalarFormatterConfig(kind, std::move(options)));
}

}  // namespace

FieldGroupFieldClass fieldGroupFieldClassOf(const QString& dataType) {
    static const QStringList numeric{QStringLiteral("INTEGER"),  QStringLiteral("DECIMAL"), QStringLiteral("NUMBER"),
                                     QStringLiteral("FLOAT"),    QStringLiteral("DOUBLE"),  QStringLiteral("BIGINT"),
                                     QStringLiteral("SMALLINT"), QStringLiteral("INT"),     QStringLiteral("LONG"),
                                     QStringLiteral("REAL"),     QStringLiteral("NUMERIC")};
    const QString type = dataType.trimmed().toUpper();
    if (numeric.contains(type)) return FieldGroupFieldClass::numeric;
    // Numeric names must match in full, but here a part is enough: "TIMESTAMP" and "DateTime" both
    // land in this class.
    if (type.contains(u"DATE") || type.contains(u"TIME")) return FieldGroupFieldClass::dateOrTime;
    return FieldGroupFieldClass::other;
}

FieldGroupFormatPreset::FieldGroupFormatPreset(QString presetId, QString labelKey,
                                               std::vector<std::pair<QString, QString>> labelArgs,
                                               std::optional<ScalarFormatterConfig> config)
    : presetId_(std::move(presetId)),
      labelKey_(std::move(labelKey)),
      labelArgs_(std::move(labelArgs)),
      config_(std::move(config)) {}

const FieldGroupFormatPreset& FieldGroupFormatPreset::automatic() {
    static const FieldGroupFormatPreset preset(QStringLiteral("auto"), QStringLiteral("fgfmt_auto"), {}, std::nullopt);
    return preset;
}

QList<FieldGroupFormatPreset> FieldGroupFormatPreset::forField(const documents::CompiledOutputField& field) {
    switch (fieldGroupFieldClassOf(field.dataType)) {
    case FieldGroupFieldClass::numeric:
        return {automatic(),
                fixed("none", "fgfmt_as_stored", K::none),
                fixed("integer", "fgfmt_integer", K::integer),
                places("decimal:", "fgfmt_decimal", K::decimal, 1),
                places("decimal:", "fgfmt_decimal", K::decimal, 2),
                places("decimal:", "fgfmt_decimal", K::decimal, 3),
                places("percent:", "fgfmt_percent", K::percent, 0),
                places("percent:", "fgfmt_percent", K::percent, 1),
                currency(QStringLiteral("IQD")),
                currency(QStringLiteral("USD"))};
    case FieldGroupFieldClass::dateOrTime:
        return {automatic(),
                fixed("none", "fgfmt_as_stored", K::none),
                pattern("date:", "fgfmt_date", K::date, "yyyy-MM-dd"),
                pattern("date:", "fgfmt_date", K::date, "dd/MM/yyyy"),
                pattern("date:", "fgfmt_date", K::date, "MM/dd/yyyy"),
                pattern("dateTime:", "fgfmt_datetime", K::dateTime, "yyyy-MM-dd HH:mm"),
                pattern("dateTime:", "fgfmt_datetime", K::dateTime, "dd/MM/yyyy HH:mm")};
    case FieldGroupFieldClass::other: break;
    }
    // Types that are neither numeric nor date-like end here, among them BOOLEAN and an empty type.
    return {automatic(), fixed("text", "fgfmt_text", K::text)};
}

FieldGroupFormatPreset FieldGroupFormatPreset::byId(const documents::CompiledOutputField& field,
                                                    const std::optional<QString>& presetId) {
    if (presetId) {
        for (const FieldGroupFormatPreset& preset : forField(field)) {
            // Returned as a copy, because the list lives only as long as this loop. On a text
            // field the list holds "auto" and "text", so asking for "decimal:2" finds nothing and
            // falls through.
            if (preset.presetId() == *presetId) return preset;
        }
    }
    return automatic();
}

}  // namespace nuvra::reporting
