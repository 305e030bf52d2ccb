#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/document_binding.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace nuvra::reporting {

// The checked form of a chart's binding: which rows (alias), which field
// gives the categories, which fields give the series, and the chart type.
class ChartBinding : public DocumentBinding {
public:
    // ContractValidationException for the first rule broken: a blank object id
    // (InvalidBindingObjectIdException), a blank alias or category, no or a
    // blank series, a repeated series, an unknown type, a pie or donut
    // without exactly one series.
    ChartBinding(QString objectId, QString sourceAlias, QString dimensionField, QStringList measureFields, QString chartType);

    // Always "chart".
    static QString bindingType() { return wireText(BindingType::chart); }
    const QString& sourceAlias() const { return sourceAlias_; }
    const QString& dimensionField() const { return dimensionField_; }
    const QStringList& measureFields() const { return measureFields_; }
    const QString& chartType() const { return chartType_; }

    // "objectId", "type", "sourceAlias", "dimensionField", "measureFields", "chartType" (upper-cased).
    Json toJson() const;

    // Chart types compare without letter case; series in order.
    bool operator==(const ChartBinding& other) const;

private:
    QString sourceAlias_;
    QString dimensionField_;
    QStringList measureFields_;
    QString chartType_;
};

std::size_t qHash(const ChartBinding& binding, std::size_t seed = 0);

}  // namespace nuvra::reporting
