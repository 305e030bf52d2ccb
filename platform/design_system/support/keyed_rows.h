#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QBoxLayout;

namespace nuvra::design {

// The rows of a box layout kept by key. A row is built again only when its
// look (the fingerprint) changes; the others stay as they are, with their
// focus, their typed text and the scroll position around them.
class KeyedRows {
public:
    struct Row {
        QString key;
        QString look;
        std::function<QWidget*()> build;
    };

    // Rows go from `first` on; items before and after it stay where they are.
    explicit KeyedRows(QBoxLayout* layout, int first = 0) : layout_(layout), first_(first) {}
    KeyedRows(const KeyedRows&) = delete;
    KeyedRows& operator=(const KeyedRows&) = delete;

    // Makes the rows those given, in that order; returns how many were built.
    int apply(const QList<Row>& rows);
    QWidget* widget(const QString& key) const { return entries_.value(key).widget; }
    int size() const { return int(entries_.size()); }

private:
    struct Entry {
        QPointer<QWidget> widget;
        QString look;
    };

    QBoxLayout* layout_;
    int first_;
    QHash<QString, Entry> entries_;
};

}  // namespace nuvra::design
