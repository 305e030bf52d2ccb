#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/chart_draft.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::reporting {

class DocumentDataBindingController;
struct ChartWrite;

// One editable text of a form, owned by the form's controller; the view
// writes into it without asking for a rebuild.
struct StudioTextController {
    QString text;
};

// The editable state of one chart while its dialog is open: the query, the
// category and series with their aggregations, every option, kept in step
// with the query's schema as the catalogue loads or changes.
class DocumentStudioChartBindingController final : public QObject {
    Q_OBJECT
public:
    DocumentStudioChartBindingController(DocumentDataBindingController& bindingController,
                                         std::optional<documents::DocumentStudioReportBinding> existingBinding,
                                         std::optional<QString> initialQueryRef, QObject* parent = nullptr);
    ~DocumentStudioChartBindingController() override;

    // Views of the catalogue.
    QList<documents::CompiledOutputField> fields() const;
    QList<documents::CompiledOutputField> dimensionCandidates() const;
    QList<StatisticalSavedQuerySource> compatibleSources() const;
    std::optional<documents::CompiledOutputField> fieldByCode(const QString& code) const;

    bool isEditing() const { return existingBinding_.has_value(); }
    const std::optional<QString>& queryRef() const { return queryRef_; }
    const std::optional<QString>& dimensionField() const { return dimensionField_; }
    const QStringList& selectedMeasures() const { return selectedMeasures_; }
    const QHash<QString, QString>& measureAggregations() const { return measureAggregations_; }
    const QString& chartType() const { return chartType_; }
    bool showLegend() const { return showLegend_; }
    const QString& legendPosition() const { return legendPosition_; }
    bool showLabels() const { return showLabels_; }
    bool showGrid() const { return showGrid_; }
    const QString& labelRotation() const { return labelRotation_; }
    const QString& sortingDirection() const { return sortingDirection_; }
    const std::optional<int>& topN() const { return topN_; }
    bool lineSmooth() const { return lineSmooth_; }
    double barRadius() const { return barRadius_; }
    int fontSize() const { return fontSize_; }
    bool isSubmitting() const { return isSubmitting_; }
    const std::optional<QString>& errorKey() const { return errorKey_; }

    StudioTextController& sourceAliasController() { return sourceAlias_; }
    StudioTextController& labelController() { return label_; }
    StudioTextController& subtitleController() { return subtitle_; }
    StudioTextController& xAxisTitleController() { return xAxisTitle_; }
    StudioTextController& yAxisTitleController() { return yAxisTitle_; }
    StudioTextController& paletteController() { return palette_; }

    // Each stores its value and notifies once.
    void setQueryRef(const QString& queryRef);
    void setChartType(const QString& chartType);
    void setDimensionField(const std::optional<QString>& code);
    // Selecting a code the schema does not hold changes nothing and notifies nobody.
    void toggleMeasure(const QString& code, bool selected);
    void setMeasureAggregation(const QString& code, const QString& aggregation);
    void setShowLegend(bool on);
    void setShowLabels(bool on);
    void setShowGrid(bool on);
    void setLineSmooth(bool on);
    void setLegendPosition(const QString& position);
    void setLabelRotation(const QString& rotation);
    void setSortingDirection(const QString& direction);
    void setTopN(std::optional<int> topN);
    void setBarRadius(double radius);
    void setFontSize(int size);

    // None while the selection is incomplete.
    std::optional<ChartDraft> buildDraft(const QString& defaultLabel, const QString& language) const;
    // The stored options with every known key set in place and unknown keys kept.
    Json buildChartOptions(const QString& title, const QString& language) const;
    // True when the chart was written; a failure sets errorKey.
    QCoro::Task<bool> submit(QString defaultLabel, QString language);

    void dispose();

signals:
    void changed();

private:
    void readStored();
    void chooseInitialQuery();
    void chooseDefaults();
    void reconcileSelectedFields();
    void onDataBindingChanged();
    void notify();
    const Json& storedOptions() const;
    std::optional<QString> firstFailedCheck() const;
    QString title(const QString& defaultLabel) const;
    ChartWrite planWrite(const QString& chartTitle, const Json& options) const;

    DocumentDataBindingController* bindingController_;
    std::optional<documents::DocumentStudioReportBinding> existingBinding_;
    QMetaObject::Connection listening_;
    bool disposed_ = false;

    std::optional<QString> queryRef_;
    std::optional<QString> dimensionField_;
    QStringList selectedMeasures_;
    QHash<QString, QString> measureAggregations_;
    QString chartType_ = QStringLiteral("BAR");
    bool showLegend_ = false;
    QString legendPosition_ = QStringLiteral("RIGHT");
    bool showLabels_ = false;
    bool showGrid_ = true;
    QString labelRotation_ = QStringLiteral("AUTO");
    QString sortingDirection_ = QStringLiteral("NONE");
    std::optional<int> topN_;
    bool lineSmooth_ = false;
    double barRadius_ = 4;
    int fontSize_ = 11;
    StudioTextController sourceAlias_{QStringLiteral("primary")};
    StudioTextController label_;
    StudioTextController subtitle_;
    StudioTextController xAxisTitle_;
    StudioTextController yAxisTitle_;
    StudioTextController palette_;
    bool isSubmitting_ = false;
    std::optional<QString> errorKey_;
};

// The palette text's "#rrggbb" entries, lower-cased; when none, the stored
// palette filtered the same way.
Json normalizedChartPalette(const QString& paletteText, const Json& storedOptions);

}  // namespace nuvra::reporting
