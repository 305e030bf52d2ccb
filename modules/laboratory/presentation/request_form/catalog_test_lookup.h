#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <functional>
#include <memory>

namespace nuvra::lab {

// The catalog picker's source: the back end's selectable versions, or the
// form's loaded catalog filtered here when the back end cannot answer.
class CatalogTestLookupProvider final : public design::NuvraLookupProvider<LabTestVersionDTO> {
public:
    CatalogTestLookupProvider(QString tenantId, std::shared_ptr<ILabCatalogRepository> repository,
                              std::vector<LabTestVersionDTO> fallback);

    QCoro::Task<design::NuvraLookupPage<LabTestVersionDTO>> search(design::NuvraLookupQuery query) override;
    QCoro::Task<std::optional<LabTestVersionDTO>> resolveById(QString id) override;

private:
    QString tenantId_;
    std::shared_ptr<ILabCatalogRepository> repository_;
    std::vector<LabTestVersionDTO> fallback_;
};

// Code and name, version and category; inactive versions are disabled.
class CatalogTestLookupAdapter final : public design::NuvraLookupPresentationAdapter<LabTestVersionDTO> {
public:
    // `languageCode` is asked at every use (the view's current locale).
    explicit CatalogTestLookupAdapter(std::function<QString()> languageCode);

    QString title(const LabTestVersionDTO& version) const override;
    std::optional<QString> subtitle(const LabTestVersionDTO& version) const override;
    std::optional<QString> icon(const LabTestVersionDTO&) const override { return QStringLiteral("biotech"); }
    bool isEnabled(const LabTestVersionDTO& version) const override { return version.isActive; }

private:
    std::function<QString()> languageCode_;
};

}  // namespace nuvra::lab
