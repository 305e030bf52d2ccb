/*
 * Validates a chart's binding on construction and gives it a JSON form, equality and a hash. The
 * constructor throws on the first broken rule, so toJson, operator== and qHash work on fields that
 * have already passed the checks. The chart type is stored as the caller spelled it, and those
 * three upper-case it on use, which keeps them in agreement about "line" and "LINE".
 */
#include "platform/reporting/document_studio/binding/models/chart_binding.h"

#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"
#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace nuvra::reporting {

// The base class is constructed before the members and the body, so a blank object id is reported
// ahead of the rules below.
ChartBinding::ChartBinding(QString objectId, QString sourceAlias, QString dimensionField, QStringList measureFields,
                           QString chartType)
    : DocumentBinding(std::move(objectId), BindingType::chart),
      sourceAlias_(std::move(sourceAlias)),
      dimensionField_(std::move(dimensionField)),
      measureFields_(std::move(measureFields)),
      chartType_(std::move(chartType)) {
    // Trimming is for the test only; an accepted alias or field keeps its surrounding spaces.
    if (sourceAlias_.trimmed().isEmpty()) {
        throw ContractValidationException(QStringLiteral("ChartBinding 'sourceAlias' must be a non-empty string"));
    }
    if (dimensionField_.trimmed().isEmpty()) {
        throw ContractValidationException(QStringLiteral("ChartBinding 'dimensionField' must be a non-empty string"));
    }
    // any_of is false for an empty list, hence the separate isEmpty test below.
    const bool blankSeries =
        std::any_of(measureFields_.cbegin(), measureFields_.cend(), [](const QString& code) { return code.trimmed().isEmpty(); });
    if (measureFields_.isEmpty() || blankSeries) {
        throw ContractValidationException(
            QStringLiteral("ChartBinding 'measureFields' must contain at least one non-empty field"));
    }
    // The set drops repeats, so a smaller size means a duplicate: {"m", "m"} gives 1 against 2.
    // Codes are compared exactly, so "m" and "M" count as two series.
    if (QSet<QString>(measureFields_.cbegin(), measureFields_.cend()).size() != measureFields_.size()) {
        throw ContractValidationException(QStringLiteral("ChartBinding 'measureFields' must not contain duplicates"));
    }
    // The vocabulary is upper case and its lookups are exact, so "pie" has to become "PIE" before
    // both checks below.
    const QString upper = chartType_.toUpper();
    if (!chartTypes().contains(upper)) {
        throw ContractValidationException(QStringLiteral("Unsupported chartType '%1'.").arg(chartType_));
    }
    // Runs after the empty check, so what fails here is a pie or donut with two or more series.
    if (isCircularChartType(upper) && measureFields_.size() != 1) {
        throw ContractValidationException(QStringLiteral("ChartBinding '%1' requires exactly one measure field").arg(upper));
    }
}

Json ChartBinding::toJson() const {
    Json json = Json::object();
    json["objectId"] = objectId().toStdString();
    json["type"] = bindingType().toStdString();
    json["sourceAlias"] = sourceAlias_.toStdString();
    json["dimensionField"] = dimensionField_.toStdString();
    Json measures = Json::array();
    // The order of the series is kept, and operator== depends on it too.
    for (const QString& code : measureFields_) measures.push_back(code.toStdString());
    json["measureFields"] = std::move(measures);
    json["chartType"] = chartType_.toUpper().toStdString();
    return json;
}

bool ChartBinding::operator==(const ChartBinding& other) const {
    return objectId() == other.objectId() && sourceAlias_ == other.sourceAlias_ && dimensionField_ == other.dimensionField_ &&
           measureFields_ == other.measureFields_ && chartType_.toUpper() == other.chartType_.toUpper();
}

// Must cover the same fields as operator== in the same form: without toUpper, equal bindings typed
// "line" and "LINE" could hash apart and both stay in a QSet. The series are hashed as a range, so
// their order counts.
std::size_t qHash(const ChartBinding& binding, std::size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, binding.objectId());
    seed = combine(seed, binding.sourceAlias());
    seed = combine(seed, binding.dimensionField());
    seed = combine(seed, qHashRange(binding.measureFields().cbegin(), binding.measureFields().cend()));
    return combine(seed, binding.chartType().toUpper());
}

}  // namespace nuvra::reporting
