#pragma once

#include "platform/common/json.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace nuvra::sandbox {

// One page of a list as the registries answer it; an empty list still has one page.
inline Json pagedJson(Json results, qint64 count, qint64 page, qint64 pageSize) {
    return Json{{"results", std::move(results)},
                {"count", count},
                {"page", page},
                {"page_size", pageSize},
                {"total_pages", std::max<qint64>(1, (count + pageSize - 1) / pageSize)}};
}

}  // namespace nuvra::sandbox
