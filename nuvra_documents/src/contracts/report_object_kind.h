#pragma once

#include <QString>

namespace nuvra::documents {

// What a report object on the canvas is; wire texts SCALAR, TABLE, CHART.
enum class ReportObjectKind { scalar, table, chart };
// How many rows it shows; wire texts ONE, MANY.
enum class BindingCardinality { one, many };

// Upper-cases the text and matches the wire texts; std::invalid_argument otherwise.
ReportObjectKind reportObjectKindFromString(const QString& text);
BindingCardinality bindingCardinalityFromString(const QString& text);

QString wireText(ReportObjectKind kind);
QString wireText(BindingCardinality cardinality);
// "ReportObjectKind.scalar", "BindingCardinality.many".
QString enumText(ReportObjectKind kind);
QString enumText(BindingCardinality cardinality);

}  // namespace nuvra::documents
