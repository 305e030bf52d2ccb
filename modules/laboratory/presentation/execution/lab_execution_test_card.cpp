/*
 * Draws one laboratory test as a clickable card and builds the buttons for its row actions. The
 * constructor stacks name and status, two facts, the sample chips and a bottom action row, and
 * that layout stays as built. What changes later is the highlight: setHighlighted runs fade_, its
 * values land in level_, and paintEvent turns level_ into the opacity of frame and fill.
 */
#include "modules/laboratory/presentation/execution/lab_execution_test_card.h"

#include "modules/laboratory/presentation/execution/lab_execution_cells.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::lab {

namespace {

constexpr int kFadeMs = 300;

QLabel* factLine(const QString& label, const QString& value, const design::ControlTheme& theme, QWidget* parent) {
    auto* line = design::plainText(new QLabel(label + QStringLiteral(": ") + value, parent));
    line->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
    return line;
}

}  // namespace

QWidget* labActionButton(const design::NuvraRowAction& action, bool compact, QWidget* parent) {
    design::NuvraButtonParams params;
    params.label = action.label;
    params.icon = action.icon;
    params.variant = action.variant;
    params.isCompact = compact;
    params.onPressed = action.onSelected;
    auto* button = new design::NuvraButton(std::move(params), parent);
    button->setObjectName(QStringLiteral("lab.execution.action:") + action.id);
    return button;
}

// Callers must handle the null result for an empty list; the card then keeps more_ null and adds
// no widget.
QWidget* labActionsMenuButton(const QList<design::NuvraRowAction>& actions, QWidget* parent) {
    if (actions.isEmpty()) return nullptr;
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("lab.execution.more"));
    button->setAutoRaise(true);
    button->setIcon(design::iconPixmap(QStringLiteral("more_vert"), 20, theme.textSecondary));
    button->setToolTip(labTr("action_more"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    // The button is the menu's parent because setMenu does not take ownership; without a parent
    // the menu would outlive the button.
    auto* menu = new QMenu(button);
    for (const design::NuvraRowAction& action : actions) {
        QAction* item = menu->addAction(design::iconPixmap(action.icon, 18, theme.textPrimary), action.label);
        item->setObjectName(action.id);
        // Copies the callback, so the menu keeps working after the caller's action list is gone.
        // With button as context, the connection ends when the button does.
        QObject::connect(item, &QAction::triggered, button, [run = action.onSelected] {
            if (run) run();
        });
    }
    button->setMenu(menu);
    return button;
}

// The argument is moved into params_ first, so the body must read params_ and not params.
LabExecutionTestCard::LabExecutionTestCard(LabExecutionTestCardParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), fade_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("lab.execution.card:") + params_.test.id);
    setCursor(Qt::PointingHandCursor);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::paddedColumn(this, QMargins(14, 12, 14, 12), 6);
    auto* top = new QHBoxLayout;
    top->addWidget(labTestNameView(params_.test, this), 1);
    top->addWidget(labTestStatusView(params_.test, this), 0, Qt::AlignTop);
    column->addLayout(top);
    column->addWidget(factLine(labTr("col_test_code"), params_.test.laboratoryTestCode, theme, this));
    column->addWidget(factLine(labTr("col_request_number"), params_.test.requestNumber, theme, this));
    if (!params_.test.sampleBarcodes.isEmpty()) column->addWidget(new LabSampleIdChips(params_.test.sampleBarcodes, 3, this));
    // Takes up the spare height, so the action row sits at the bottom edge whether or not there
    // are chips.
    column->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    if (params_.primaryAction) {
        primary_ = labActionButton(*params_.primaryAction, true, this);
        actions->addWidget(primary_);
    }
    more_ = labActionsMenuButton(params_.menuActions, this);
    if (more_) actions->addWidget(more_);
    column->addLayout(actions);

    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        level_ = value.toDouble();
        update();
    });
    // Set directly instead of starting fade_, so a card built highlighted shows at full strength
    // at once.
    level_ = params_.highlighted ? 1.0 : 0.0;
}

// Asking for the state the card already has returns early, so a running fade is not restarted.
void LabExecutionTestCard::setHighlighted(bool on) {
    if (on == params_.highlighted) return;
    params_.highlighted = on;
    fade_->stop();
    fade_->setDuration(design::controlThemeFor(this).reduceAnimations ? 0 : kFadeMs);
    // Starts from what shows now, so reversing in mid-fade does not jump: switched off at level
    // 0.4, the card fades from 0.4 to 0.
    fade_->setStartValue(level_);
    fade_->setEndValue(on ? 1.0 : 0.0);
    fade_->start();
    // With reduced animations the duration is 0, and the final level is set here without relying
    // on fade_ to deliver it.
    if (fade_->duration() == 0) {
        level_ = on ? 1.0 : 0.0;
        update();
    }
}

void LabExecutionTestCard::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The highlight pen is 2 wide and centred on the outline, so the inset of 1 keeps its outer
    // half inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(theme.border, 1));
    painter.setBrush(theme.cardBackground);
    painter.drawRoundedRect(box, 12, 12);
    // Painted on top of the plain card, not in place of it. At level 0.5 the frame has opacity 0.5
    // and the fill 0.08 * 0.5 = 0.04.
    if (level_ > 0) {
        painter.setPen(QPen(design::withOpacity(theme.primary, level_), 2));
        painter.setBrush(design::withOpacity(theme.primary, 0.08 * level_));
        painter.drawRoundedRect(box, 12, 12);
    }
}

void LabExecutionTestCard::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the card and released outside does not count as a tap. An empty
    // onTap is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && params_.onTap) params_.onTap();
}

}  // namespace nuvra::lab
