/*
 * Holds the editable copy of one table's presentation and columns, apart from the binding itself.
 * load fills the copy with defaults where the spec has none, the typed setters and the editor
 * change it, and appliedSpec merges it into a spec that the caller can save. Nothing here writes
 * to a binding. The table's id decides whether a copy is taken again, while the spec's text tells
 * whether the binding has moved on since.
 */
#include "platform/reporting/document_studio/binding/side_pane/table_properties_draft.h"

#include "platform/common/numbers.h"
#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"

#include <algorithm>

namespace nuvra::reporting {

namespace {

// A string comes out without the quotes dump would add, and null reads as empty text.
QString asText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

// Going through text lets a stored 600 and a stored "600" read as the same number.
std::optional<double> asNumber(const Json& value) { return parseFiniteDecimal(asText(value)); }

const char* const kColourKeys[] = {"headerBackground", "headerTextColor", "bodyTextColor", "borderColor"};

}  // namespace

// A binding without a spec gives empty text, which differs from the "{}" of an empty spec.
QString specText(const documents::DocumentStudioReportBinding& binding) {
    return binding.bindingSpec() ? QString::fromStdString(binding.bindingSpec()->dump()) : QString();
}

bool TablePropertiesDraft::prepare(const documents::DocumentStudioReportBinding& table) {
    // The id alone decides: a changed spec of the same table does not replace typed values, and
    // isStale reports that case instead. Before the first load the empty optional equals no id, so
    // the copy is taken.
    if (loadedTableId == table.id()) return false;
    load(table);
    return true;
}

void TablePropertiesDraft::load(const documents::DocumentStudioReportBinding& table) {
    const Json spec = table.bindingSpec().value_or(Json::object());
    const Json stored = spec.is_object() && spec.contains("presentation") && spec.at("presentation").is_object()
                            ? spec.at("presentation")
                            : Json::object();
    // The fallback stands in for a missing key and also for a value that does not parse as a
    // finite number.
    const auto numberOr = [&](const char* key, double fallback) {
        return stored.contains(key) ? asNumber(stored.at(key)).value_or(fallback) : fallback;
    };
    // The fallback covers a missing key only; a stored null becomes empty text.
    const auto textOr = [&](const char* key, const char* fallback) {
        return stored.contains(key) ? asText(stored.at(key)).toStdString() : std::string(fallback);
    };
    // Numbers are taken as stored, without the limits that apply to typed ones.
    presentation = Json{{"tableWidth", numberOr("tableWidth", 600)},
                        {"fontSize", numberOr("fontSize", 11)},
                        {"headerRowHeight", numberOr("headerRowHeight", 32)},
                        {"bodyRowHeight", numberOr("bodyRowHeight", 28)},
                        {"headerBackground", textOr("headerBackground", "#E8EEF7")},
                        {"headerTextColor", textOr("headerTextColor", "#1F2937")},
                        {"bodyTextColor", textOr("bodyTextColor", "#111827")},
                        {"borderColor", textOr("borderColor", "#CBD5E1")},
                        {"borderType", textOr("borderType", "all")},
                        {"bandedRows", stored.contains("bandedRows") && stored.at("bandedRows") == Json(true)}};
    columns = Json::array();
    if (spec.is_object() && spec.contains("columns") && spec.at("columns").is_array()) {
        for (const Json& column : spec.at("columns")) {
            // Entries that are not objects are dropped, so the column methods can look up keys in
            // each entry. Column indexes therefore count the copy's entries, not the spec's.
            if (column.is_object()) columns.push_back(column);
        }
    }
    // The id and the spec text are set together, so the freshness check compares against the table
    // this copy came from.
    loadedTableId = table.id();
    loadedSpecText = specText(table);
}

bool TablePropertiesDraft::isStale(const documents::DocumentStudioReportBinding& current) const {
    return specText(current) != loadedSpecText;
}

std::optional<QString> TablePropertiesDraft::colourProblem() const {
    for (const char* key : kColourKeys) {
        const QString value = presentation.contains(key) ? asText(presentation.at(key)) : QString();
        if (!isSixDigitHexColour(value)) return kTableColourWarning;
    }
    return std::nullopt;
}

Json TablePropertiesDraft::appliedSpec(const documents::DocumentStudioReportBinding& current) const {
    // Starts from the current spec, not the loaded one, so its other sections keep changes made
    // since the copy was taken. These two sections are replaced whole.
    Json spec = current.bindingSpec().value_or(Json::object());
    if (!spec.is_object()) spec = Json::object();
    spec["presentation"] = presentation;
    spec["columns"] = columns;
    return spec;
}

double TablePropertiesDraft::number(const char* key) const {
    return presentation.contains(key) && presentation.at(key).is_number() ? presentation.at(key).get<double>() : 0;
}

bool TablePropertiesDraft::storeTypedNumber(const char* key, const QString& text, double lower, double upper) {
    const std::optional<double> value = parseFiniteDecimal(text);
    if (!value) return false;
    // With limits 6 and 30, a typed "4" is stored as 6 and "12" as 12. Text that does not parse
    // leaves the earlier value in place.
    presentation[key] = std::clamp(*value, lower, upper);
    return true;
}

bool TablePropertiesDraft::storeTypedColumnWidth(int column, const QString& text) {
    const std::optional<double> value = parseFiniteDecimal(text);
    // The index is checked here, while the column readers below rely on their caller for a valid
    // one.
    if (!value || column < 0 || column >= int(columns.size())) return false;
    columns[std::size_t(column)]["width"] = std::clamp(*value, 40.0, 1000.0);
    return true;
}

double TablePropertiesDraft::columnWidth(int column) const {
    const Json& map = columns.at(std::size_t(column));
    return map.contains("width") ? asNumber(map.at("width")).value_or(40) : 40;
}

QString TablePropertiesDraft::columnAlignment(int column) const {
    const Json& map = columns.at(std::size_t(column));
    const QString alignment = map.contains("alignment") ? asText(map.at("alignment")) : QString();
    // A missing or unknown alignment reads as left.
    return alignment == QStringLiteral("center") || alignment == QStringLiteral("right") ? alignment : QStringLiteral("left");
}

bool TablePropertiesDraft::columnWraps(int column) const {
    const Json& map = columns.at(std::size_t(column));
    // Wrapping is on unless the column holds an explicit false, so a column without the key wraps.
    return !(map.contains("wrap") && map.at("wrap") == Json(false));
}

QString TablePropertiesDraft::columnName(int column) const {
    const Json& map = columns.at(std::size_t(column));
    for (const char* key : {"headerLabel", "fieldKey"}) {
        // An empty header label is passed over in favour of the field key.
        if (map.contains(key) && !asText(map.at(key)).isEmpty()) return asText(map.at(key));
    }
    return {};
}

}  // namespace nuvra::reporting
