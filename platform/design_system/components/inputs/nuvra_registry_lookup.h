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

// A provider over one paged registry: a listing for searches, a read for
// ids, and one item made of each record. The listing's failures reach the
// field; a failed read resolves to none.
template <typename T, typename Record>
class NuvraRegistryLookupProvider : public NuvraLookupProvider<T> {
public:
    using List = std::function<QCoro::Task<PaginationResponse<Record>>(const NuvraLookupQuery&)>;
    using Read = std::function<QCoro::Task<Record>(QString)>;
    using ItemOf = T (*)(const Record&);

    QCoro::Task<NuvraLookupPage<T>> search(NuvraLookupQuery query) override {
        // Copies keep the client alive while the request runs.
        const List list = list_;
        const ItemOf itemOf = itemOf_;
        auto listing = list(query);
        const PaginationResponse<Record> answer = co_await std::move(listing);
        co_return registryLookupPage<T>(answer, itemOf);
    }

    QCoro::Task<std::optional<T>> resolveById(QString id) override {
        auto resolving = resolveRegistryLookupItem<T, Record>(std::move(id), read_, itemOf_);
        co_return co_await std::move(resolving);
    }

protected:
    NuvraRegistryLookupProvider(List list, Read read, ItemOf itemOf)
        : list_(std::move(list)), read_(std::move(read)), itemOf_(itemOf) {}

private:
    List list_;
    Read read_;
    ItemOf itemOf_;
};

}  // namespace nuvra::design
