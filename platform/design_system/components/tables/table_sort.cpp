/*
 * Works out the order in which table rows are shown, as a list of row indices; the rows themselves
 * are never touched. displayedRowOrder finds the column through sortColumnFor, reads one key per
 * row and sorts the indices with compareSortValues. nextSort gives the sort that follows a tap on
 * a column, and tablePageCount the number of pages. The functions keep no state between calls.
 */
#include "platform/design_system/components/tables/table_sort.h"

#include <algorithm>
#include <numeric>

namespace nuvra::design {

namespace {

// Needs only operator< and returns exactly -1, 0 or 1, so a caller can negate the result.
template <typename T>
int threeWay(const T& a, const T& b) {
    if (a < b) return -1;
    if (b < a) return 1;
    return 0;
}

int compareValues(const NuvraSortValue& a, const NuvraSortValue& b) {
    // The variant index decides between kinds, so any number sorts before any text and any text
    // before any instant. Past this line both sides hold the same kind, and the std::get calls on
    // b cannot throw.
    if (a.index() != b.index()) return threeWay(a.index(), b.index());
    if (const auto* x = std::get_if<double>(&a)) return threeWay(*x, std::get<double>(b));
    if (const auto* x = std::get_if<QString>(&a)) {
        const int order = QString::compare(*x, std::get<QString>(b), Qt::CaseSensitive);
        // QString::compare promises only a sign, so the result is brought down to -1, 0 or 1.
        return threeWay(order, 0);
    }
    return threeWay(std::get<QDateTime>(a), std::get<QDateTime>(b));
}

}  // namespace

QString toString(NuvraTableAlignment value) {
    switch (value) {
    case NuvraTableAlignment::start: return QStringLiteral("NuvraTableAlignment.start");
    case NuvraTableAlignment::center: return QStringLiteral("NuvraTableAlignment.center");
    case NuvraTableAlignment::end: return QStringLiteral("NuvraTableAlignment.end");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QString toString(NuvraTableSortMode value) {
    return value == NuvraTableSortMode::client ? QStringLiteral("NuvraTableSortMode.client")
                                               : QStringLiteral("NuvraTableSortMode.server");
}

QString toString(NuvraSortDirection value) {
    return value == NuvraSortDirection::ascending ? QStringLiteral("NuvraSortDirection.ascending")
                                                  : QStringLiteral("NuvraSortDirection.descending");
}

// Hashes the same two fields that operator== compares, so equal sorts get equal hashes.
size_t qHash(const NuvraTableSort& sort, size_t seed) { return qHashMulti(seed, sort.columnId, int(sort.direction)); }

int compareSortValues(const std::optional<NuvraSortValue>& a, const std::optional<NuvraSortValue>& b,
                      NuvraSortDirection direction) {
    const bool ascending = direction == NuvraSortDirection::ascending;
    if (!a && !b) return 0;
    // A missing value counts as smaller than every present one, and the direction is applied right
    // here because the negation below is not reached.
    if (!a) return ascending ? -1 : 1;
    if (!b) return ascending ? 1 : -1;
    const int order = compareValues(*a, *b);
    return ascending ? order : -order;
}

std::optional<NuvraTableSort> nextSort(const std::optional<NuvraTableSort>& current, const QString& columnId) {
    if (current && current->columnId == columnId) {
        if (current->direction == NuvraSortDirection::ascending) {
            return NuvraTableSort{columnId, NuvraSortDirection::descending};
        }
        return std::nullopt;
    }
    return NuvraTableSort{columnId, NuvraSortDirection::ascending};
}

// The result points into the given vector and is valid only as long as that vector is left
// unchanged. It is null only when there are no columns.
const NuvraSortColumn* sortColumnFor(const std::vector<NuvraSortColumn>& columns, const NuvraTableSort& sort) {
    for (const auto& column : columns) {
        if (column.id == sort.columnId) return &column;
    }
    return columns.empty() ? nullptr : &columns.front();
}

std::vector<int> displayedRowOrder(int rowCount, const std::optional<NuvraTableSort>& sort, NuvraTableSortMode mode,
                                   const std::vector<NuvraSortColumn>& columns) {
    // A negative count becomes zero; converted to the vector's unsigned size it would turn into a
    // huge number.
    std::vector<int> order(std::max(rowCount, 0));
    std::iota(order.begin(), order.end(), 0);
    if (mode == NuvraTableSortMode::server || !sort) return order;
    const NuvraSortColumn* column = sortColumnFor(columns, *sort);
    if (!column || !column->sortable || !column->sortValue) return order;
    // Each key is read once, not once per comparison.
    std::vector<std::optional<NuvraSortValue>> keys(order.size());
    // Keys are stored by row index, not by position in the order, so the comparison can find them
    // while the indices move.
    for (int row : order) keys[row] = column->sortValue(row);
    const NuvraSortDirection direction = sort->direction;
    // Stability matters for ties: rows with equal keys keep their given order in both directions,
    // so descending is not simply ascending reversed.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compareSortValues(keys[a], keys[b], direction) < 0; });
    return order;
}

int tablePageCount(int totalItems, int pageSize) {
    if (totalItems <= 0 || pageSize <= 0) return 1;
    // Subtracting before dividing rounds up without the overflow that total + size - 1 could
    // cause.
    return (totalItems - 1) / pageSize + 1;
}

}  // namespace nuvra::design
