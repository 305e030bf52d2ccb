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

// Looks for keyed rows that show a value: the look changes exactly when the
// key's value does (compared with ==), so a row is built again only then.
template <class T>
class KeyedVersions {
public:
    QString look(const QString& key, const T& value) {
        auto it = shown_.find(key);
        if (it == shown_.end() || !(it->value == value)) it = shown_.insert(key, {value, ++version_});
        return QString::number(it->version);
    }

private:
    struct Shown {
        T value;
        quint64 version = 0;
    };
    QHash<QString, Shown> shown_;
    quint64 version_ = 0;
};

}  // namespace nuvra::design
