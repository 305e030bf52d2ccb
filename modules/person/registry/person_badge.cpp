/*
 * Draws a pill whose text and colours come from a callback, so one widget serves both status and
 * account badges. Each restyle reruns the callback with the current theme and stores the result,
 * which sizing and painting then share.
 */
#include "modules/person/registry/person_badge.h"

#include "platform/design_system/support/restyle_hook.h"

#include <QPainter>

namespace nuvra::person_registry {

PersonBadge::PersonBadge(LookOf lookOf, QWidget* parent) : QWidget(parent), lookOf_(std::move(lookOf)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

void PersonBadge::restyle() {
    // The theme is stored first because the look is derived from it.
    theme_ = design::controlThemeFor(this);
    look_ = lookOf_(theme_);
    setAccessibleName(look_.text);
    updateGeometry();
    update();
}

QSize PersonBadge::sizeHint() const { return badgeSize(look_, theme_).toSize() + QSize(1, 1); }

void PersonBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    paintBadge(painter, rect(), look_, theme_, layoutDirection());
}

}  // namespace nuvra::person_registry
