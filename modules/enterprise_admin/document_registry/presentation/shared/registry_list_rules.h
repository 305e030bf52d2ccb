#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// Below this width the registry pages stack into one scrolling column.
inline constexpr int kRegistryCompactBelow = 768;
inline bool isCompactRegistryWidth(int width) { return width < kRegistryCompactBelow; }

// What a registry list shows in its content area, the first that applies.
enum class RegistryListContent { loading, error, empty, list };
RegistryListContent registryListContent(bool loading, const std::optional<QString>& error, bool empty);

// The total divided by the page size rounded up, at least 1.
int registryPageCount(qint64 total, int pageSize);

// "Showing 21–25 of 25 <noun>".
QString registryRangeText(int start, int end, int total, const QString& noun);

// A form check: "Required" for a text that is empty after trimming.
std::optional<QString> registryRequired(const QString& text);

// The numbering registry's texts, in the "enterprise_admin" namespace.
QString registryText(const char* key);

}  // namespace nuvra
