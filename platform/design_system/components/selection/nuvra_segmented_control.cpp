/*
 * Builds a strip of exclusive buttons from a parameter set and paints both the frame and the
 * segments by hand. New parameters throw the old buttons away and create fresh ones, whose group
 * ids are their positions in the segment list. A click goes through the button group to the
 * owner's callback, while a change of the checked state starts a fade in the button itself. That
 * fade moves one number between 0 and 1, from which painting derives the fill's opacity and the
 * ink colour.
 */
#include "platform/design_system/components/selection/nuvra_segmented_control.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace nuvra::design {

namespace {

constexpr int kFrame = 2;  // inner padding of the strip and gap between segments
constexpr int kFillMs = 180;

// Blends each channel, alpha included, in a straight line: t = 0 gives from, t = 1 gives to. t
// must stay within 0 to 1 so that the channels remain valid for fromRgbF.
QColor mix(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QFont segmentFont(const ControlTheme& theme, bool selected) {
    return themeFont(theme, theme.type.labelMedium, selected ? 600 : 500);
}

}  // namespace

NuvraSegmentButton::NuvraSegmentButton(const NuvraSegment& segment, const NuvraSegmentedControlParams& look, QWidget* parent)
    : QAbstractButton(parent),
      segment_(segment),
      iconSize_(look.iconSize),
      padH_(look.horizontalPadding),
      padV_(look.verticalPadding) {
    setCheckable(true);
    setObjectName(segment.objectName);
    setToolTip(segment.tooltip);
    // An icon-only segment has no text to read out, so the tooltip comes first as the accessible
    // name.
    setAccessibleName(segment.tooltip.isEmpty() ? segment.text : segment.tooltip);
    setText(segment.text);
    setCursor(Qt::PointingHandCursor);
    fade_ = new QVariantAnimation(this);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        progress_ = v.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &NuvraSegmentButton::animateTo);
}

void NuvraSegmentButton::animateTo(bool selected) {
    const double target = selected ? 1 : 0;
    // Stopped first, so that a running fade cannot overwrite the value set below.
    fade_->stop();
    // A button nobody can see jumps straight to its end state, so a strip filled before it is
    // shown appears with the selection already drawn.
    if (controlThemeFor(this).reduceAnimations || !isVisible()) {
        progress_ = target;
        update();
        return;
    }
    fade_->setDuration(kFillMs);
    // Starts from the present value, not from the opposite end: a segment deselected at 0.4 fades
    // from 0.4 to 0 without a jump.
    fade_->setStartValue(progress_);
    fade_->setEndValue(target);
    fade_->start();
}

// Measures with the heavier selected font whatever the state, so selecting a segment does not
// change the strip's width. With the default look, an 18 pixel icon and a text 40 wide give 18 + 4
// + 40 + 2 * 10 = 82.
QSize NuvraSegmentButton::sizeHint() const {
    const ControlTheme theme = controlThemeFor(this);
    int width = 0;
    int height = 0;
    if (!segment_.icon.isEmpty()) {
        width += iconSize_;
        height = iconSize_;
    }
    if (!segment_.text.isEmpty()) {
        const QFontMetrics metrics(segmentFont(theme, true));
        if (width > 0) width += 4;
        width += metrics.horizontalAdvance(segment_.text);
        height = std::max(height, metrics.height());
    }
    return {width + 2 * padH_, height + 2 * padV_};
}

void NuvraSegmentButton::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = theme.primary;
    fill.setAlphaF(fill.alphaF() * progress_);
    // One less than the frame's radius, as the segment lies inside it, and held at 0 for themes
    // with square corners.
    const double radius = std::max(0.0, theme.radius.sm - 1);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, fill);

    const QColor idle = segment_.text.isEmpty() ? theme.muted : theme.textSecondary;
    const QColor ink = mix(idle, theme.onPrimary, progress_);
    const QRect content = rect().adjusted(padH_, padV_, -padH_, -padV_);
    int textStart = content.left();
    // QRect::right() is the last pixel inside, so 1 is added to get the exclusive end. At the
    // width of 82 above, text left to right runs from 32 to 72, exactly its 40.
    int textEnd = content.right() + 1;
    if (!segment_.icon.isEmpty()) {
        const bool onlyIcon = segment_.text.isEmpty();
        const int x = onlyIcon ? content.center().x() - iconSize_ / 2
                               : (isRightToLeft() ? content.right() + 1 - iconSize_ : content.left());
        paintIcon(painter, QRectF(x, content.center().y() - iconSize_ / 2.0 + 0.5, iconSize_, iconSize_), segment_.icon, ink);
        if (isRightToLeft())
            textEnd -= iconSize_ + 4;
        else
            textStart += iconSize_ + 4;
    }
    if (!segment_.text.isEmpty()) {
        painter.setFont(segmentFont(theme, isChecked()));
        painter.setPen(ink);
        painter.drawText(QRect(textStart, rect().top(), textEnd - textStart, height()), Qt::AlignCenter, segment_.text);
    }
}

NuvraSegmentedControl::NuvraSegmentedControl(NuvraSegmentedControlParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    row_ = design::paddedRow(this, QMargins(kFrame, kFrame, kFrame, kFrame), kFrame);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // idClicked reports clicks by the user, also on the checked segment, and stays silent for the
    // setChecked() call in rebuild(), so setting parameters does not call the owner back.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (params_.onTapped) params_.onTapped(id);
    });
    rebuild();
    watchRestyle(this, [this] { restyle(); });
}

void NuvraSegmentedControl::setParams(NuvraSegmentedControlParams params) {
    params_ = std::move(params);
    rebuild();
}

int NuvraSegmentedControl::segmentCount() const { return int(group_->buttons().size()); }

// Null for an index without a segment, as the group knows no such id.
QAbstractButton* NuvraSegmentedControl::segment(int index) const { return group_->button(index); }

void NuvraSegmentedControl::rebuild() {
    // buttons() returns its own list, so taking buttons out of the group does not disturb the
    // loop. Deleting a button also removes it from the row.
    for (QAbstractButton* old : group_->buttons()) {
        group_->removeButton(old);
        delete old;
    }
    for (int i = 0; i < int(params_.segments.size()); ++i) {
        auto* button = new NuvraSegmentButton(params_.segments[size_t(i)], params_, this);
        group_->addButton(button, i);
        row_->addWidget(button);
        // Shown now, not by the layout's queued show: a hidden segment adds
        // nothing to the strip's size until the next pass of the event loop.
        button->show();
        // An index outside the list, such as the default -1, matches no button and leaves the
        // strip without a selection.
        if (i == params_.selected) button->setChecked(true);
    }
    restyle();
}

void NuvraSegmentedControl::restyle() {
    if (params_.height) setFixedHeight(*params_.height);
    updateGeometry();
    update();
}

void NuvraSegmentedControl::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the 1 pixel outline falls on whole pixels and is not cut
    // off at the widget's edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(theme.border, 1));
    painter.setBrush(theme.surface);
    painter.drawRoundedRect(frame, theme.radius.sm, theme.radius.sm);
}

}  // namespace nuvra::design
