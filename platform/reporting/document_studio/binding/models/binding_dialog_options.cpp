/*
 * Turns the binding dialog's enums into text and picks a default label side from a language code.
 * The wireText overloads give the bare value, and the enumText overload for label positions builds
 * on wireText, so a renamed wire value changes both.
 */
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"

namespace nuvra::reporting {

QString wireText(ScalarNullBehavior) { return QStringLiteral("PRESERVE"); }

QString wireText(FieldGroupLabelPosition position) {
    switch (position) {
    case FieldGroupLabelPosition::right: return QStringLiteral("right");
    case FieldGroupLabelPosition::left: return QStringLiteral("left");
    case FieldGroupLabelPosition::above: return QStringLiteral("above");
    case FieldGroupLabelPosition::below: return QStringLiteral("below");
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer; it
    // falls back to left.
    return QStringLiteral("left");
}

FieldGroupLabelPosition defaultLabelPositionFor(const QString& languageCode) {
    // The match is exact and case-sensitive: "ar" gives right, while "AR" or "ar-EG" gives left.
    return languageCode == u"ar" || languageCode == u"ku" ? FieldGroupLabelPosition::right : FieldGroupLabelPosition::left;
}

QString enumText(ScalarNullBehavior) { return QStringLiteral("ScalarNullBehavior.preserve"); }

QString enumText(FieldGroupLabelPosition position) { return QStringLiteral("FieldGroupLabelPosition.") + wireText(position); }

QString enumText(DocumentStudioScalarBindingMode mode) {
    // Any mode other than kpi is written as scalar.
    return mode == DocumentStudioScalarBindingMode::kpi ? QStringLiteral("DocumentStudioScalarBindingMode.kpi")
                                                        : QStringLiteral("DocumentStudioScalarBindingMode.scalar");
}

}  // namespace nuvra::reporting
