#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

// Sorting and searching of rosters by Arabic personal names and by
// university ids that mix letters and digits.
namespace nuvra::attendance {

enum class RosterSortMode { alphabetical, universityId, highestAbsence, statusFirst };
enum class RosterViewMode { compactSheet, table, cards };

// Makes spelling variants of Arabic names equal; only for comparing.
QString normalizeArabicText(const QString& text);
// Natural order: digit runs by value ("2" before "10"), other runs as text.
int compareNaturalId(const QString& a, const QString& b);
// Normalised names (empty names last), ties by natural id.
int compareArabicAlpha(const QString& nameA, const QString& idA, const QString& nameB, const QString& idB);
// An empty normalised query matches everything.
bool matchesNormalizedQuery(const QString& text, const QString& query);

// What one item is sorted by, its name already normalised.
struct RosterSortKey {
    QString normalizedName;
    QString id;
    double absence = 0;
    int statusRank = 0;
};
// The order of two keys in the mode; every tie falls back to name, then id.
int compareRosterKeys(const RosterSortKey& a, const RosterSortKey& b, RosterSortMode mode);

// A new list of the items in the chosen order; `items` is left alone. Each
// name is normalised once per sort, not once per comparison.
template <typename T>
QList<T> sortRosterItems(const QList<T>& items, const std::function<double(const T&)>& absenceOf, RosterSortMode mode,
                         const std::function<QString(const T&)>& nameOf, const std::function<QString(const T&)>& idOf,
                         const std::function<int(const T&)>& statusRankOf = {}) {
    std::vector<RosterSortKey> keys;
    keys.reserve(std::size_t(items.size()));
    for (const T& item : items) {
        keys.push_back({normalizeArabicText(nameOf(item)), idOf(item), absenceOf(item), statusRankOf ? statusRankOf(item) : 0});
    }
    std::vector<qsizetype> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = qsizetype(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return compareRosterKeys(keys[std::size_t(a)], keys[std::size_t(b)], mode) < 0;
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const qsizetype i : order) sorted.append(items[i]);
    return sorted;
}

}  // namespace nuvra::attendance
