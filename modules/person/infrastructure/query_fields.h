#pragma once

#include "platform/network/query_parameters.h"

#include <QString>

#include <optional>

namespace nuvra::person {

// "page", "page_size", "sort_by" and "sort_direction", as text.
QueryParameters pageParameters(int page, int pageSize, const QString& sortBy, const QString& sortDirection);
// "search": the trimmed text, only when it is not blank.
void setSearch(QueryParameters& params, const std::optional<QString>& search);
void setWhenNotEmpty(QueryParameters& params, const QString& name, const std::optional<QString>& value);

}  // namespace nuvra::person
