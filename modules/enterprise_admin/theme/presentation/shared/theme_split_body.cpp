#include "modules/enterprise_admin/theme/presentation/shared/theme_split_body.h"

#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra {

ThemeSplitBody::ThemeSplitBody(QWidget* side, const QString& compactHeading, int sideStretch, int listStretch, QWidget* parent)
    : QWidget(parent), sideStretch_(sideStretch), listStretch_(listStretch), side_(side) {
    divider_ = new QFrame;
    divider_->setObjectName(QStringLiteral("theme_split_divider"));

    auto* listSide = new QWidget;
    auto* listSideColumn = design::flushColumn(listSide, 8);
    heading_ = design::makePlainLabel(compactHeading, listSide);
    heading_->setObjectName(QStringLiteral("theme_split_heading"));
    listSideColumn->addWidget(heading_);
    listStack_ = new QStackedWidget(listSide);
    listScroll_ = design::makeFlatScrollArea(listStack_, QStringLiteral("theme_split_list"));
    list_ = new QWidget;
    listColumn_ = new QVBoxLayout(list_);
    listColumn_->setSpacing(0);
    listColumn_->addStretch(1);
    listScroll_->setWidget(list_);
    listStack_->addWidget(listScroll_);
    listSideColumn->addWidget(listStack_, 1);

    auto* content = new QWidget;
    sides_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
    sides_->addWidget(side_, sideStretch_);
    sides_->addWidget(divider_);
    sides_->addWidget(listSide, listStretch_);
    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("theme_split_body"));
    scroll_->setWidget(content);
    auto* frame = design::flushColumn(this);
    frame->addWidget(scroll_);

    design::watchRestyle(this, [this] { restyle(); });
    restyle();
    compact_ = true;
    setCompact(false);
}

void ThemeSplitBody::setCompact(bool compact) {
    if (compact == compact_) return;
    compact_ = compact;
    sides_->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    sides_->setStretch(0, compact ? 0 : sideStretch_);
    sides_->setStretch(2, compact ? 0 : listStretch_);
    sides_->setContentsMargins(compact ? QMargins(0, 0, 0, 16) : QMargins());
    sides_->setSpacing(compact ? 8 : 0);
    side_->layout()->setContentsMargins(16, 16, 16, compact ? 8 : 16);
    divider_->setFrameShape(compact ? QFrame::HLine : QFrame::VLine);
    heading_->setVisible(compact);
    heading_->setContentsMargins(compact ? QMargins(16, 8, 16, 0) : QMargins());
    listColumn_->setContentsMargins(16, compact ? 8 : 16, 16, 16);
    scroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    listScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    listChanged();
}

void ThemeSplitBody::listChanged() { listScroll_->setMinimumHeight(compact_ ? list_->sizeHint().height() : 0); }

void ThemeSplitBody::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(heading_, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
    divider_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.outlineVariant.name()));
}

}  // namespace nuvra
