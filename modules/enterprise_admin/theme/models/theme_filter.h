#pragma once

#include "platform/theme/package/theme_enums.h"

#include <QSet>
#include <QString>

#include <optional>

namespace nuvra::theme {
// Lets the filter keep sets of them.
inline size_t qHash(ThemeCategory value, size_t seed = 0) { return ::qHash(int(value), seed); }
inline size_t qHash(ThemeStatus value, size_t seed = 0) { return ::qHash(int(value), seed); }
}  // namespace nuvra::theme

namespace nuvra {

// What the library and the marketplace show; empty sets mean "any".
struct ThemeFilter {
    QString query;
    QSet<theme::ThemeCategory> categories;
    QSet<theme::ThemeStatus> statuses;
    QSet<QString> tags;  // no page sets it
    bool onlyInstalled = false;

    // The tags of a copy are always empty.
    ThemeFilter copyWith(std::optional<QString> query = std::nullopt,
                         std::optional<QSet<theme::ThemeCategory>> categories = std::nullopt,
                         std::optional<QSet<theme::ThemeStatus>> statuses = std::nullopt,
                         std::optional<bool> onlyInstalled = std::nullopt) const;
    bool operator==(const ThemeFilter&) const = default;
};

enum class ThemeSortField { name, updatedAt, version, status, category, installCount };
enum class ThemeSortDirection { descending };

inline constexpr const char* kThemeSortFieldNames[] = {"name", "updatedAt", "version", "status", "category", "installCount"};

// Every sort of the studio puts the greatest first.
struct ThemeSort {
    ThemeSortField field = ThemeSortField::updatedAt;
    ThemeSortDirection direction = ThemeSortDirection::descending;

    ThemeSort copyWith(ThemeSortField newField) const { return ThemeSort{newField, ThemeSortDirection::descending}; }
    bool operator==(const ThemeSort&) const = default;
};

}  // namespace nuvra
