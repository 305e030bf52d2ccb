/*
 * Turns a host description into the builder's inputs by wrapping each catalog action in a
 * coroutine step. A step checks the tenant, takes a repository, awaits the catalog call and then
 * reloads the list, closing the route after a publish or lifecycle change. The callbacks share one
 * immutable copy of the host, and save and publish also share the id of the last stored draft. An
 * exception at one await skips the rest of the step, so a refused publish neither reloads nor
 * closes.
 */
#include "modules/laboratory/presentation/test_builder/lab_test_builder_host.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_seeder.h"
#include "platform/common/clock.h"
#include "platform/common/placeholder_ids.h"
#include "platform/localization/localization_extension.h"

#include <QCoreApplication>

namespace nuvra::lab {

using namespace dynamic_builder;

namespace {

const QString kCreate = QStringLiteral("laboratory.test_definition.create");
const QString kUpdate = QStringLiteral("laboratory.test_definition.update");
const QString kPublish = QStringLiteral("laboratory.test_definition.publish");
const QString kRetire = QStringLiteral("laboratory.test_definition.retire");

using Host = std::shared_ptr<const LabTestBuilderHost>;

// A placeholder tenant is never sent: the step fails before any request.
const QString& tenantOf(const Host& host) {
    // The exception is thrown within the calling coroutine, so the builder receives it through the
    // task like a refused catalog call.
    if (isMissingOrPlaceholderId(host->tenantId))
        throw LabValidationException(nuvra::tr(u"err_test_builder_no_tenant", {}, u"laboratory"), QStringLiteral("NO_TENANT"));
    return host->tenantId;
}

// The route closes on the next turn of the event loop, once the builder has
// taken the step's success: closing may delete the builder.
QCoro::Task<> reloadThen(Host host, bool close) {
    // The reload is awaited first; if it throws, no close is queued.
    if (host->reload) co_await host->reload();
    if (close && host->close) QMetaObject::invokeMethod(QCoreApplication::instance(), host->close, Qt::QueuedConnection);
}

// A working copy the catalog does not know yet (a revision) names the version
// it was opened from, so the new draft belongs to that test; the version the
// save stored is kept for the builder's next save.
QCoro::Task<LabTestVersionDTO> saveDraft(Host host, std::shared_ptr<QString> savedId, DynamicDefinitionDTO definition) {
    const QString tenant = tenantOf(host);
    LabTestVersionDTO version = DynamicTestBuilderPage::toLabTestVersionDTO(definition);
    // Both ids are examined: a working id that the server issued is kept, and a local one is
    // replaced only when the opened version has a server id to offer. Otherwise the local id goes
    // out unchanged.
    if (!LabCatalogMapper::isServerUuid(version.id) && host->version && LabCatalogMapper::isServerUuid(host->version->id)) {
        version.id = host->version->id;
    }
    const std::shared_ptr<ILabCatalogRepository> repository = host->newRepository();
    LabTestVersionDTO saved = co_await repository->saveDraftDefinition(version, tenant);
    *savedId = saved.id;
    co_return saved;
}

QCoro::Task<> saveDraftStep(Host host, std::shared_ptr<QString> savedId, DynamicDefinitionDTO definition) {
    co_await saveDraft(host, std::move(savedId), std::move(definition));
    co_await reloadThen(host, false);
}

QCoro::Task<> publishStep(Host host, std::shared_ptr<QString> savedId, DynamicDefinitionDTO definition) {
    // Publishing needs the id the save returned, not the one the builder holds. savedId is already
    // set by then, so a draft stored before a failed publish remains available through
    // savedDraftId.
    const LabTestVersionDTO saved = co_await saveDraft(host, std::move(savedId), std::move(definition));
    const std::shared_ptr<ILabCatalogRepository> repository = host->newRepository();
    co_await repository->publishDraftDefinition(tenantOf(host), saved.id);
    co_await reloadThen(host, true);
}

// The catalog version's id when it has one, else the builder's definition's.
QString targetIdOf(const Host& host, const DynamicDefinitionDTO& definition) {
    if (host->version && !host->version->id.isEmpty()) return host->version->id;
    return definition.id;
}

QCoro::Task<> renameStep(Host host, QString id, QString nameAr, QString nameEn) {
    const QString tenant = tenantOf(host);
    const std::shared_ptr<ILabCatalogRepository> repository =
        host->renameRepository ? host->renameRepository : host->newRepository();
    co_await repository->renameDefinition(id, nameAr, nameEn, tenant, host->facilityId);
    co_await reloadThen(host, false);
}

QCoro::Task<> lifecycleStep(Host host, DynamicDefinitionDTO definition, bool deprecate) {
    const QString tenant = tenantOf(host);
    // Resolved from the definition handed over at the time of the call, unlike the rename id,
    // which is fixed when the inputs are built.
    const QString id = targetIdOf(host, definition);
    const std::shared_ptr<ILabCatalogRepository> repository = host->newRepository();
    if (deprecate) {
        co_await repository->deprecateDefinition(id, tenant, host->facilityId);
    } else {
        co_await repository->reactivateDefinition(id, tenant, host->facilityId);
    }
    co_await reloadThen(host, true);
}

}  // namespace

DynamicTestBuilderInputs labTestBuilderInputs(LabTestBuilderHost given) {
    // Shared ownership keeps the host alive for as long as a callback or a running step holds it,
    // even after this function has returned.
    const Host host = std::make_shared<const LabTestBuilderHost>(std::move(given));
    const auto allows = [&host](const QString& capability) { return host->hasCapability && host->hasCapability(capability); };
    const QDateTime now = (host->clock ? host->clock->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    // A definition without a version counts as existing unless isNew says otherwise; with neither,
    // the test is new whatever the flag says.
    const bool isNew = host->isNew || (!host->version && !host->definition);

    DynamicTestBuilderInputs inputs;
    if (host->version) {
        inputs.definition = DynamicTestBuilderPage::fromLabTestVersionDTO(*host->version, now);
    } else if (host->definition) {
        inputs.definition = *host->definition;
    } else {
        inputs.definition = DynamicTestBuilderSeeder::createBlankLaboratoryTestDefinition(now);
    }
    // One string serves save, publish and savedDraftId: it starts empty and holds the latest
    // stored id after each save.
    const auto savedId = std::make_shared<QString>();
    inputs.onSaveDraft = [host, savedId](DynamicDefinitionDTO d) { return saveDraftStep(host, savedId, std::move(d)); };
    inputs.savedDraftId = [savedId] { return *savedId; };
    inputs.onPublish = [host, savedId](DynamicDefinitionDTO d) { return publishStep(host, savedId, std::move(d)); };
    const QString renameId = targetIdOf(host, *inputs.definition);
    // A test the catalog does not hold cannot be renamed there, so the callback stays unset even
    // with the update right.
    if (!isNew && !renameId.isEmpty() && allows(kUpdate)) {
        inputs.onRename = [host, renameId](QString nameAr, QString nameEn) {
            return renameStep(host, renameId, std::move(nameAr), std::move(nameEn));
        };
    }
    if (allows(kRetire)) {
        inputs.onDeprecate = [host](DynamicDefinitionDTO d) { return lifecycleStep(host, std::move(d), true); };
        inputs.onReactivate = [host](DynamicDefinitionDTO d) { return lifecycleStep(host, std::move(d), false); };
    }
    inputs.onBack = host->onBack;
    // Save and publish callbacks are set regardless of rights; these flags carry the permission. A
    // new test asks for create and an existing one for update, so update alone leaves canEdit
    // false for a new test.
    inputs.canEdit = allows(isNew ? kCreate : kUpdate);
    inputs.canPublish = allows(kPublish);
    inputs.clock = host->clock;
    return inputs;
}

}  // namespace nuvra::lab
