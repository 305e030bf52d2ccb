/*
 * Builds the zoom row and translates between percent and slider positions, one position for each
 * 10 percent. User actions leave through the callbacks, and nothing here decides the resulting
 * zoom; the owner answers by calling present, which sets texts, enabled states and the thumb. A
 * held slider reports through onChanged and, on release, through onChangeEnd. Until the first
 * present, enabled_ is false and slider and reset report nothing.
 */
#include "nuvra_documents/src/ribbon/status/zoom_controls.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/status/zoom_target.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace nuvra::documents {
namespace {

QToolButton* stepButton(const QString& objectName, const QString& glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFixedSize(22, 22);
    button->setIconSize(QSize(16, 16));
    // The icon takes its colour from the parent's theme here, at construction.
    button->setIcon(ribbonIconNamed(glyph, 16, design::controlThemeFor(parent).onSurface));
    button->setStyleSheet(QStringLiteral("QToolButton { border-radius: 4px; }"));
    return button;
}

}  // namespace

ZoomControls::ZoomControls(const Labels& labels, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("zoomControls"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    stepDown_ = stepButton(QStringLiteral("zoom-out"), QStringLiteral("remove"), this);
    stepUp_ = stepButton(QStringLiteral("zoom-in"), QStringLiteral("add"), this);
    // One slider position per step, so a drag lands on whole tenths.
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("zoom-slider"));
    slider_->setFixedWidth(130);
    // Dividing the limits by the step gives positions 5 to 20 for 50 to 200 percent.
    slider_->setRange(int(kMinZoomPercent / kZoomStepPercent), int(kMaxZoomPercent / kZoomStepPercent));
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setStyleSheet(QStringLiteral("QSlider::groove:horizontal { height: 2px; background: %1; }"
                                          "QSlider::handle:horizontal { width: 12px; height: 12px; margin: -5px 0;"
                                          " border-radius: 6px; background: %2; }"
                                          "QSlider::sub-page:horizontal { background: %2; }")
                               .arg(theme.outlineVariant.name(), theme.primary.name()));
    percent_ = new QToolButton(this);
    percent_->setObjectName(QStringLiteral("zoom-percent"));
    percent_->setAutoRaise(true);
    percent_->setFixedSize(46, 22);
    percent_->setStyleSheet(QStringLiteral("QToolButton { font-size: 11px; font-weight: 600; border-radius: 4px; }"));

    // Sets tooltips on both step buttons and the percentage, so it has to come after all three
    // exist.
    setLabels(labels);

    auto* row = design::flushRow(this, 2);
    for (QWidget* part : {static_cast<QWidget*>(stepDown_), static_cast<QWidget*>(slider_), static_cast<QWidget*>(stepUp_),
                          static_cast<QWidget*>(percent_)})
        row->addWidget(part);

    const auto percentOf = [](int position) { return position * kZoomStepPercent; };
    // A drag shows its zoom as it goes and sends it on release; a click on
    // the track, a key or the wheel sends each move at once.
    connect(slider_, &QSlider::valueChanged, this, [this, percentOf](int position) {
        // The slider can also be moved from code while disabled, so the widget's own disabled
        // state is not enough here.
        if (!enabled_) return;
        const auto& report = slider_->isSliderDown() ? callbacks_.onChanged : callbacks_.onChangeEnd;
        if (report) report(percentOf(position));
    });
    // The last move of a drag went to onChanged, so the release has to send the final position
    // itself: 17 becomes 170.
    connect(slider_, &QSlider::sliderReleased, this, [this, percentOf] {
        if (enabled_ && callbacks_.onChangeEnd) callbacks_.onChangeEnd(percentOf(slider_->sliderPosition()));
    });
    // Passes on only the direction; the target is left to the owner, which knows the exact zoom
    // that the slider rounds.
    connect(stepDown_, &QToolButton::clicked, this, [this] {
        if (callbacks_.onStep) callbacks_.onStep(-1);
    });
    connect(stepUp_, &QToolButton::clicked, this, [this] {
        if (callbacks_.onStep) callbacks_.onStep(1);
    });
    connect(percent_, &QToolButton::clicked, this, [this] {
        if (enabled_ && callbacks_.onReset) callbacks_.onReset();
    });
}

void ZoomControls::setLabels(const Labels& labels) {
    stepDown_->setToolTip(labels.zoomOut);
    stepUp_->setToolTip(labels.zoomIn);
    percent_->setToolTip(labels.reset);
}

void ZoomControls::present(double value, bool enabled) {
    // Stored first, since the signal handlers consult it and not the widgets.
    enabled_ = enabled;
    stepDown_->setEnabled(enabled && value > kMinZoomPercent);
    stepUp_->setEnabled(enabled && value < kMaxZoomPercent);
    slider_->setEnabled(enabled);
    percent_->setEnabled(enabled);
    percent_->setText(QString::number(std::lround(value)) + QLatin1Char('%'));
    // A held thumb belongs to the person, so a value arriving during a drag changes the text but
    // not the position.
    if (!slider_->isSliderDown()) {
        // Without the blocker, setValue would emit valueChanged and a shown zoom would go back out
        // through onChangeEnd as if the person had chosen it.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(int(std::lround(value / kZoomStepPercent)));
    }
}

}  // namespace nuvra::documents
