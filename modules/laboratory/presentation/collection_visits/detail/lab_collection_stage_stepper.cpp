/*
 * Paints the collection stages as discs with labels, in one row or in two when compact, and
 * reports the stage the user picks. setInput stores the task state, works out target colours and
 * starts the fade; the two animations then only write progress_ and spinnerPhase_ and ask for a
 * repaint, where paintEvent blends from_ into to_. Painting and hit testing share stageRect, so
 * what is drawn and what is clickable stay aligned. A pick is passed to the callback and leaves
 * the shown state alone until the next setInput.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage_stepper.h"

#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/spinner_painter.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace nuvra::lab {

namespace {

// Linear blend per channel, alpha included: t = 0 gives a and t = 1 gives b. A channel going from
// 0.2 to 0.6 stands at 0.3 when t is 0.25.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

constexpr int kSidePadRegular = 4;  // xs
constexpr int kSidePadCompact = 2;

}  // namespace

LabCollectionStageStepper::LabCollectionStageStepper(std::function<void(const QString&)> onStageSelected, QWidget* parent)
    : QWidget(parent), onStageSelected_(std::move(onStageSelected)) {
    setObjectName(QStringLiteral("lab_collection_stage_stepper"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and the hover cursor would
    // not change.
    setMouseTracking(true);
    setToolTip(nuvra::tr("hint_select_collection_stage", {}, "laboratory"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask heightForWidth only when the policy carries this flag.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(180);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    spinner_ = design::makeSpinnerAnimation(this, [this](double phase) {
        spinnerPhase_ = phase;
        update();
    });
}

// Derived from input_ on each call and not cached, so painting, clicks and the cursor follow the
// latest input.
LabStageLook LabCollectionStageStepper::look(int index) const {
    return labStageLook(input_.taskStatus, index, input_.hasActiveTask, input_.isTransitioning);
}

LabCollectionStageStepper::StageLookColors LabCollectionStageStepper::colorsFor(LabStageState state) const {
    const design::ControlTheme theme = design::controlThemeFor(this);
    switch (state) {
    case LabStageState::current: return {theme.primary, detailColorAt(theme.primary, 0.12), theme.primary, 2};
    case LabStageState::done: return {theme.success, detailColorAt(theme.success, 0.12), detailColorAt(theme.success, 0.5), 1.5};
    case LabStageState::pending: return {theme.subtle, theme.surface, theme.border, 1};
    }
    // Reached only by a value outside the enumerators; it falls back to the pending colours so
    // that each path returns.
    return {theme.subtle, theme.surface, theme.border, 1};
}

// Takes over a new task state. The order matters: the colours on screen are captured first, then
// input_ is replaced, then the new targets are computed from it.
void LabCollectionStageStepper::setInput(const LabStageStepperInput& input) {
    const bool resized = !hasInput_ || input.compact != input_.compact;
    // Blend of the old fade at its present progress. Starting the next fade from here keeps the
    // colours from jumping when an input arrives halfway through the previous one.
    std::array<StageLookColors, kStageCount> shown{};
    for (int i = 0; i < kStageCount; ++i) {
        const StageLookColors& a = from_[i];
        const StageLookColors& b = to_[i];
        shown[i] = {mix(a.tone, b.tone, progress_), mix(a.fill, b.fill, progress_), mix(a.border, b.border, progress_),
                    a.borderWidth + (b.borderWidth - a.borderWidth) * progress_};
    }
    // Must come before the loop below, because look() reads input_.
    input_ = input;
    bool changedLook = false;
    for (int i = 0; i < kStageCount; ++i) {
        const StageLookColors target = colorsFor(look(i).state);
        // Only a change of tone counts, and not on the first input, when to_ holds no earlier look
        // to compare with.
        if (hasInput_ && target.tone != to_[i].tone) changedLook = true;
        to_[i] = target;
    }
    // On the first input both ends are equal, so the stages appear in their final colours.
    from_ = hasInput_ ? shown : to_;
    const bool animate = changedLook && !design::controlThemeFor(this).reduceAnimations;
    animation_->stop();
    // Without a fade, progress_ goes straight to 1 and paintEvent shows to_ exactly.
    progress_ = animate ? 0 : 1;
    if (animate) animation_->start();
    // A status that matches no stage keeps the spinner stopped even during a transition.
    const bool spin = input_.isTransitioning && labCollectionStageIndex(input_.taskStatus) >= 0;
    if (spin && spinner_->state() != QAbstractAnimation::Running) spinner_->start();
    if (!spin) spinner_->stop();
    hasInput_ = true;
    // Read by the end-to-end roads, which see widgets only.
    setProperty("taskStatus", input_.taskStatus);
    setProperty("transitioning", input_.isTransitioning);
    updateAccessibleName();
    // Height and size hint depend on compact alone, so other input changes need a repaint but no
    // new layout.
    if (resized) updateGeometry();
    update();
}

// Reports the colour fade only; a running spinner does not count.
bool LabCollectionStageStepper::isAnimating() const { return animation_->state() == QAbstractAnimation::Running; }

// The pixel sizes 10 and 11 appear again in labelHeight and paintEvent; all three have to change
// together or labels no longer fit their space.
QFont LabCollectionStageStepper::labelFont(LabStageState state) const {
    QFont font = this->font();
    design::setLogicalPixelSize(font, input_.compact ? 10 : 11);
    font.setWeight(state == LabStageState::pending ? QFont::Medium : QFont::Bold);
    return font;
}

// Room for two lines at 1.15 times the font size, rounded up: 11 gives 25.3, so 26, and 10 gives
// 23.
int LabCollectionStageStepper::labelHeight() const {
    const double size = input_.compact ? 10 : 11;
    return int(std::ceil(size * 1.15 * 2));
}

int LabCollectionStageStepper::itemHeight() const { return 4 + circleSize() + 4 + labelHeight() + 4; }

// Each row is first stage, stage count, top and connector length. Compact puts stages 0 to 3 above
// and 4 to 6 below, with a 24 pixel gap for the arrow: 4 of space, 16 of glyph, 4 of space.
std::vector<LabCollectionStageStepper::Row> LabCollectionStageStepper::rows(int) const {
    if (!input_.compact) return {{0, 7, 0, 20}};
    const int second = itemHeight() + 4 + 16 + 4;
    return {{0, 4, 0, 12}, {4, 3, second, 16}};
}

// The 24 is the same gap that rows() puts between the two compact rows.
int LabCollectionStageStepper::heightForWidth(int) const { return input_.compact ? 2 * itemHeight() + 24 : itemHeight(); }

QSize LabCollectionStageStepper::sizeHint() const { return QSize(input_.compact ? 360 : 640, heightForWidth(0)); }

QSize LabCollectionStageStepper::minimumSizeHint() const { return QSize(120, heightForWidth(0)); }

// Cell of one stage, disc and label together. Connectors and their margins are taken off first and
// the rest is shared equally. At width 640 in one row, 6 * (20 + 4) = 144 leaves 496 / 7, about
// 70.86, so stage 1 starts at 94.86, rounded to 95. An index outside the rows gives an empty
// rectangle.
QRect LabCollectionStageStepper::stageRect(int index) const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (const Row& row : rows(width())) {
        if (index < row.first || index >= row.first + row.count) continue;
        const int margin = input_.compact ? 0 : 2;
        const int connectors = (row.count - 1) * (row.connector + 2 * margin);
        // A widget narrower than its connectors gets zero-width cells instead of negative ones.
        const double itemWidth = std::max(0.0, double(width() - connectors) / row.count);
        const int position = index - row.first;
        const double left = position * (itemWidth + row.connector + 2 * margin);
        const QRect box(int(std::round(left)), row.top, int(std::round(itemWidth)), itemHeight());
        if (!rtl) return box;
        // Mirrors the cell for right-to-left. QRect::right() is the last pixel inside, hence the
        // extra 1: pixels 0 to 70 of 640 become 569 to 639.
        return QRect(width() - box.right() - 1, box.top(), box.width(), box.height());
    }
    return {};
}

QString LabCollectionStageStepper::stageAccessibleName(int index) const {
    const LabCollectionStage& stage = labCollectionStages()[std::size_t(index)];
    return nuvra::tr(stage.labelKey, {}, "laboratory");
}

// The whole stepper is one focusable widget, so its accessible name is that of the stage under the
// keyboard focus, which need not be the task's current stage. Call it after each change of
// focused_.
void LabCollectionStageStepper::updateAccessibleName() {
    setAccessibleName(stageAccessibleName(focused_));
    setAccessibleDescription(nuvra::tr("hint_select_collection_stage", {}, "laboratory"));
}

void LabCollectionStageStepper::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int circle = circleSize();
    const int current = labCollectionStageIndex(input_.taskStatus);
    const auto& stages = labCollectionStages();
    const int sidePad = input_.compact ? kSidePadCompact : kSidePadRegular;

    for (const Row& row : rows(width())) {
        // Connectors: tinted after a done stage.
        for (int i = row.first; i + 1 < row.first + row.count; ++i) {
            const QRect a = stageRect(i);
            const QRect b = stageRect(i + 1);
            const int margin = input_.compact ? 0 : 2;
            // In right-to-left the next stage lies to the left, so the gap begins at its right
            // edge and not at this one's.
            const int start = rtl ? b.right() + 1 + margin : a.right() + 1 + margin;
            const QRectF bar(start, row.top + 4 + circle / 2.0 - 1, row.connector, 2);
            const bool done = look(i).state == LabStageState::done;
            painter.fillRect(bar, done ? detailColorAt(theme.success, 0.5) : theme.border);
        }
        for (int i = row.first; i < row.first + row.count; ++i) {
            const QRect box = stageRect(i);
            const LabStageLook stageLook = look(i);
            const StageLookColors& a = from_[i];
            const StageLookColors& b = to_[i];
            const QColor tone = mix(a.tone, b.tone, progress_);
            const double borderWidth = a.borderWidth + (b.borderWidth - a.borderWidth) * progress_;
            const QRectF disc(box.center().x() + 0.5 - circle / 2.0, box.top() + 4, circle, circle);
            painter.setPen(QPen(mix(a.border, b.border, progress_), borderWidth));
            painter.setBrush(mix(a.fill, b.fill, progress_));
            // The pen is centred on the outline, so insetting by half its width keeps the stroke
            // inside the disc.
            painter.drawEllipse(disc.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2));
            if (stageLook.state == LabStageState::current && input_.isTransitioning) {
                const double inset = input_.compact ? 9 : 11;
                design::paintSpinner(painter, disc.adjusted(inset, inset, -inset, -inset), tone, 2, spinnerPhase_);
            } else {
                const double symbol = input_.compact ? 17 : 19;
                const QRectF glyph(disc.center().x() - symbol / 2, disc.center().y() - symbol / 2, symbol, symbol);
                const QString name = stageLook.state == LabStageState::done ? QStringLiteral("check")
                                                                            : QString::fromLatin1(stages[std::size_t(i)].icon);
                design::paintIcon(painter, glyph, name, tone);
            }
            if (hasFocus() && focused_ == i) {
                painter.setPen(QPen(detailColorAt(theme.primary, 0.6), 1, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 6, 6);
            }
            // Label: two lines at most, centred, the last cut with an ellipsis.
            const QFont font = labelFont(stageLook.state);
            painter.setFont(font);
            painter.setPen(tone);
            const QFontMetricsF metrics(font);
            const double lineHeight = (input_.compact ? 10 : 11) * 1.15;
            // At least 1, so that a very narrow cell still gives a usable width for wrapping.
            const double textWidth = std::max(1, box.width() - 2 * sidePad);
            // Two lines at most; a longer label is cut with an ellipsis.
            QString label = nuvra::tr(stages[std::size_t(i)].labelKey, {}, "laboratory");
            const QRectF textBox(box.left() + sidePad, disc.bottom() + 4, textWidth, std::ceil(lineHeight * 2) + 2);
            const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
            // Measured in a box 1000 high to learn the full wrapped height. The cut text gets two
            // line widths less two average characters, as word wrapping rarely fills the first
            // line.
            if (metrics.boundingRect(QRectF(0, 0, textWidth, 1000), flags, label).height() > textBox.height()) {
                label = metrics.elidedText(label, Qt::ElideRight, textWidth * 2 - metrics.averageCharWidth() * 2);
            }
            painter.drawText(textBox, flags, label);
        }
    }
    if (input_.compact) {
        const int arrowTop = itemHeight() + 4;
        const QRectF arrow(width() / 2.0 - 8, arrowTop, 16, 16);
        // Index 4 is the first stage of the lower row, so the arrow turns to the success colour
        // once the task has reached that row. An unknown status, -1, stays subtle.
        design::paintIcon(painter, arrow, QStringLiteral("south"), current >= 4 ? theme.success : theme.subtle);
    }
}

// The label area counts as part of the stage; a point on a connector or in the gap between rows
// gives -1.
int LabCollectionStageStepper::stageAt(const QPoint& point) const {
    for (int i = 0; i < kStageCount; ++i) {
        if (stageRect(i).contains(point)) return i;
    }
    return -1;
}

// Common gate for mouse and keyboard. The index is tested first because stageAt may hand over -1,
// and an empty callback is allowed.
void LabCollectionStageStepper::choose(int index) {
    if (index < 0 || !look(index).selectable || !onStageSelected_) return;
    onStageSelected_(QString::fromLatin1(labCollectionStages()[std::size_t(index)].code));
}

void LabCollectionStageStepper::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = stageAt(event->position().toPoint());
    if (index >= 0) {
        // Focus moves to a clicked stage even when it is not selectable; choose() then decides
        // whether to report it.
        focused_ = index;
        updateAccessibleName();
    }
    choose(index);
}

void LabCollectionStageStepper::mouseMoveEvent(QMouseEvent* event) {
    const int index = stageAt(event->position().toPoint());
    setCursor(index >= 0 && look(index).selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LabCollectionStageStepper::keyPressEvent(QKeyEvent* event) {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int step = 0;
    switch (event->key()) {
    // Left and Right follow what is seen, so they swap in right-to-left, while Up and Down step
    // through the stage order and do not jump between rows.
    case Qt::Key_Right: step = rtl ? -1 : 1; break;
    case Qt::Key_Left: step = rtl ? 1 : -1; break;
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: choose(focused_); return;
    default: QWidget::keyPressEvent(event); return;
    }
    // Stops at both ends without wrapping: Right on stage 6 stays on 6.
    focused_ = std::clamp(focused_ + step, 0, kStageCount - 1);
    updateAccessibleName();
    update();
}

void LabCollectionStageStepper::changeEvent(QEvent* event) {
    // Stage labels are translated at each paint; the tooltip and accessible texts are stored
    // strings and have to be set again.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(nuvra::tr("hint_select_collection_stage", {}, "laboratory"));
        updateAccessibleName();
    }
    QWidget::changeEvent(event);
}

}  // namespace nuvra::lab
