#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/authoring/binding_insert_specs.h"

#include <QString>
#include <QStringList>

namespace nuvra::reporting {

class ChartBinding;

// A chart to insert; the binding controller makes its object id.
struct ChartBindingInsert {
    QString savedQueryRef;
    QString sourceAlias;
    QString chartType;
    QString dimensionField;
    QStringList measureFields;
    QString label;
    Json chartOptions = Json::object();
};

// The category first, then each series: [{"sourceField", "targetRole"}].
Json chartFieldMappings(const QString& dimensionField, const QStringList& measureFields);
// {"label", "presentation": "CHART", "chartOptions"}.
Json chartDisplayConfig(const QString& label, const Json& chartOptions);
// The contract's JSON, then "specVersion", "bindingType" and "label".
BindingInsertMaps chartBindingMaps(const ChartBinding& binding, const QString& label, const Json& chartOptions);

}  // namespace nuvra::reporting
