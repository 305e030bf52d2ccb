#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace nuvra {

// The selected record ids of a registry, in the order they were selected.
// Emits changed() after every change.
class SelectionController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int selectedCount() const { return int(keys_.size()); }
    // A copy: later changes do not show in it.
    QStringList selectedItems() const { return keys_; }
    bool isSelected(const QString& key) const { return keys_.contains(key); }

    // Selects or unselects `key`; notifies only when that changes something.
    void setSelected(const QString& key, bool on);
    void toggle(const QString& key) { setSelected(key, !isSelected(key)); }
    // Nothing (and no notification) when already empty.
    void clear();

signals:
    void changed();

private:
    QStringList keys_;
};

}  // namespace nuvra
