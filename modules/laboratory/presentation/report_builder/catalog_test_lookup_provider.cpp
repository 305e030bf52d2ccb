/*
 * Filters a list of tests held in memory behind an asynchronous lookup interface. Both coroutines
 * finish without awaiting anything.
 */
#include "modules/laboratory/presentation/report_builder/catalog_test_lookup_provider.h"

namespace nuvra::lab::report_builder {

// A case-insensitive substring match on the definition id or either name. Blank text matches every
// test, and the results keep the order of the list.
design::NuvraLookupPage<LabTestVersionDTO> CatalogTestLookupProvider::matching(const QString& text) const {
    design::NuvraLookupPage<LabTestVersionDTO> page;
    const QString query = text.trimmed().toLower();
    for (const LabTestVersionDTO& test : tests_) {
        if (query.isEmpty() || test.testDefinitionId.toLower().contains(query) || test.nameAr.toLower().contains(query) ||
            test.nameEn.toLower().contains(query)) {
            page.items.push_back(test);
        }
    }
    page.total = int(page.items.size());
    page.hasMore = false;
    return page;
}

QCoro::Task<design::NuvraLookupPage<LabTestVersionDTO>> CatalogTestLookupProvider::search(design::NuvraLookupQuery query) {
    co_return matching(query.text);
}

// Compares the version's own id, exactly, and not the definition id that matching searches.
QCoro::Task<std::optional<LabTestVersionDTO>> CatalogTestLookupProvider::resolveById(QString id) {
    for (const LabTestVersionDTO& test : tests_) {
        if (test.id == id) co_return test;
    }
    co_return std::nullopt;
}

}  // namespace nuvra::lab::report_builder
