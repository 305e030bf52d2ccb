/*
 * Lists the control ids found in a canvas document, in walking order and with repeats. Elements
 * and table cells are walked by two functions that call each other, so nested tables are covered,
 * and all of them append to one shared list.
 */
#include "nuvra_documents/src/contracts/canvas_control_collection.h"

#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/contracts/json_text_form.h"

#include <optional>

namespace nuvra::documents {

namespace {

void walkElements(const Json& elements, const QSet<QString>& bindingIds, QStringList& occurrences);

// The caller must have checked that trList exists and is an array; malformed rows and cells are
// skipped.
void walkTableCells(const Json& table, const QSet<QString>& bindingIds, QStringList& occurrences) {
    for (const Json& row : table.at("trList")) {
        const Json* cells = row.is_object() ? findMember(row, "tdList") : nullptr;
        if (cells == nullptr || !cells->is_array()) continue;
        for (const Json& cell : *cells) {
            const Json* value = cell.is_object() ? findMember(cell, "value") : nullptr;
            if (value != nullptr && value->is_array()) walkElements(*value, bindingIds, occurrences);
        }
    }
}

void walkElements(const Json& elements, const QSet<QString>& bindingIds, QStringList& occurrences) {
    // The id of the occurrence still open, or nothing. Each cell's list starts with its own, so an
    // occurrence does not continue across cells.
    std::optional<QString> run;
    for (const Json& element : elements) {
        if (!element.is_object()) {
            run.reset();
            continue;
        }
        const QString type = memberTextForm(element, "type").toLower();
        QString id = memberTextForm(element, "controlId").trimmed();
        // The externalId stands in only for elements of other types; a control has to carry its
        // own controlId.
        if (id.isEmpty() && type != QLatin1String("control")) id = memberTextForm(element, "externalId").trimmed();
        const bool tagged = !memberTextForm(element, "reportObjectKind").trimmed().isEmpty();
        if (tagged && id.isEmpty())
            throw DocumentStudioValidationException(QStringLiteral("MISSING_REPORT_OBJECT_CONTROL_ID"),
                                                    QStringLiteral("Tagged report object is missing required controlId."));
        if (id.isEmpty() || (!tagged && !bindingIds.contains(id))) {
            run.reset();
        } else if (type == QLatin1String("control")) {
            occurrences.append(id);
            run.reset();
        } else {
            const QString component = memberTextForm(element, "controlComponent").toUpper();
            // PREFIX starts a new occurrence even when the id is unchanged. For id A, the
            // components PREFIX, VALUE, POSTFIX, PREFIX append A twice: at the first element and
            // at the last.
            if (component == QLatin1String("PREFIX") || run != id) occurrences.append(id);
            run = id;
            if (component == QLatin1String("POSTFIX")) run.reset();
        }
        if (type == QLatin1String("table")) {
            const Json* rows = findMember(element, "trList");
            if (rows != nullptr && rows->is_array()) {
                walkTableCells(element, bindingIds, occurrences);
                // Elements after the table start afresh, even under the id the table itself had.
                run.reset();
            }
        }
    }
}

}  // namespace

QStringList collectCanvasControls(const Json& editorValue, const QSet<QString>& bindingIds) {
    QStringList occurrences;
    for (const char* zone : {"main", "header", "footer"}) {
        const Json* elements = findMember(editorValue, zone);
        if (elements != nullptr && elements->is_array()) walkElements(*elements, bindingIds, occurrences);
    }
    return occurrences;
}

}  // namespace nuvra::documents
