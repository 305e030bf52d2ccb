/*
 * Offers the hub's periods in two child controls, a segmented control and a dropdown, of which
 * compact_ lets one show at a time. A choice in either goes through choose() to the owner's
 * callback and leaves selected_ as it is; the owner confirms it by calling setSelected().
 * rebuild() then hands both controls the same labels and selection, so they agree whichever is
 * showing. The natural width decides in resizeEvent() which one that is.
 */
#include "modules/laboratory/presentation/hubs/lab_hub_date_filter.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>

namespace nuvra::lab {

namespace {

QStringList periodLabels() {
    QStringList labels;
    for (LabHubDatePeriod period : kLabHubDatePeriods) {
        labels << nuvra::tr(labHubDatePeriodLabelKey(period), {}, u"laboratory");
    }
    return labels;
}

// Holds only while the enumerators and kLabHubDatePeriods keep the same order, because chosen
// indexes are turned back into periods through that array.
int indexOf(LabHubDatePeriod period) { return int(period); }

}  // namespace

double labHubDateFilterNaturalWidth(const QStringList& labels, const QFont& base, double padding, double segmentHeight,
                                    double textScale) {
    QFont font = base;
    // Qt rejects pixel sizes below 1, hence the floor; a text scale of 1.5 gives 18 px.
    font.setPixelSize(std::max(1, int(std::lround(12 * textScale))));
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    double width = 6;
    // With padding 11 and segment height 40, a label 30 wide takes 52 and one 10 wide takes 40, so
    // the two need 98 with the fixed 6.
    for (const QString& label : labels) width += std::max(metrics.horizontalAdvance(label) + 2 * padding, segmentHeight);
    return width;
}

LabHubDateFilter::LabHubDateFilter(LabHubDatePeriod selected, std::function<void(LabHubDatePeriod)> onChanged, QWidget* parent)
    : QWidget(parent),
      selected_(selected),
      onChanged_(std::move(onChanged)),
      segments_(new design::NuvraSegmentedControl({}, this)),
      dropdown_(new design::DropdownView(this)) {
    setObjectName(QStringLiteral("lab.hub.date_filter"));
    auto* row = design::flushRow(this);
    row->addWidget(segments_);
    row->addWidget(dropdown_);
    connect(dropdown_, &design::DropdownView::indexChosen, this, [this](int index) {
        // The range check drops an index that stands for no entry, such as -1, before it reaches
        // the array.
        if (index >= 0 && index < int(std::size(kLabHubDatePeriods))) choose(kLabHubDatePeriods[index]);
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rebuild();
}

void LabHubDateFilter::setSelected(LabHubDatePeriod period) {
    // Confirming the period already shown costs no rebuild, and the callback is not run from here.
    if (period == selected_) return;
    selected_ = period;
    rebuild();
}

double LabHubDateFilter::naturalWidth() const {
    const design::ControlTheme theme = design::controlThemeFor(this);
    return labHubDateFilterNaturalWidth(periodLabels(), font(), theme.spacing.xs + 3, theme.density.controlHeight,
                                        theme.textScale);
}

QSize LabHubDateFilter::sizeHint() const {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Rounded up because resizeEvent() compares against the exact width: for 243.2, a hint of 243
    // would already turn the filter compact.
    return {int(std::ceil(naturalWidth())), int(theme.density.controlHeight)};
}

// Taking the dropdown's minimum lets a layout squeeze the filter below its natural width, which is
// what makes the compact form reachable.
QSize LabHubDateFilter::minimumSizeHint() const { return dropdown_->minimumSizeHint(); }

void LabHubDateFilter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool compact = width() < naturalWidth();
    if (compact != compact_) {
        compact_ = compact;
        segments_->setVisible(!compact_);
        dropdown_->setVisible(compact_);
    }
}

void LabHubDateFilter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The controls hold translated strings, so a new language needs the labels fetched again.
    if (event->type() == QEvent::LanguageChange) rebuild();
}

void LabHubDateFilter::rebuild() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QStringList labels = periodLabels();
    design::NuvraSegmentedControlParams params;
    for (int i = 0; i < labels.size(); ++i) {
        params.segments.push_back(
            {QStringLiteral("lab.hub.date_filter.") + labHubDatePeriodName(kLabHubDatePeriods[i]), {}, labels[i], {}});
    }
    params.selected = indexOf(selected_);
    // Padding and height come from the same theme values that naturalWidth() measures with; change
    // them together or the switch to compact comes at the wrong width.
    params.horizontalPadding = int(theme.spacing.xs + 3);
    params.height = int(theme.density.controlHeight);
    params.onTapped = [this](int index) {
        if (index >= 0 && index < int(std::size(kLabHubDatePeriods))) choose(kLabHubDatePeriods[index]);
    };
    segments_->setParams(std::move(params));
    design::DropdownViewParams view;
    view.optionLabels = labels;
    view.selectedIndex = indexOf(selected_);
    view.enabled = true;
    view.icon = QStringLiteral("date_range");
    view.style = design::NuvraDropdownStyle::filter;
    dropdown_->setViewParams(std::move(view));
    segments_->setVisible(!compact_);
    dropdown_->setVisible(compact_);
    // New labels can change the natural width, so the parent layout has to ask for the size hint
    // again.
    updateGeometry();
}

void LabHubDateFilter::choose(LabHubDatePeriod period) {
    if (onChanged_) onChanged_(period);
}

}  // namespace nuvra::lab
