#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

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

// A new list of the items in the chosen order; `items` is left alone.
template <typename T>
QList<T> sortRosterItems(const QList<T>& items, const std::function<double(const T&)>& absenceOf, RosterSortMode mode,
                         const std::function<QString(const T&)>& nameOf, const std::function<QString(const T&)>& idOf,
                         const std::function<int(const T&)>& statusRankOf = {}) {
    QList<T> sorted = items;
    const auto alpha = [&](const T& a, const T& b) { return compareArabicAlpha(nameOf(a), idOf(a), nameOf(b), idOf(b)); };
    const auto compare = [&](const T& a, const T& b) -> int {
        switch (mode) {
        case RosterSortMode::alphabetical: return alpha(a, b);
        case RosterSortMode::universityId: {
            const int byId = compareNaturalId(idOf(a), idOf(b));
            return byId != 0 ? byId : alpha(a, b);
        }
        case RosterSortMode::highestAbsence: {
            const double x = absenceOf(a);
            const double y = absenceOf(b);
            if (x != y) return y < x ? -1 : 1;
            return alpha(a, b);
        }
        case RosterSortMode::statusFirst: {
            const int x = statusRankOf ? statusRankOf(a) : 0;
            const int y = statusRankOf ? statusRankOf(b) : 0;
            if (x != y) return x < y ? -1 : 1;
            return alpha(a, b);
        }
        }
        return 0;
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    return sorted;
}

}  // namespace nuvra::attendance
