#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace nuvra::design {

enum class NuvraTableAlignment { start, center, end };
enum class NuvraTableSortMode { client, server };
enum class NuvraSortDirection { ascending, descending };

// "NuvraSortDirection.ascending" and the like.
QString toString(NuvraTableAlignment value);
QString toString(NuvraTableSortMode value);
QString toString(NuvraSortDirection value);

struct NuvraTableSort {
    QString columnId;
    NuvraSortDirection direction = NuvraSortDirection::ascending;
    bool operator==(const NuvraTableSort&) const = default;
};
size_t qHash(const NuvraTableSort& sort, size_t seed = 0);

// A client-sort key: numbers by value, texts by character codes (no
// collation), instants by time. Keys of different kinds order by kind.
using NuvraSortValue = std::variant<double, QString, QDateTime>;

// Rows without a value come first ascending and last descending.
int compareSortValues(const std::optional<NuvraSortValue>& a, const std::optional<NuvraSortValue>& b,
                      NuvraSortDirection direction);

// Ascending, then descending, then no sort; another column starts ascending.
std::optional<NuvraTableSort> nextSort(const std::optional<NuvraTableSort>& current, const QString& columnId);

// What the row order needs to know of a column.
struct NuvraSortColumn {
    QString id;
    bool sortable = false;
    std::function<std::optional<NuvraSortValue>(int row)> sortValue{};  // none: no client sort
};

// The column a sort applies to: the one with its id, else the first.
const NuvraSortColumn* sortColumnFor(const std::vector<NuvraSortColumn>& columns, const NuvraTableSort& sort);

// Indices of the given rows in the order they are shown.
std::vector<int> displayedRowOrder(int rowCount, const std::optional<NuvraTableSort>& sort, NuvraTableSortMode mode,
                                   const std::vector<NuvraSortColumn>& columns);

// 1 for no items; otherwise (total - 1) / size + 1.
int tablePageCount(int totalItems, int pageSize);

}  // namespace nuvra::design
