#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace nuvra {

// Text-keyed map that lists its entries in the order of first insertion;
// replacing a value keeps the entry's place.
template <typename V>
class InsertionOrderedMap {
public:
    // Inserts or replaces; true when the key was new.
    bool insertOrAssign(const QString& key, V value) {
        if (auto it = index_.constFind(key); it != index_.constEnd()) {
            entries_[*it].second = std::move(value);
            return false;
        }
        index_.insert(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    const V* find(const QString& key) const {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    V* find(const QString& key) {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    bool contains(const QString& key) const { return index_.contains(key); }

    const std::vector<std::pair<QString, V>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<std::pair<QString, V>> entries_;
    QHash<QString, std::size_t> index_;
};

}  // namespace nuvra
