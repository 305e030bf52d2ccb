/*
 * Shows a clickable header above a body that can be folded away. Clicks on the header arrive
 * through an event filter and lead to setExpanded, which changes the state, shows or hides the
 * body, refreshes the chevron and tells listeners. restyle() takes colours and fonts from the
 * theme and picks the chevron from the current state.
 */
#include "platform/design_system/components/cards/nuvra_collapsible_section.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraCollapsibleSection::NuvraCollapsibleSection(QString icon, QWidget* body, QWidget* trailing, QWidget* parent)
    : QWidget(parent), iconName_(std::move(icon)), body_(body) {
    auto* column = design::flushColumn(this, 0);
    header_ = new QWidget;
    header_->setObjectName(QStringLiteral("collapsible_header"));
    header_->setCursor(Qt::PointingHandCursor);
    // The header is a plain QWidget, so the filter lets the section see its mouse events without a
    // subclass.
    header_->installEventFilter(this);
    auto* row = design::paddedRow(header_, QMargins(16, 8, 16, 8));
    icon_ = new IconView;
    title_ = makePlainLabel({});
    subtitle_ = makePlainLabel({});
    subtitle_->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addSpacing(12);
    row->addLayout(texts, 1);
    // A trailing widget takes the chevron's place, which is why restyle() tests chevron_ before
    // using it.
    if (trailing != nullptr) {
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    } else {
        chevron_ = new IconView;
        row->addWidget(chevron_, 0, Qt::AlignVCenter);
    }
    column->addWidget(header_);
    column->addWidget(body_);
    // The body starts folded and takes no space in the column until setExpanded shows it.
    body_->setVisible(false);
    watchRestyle(this, [this] { restyle(); });
}

void NuvraCollapsibleSection::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void NuvraCollapsibleSection::setExpanded(bool expanded) {
    // Setting the current state again does nothing, so a listener may pass the value back without
    // starting a loop.
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    body_->setVisible(expanded);
    restyle();
    // Emitted last, so listeners find the body and chevron already in the new state.
    emit expandedChanged(expanded);
}

bool NuvraCollapsibleSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release still goes to the header after the pointer is dragged off it, so the
        // position check lets a user cancel the click that way.
        if (mouse->button() == Qt::LeftButton && header_->rect().contains(mouse->position().toPoint())) {
            setExpanded(!expanded_);
            // Returning true ends handling here; other events on the header go on as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NuvraCollapsibleSection::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    icon_->setIcon(iconName_, 24, theme.textSecondary);
    if (chevron_ != nullptr)
        chevron_->setIcon(expanded_ ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), 24, theme.textSecondary);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleSmall), theme.textPrimary);
    applyLabelStyle(subtitle_, themeFont(theme, theme.type.bodySmall), theme.textSecondary);
}

}  // namespace nuvra::design
