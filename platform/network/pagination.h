#pragma once

#include "platform/common/json.h"
#include "platform/network/query_parameters.h"
#include "platform/network/response_envelope.h"

#include <functional>
#include <vector>

namespace nuvra {

struct PaginationRequest {
    qint64 page = 1;
    qint64 pageSize = 25;

    // {"page": page, "page_size": pageSize}.
    QueryParameters toQueryParams() const;
};

// The counts of one page as the body gives them.
struct PageCounts {
    qint64 totalCount = 0;
    qint64 page = 1;
    qint64 pageSize = 25;
    qint64 totalPages = 1;
};

// The list under "results", "items" or "data" (the first present and not
// null), else an empty list. Throws MalformedResponse when it is no list.
const Json& pageItems(const Json& object);
// Reads count/total_count, page, page_size and total_pages (numbers
// truncated); a present one that is not a number throws MalformedResponse.
PageCounts readPageCounts(const Json& object, qint64 itemCount);

template <typename T>
using ItemReader = std::function<T(const Json&)>;

template <typename T>
struct PaginationResponse {
    std::vector<T> items;
    qint64 totalCount = 0;
    qint64 page = 1;
    qint64 pageSize = 20;
    qint64 totalPages = 0;

    static PaginationResponse fromJson(const Json& object, const ItemReader<T>& readItem) {
        const Json& list = pageItems(object);
        PaginationResponse response;
        response.items.reserve(list.size());
        for (const auto& element : list) response.items.push_back(readItem(element));
        const PageCounts counts = readPageCounts(object, qint64(response.items.size()));
        response.totalCount = counts.totalCount;
        response.page = counts.page;
        response.pageSize = counts.pageSize;
        response.totalPages = counts.totalPages;
        return response;
    }

    static PaginationResponse empty() { return PaginationResponse{}; }
};

}  // namespace nuvra
