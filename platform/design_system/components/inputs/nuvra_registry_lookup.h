#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/network/pagination.h"

namespace nuvra::design {

// How a registry lookup field starts searching.
struct NuvraRegistryLookupSearch {
    bool openOnFocus = false;
    int minQueryLength = 0;
};

// The part every module's lookup field fills alike: its provider (a new
// DefaultProvider when the caller gives none), adapter, texts, filters and
// clock, searching 300 ms after the last keystroke. Callers add the rest.
template <typename T, typename DefaultProvider, typename FieldSettings>
NuvraEntityAutocompleteSettings<T> registryLookupFieldSettings(FieldSettings& settings,
                                                               std::shared_ptr<const NuvraLookupPresentationAdapter<T>> adapter,
                                                               NuvraRegistryLookupSearch search) {
    NuvraEntityAutocompleteSettings<T> field;
    field.provider = settings.provider ? std::move(settings.provider) : std::make_shared<DefaultProvider>();
    field.adapter = std::move(adapter);
    field.filters = std::move(settings.filters);
    field.label = std::move(settings.label);
    field.hint = std::move(settings.hint);
    field.required = settings.required;
    field.openOnFocus = search.openOnFocus;
    field.minQueryLength = search.minQueryLength;
    field.debounce = std::chrono::milliseconds(300);
    field.clock = settings.clock;
    return field;
}

// One page of suggestions out of one page of a registry listing.
template <typename T, typename Record, typename ItemOf>
NuvraLookupPage<T> registryLookupPage(const PaginationResponse<Record>& answer, ItemOf itemOf) {
    NuvraLookupPage<T> page;
    for (const Record& record : answer.items) page.items.push_back(itemOf(record));
    page.total = int(answer.totalCount);
    page.hasMore = answer.page < answer.totalPages;
    return page;
}

// The item behind an id read from a registry: none for a blank id or for a
// record that cannot be read.
template <typename T, typename Record>
QCoro::Task<std::optional<T>> resolveRegistryLookupItem(QString id, std::function<QCoro::Task<Record>(QString)> read,
                                                        std::function<T(const Record&)> itemOf) {
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty()) co_return std::nullopt;
    std::optional<T> item;
    try {
        auto reading = read(trimmed);
        const Record record = co_await std::move(reading);
        item = itemOf(record);
    } catch (...) {
        item.reset();
    }
    co_return item;
}

}  // namespace nuvra::design
