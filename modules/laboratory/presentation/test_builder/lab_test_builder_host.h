#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::lab {

// How the test catalog's builder reaches the catalog: the test opened, who
// may do what, and what follows a stored change. Failures are never caught
// here: they reach the builder, which reports them and keeps the edits.
struct LabTestBuilderHost {
    // The catalog version opened; none for a new test.
    std::optional<LabTestVersionDTO> version;
    // A definition opened as it is when no version is given.
    std::optional<dynamic_builder::DynamicDefinitionDTO> definition;
    // A definition given as it is that the catalog does not hold yet.
    bool isNew = false;
    QString tenantId;
    // Sent with renames and lifecycle changes when set.
    std::optional<QString> facilityId;
    // A repository for one call; the catalog's own for renaming when set.
    std::function<std::shared_ptr<ILabCatalogRepository>()> newRepository;
    std::shared_ptr<ILabCatalogRepository> renameRepository;
    std::function<bool(const QString& capability)> hasCapability;
    // Reloads the catalog list; none when the catalog loads on opening.
    std::function<QCoro::Task<>()> reload;
    // Ends the builder's route after publishing, deprecating or reactivating.
    std::function<void()> close;
    std::function<void()> onBack;
    Clock* clock = nullptr;
};

// The builder page's inputs for the host: the definition, the callbacks the
// user's rights allow, and the flags.
DynamicTestBuilderInputs labTestBuilderInputs(LabTestBuilderHost host);

}  // namespace nuvra::lab
