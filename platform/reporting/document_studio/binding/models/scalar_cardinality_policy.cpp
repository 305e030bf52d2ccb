/*
 * Turns the row policy into its stored text or its qualified name, and reads the stored text back.
 * The reader compares its input with what wireText gives, so both directions share one spelling.
 */
#include "platform/reporting/document_studio/binding/models/scalar_cardinality_policy.h"

#include <stdexcept>

namespace nuvra::reporting {

ScalarCardinalityPolicy scalarCardinalityPolicyFromString(const QString& text) {
    // Only this test trims. The comparison below uses the untrimmed text, so "  " gives
    // singleExact while " FIRST" is refused.
    if (text.trimmed().isEmpty()) return ScalarCardinalityPolicy::singleExact;
    const QString upper = text.toUpper();
    // A policy added to the enum must be added to this list too, or its own wire text would be
    // refused on reading.
    for (const ScalarCardinalityPolicy policy :
         {ScalarCardinalityPolicy::singleExact, ScalarCardinalityPolicy::first, ScalarCardinalityPolicy::last}) {
        if (upper == wireText(policy)) return policy;
    }
    throw std::invalid_argument(QStringLiteral("Unsupported ScalarCardinalityPolicy '%1'").arg(text).toStdString());
}

QString wireText(ScalarCardinalityPolicy policy) {
    switch (policy) {
    case ScalarCardinalityPolicy::singleExact: return QStringLiteral("SINGLE_EXACT");
    case ScalarCardinalityPolicy::first: return QStringLiteral("FIRST");
    case ScalarCardinalityPolicy::last: return QStringLiteral("LAST");
    }
    // Reached only by a value outside the enum, since each named policy returns above.
    return QStringLiteral("SINGLE_EXACT");
}

QString enumText(ScalarCardinalityPolicy policy) {
    switch (policy) {
    case ScalarCardinalityPolicy::singleExact: return QStringLiteral("ScalarCardinalityPolicy.singleExact");
    case ScalarCardinalityPolicy::first: return QStringLiteral("ScalarCardinalityPolicy.first");
    case ScalarCardinalityPolicy::last: return QStringLiteral("ScalarCardinalityPolicy.last");
    }
    return {};
}

}  // namespace nuvra::reporting
