/*
 * Keeps one page widget alive across hosts, swapping it only when the key changes; `page_` is a
 * QPointer, so a page destroyed elsewhere reads as null and the next show builds another.
 */
#include "platform/workspace_frame/workspace_page_slot.h"

#include <QLayout>
#include <QStackedLayout>

namespace nuvra {

namespace {

void addToHost(QWidget* host, QWidget* page) {
    QLayout* layout = host->layout();
    layout->addWidget(page);
    // A stacked layout keeps its earlier current widget when another is added, so the page must be
    // raised explicitly.
    if (auto* stack = qobject_cast<QStackedLayout*>(layout)) stack->setCurrentWidget(page);
}

}  // namespace

QWidget* WorkspacePageSlot::show(QWidget* host, const QString& key, const std::function<QWidget*()>& make) {
    if (shows(key)) return page_;
    if (page_) {
        if (QWidget* holder = page_->parentWidget(); holder && holder->layout()) holder->layout()->removeWidget(page_);
        page_->hide();
        page_->deleteLater();
    }
    key_ = key;
    page_ = make();
    addToHost(host, page_);
    return page_;
}

void WorkspacePageSlot::takeOut() {
    // Without a parent, the page is not deleted along with the old frame.
    if (page_) page_->setParent(nullptr);
}

void WorkspacePageSlot::putInto(QWidget* host) {
    if (page_) addToHost(host, page_);
}

}  // namespace nuvra
