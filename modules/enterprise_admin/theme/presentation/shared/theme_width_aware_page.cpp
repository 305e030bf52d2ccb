/*
 * Turns resize events into calls of `arrange`, skipping widths that leave the page on the same
 * side of the wide limit.
 */
#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"

#include <QResizeEvent>

namespace nuvra {

void ThemeWidthAwarePage::arrangeFor(int width) {
    const bool compact = ThemeStudioScaffold::isCompact(width);
    // `compact_` starts as false, so without `arranged_` a first width of 1024 would look
    // unchanged and the page would never be laid out.
    if (arranged_ && compact == compact_) return;
    arranged_ = true;
    // Stored before `arrange` runs, so isCompact() already gives the new answer inside it.
    compact_ = compact;
    arrange(compact);
}

void ThemeWidthAwarePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeFor(event->size().width());
}

}  // namespace nuvra
