#pragma once

#include <QString>

#include <optional>

namespace nuvra::reporting {

// Row order of a dynamic table's sort rule.
enum class TableSortDirection { ascending, descending };
// Where nulls sort; tables always write last.
enum class TableNullOrder { first, last };
// What a dynamic table shows when its query returns no rows.
enum class TableEmptyBehavior { hide, showHeaders, placeholder, error };

// "ASC", "DESC"; "FIRST", "LAST"; "HIDE", "SHOW_HEADERS", "PLACEHOLDER", "ERROR".
QString wireText(TableSortDirection direction);
QString wireText(TableNullOrder order);
QString wireText(TableEmptyBehavior behavior);
// "TableSortDirection.ascending" and so on.
QString enumText(TableSortDirection direction);
QString enumText(TableNullOrder order);
QString enumText(TableEmptyBehavior behavior);

// None or blank gives ascending; the upper-cased text (blanks kept) ASC,
// ASCENDING, DESC or DESCENDING; std::invalid_argument
// "Unsupported TableSortDirection '<text>'" for anything else.
TableSortDirection tableSortDirectionFromString(const std::optional<QString>& text);
// Blank gives hide; the upper-cased text (blanks kept) HIDE, SHOW_HEADERS,
// SHOWHEADERS, SHOW_EMPTY_ROW, PLACEHOLDER or ERROR; anything else hide.
TableEmptyBehavior tableEmptyBehaviorFromString(const QString& text);

}  // namespace nuvra::reporting
