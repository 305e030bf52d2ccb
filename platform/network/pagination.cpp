/*
 * Turns a page request into query parameters and reads the list and the counts back out of the
 * answer's body. Missing counts are filled in from defaults, the item count or each other, while
 * values of the wrong type throw MalformedResponse.
 */
#include "platform/network/pagination.h"

#include <cmath>
#include <limits>

namespace nuvra {

namespace {

const Json& emptyList() {
    // Static because pageItems returns a reference that has to outlive its call.
    static const Json list = Json::array();
    return list;
}

std::optional<qint64> wholeNumber(const Json& object, const char* key) {
    const Json* value = findMember(object, key);
    if (value == nullptr) return std::nullopt;
    if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<std::int64_t>();
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        // A larger unsigned value falls through to the throw below instead of wrapping negative.
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max())) return qint64(u);
    } else if (value->is_number_float()) {
        const double d = std::trunc(value->get<double>());
        // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow; NaN and infinity
        // end in the throw.
        if (std::isfinite(d) && std::abs(d) < 9.0e18) return qint64(d);
    }
    throw MalformedResponse(std::string("The page field \"") + key + "\" is not a usable number");
}

}  // namespace

QueryParameters PaginationRequest::toQueryParams() const {
    return QueryParameters{{QStringLiteral("page"), page}, {QStringLiteral("page_size"), pageSize}};
}

const Json& pageItems(const Json& object) {
    for (const char* key : {"results", "items", "data"}) {
        if (const Json* value = findMember(object, key)) {
            if (!value->is_array()) throw MalformedResponse(std::string("The page's \"") + key + "\" is not a list");
            return *value;
        }
    }
    return emptyList();
}

PageCounts readPageCounts(const Json& object, qint64 itemCount) {
    PageCounts counts;
    const auto count = wholeNumber(object, "count");
    // Read even when "count" is present, so a malformed "total_count" still fails the page.
    const auto totalCount = wholeNumber(object, "total_count");
    counts.totalCount = count ? *count : totalCount ? *totalCount : itemCount;
    counts.page = wholeNumber(object, "page").value_or(1);
    counts.pageSize = wholeNumber(object, "page_size").value_or(25);
    if (const auto totalPages = wholeNumber(object, "total_pages")) {
        counts.totalPages = *totalPages;
    } else if (counts.pageSize < 1) {
        counts.totalPages = 1;
    } else {
        counts.totalPages = counts.totalCount / counts.pageSize;
        // Rounds up: 11 items at 5 a page give 2, remainder 1, so 3 pages.
        if (counts.totalCount > 0 && counts.totalCount % counts.pageSize != 0) ++counts.totalPages;
    }
    if (counts.totalPages < 1) counts.totalPages = 1;
    return counts;
}

}  // namespace nuvra
