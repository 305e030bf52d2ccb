#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra::lab::report_builder {

// How the report builder's lookup shows a test version; inactive versions are
// listed but cannot be chosen.
class CatalogTestPresentationAdapter final : public design::NuvraLookupPresentationAdapter<LabTestVersionDTO> {
public:
    QString title(const LabTestVersionDTO& test) const override;
    std::optional<QString> subtitle(const LabTestVersionDTO& test) const override;
    std::optional<QString> icon(const LabTestVersionDTO& test) const override;
    std::optional<QString> badge(const LabTestVersionDTO& test) const override;
    bool isEnabled(const LabTestVersionDTO& test) const override { return test.isActive; }
};

}  // namespace nuvra::lab::report_builder
