/*
 * Converts the two report enums to and from text. Parsing upper-cases its input first, so "table"
 * and "Table" both match, and unknown text throws. enumText is built on wireText, so a new
 * enumerator has to be known to the parser and to wireText before both text forms work.
 */
#include "nuvra_documents/src/contracts/report_object_kind.h"

#include <stdexcept>

namespace nuvra::documents {

ReportObjectKind reportObjectKindFromString(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1String("SCALAR")) return ReportObjectKind::scalar;
    if (upper == QLatin1String("TABLE")) return ReportObjectKind::table;
    if (upper == QLatin1String("CHART")) return ReportObjectKind::chart;
    // The message quotes the text as it was given, not the upper-cased copy. Empty text ends here
    // too.
    throw std::invalid_argument(("Unsupported ReportObjectKind: " + text).toStdString());
}

BindingCardinality bindingCardinalityFromString(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1String("ONE")) return BindingCardinality::one;
    if (upper == QLatin1String("MANY")) return BindingCardinality::many;
    throw std::invalid_argument(("Unsupported BindingCardinality: " + text).toStdString());
}

QString wireText(ReportObjectKind kind) {
    switch (kind) {
    case ReportObjectKind::scalar: return QStringLiteral("SCALAR");
    case ReportObjectKind::table: return QStringLiteral("TABLE");
    case ReportObjectKind::chart: return QStringLiteral("CHART");
    }
    // Reached only by a value outside the enumerators; enumText then gives just
    // "ReportObjectKind.".
    return {};
}

QString wireText(BindingCardinality cardinality) {
    // Anything but one is written as "MANY", so a third enumerator would need its own case here.
    return cardinality == BindingCardinality::one ? QStringLiteral("ONE") : QStringLiteral("MANY");
}

QString enumText(ReportObjectKind kind) { return QStringLiteral("ReportObjectKind.") + wireText(kind).toLower(); }

QString enumText(BindingCardinality cardinality) {
    return QStringLiteral("BindingCardinality.") + wireText(cardinality).toLower();
}

}  // namespace nuvra::documents
