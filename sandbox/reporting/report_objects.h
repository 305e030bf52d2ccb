#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::reporting {

// A column of a table object: the result field and its heading.
struct ReportColumn {
    QString code;
    QString title;
};

// One report object of a template, read from its stored binding.
struct ReportObject {
    QString bindingId;
    QString kind;          // SCALAR, TABLE or CHART
    QString presentation;  // INLINE, CARD, FIELD_GROUP, TABLE or CHART
    QString label;
    QString savedQueryRef;
    QString groupId;     // field groups
    QString groupLabel;  // field groups
    QString valueField;  // SCALAR: the mapping of role "value"
    QList<ReportColumn> columns;
    QString categoryField;               // CHART
    QStringList measureFields;           // CHART: every measure, in the mappings' order
    QString chartType;                   // CHART
    Json chartOptions = Json::object();  // CHART: the chart dialog's options, as stored
};

// The objects of a definition's bindings, in their order; bindings that are
// not objects or name no query are left out.
QList<ReportObject> reportObjectsOf(const Json& definition);

// How many saved queries the objects draw on.
qint64 boundQueryCount(const QList<ReportObject>& objects);

}  // namespace nuvra::sandbox::reporting
