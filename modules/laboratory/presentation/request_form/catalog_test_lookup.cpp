/*
 * Feeds the test picker from the repository and falls back to a catalog already in memory when the
 * call throws. Searches offer just the versions that may be ordered, while resolving an id skips
 * that filter. The adapter turns a version into display text through the shared catalog rules.
 */
#include "modules/laboratory/presentation/request_form/catalog_test_lookup.h"

#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"

namespace nuvra::lab {

CatalogTestLookupProvider::CatalogTestLookupProvider(QString tenantId, std::shared_ptr<ILabCatalogRepository> repository,
                                                     std::vector<LabTestVersionDTO> fallback)
    : tenantId_(std::move(tenantId)), repository_(std::move(repository)), fallback_(std::move(fallback)) {}

QCoro::Task<design::NuvraLookupPage<LabTestVersionDTO>> CatalogTestLookupProvider::search(design::NuvraLookupQuery query) {
    const QString text = query.text.trimmed();
    std::vector<LabTestVersionDTO> items;
    // Tells a failed call from an empty answer: a repository that finds nothing yields an empty
    // page, not the fallback list.
    bool answered = false;
    try {
        auto fetching = repository_->fetchDefinitions(tenantId_, text.isEmpty() ? std::nullopt : std::optional(text));
        const std::vector<LabTestVersionDTO> answer = co_await std::move(fetching);
        items = selectableCatalogTests(answer);
        answered = true;
    } catch (...) {
        answered = false;
    }
    if (!answered) items = matchingCatalogTests(fallback_, text);
    design::NuvraLookupPage<LabTestVersionDTO> page;
    page.total = int(items.size());
    page.items = std::move(items);
    // The whole result goes out as one page, so total equals the number of items.
    page.hasMore = false;
    co_return page;
}

// A version that can no longer be ordered still resolves, so an earlier choice keeps its title.
QCoro::Task<std::optional<LabTestVersionDTO>> CatalogTestLookupProvider::resolveById(QString id) {
    try {
        auto fetching = repository_->fetchVersion(tenantId_, id);
        LabTestVersionDTO version = co_await std::move(fetching);
        co_return std::optional<LabTestVersionDTO>(std::move(version));
    } catch (...) {
    }
    // Reached when the fetch threw; an id unknown here too gives nullopt, not an error.
    for (const LabTestVersionDTO& version : fallback_) {
        if (version.id == id) co_return version;
    }
    co_return std::nullopt;
}

CatalogTestLookupAdapter::CatalogTestLookupAdapter(std::function<QString()> languageCode)
    : languageCode_(std::move(languageCode)) {}

QString CatalogTestLookupAdapter::title(const LabTestVersionDTO& version) const {
    return catalogTestTitle(version, languageCode_());
}

std::optional<QString> CatalogTestLookupAdapter::subtitle(const LabTestVersionDTO& version) const {
    return catalogTestSubtitle(version);
}

}  // namespace nuvra::lab
