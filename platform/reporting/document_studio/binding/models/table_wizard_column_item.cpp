/*
 * Carries one column of the table wizard from a schema field to a finished table column. fromField
 * starts an item, applyAppearance changes it from menu choices, and toColumn builds the
 * RepeatingTableColumn, whose constructor does the final validation. The item may hold values a
 * column would refuse until then. Two free functions supply the formats for a data type and their
 * label keys.
 */
#include "platform/reporting/document_studio/binding/models/table_wizard_column_item.h"

#include "platform/common/numbers.h"

#include <algorithm>

namespace nuvra::reporting {

// Format, width, alignment and wrap keep the struct's defaults: no format, 120, left and wrapped.
TableWizardColumnItem TableWizardColumnItem::fromField(const documents::CompiledOutputField& field, const QString& languageCode,
                                                       bool selected) {
    TableWizardColumnItem item;
    item.fieldKey = field.code;
    item.dataType = field.dataType;
    item.label = field.getLocalizedLabel(languageCode, field.code);
    item.selected = selected;
    return item;
}

RepeatingTableColumn TableWizardColumnItem::toColumn() const {
    std::optional<ScalarFormatterConfig> format;
    if (formatKind == ScalarFormatKind::currency) {
        Json options = Json::object();
        options["currencyCode"] = currencyCode.toStdString();
        // Currency ignores the item's decimalPlaces. The comparison is case-sensitive: "IQD" gives
        // 0 places, "iqd" gives 2.
        options["decimalPlaces"] = currencyCode == u"IQD" ? 0 : 2;
        format = ScalarFormatterConfig(formatKind, std::move(options));
    } else if (formatKind == ScalarFormatKind::decimal) {
        Json options = Json::object();
        options["decimalPlaces"] = decimalPlaces;
        format = ScalarFormatterConfig(formatKind, std::move(options));
    } else if (formatKind != ScalarFormatKind::none) {
        format = ScalarFormatterConfig(formatKind);
    }
    const QString trimmed = label.trimmed();
    // Clamping keeps a finite width from being refused: 10 becomes 40 and 1500 becomes 1000. Key
    // and alignment pass unchanged, so a bad one still throws.
    return RepeatingTableColumn(fieldKey, trimmed.isEmpty() ? fieldKey : trimmed, std::move(format),
                                std::clamp(width, RepeatingTableColumn::kMinWidth, RepeatingTableColumn::kMaxWidth), alignment,
                                wrap);
}

void TableWizardColumnItem::applyAppearance(const QString& menuValue) {
    if (menuValue.startsWith(u"width:")) {
        // Both prefixes are six characters long, hence mid(6). "width:80" sets 80; text that does
        // not parse leaves the old width. The range is not applied until toColumn.
        if (const std::optional<double> value = parseFiniteDecimal(QStringView(menuValue).mid(6))) width = *value;
    } else if (menuValue.startsWith(u"align:")) {
        alignment = menuValue.mid(6);
    } else if (menuValue == u"wrap:on") {
        wrap = true;
    } else if (menuValue == u"wrap:off") {
        wrap = false;
    }
}

QList<ScalarFormatKind> formatKindsForDataType(const QString& dataType) {
    using K = ScalarFormatKind;
    // Matching ignores case but not blanks. A type outside both groups gets the default and text
    // formats.
    const QString type = dataType.toLower();
    if (type == u"integer" || type == u"int" || type == u"decimal" || type == u"number") {
        return {K::none, K::integer, K::decimal, K::currency, K::percent};
    }
    if (type == u"date" || type == u"datetime" || type == u"timestamp" || type == u"date_time") {
        return {K::none, K::date, K::dateTime};
    }
    return {K::none, K::text};
}

QString formatKindShortLabelKey(ScalarFormatKind kind) {
    switch (kind) {
    case ScalarFormatKind::none: return QStringLiteral("format_default");
    case ScalarFormatKind::text: return QStringLiteral("format_short_text");
    case ScalarFormatKind::integer: return QStringLiteral("format_short_integer");
    case ScalarFormatKind::decimal: return QStringLiteral("format_short_decimal");
    case ScalarFormatKind::currency: return QStringLiteral("format_short_currency");
    case ScalarFormatKind::percent: return QStringLiteral("format_short_percent");
    case ScalarFormatKind::date: return QStringLiteral("format_short_date");
    case ScalarFormatKind::dateTime: return QStringLiteral("format_short_datetime");
    }
    // Reached just by a value outside the listed kinds.
    return QStringLiteral("format_default");
}

}  // namespace nuvra::reporting
