/*
 * Shows one step slider for each of three durations and a box that animates between two widths, so
 * that a duration can be tried at once. A slider move goes into the shared draft through
 * updateMotion() and is then announced with changed(). In the other direction, render() reads the
 * durations of the active variant back from the draft and writes them to the sliders and their
 * texts. The test button runs toggle(), which flips expanded_, redraws and animates the box over
 * the medium duration. The constructor builds every widget first and calls render() last, because
 * render() uses them without null checks.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_motion_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/step_slider.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>

#include <cmath>

namespace nuvra {

namespace {

struct DurationSlot {
    const char* key;
    const char* label;
    // Minimum, maximum and number of divisions, as in {150, 600, 18}: (600 - 150) / 18 = 25 ms a
    // step.
    SliderSteps steps;
};

// Steps of 25 ms: divisions = round((maximum - minimum) / 25).
const DurationSlot kDurations[] = {
    {"fast", "Fast Duration (Hover, Tooltips, Chips)", {50, 300, 10}},
    {"normal", "Medium Duration (Expansions, Sheets, Tabs)", {150, 600, 18}},
    {"slow", "Slow Duration (Page Transitions, Dialogs)", {300, 1000, 28}},
};

QString msText(qint64 ms) { return QString::number(ms) + QStringLiteral(" ms"); }

}  // namespace

EditorMotionTab::EditorMotionTab(std::shared_ptr<ThemeDraftEditingState> state, std::function<void()> onChanged, QWidget* parent)
    : EditorTab(std::move(state), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_motion"));
    QVBoxLayout* cardColumn = variantCardColumn();

    auto* durations = new QWidget;
    auto* rows = design::flushColumn(durations, 8);
    for (const DurationSlot& slot : kDurations) {
        const QString key = QString::fromLatin1(slot.key);
        auto* heading = new QHBoxLayout;
        QLabel* label = design::makePlainLabel(QString::fromLatin1(slot.label), durations);
        QFont semiBold = label->font();
        semiBold.setWeight(QFont::DemiBold);
        label->setFont(semiBold);
        heading->addWidget(label, 1);
        QLabel* text = design::makePlainLabel({}, durations);
        text->setObjectName(QStringLiteral("theme_editor_duration_text.") + key);
        QFont bold = text->font();
        bold.setBold(true);
        text->setFont(bold);
        heading->addWidget(text);
        rows->addLayout(heading);
        auto* slider = new StepSlider(slot.steps, durations);
        slider->setObjectName(QStringLiteral("theme_editor_duration.") + key);
        // The slider reports a double while the draft takes whole milliseconds, so the value is
        // rounded to the nearest: 174.9999 becomes 175, where a plain cast would give 174.
        connect(slider, &StepSlider::moved, this, [this, key](double value) {
            draft().updateMotion(key, std::lround(value));
            changed();
        });
        rows->addWidget(slider);
        rows->addSpacing(8);
        // Rows are kept in the order of kDurations, and render() relies on that order to match
        // them with their values.
        durations_.push_back(Duration{key, slider, text});
    }
    cardColumn->addWidget(addCard(QStringLiteral("Transition & Animation Durations"), durations));

    auto* simulation = new QWidget;
    auto* simulationColumn = design::flushColumn(simulation, 16);
    design::NuvraButtonParams triggerParams;
    triggerParams.label = QStringLiteral("Trigger Test Animation");
    triggerParams.icon = QStringLiteral("play_arrow");
    triggerParams.onPressed = [this] { toggle(); };
    trigger_ = new design::NuvraButton(triggerParams, simulation);
    trigger_->setObjectName(QStringLiteral("theme_editor_trigger_animation"));
    simulationColumn->addWidget(trigger_, 0, Qt::AlignLeading);
    box_ = new QWidget(simulation);
    box_->setObjectName(QStringLiteral("theme_editor_motion_box"));
    box_->setFixedHeight(50);
    box_->setFixedWidth(targetWidth());
    auto* boxLayout = design::paddedRow(box_, QMargins(4, 0, 4, 0));
    boxText_ = design::makePlainLabel({}, box_);
    boxText_->setAlignment(Qt::AlignCenter);
    QFont white = boxText_->font();
    white.setBold(true);
    boxText_->setFont(white);
    boxLayout->addWidget(boxText_);
    simulationColumn->addWidget(box_, 0, Qt::AlignHCenter);
    cardColumn->addWidget(addCard(QStringLiteral("Live Motion Simulation"), simulation));
    column()->addStretch(1);
    // The box takes its colour from the current theme, so the style sheet is built in the restyle
    // hook and not just once here. The selectors use the object name to keep the style to the box
    // and its label.
    design::watchRestyle(this, [this] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        box_->setStyleSheet(QStringLiteral("#theme_editor_motion_box { background: %1; border-radius: 8px; } "
                                           "#theme_editor_motion_box QLabel { color: white; }")
                                .arg(theme.primary.name()));
    });
    render();
}

// Tries the keys in order and returns the first one present. Presence is what counts, so a stored
// 0 is returned as 0 and does not lead to the fallback. Without an active variant the fallback is
// returned too.
qint64 EditorMotionTab::stored(std::initializer_list<const char*> keys, qint64 fallback) const {
    const DraftVariant* active = variant();
    if (!active) return fallback;
    for (const char* key : keys)
        if (const qint64* value = active->tokens.motion->durationsMs.find(QString::fromLatin1(key))) return *value;
    return fallback;
}

qint64 EditorMotionTab::fast() const { return stored({"fast"}, 150); }
// With only "medium" = 400 stored this gives 400; once "normal" = 250 is there as well it gives
// 250. The slider updates "normal", the key that is read first.
qint64 EditorMotionTab::medium() const { return stored({"normal", "medium"}, 300); }
qint64 EditorMotionTab::slow() const { return stored({"slow"}, 500); }

void EditorMotionTab::render() {
    const DraftVariant* active = showVariantCards();
    if (!active) return;
    // Same order as kDurations: entry i belongs to durations_[i]. A new slot needs a value here at
    // the same position.
    const qint64 values[] = {fast(), medium(), slow()};
    for (size_t i = 0; i < durations_.size(); ++i) {
        durations_[i].text->setText(msText(values[i]));
        durations_[i].slider->showValue(double(values[i]), msText(values[i]));
    }
    boxText_->setText(expanded_
                          ? QStringLiteral("Expanded (") + shortestNumberTextWithPoint(double(medium())) + QStringLiteral(" ms)")
                          : QStringLiteral("Collapsed"));
}

// The flag is flipped before anything else because both render() and targetWidth() read it.
void EditorMotionTab::toggle() {
    expanded_ = !expanded_;
    render();
    // Stopping leaves the box at the width it has reached, and the next animation starts from
    // there. Pressed at 200 on the way to 260, the box goes from 200 back to 120 without a jump.
    if (animation_) animation_->stop();
    const int target = targetWidth();
    if (design::controlThemeFor(this).reduceAnimations) {
        box_->setFixedWidth(target);
        return;
    }
    // Both bounds move together so the box keeps a fixed width throughout.
    auto* animation = new QPropertyAnimation(box_, "minimumWidth", this);
    animation->setStartValue(box_->width());
    animation->setEndValue(target);
    // Qt does not accept a negative duration, so a stored value below zero is raised to 0 and the
    // box reaches its target at once.
    animation->setDuration(int(std::max<qint64>(0, medium())));
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation, &QVariantAnimation::valueChanged, box_,
            [this](const QVariant& width) { box_->setMaximumWidth(width.toInt()); });
    // The animation deletes itself when it stops; animation_ is a QPointer and becomes null then,
    // so the next toggle() does not touch a deleted object.
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Looks up by slot key, so the middle slider is found under "normal", while "medium" gives null.
StepSlider* EditorMotionTab::slider(const QString& key) const {
    for (const Duration& duration : durations_)
        if (duration.key == key) return duration.slider;
    return nullptr;
}

QLabel* EditorMotionTab::durationText(const QString& key) const {
    for (const Duration& duration : durations_)
        if (duration.key == key) return duration.text;
    return nullptr;
}

}  // namespace nuvra
