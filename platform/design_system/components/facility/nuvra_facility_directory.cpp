/*
 * Keeps one process-wide loader and turns whatever it returns into a plain facility list. A loader
 * made by pagingLoader walks the service page by page through loadAllPages; setLoader must run
 * before load, or load yields an empty list.
 */
#include "platform/design_system/components/facility/nuvra_facility_directory.h"

namespace nuvra::design {

namespace {
NuvraFacilityDirectory::Loader& installed() {
    static NuvraFacilityDirectory::Loader loader;
    return loader;
}

// Takes fetchPage by value so the coroutine frame owns it across each co_await. A fetch that
// throws abandons the pages gathered so far.
QCoro::Task<std::optional<NuvraFacilityItems>> loadAllPages(NuvraFacilityDirectory::PageFetcher fetchPage) {
    NuvraFacilityItems all;
    for (int page = 1;; ++page) {
        auto fetching = fetchPage(page, NuvraFacilityDirectory::kPageSize);
        NuvraFacilityPage answer = co_await std::move(fetching);
        const bool empty = answer.items.empty();
        for (auto& item : answer.items) all.push_back(std::move(item));
        // An empty page ends the walk even when the service says more.
        if (!answer.hasMore || empty) break;
    }
    co_return all;
}
}  // namespace

void NuvraFacilityDirectory::setLoader(Loader loader) { installed() = std::move(loader); }

bool NuvraFacilityDirectory::hasLoader() { return bool(installed()); }

QCoro::Task<NuvraFacilityItems> NuvraFacilityDirectory::load() {
    // A copy, so replacing the loader during the await leaves this call on the old one.
    const Loader loader = installed();
    if (!loader) co_return NuvraFacilityItems{};
    auto loading = loader();
    std::optional<NuvraFacilityItems> items = co_await std::move(loading);
    co_return items.value_or(NuvraFacilityItems{});
}

NuvraFacilityDirectory::Loader NuvraFacilityDirectory::pagingLoader(PageFetcher fetchPage) {
    return [fetchPage = std::move(fetchPage)] { return loadAllPages(fetchPage); };
}

void NuvraFacilityDirectory::resetForTesting() { installed() = nullptr; }

}  // namespace nuvra::design
