/*
 * Gives the vertical scrolling of a registry page to one of two nested scroll areas at a time. The
 * mode switch sets which area may show a scroll bar, and fit() sets the heights that leave the
 * overflow in that area. An event filter runs fit() again whenever a watched widget is resized or
 * the results content asks for a new layout.
 */
#include "modules/enterprise_admin/security/presentation/registry_scroll_layout.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace nuvra::registry_kit {

RegistryScrollLayout::RegistryScrollLayout(QScrollArea* page, QScrollArea* results, QObject* parent)
    : QObject(parent), page_(page), results_(results) {
    // of() looks for this name among the page's direct children, so `parent` has to be the page
    // area for it to succeed.
    setObjectName(QStringLiteral("registryScrollLayout"));
    page_->viewport()->installEventFilter(this);
    results_->viewport()->installEventFilter(this);
    // Only content already set in `results` is watched, so set it before constructing this.
    if (results_->widget() != nullptr) results_->widget()->installEventFilter(this);
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fit();
}

RegistryScrollLayout* RegistryScrollLayout::of(const QScrollArea* page) {
    return page ? page->findChild<RegistryScrollLayout*>(QStringLiteral("registryScrollLayout"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void RegistryScrollLayout::setChromeFixed(bool fixed) {
    if (fixed == fixed_) return;
    fixed_ = fixed;
    page_->setVerticalScrollBarPolicy(fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    results_->setVerticalScrollBarPolicy(fixed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // With its bar hidden, a page left scrolled down would keep its header out of view.
    if (fixed) page_->verticalScrollBar()->setValue(0);
    results_->verticalScrollBar()->setValue(0);
    fit();
}

void RegistryScrollLayout::fit() {
    // Changing heights below can raise resize events that come back through eventFilter; the flag
    // stops that recursion.
    if (fitting_) return;
    fitting_ = true;
    QWidget* column = page_->widget();
    QWidget* content = results_->widget();
    if (fixed_) {
        // The column is exactly as high as the page; the results take what is left.
        if (column != nullptr) column->setMaximumHeight(page_->viewport()->height());
        // Drops the minimum set in the other mode, which would keep the results from shrinking
        // into the space left.
        results_->setMinimumHeight(0);
    } else {
        if (column != nullptr) column->setMaximumHeight(QWIDGETSIZE_MAX);
        // As high as its content, so the whole column scrolls.
        if (content != nullptr) {
            const int width = results_->viewport()->width();
            const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
            // The larger figure wins: a hint of 300 with a minimum of 340 gives 340.
            results_->setMinimumHeight(std::max(height, content->minimumSizeHint().height()));
        }
    }
    fitting_ = false;
}

bool RegistryScrollLayout::eventFilter(QObject* watched, QEvent* event) {
    const bool resized = event->type() == QEvent::Resize;
    const bool relaid = event->type() == QEvent::LayoutRequest && watched == results_->widget();
    if (resized || relaid) fit();
    return QObject::eventFilter(watched, event);
}

}  // namespace nuvra::registry_kit
