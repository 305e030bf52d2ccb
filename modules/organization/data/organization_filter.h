#pragma once

#include "platform/network/query_parameters.h"

#include <QString>

#include <optional>

namespace nuvra {

// The query of an organization listing.
struct OrganizationFilterDTO {
    std::optional<QString> search;
    std::optional<QString> organizationType;
    std::optional<QString> status;
    std::optional<QString> city;
    QString ordering;
    int page = 1;
    int pageSize = 20;

    // page, page_size, ordering; then search (trimmed) and the three
    // filters, each only when not empty.
    QueryParameters toQueryParameters() const;
};

}  // namespace nuvra
