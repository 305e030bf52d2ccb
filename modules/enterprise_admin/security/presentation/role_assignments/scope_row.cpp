/*
 * Puts two widgets in one box layout and turns its direction when the width of the row crosses the
 * threshold, checked at construction and on each resize.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/scope_row.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace nuvra::role_assignments {

ScopeRow::ScopeRow(QWidget* chooser, QWidget* target, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scopeRow"));
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(12);
    layout_->addWidget(chooser, 0, Qt::AlignTop);
    layout_->addWidget(target, 0, Qt::AlignTop);
    arrange(width());
}

void ScopeRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void ScopeRow::arrange(int width) {
    const bool sideBySide = width >= kSideBySideFrom;
    // Nothing to do while the mode and its stretch are already in place: going from 600 to 700
    // pixels returns here, going from 600 to 500 stacks the two.
    if (sideBySide == sideBySide_ && layout_->count() == 2 && layout_->stretch(1) == (sideBySide ? 2 : 0)) return;
    sideBySide_ = sideBySide;
    layout_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout_->setStretch(0, sideBySide ? 1 : 0);
    layout_->setStretch(1, sideBySide ? 2 : 0);
}

}  // namespace nuvra::role_assignments
