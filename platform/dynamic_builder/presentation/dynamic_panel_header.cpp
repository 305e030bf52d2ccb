/*
 * Lays out a panel heading as two nested rows: the optional leading view and the stacked title and
 * subtitle form an inner row, which shares an outer layout with the optional action. The
 * constructor builds both once. Later resizes go through arrange(), which changes just the outer
 * layout's direction and the action's alignment.
 */
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::dynamic_builder {

DynamicPanelHeader::DynamicPanelHeader(const QString& title, const QString& subtitle, QWidget* leading, QWidget* action,
                                       QWidget* parent)
    : QWidget(parent), action_(action) {
    const auto theme = design::controlThemeFor(this);
    title_ = views::label(title, this, true, theme.onSurface, theme.type.titleMedium.pixelSize);
    subtitle_ = views::label(subtitle, this, false, theme.muted, theme.type.bodySmall.pixelSize);
    subtitle_->setWordWrap(true);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    auto* textRow = new QHBoxLayout();
    textRow->setSpacing(12);
    if (leading) textRow->addWidget(leading, 0, Qt::AlignTop);
    textRow->addLayout(texts, 1);

    row_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
    row_->addLayout(textRow, 1);
    if (action_) row_->addWidget(action_, 0, Qt::AlignVCenter);
    // Settles the direction from the current width, before any resize event arrives.
    arrange(width());
}

void DynamicPanelHeader::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
}

void DynamicPanelHeader::setActionVisible(bool visible) {
    if (action_) action_->setVisible(visible);
}

// Without an action arrange() returns early, so the direction set in the constructor stays and
// this is true at any width.
bool DynamicPanelHeader::actionBesideTexts() const { return row_->direction() == QBoxLayout::LeftToRight; }

void DynamicPanelHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

// A width of 519 stacks the action under the texts, 520 puts it beside them. The alignment has to
// follow the direction: a stacked action is held at the leading edge, which is the right one in a
// right-to-left layout.
void DynamicPanelHeader::arrange(int width) {
    if (!action_) return;
    const bool beside = width >= kSideBySideWidth;
    row_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row_->setAlignment(action_, beside ? Qt::AlignVCenter : Qt::AlignLeading);
}

}  // namespace nuvra::dynamic_builder
