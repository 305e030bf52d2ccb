#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace nuvra::theme {

// A small map that keeps insertion order; replacing a value keeps the key's
// place. Theme maps are small, so look-ups are linear.
template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<QString, V>;

    const V* find(const QString& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    V* find(const QString& key) {
        for (auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool contains(const QString& key) const { return find(key) != nullptr; }

    void set(const QString& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
        } else {
            entries_.emplace_back(key, std::move(value));
        }
    }
    // Appends without looking for the key; only for keys known to be new.
    void append(QString key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }

    template <typename Pred>
    void removeIf(Pred pred) {
        std::erase_if(entries_, [&](const Entry& entry) { return pred(entry.first, entry.second); });
    }

    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void reserve(std::size_t n) { entries_.reserve(n); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace nuvra::theme
