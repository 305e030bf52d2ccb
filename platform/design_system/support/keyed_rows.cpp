#include "platform/design_system/support/keyed_rows.h"

#include <QBoxLayout>
#include <QSet>

namespace nuvra::design {

namespace {

// A row may be going away from inside its own handler: it goes later.
void retire(QBoxLayout* layout, QWidget* widget) {
    if (!widget) return;
    layout->removeWidget(widget);
    widget->hide();
    widget->setParent(nullptr);  // gone from lookups at once
    widget->deleteLater();
}

}  // namespace

int KeyedRows::apply(const QList<Row>& rows) {
    QSet<QString> wanted;
    for (const Row& row : rows) wanted.insert(row.key);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        retire(layout_, it->widget);
        it = entries_.erase(it);
    }
    int built = 0;
    int position = first_;
    QList<QWidget*> fresh;
    for (const Row& row : rows) {
        Entry& entry = entries_[row.key];
        if (!entry.widget || entry.look != row.look) {
            retire(layout_, entry.widget);
            entry.widget = row.build();
            entry.look = row.look;
            fresh.append(entry.widget);
            ++built;
        }
        // Most rows stay in place: look there before searching the layout.
        const QLayoutItem* there = layout_->itemAt(position);
        if ((!there || there->widget() != entry.widget) && layout_->indexOf(entry.widget) != position) {
            layout_->removeWidget(entry.widget);
            layout_->insertWidget(position, entry.widget);
        }
        ++position;
    }
    // A layout shows a widget added to a shown parent only on the next event
    // loop turn; a row built again shows at once, as the one it replaces did.
    const QWidget* parent = layout_->parentWidget();
    for (QWidget* widget : fresh) {
        if (!widget || !parent || !parent->isVisible()) continue;
        if (!(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))) widget->show();
    }
    return built;
}

}  // namespace nuvra::design
