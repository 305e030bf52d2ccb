/*
 * Turns the stored bindings of a template's definition into a flat list of report objects, and
 * counts the distinct saved queries behind them. A binding is read on its own: its kind decides
 * which fields of the object are filled, and any kind other than SCALAR or TABLE takes the chart
 * path. The roles in its field mappings choose the result fields, with the binding's spec as the
 * fallback for a scalar, while a table looks in the spec first. Nothing is kept between calls.
 */
#include "sandbox/reporting/report_objects.h"

#include <QSet>

namespace nuvra::sandbox::reporting {

namespace {

// The source fields of the mappings with one of these roles, each once, in order.
QStringList mappedFields(const Json& binding, const QStringList& roles) {
    QStringList fields;
    for (const Json& mapping : readArray(binding, "fieldMappings")) {
        const QString field = readString(mapping, "sourceField").trimmed();
        // The stored role is lowered before the comparison, so callers must pass their roles in
        // lower case. The mappings set the order, not the roles asked for.
        if (roles.contains(readString(mapping, "targetRole").trimmed().toLower()) && !field.isEmpty() && !fields.contains(field))
            fields << field;
    }
    return fields;
}

// With no match this is an empty string, which the scalar case tests for.
QString mappedField(const Json& binding, const QStringList& roles) { return mappedFields(binding, roles).value(0); }

QString defaultPresentation(const QString& kind) { return kind == QLatin1String("SCALAR") ? QStringLiteral("INLINE") : kind; }

QList<ReportColumn> columnsOf(const Json& binding) {
    QList<ReportColumn> columns;
    for (const Json& column : readArray(readObject(binding, "bindingSpec"), "columns")) {
        const QString code = readString(column, "fieldKey").trimmed();
        if (!code.isEmpty()) columns << ReportColumn{code, readString(column, "label", code)};
    }
    // The mappings serve only when the spec yields no usable column. Repeated fields stay here,
    // unlike in mappedFields.
    if (!columns.isEmpty()) return columns;
    for (const Json& mapping : readArray(binding, "fieldMappings")) {
        const QString code = readString(mapping, "sourceField").trimmed();
        if (!code.isEmpty()) columns << ReportColumn{code, code};
    }
    return columns;
}

}  // namespace

QList<ReportObject> reportObjectsOf(const Json& definition) {
    QList<ReportObject> objects;
    for (const Json& binding : readArray(definition, "bindings")) {
        ReportObject object;
        object.bindingId = readString(binding, "id").trimmed();
        object.savedQueryRef = readString(binding, "savedQueryRef").trimmed();
        // A skipped binding leaves no gap, so an object's index need not be its binding's index.
        if (object.bindingId.isEmpty() || object.savedQueryRef.isEmpty()) continue;
        object.kind = readString(binding, "kind").trimmed().toUpper();
        const Json display = readObject(binding, "displayConfig");
        object.presentation = readString(display, "presentation", defaultPresentation(object.kind)).toUpper();
        object.label = readString(display, "label", object.bindingId);
        object.groupId = readString(display, "groupId");
        object.groupLabel = readString(display, "groupLabel");
        const Json spec = readObject(binding, "bindingSpec");
        if (object.kind == QLatin1String("SCALAR")) {
            object.valueField = mappedField(binding, {QStringLiteral("value")});
            if (object.valueField.isEmpty()) object.valueField = readString(spec, "fieldKey").trimmed();
        } else if (object.kind == QLatin1String("TABLE")) {
            object.columns = columnsOf(binding);
        } else {
            // The roles the canvas reads a chart's fields by.
            object.categoryField =
                mappedField(binding, {QStringLiteral("category"), QStringLiteral("dimension"), QStringLiteral("time")});
            // A field mapped under two of these roles appears once, so it is not drawn as two
            // series.
            object.measureFields =
                mappedFields(binding, {QStringLiteral("measure"), QStringLiteral("series"), QStringLiteral("value")});
            object.chartType = readString(spec, "chartType", QStringLiteral("BAR")).toUpper();
            object.chartOptions = readObject(display, "chartOptions");
        }
        objects << object;
    }
    return objects;
}

qint64 boundQueryCount(const QList<ReportObject>& objects) {
    QSet<QString> queries;
    // Objects sharing a query count once: refs q1, q1 and q2 give 2.
    for (const ReportObject& object : objects) queries.insert(object.savedQueryRef);
    return queries.size();
}

}  // namespace nuvra::sandbox::reporting
