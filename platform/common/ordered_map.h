#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace nuvra {

// A text-keyed map that lists its entries in the order of first insertion;
// replacing a value keeps the entry's place.
template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<QString, V>;

    const V* find(const QString& key) const {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    V* find(const QString& key) {
        auto it = index_.constFind(key);
        return it == index_.constEnd() ? nullptr : &entries_[*it].second;
    }
    bool contains(const QString& key) const { return index_.contains(key); }

    // Inserts or replaces; true when the key was new.
    bool set(const QString& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return false;
        }
        append(key, std::move(value));
        return true;
    }
    // Appends without looking for the key; only for keys known to be new.
    void append(QString key, V value) {
        index_.insert(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
    }

    template <typename Pred>
    void removeIf(Pred pred) {
        std::erase_if(entries_, [&](const Entry& entry) { return pred(entry.first, entry.second); });
        reindex();
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void reserve(std::size_t n) { entries_.reserve(n); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    void reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.insert(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;
};

}  // namespace nuvra
