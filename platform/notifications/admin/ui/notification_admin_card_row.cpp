/*
 * Lays out a list row from three parts side by side, an icon, a column of texts and the trailing
 * actions, and styles it from the control theme. Lines and buttons are added after construction
 * and land in the two inner layouts. Fonts, colours and alignment are applied in restyle, which
 * the restyle hook triggers and which also runs after a line is added. The free functions serve
 * the cards with joined texts and badge tones.
 */
#include "platform/notifications/admin/ui/notification_admin_card_row.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

// Empty parts are kept: "a" and "" give "a • ".
QString notificationAdminJoined(const QStringList& parts) { return parts.join(QStringLiteral(" • ")); }

// The comparison is exact, so "healthy" does not match an entry for "HEALTHY". If a status is
// listed twice, the first entry wins.
QString notificationAdminTone(const QString& status, std::initializer_list<NotificationAdminTone> tones) {
    for (const NotificationAdminTone& entry : tones) {
        if (status == entry.status) return entry.tone.toString();
    }
    return QStringLiteral("INFO");
}

NotificationAdminCardRow::NotificationAdminCardRow(QString icon, const QString& title, bool dense, QWidget* parent)
    : QWidget(parent), iconName_(std::move(icon)) {
    // A dense row has 4 pixels above and below instead of 8; the sides stay at 16.
    auto* row = design::paddedRow(this, QMargins(16, dense ? 4 : 8, 16, dense ? 4 : 8), 12);
    icon_ = new design::IconView;
    title_ = design::makePlainLabel(title);
    subtitle_ = new QVBoxLayout;
    subtitle_->setSpacing(4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addLayout(subtitle_);
    trailing_ = new QHBoxLayout;
    trailing_->setSpacing(4);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    // The stretch gives the texts the spare width and pushes the actions to the row's end.
    row->addLayout(texts, 1);
    row->addLayout(trailing_);
    // Set up last, because restyle uses the icon and the title.
    design::watchRestyle(this, [this] { restyle(); });
}

QLabel* NotificationAdminCardRow::addLine(const QString& text) {
    QLabel* line = design::makePlainLabel(text);
    line->setWordWrap(true);
    // restyle finds the lines by this name, so it has to be set before the call below.
    line->setObjectName(QStringLiteral("card_line"));
    // Unaligned, so the line takes the card's width and wraps there; an aligned item gets its
    // one-line height and the second line would run into the badge below it.
    subtitle_->addWidget(line);
    restyle();
    return line;
}

// With `enabled` false the action is dropped, so the button has nothing to run.
design::NuvraButton* NotificationAdminCardRow::addTextButton(const QString& objectName, const QString& label,
                                                             std::function<void()> action, bool enabled) {
    design::NuvraButtonParams params;
    params.label = label;
    params.variant = design::NuvraButtonVariant::text;
    params.isCompact = true;
    if (enabled) params.onPressed = std::move(action);
    auto* button = new design::NuvraButton(std::move(params));
    button->setObjectName(objectName);
    trailing_->addWidget(button);
    return button;
}

design::NuvraIconButton* NotificationAdminCardRow::addGlyphAction(const QString& objectName, const QString& icon,
                                                                  const QString& tooltip, std::function<void()> action,
                                                                  bool enabled) {
    design::NuvraIconButtonParams params;
    params.icon = icon;
    params.tooltip = tooltip;
    if (enabled) params.onPressed = std::move(action);
    auto* button = new design::NuvraIconButton(std::move(params));
    button->setObjectName(objectName);
    // The button shows a glyph without text, so the tooltip also serves as its name for assistive
    // technology.
    button->setAccessibleName(tooltip);
    trailing_->addWidget(button);
    return button;
}

void NotificationAdminCardRow::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    icon_->setIcon(iconName_, 24, theme.textSecondary);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleSmall), theme.textPrimary);
    // A Latin title or line ("DSP-0001") keeps to the card's start, by its icon.
    design::alignToStartEdge(title_, this);
    // The search goes by name, so other labels placed through subtitle() keep their own style.
    for (QLabel* line : findChildren<QLabel*>(QStringLiteral("card_line"))) {
        design::applyLabelStyle(line, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
        design::alignToStartEdge(line, this);
    }
}

}  // namespace nuvra
