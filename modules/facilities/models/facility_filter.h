/*
 * Narrows the shared registry filter to facilities, and is changed by making copies instead of
 * editing a filter in use.
 */
#pragma once

#include "platform/registry/base_registry_filter.h"

#include <QString>

#include <optional>

namespace nuvra {

// The registry query of facilities.
struct FacilityFilter : BaseRegistryFilter {
    std::optional<QString> organizationId;
    std::optional<QString> status;

    static FacilityFilter firstPage(int pageSize) {
        FacilityFilter filter;
        filter.page = 1;
        filter.pageSize = pageSize;
        return filter;
    }

    // The page size is not offered here, so a copy keeps the one given to firstPage.
    struct Changes {
        std::optional<int> page;
        std::optional<QString> ordering;
        std::optional<QString> organizationId;
        std::optional<QString> search;
        std::optional<QString> status;
    };
    // A value not given keeps the current one.
    FacilityFilter copyWith(const Changes& changes) const {
        // Copying the whole filter first carries over the base fields too. As none means "keep", a
        // status once set cannot be taken back to none through this call.
        FacilityFilter copy = *this;
        if (changes.page) copy.page = *changes.page;
        if (changes.ordering) copy.ordering = changes.ordering;
        if (changes.organizationId) copy.organizationId = changes.organizationId;
        if (changes.search) copy.search = changes.search;
        if (changes.status) copy.status = changes.status;
        return copy;
    }
};

}  // namespace nuvra
