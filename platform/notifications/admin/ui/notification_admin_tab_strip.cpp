/*
 * Draws a row of checkable icon-over-label buttons as a tab bar and reports the chosen index. The
 * button group holds the selection and uses each button's index as its id, so current(), select()
 * and button() go through it. The constructor fixes the number of buttons; setTabs() fills in
 * icons and labels later. A new selection recolours the buttons, schedules a repaint that moves
 * the underline, then emits currentChanged.
 */
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace nuvra {

NotificationAdminTabStrip::NotificationAdminTabStrip(int count, QWidget* parent) : QWidget(parent) {
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    row_ = design::paddedRow(this, QMargins(8, 0, 8, 3), 0);
    for (int i = 0; i < count; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("tab_") + QString::number(i));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(22, 22));
        button->setMinimumWidth(96);
        group_->addButton(button, i);
        row_->addWidget(button);
    }
    row_->addStretch(1);
    // Checked before the connect below, so construction emits no currentChanged. Needs count to be
    // at least 1.
    group_->button(0)->setChecked(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Going from tab 0 to tab 2 toggles twice, off for 0 and on for 2; dropping the off half
        // leaves one currentChanged(2).
        if (!on) return;
        restyle();
        update();
        emit currentChanged(id);
    });
    design::watchRestyle(this, [this] { restyle(); });
}

void NotificationAdminTabStrip::setTabs(const std::vector<Tab>& tabs) {
    tabs_ = tabs;
    restyle();
}

int NotificationAdminTabStrip::current() const { return group_->checkedId(); }
// index must be in 0..count-1. Selecting the tab that is already checked toggles nothing, so it
// emits nothing.
void NotificationAdminTabStrip::select(int index) { group_->button(index)->setChecked(true); }
QToolButton* NotificationAdminTabStrip::button(int index) const { return static_cast<QToolButton*>(group_->button(index)); }

void NotificationAdminTabStrip::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Stops at the shorter of labels and buttons, so a list of another length never indexes past
    // either.
    for (int i = 0; i < int(tabs_.size()) && group_->button(i) != nullptr; ++i) {
        QToolButton* tab = button(i);
        const QColor color = tab->isChecked() ? theme.primary : theme.textSecondary;
        tab->setText(tabs_[i].label);
        tab->setIcon(design::themedIcon(tabs_[i].icon, 22, color));
        tab->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 6px 12px; color: %1; font-weight: %2; }")
                               .arg(color.name(), tab->isChecked() ? QStringLiteral("600") : QStringLiteral("400")));
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.cardBackground);
    setPalette(palette);
    setAutoFillBackground(true);
}

void NotificationAdminTabStrip::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    // The border goes first so that the marker covers it. At height 60 the border is row 59 and
    // the marker rows 57 to 59, inside the 3 px bottom margin the layout keeps clear of buttons.
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.border);
    if (QAbstractButton* selected = group_->checkedButton()) {
        const QRect under = selected->geometry();
        painter.fillRect(QRect(under.left(), height() - 3, under.width(), 3), theme.primary);
    }
}

}  // namespace nuvra
