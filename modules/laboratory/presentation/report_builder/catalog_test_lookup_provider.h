#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <vector>

namespace nuvra::lab::report_builder {

// The report builder's test lookup: searches the page's versions in memory,
// every match in one page.
class CatalogTestLookupProvider final : public design::NuvraLookupProvider<LabTestVersionDTO> {
public:
    explicit CatalogTestLookupProvider(std::vector<LabTestVersionDTO> tests) : tests_(std::move(tests)) {}

    QCoro::Task<design::NuvraLookupPage<LabTestVersionDTO>> search(design::NuvraLookupQuery query) override;
    QCoro::Task<std::optional<LabTestVersionDTO>> resolveById(QString id) override;

    // The synchronous core of search.
    design::NuvraLookupPage<LabTestVersionDTO> matching(const QString& text) const;

private:
    std::vector<LabTestVersionDTO> tests_;
};

}  // namespace nuvra::lab::report_builder
