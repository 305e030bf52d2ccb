/*
 * Declares the chart field picker and the bundle of values and callbacks that drives it. The owner
 * fills a ChartFieldsParams, hands it to setParams and does so again after each change it accepts.
 */
#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra::reporting {

// Field codes tie the members together: dimensionField, selectedMeasures and the keys of
// aggregations are all compared with the code of an entry in fields. A callback may be left empty,
// in which case that change is not reported.
struct ChartFieldsParams {
    QList<documents::CompiledOutputField> fields;
    std::optional<QString> dimensionField;
    QStringList selectedMeasures;
    QHash<QString, QString> aggregations;
    QString chartType;
    bool enabled = true;
    std::function<void(const QString&)> onDimensionChosen;
    std::function<void(const QString&, bool)> onMeasureToggled;
    std::function<void(const QString&, const QString&)> onAggregationChosen;
};

// The category field, the value fields and the calculation of each; shows
// what it is given and reports changes, keeping nothing of its own.
class DocumentStudioChartFieldsSection final : public QFrame {
public:
    explicit DocumentStudioChartFieldsSection(const PlatformDocumentStudioLocalizations& texts, QWidget* parent = nullptr);
    void setParams(ChartFieldsParams params);

private:
    PlatformDocumentStudioLocalizations texts_;
    ChartFieldsParams params_;
    design::NuvraDropdown<QString>* dimension_;
    QLabel* measuresHeading_;
    design::NuvraChip* countChip_;
    QWidget* circularBanner_;
    // Layout of the measure rows, emptied and refilled by each setParams, so no pointer to a row
    // should be kept across calls.
    QVBoxLayout* rows_;
};

}  // namespace nuvra::reporting
