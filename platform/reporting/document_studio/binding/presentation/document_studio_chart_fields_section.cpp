/*
 * Builds the panel in which a chart's category field, its measures and the calculation of each are
 * picked. The constructor lays out the fixed widgets once; setParams then stores the caller's
 * values and callbacks, refreshes those widgets and recreates the measure rows. A user's choice
 * goes out through the callbacks and leaves params_ as it was, so the caller has to call setParams
 * again with the new values before dependent parts, such as a row's aggregation dropdown, follow.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_fields_section.h"

#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraDropdown;
using documents::CompiledOutputField;

// Leaves the measures heading and the count chip without text and the dimension dropdown without
// options, so setParams has to run before the section has anything to show. Theme colours are read
// here once and are not refreshed by setParams.
DocumentStudioChartFieldsSection::DocumentStudioChartFieldsSection(const PlatformDocumentStudioLocalizations& texts,
                                                                   QWidget* parent)
    : QFrame(parent), texts_(texts) {
    setObjectName(QStringLiteral("chart-fields-section"));
    setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("dataset"), 20, design::controlThemeFor(this).primary);
    heading->addWidget(icon);
    heading->addWidget(makeBoldLabel(texts_.text(QStringLiteral("chart_data_fields_title"))), 1);
    column->addLayout(heading);
    column->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_data_fields_description"))));

    dimension_ = new NuvraDropdown<QString>({}, [](const QString& code) { return code; });
    dimension_->setObjectName(QStringLiteral("chart_dimension_field"));
    column->addWidget(dimension_);
    column->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_dimension_help"))));

    auto* measures = new QHBoxLayout;
    measuresHeading_ = makeBoldLabel(QString());
    measuresHeading_->setObjectName(QStringLiteral("chart-measures-heading"));
    measures->addWidget(measuresHeading_, 1);
    countChip_ = new design::NuvraChip(QString(), design::NuvraChipKind::suggestion);
    countChip_->setLeadingIcon(QStringLiteral("show_chart"), design::controlThemeFor(this).primary);
    measures->addWidget(countChip_);
    column->addLayout(measures);
    column->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_series_help"))));

    circularBanner_ = new QWidget;
    circularBanner_->setObjectName(QStringLiteral("chart-circular-banner"));
    circularBanner_->setAttribute(Qt::WA_StyledBackground);
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor fill = theme.secondary;
    fill.setAlphaF(0.45);
    // HexArgb keeps the 0.45 alpha in the colour string; the default name format would drop it and
    // paint a solid fill. The id selector limits the rule to the banner, so the icon and text
    // inside don't get the background too.
    circularBanner_->setStyleSheet(
        QStringLiteral("#chart-circular-banner { background: %1; border-radius: 8px; }").arg(fill.name(QColor::HexArgb)));
    auto* banner = new QHBoxLayout(circularBanner_);
    auto* info = new design::IconView;
    info->setIcon(QStringLiteral("info"), 18, theme.onSurface);
    banner->addWidget(info);
    QLabel* bannerText = makeMutedText(texts_.text(QStringLiteral("chart_circular_single_measure_required")));
    banner->addWidget(bannerText, 1);
    column->addWidget(circularBanner_);

    auto* rows = new QWidget;
    rows_ = design::flushColumn(rows);
    column->addWidget(rows);
}

// Takes a complete new state, not a difference: what the caller leaves out is shown as absent.
// Widgets made in the constructor are updated in place, while the measure rows are thrown away and
// built again from p.fields, in the order of that list.
void DocumentStudioChartFieldsSection::setParams(ChartFieldsParams params) {
    params_ = std::move(params);
    const ChartFieldsParams& p = params_;
    const QString language = texts_.languageCode();
    {
        NuvraDropdown<QString>::Params dropdown;
        dropdown.label = texts_.text(QStringLiteral("chart_dimension"));
        dropdown.icon = QStringLiteral("category");
        for (const CompiledOutputField& field : p.fields) {
            dropdown.options.push_back({field.code, field.getLocalizedLabel(language, field.code)});
            // The value is set just when the stored dimension is among the offered fields. A code
            // that has left the schema therefore gives a dropdown with no selection.
            if (field.code == p.dimensionField) dropdown.value = field.code;
        }
        if (p.enabled && p.onDimensionChosen) dropdown.onChanged = p.onDimensionChosen;
        dimension_->setParams(std::move(dropdown));
    }
    const int count = int(p.selectedMeasures.size());
    measuresHeading_->setText(texts_.text(QStringLiteral("chart_measures"), {{QStringLiteral("count"), QString::number(count)}}));
    countChip_->setText(QString::number(count));
    countChip_->setVisible(count > 0);
    // The banner is a hint and deselects nothing. With a circular type, one measure keeps it
    // hidden and two bring it up; other chart types never show it.
    circularBanner_->setVisible(isCircularChartType(p.chartType) && count > 1);

    // A measure callback may lead the caller straight back into setParams while the clicked check
    // box is still emitting its signal. Deleting the old rows later instead of at once keeps that
    // sender alive until its handler has returned.
    design::clearLayout(rows_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    for (const CompiledOutputField& field : p.fields) {
        // The category can't also be a measure. With fields region, sales and units and the
        // dimension region, rows appear for sales and units; with no dimension, the empty optional
        // equals no code and all three get a row.
        if (field.code == p.dimensionField) continue;
        const QString code = field.code;
        const bool selected = p.selectedMeasures.contains(code);
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("chart-measure-box-") + code);
        box->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(box);
        auto* check = new QCheckBox(field.getLocalizedLabel(language, code));
        check->setObjectName(QStringLiteral("chart_measure_") + code);
        check->setChecked(selected);
        check->setEnabled(p.enabled);
        if (p.onMeasureToggled) {
            const auto onToggled = p.onMeasureToggled;
            // clicked reports user actions, unlike toggled, which would also fire on setChecked.
            // The callback and the code are captured by value, because both the loop variables and
            // params_ can be gone or replaced by the time the box is clicked.
            connect(check, &QCheckBox::clicked, this, [onToggled, code](bool checked) { onToggled(code, checked); });
        }
        layout->addWidget(check);
        const QString typeKey =
            isNumericChartField(field) ? QStringLiteral("chart_field_numeric") : QStringLiteral("chart_field_count_only");
        layout->addWidget(makeMutedText(texts_.text(typeKey, {{QStringLiteral("type"), field.dataType.toUpper()}})));
        // An unselected measure has no calculation to choose, so its row ends with the type note.
        // The dropdown appears on the rebuild that follows once the caller has added the code to
        // selectedMeasures.
        if (selected) {
            auto* aggregation = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
            aggregation->setObjectName(QStringLiteral("chart_aggregation_") + code);
            NuvraDropdown<QString>::Params dropdown;
            dropdown.label = texts_.text(QStringLiteral("chart_aggregation"));
            dropdown.icon = QStringLiteral("functions");
            for (const QString& value : aggregationsFor(field)) {
                // The word itself is the value that is reported, and its lower-case form picks the
                // label: SUM would look up chart_aggregation_sum.
                dropdown.options.push_back({value, texts_.text(QStringLiteral("chart_aggregation_") + value.toLower())});
            }
            const auto stored = p.aggregations.constFind(code);
            // A measure without a stored calculation passes nullopt, which leaves the choice to
            // effectiveAggregation. The result is displayed here but not reported back, so the
            // caller's aggregations stay unchanged until the user picks one.
            dropdown.value =
                effectiveAggregation(field, stored == p.aggregations.cend() ? std::nullopt : std::optional<QString>(*stored));
            if (p.enabled && p.onAggregationChosen) {
                const auto onChosen = p.onAggregationChosen;
                dropdown.onChanged = [onChosen, code](const QString& value) { onChosen(code, value); };
            }
            aggregation->setParams(std::move(dropdown));
            layout->addWidget(aggregation);
        }
        rows_->addWidget(box);
    }
}

}  // namespace nuvra::reporting
