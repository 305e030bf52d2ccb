/*
 * Builds a themed row with an icon at the top left and a wrapping message beside it. The key names
 * the box and, with "_text" added, its label, so both can be found by name; the look is applied
 * once, and a later message replaces just the text.
 */
#include "platform/tasks/my_work/ui/my_work_banner.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>

namespace nuvra {

MyWorkBanner::MyWorkBanner(const QString& key, const QString& message, const MyWorkBannerLook& look, QWidget* parent)
    : QFrame(parent), text_(new QLabel(message, this)) {
    setObjectName(key);
    const design::ControlTheme t = design::controlThemeFor(parent);
    // The selector is the object name set above, which keeps the border and background off the
    // icon and the label inside.
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                      .arg(key, look.background.name(QColor::HexArgb), look.border.name(QColor::HexArgb))
                      .arg(int(t.radius.sm)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = design::paddedRow(
        this, QMargins(int(t.spacing.sm), int(t.spacing.xs) + 2, int(t.spacing.sm), int(t.spacing.xs) + 2), int(t.spacing.xs));
    auto* icon = new design::IconView(this);
    icon->setIcon(look.icon, look.iconSize, look.iconColor);
    layout->addWidget(icon, 0, Qt::AlignTop);
    QLabel* text = text_;
    text->setObjectName(key + QStringLiteral("_text"));
    // Markup in a message is shown as typed and not interpreted.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(look.font);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, look.text);
    text->setPalette(palette);
    layout->addWidget(text, 1);
}

QString MyWorkBanner::message() const { return text_->text(); }

void MyWorkBanner::setMessage(const QString& message) { text_->setText(message); }

}  // namespace nuvra
