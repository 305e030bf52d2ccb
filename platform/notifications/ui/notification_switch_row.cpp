/*
 * Builds and styles one settings row: icon, title with chip, subtitle and switch. setRow() stores
 * the Row, fills in texts and switch, then calls restyle(), which takes icon, chip, fonts and
 * spacing from the stored Row and the current theme. A click is passed on as toggleRequested, and
 * the owner answers with another setRow().
 */
#include "platform/notifications/ui/notification_switch_row.h"

#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/ui/notification_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra {

NotificationSwitchRow::NotificationSwitchRow(QWidget* parent) : QWidget(parent) {
    auto* row = design::flushRow(this);
    icon_ = new design::IconView;
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    title_ = design::makePlainLabel({});
    title_->setWordWrap(true);
    chip_ = new NotificationChip;
    titleRow->addWidget(title_);
    titleRow->addWidget(chip_, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    subtitle_ = design::makePlainLabel({});
    subtitle_->setWordWrap(true);
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);
    switch_ = new design::NuvraSwitch;
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    // The request is forwarded and nothing is set here, so the shown position changes when
    // setRow() is called.
    connect(switch_, &design::NuvraSwitch::toggleRequested, this, &NotificationSwitchRow::toggleRequested);
    design::watchRestyle(this, [this] { restyle(); });
    // Runs with an empty Row, which hides the icon and the chip until setRow() supplies them.
    restyle();
}

void NotificationSwitchRow::setRow(Row row) {
    row_ = std::move(row);
    title_->setText(row_.title);
    subtitle_->setText(row_.subtitle);
    subtitle_->setVisible(!row_.subtitle.isEmpty());
    {
        // Showing a received state must not look like a click, so the switch's signals are blocked
        // while it is set.
        const QSignalBlocker quiet(switch_);
        switch_->setChecked(row_.on);
    }
    switch_->setEnabled(row_.operable);
    switch_->setAccessibleName(row_.title);
    // Must follow the assignment to row_, which restyle() reads; it also runs by itself through
    // watchRestyle.
    restyle();
}

void NotificationSwitchRow::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // A dense row is 4 pixels tighter: with sm at 8 the gap is 8, otherwise 12.
    layout()->setSpacing(int(theme.spacing.sm) + (row_.dense ? 0 : 4));
    icon_->setVisible(!row_.icon.isEmpty());
    if (!row_.icon.isEmpty()) {
        icon_->setIcon(row_.icon, row_.dense ? 18 : 22, row_.dense ? theme.textSecondary : theme.primary);
        if (row_.dense) {
            // The same widget may have shown a non-dense Row before, so its disc is taken away.
            icon_->setDisc(std::nullopt);
        } else {
            icon_->setDisc(design::withOpacity(theme.primary, 0.10), int(theme.spacing.sm));
        }
    }
    const auto& titleStyle = row_.dense ? theme.type.bodyMedium : theme.type.titleSmall;
    design::applyLabelStyle(title_, design::themeFont(theme, titleStyle, row_.dense ? 500 : 700), theme.textPrimary);
    design::applyLabelStyle(subtitle_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    chip_->setVisible(!row_.chip.isEmpty());
    chip_->setChip(row_.chip, {theme.primary, design::withOpacity(theme.primary, 0.10), design::withOpacity(theme.primary, 0.30),
                               design::themeFont(theme, theme.type.labelSmall, 600)});
}

}  // namespace nuvra
