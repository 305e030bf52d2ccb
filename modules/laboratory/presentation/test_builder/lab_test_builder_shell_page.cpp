/*
 * Opens the test builder as a page of the laboratory shell: the route argument named definition
 * decides what is opened, and the type it carries picks between a catalog version and a plain
 * definition. The host is filled from the shell state and then passed to labTestBuilderInputs. No
 * reload is set, so steps go straight from the catalog call to closing.
 */
#include "modules/laboratory/presentation/test_builder/lab_test_builder_shell_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_host.h"

#include <QPointer>

namespace nuvra::lab {

QWidget* labTestBuilderShellPage(QWidget* parent, LabShellState& state, const QVariantMap& args) {
    LabTestBuilderHost host;
    const QVariant given = args.value(QStringLiteral("definition"));
    if (given.metaType() == QMetaType::fromType<LabTestVersionDTO>()) {
        host.version = given.value<LabTestVersionDTO>();
    } else if (given.metaType() == QMetaType::fromType<dynamic_builder::DynamicDefinitionDTO>()) {
        host.definition = given.value<dynamic_builder::DynamicDefinitionDTO>();
    } else {
        // Without a definition the builder starts from its blank draft.
        host.isNew = given.isNull();
    }
    host.tenantId = state.tenantId();
    host.newRepository = [] { return std::make_shared<ApiLabCatalogRepository>(); };
    // Both are guarded because the callbacks can outlive the widget and the shell state; the
    // pointers turn null when those are destroyed.
    QPointer<QWidget> scope(parent);
    QPointer<LabShellState> shell(&state);
    host.hasCapability = [scope, shell](const QString& code) {
        // Either source is enough to grant the capability, and the widget is asked only when the
        // shell does not grant it.
        return (shell && shell->hasCapability(code)) || labHasCapability(scope.data(), code);
    };
    const auto toCatalog = [shell] {
        if (shell) shell->navigateTo(QStringLiteral("lab.catalog"), std::nullopt, std::nullopt, true);
    };
    host.close = toCatalog;
    host.onBack = toCatalog;
    return new DynamicTestBuilderPage(labTestBuilderInputs(std::move(host)), parent);
}

// The prefix keeps a version and a definition with the same id apart, as in version:v-5 and
// definition:v-5. The types are tested in the same order as when opening the page.
QString labTestBuilderViewIdentity(const QVariantMap& args) {
    const QVariant given = args.value(QStringLiteral("definition"));
    if (given.metaType() == QMetaType::fromType<LabTestVersionDTO>())
        return QStringLiteral("version:") + given.value<LabTestVersionDTO>().id;
    if (given.metaType() == QMetaType::fromType<dynamic_builder::DynamicDefinitionDTO>())
        return QStringLiteral("definition:") + given.value<dynamic_builder::DynamicDefinitionDTO>().id;
    return args.value(QStringLiteral("isNew")).toBool() ? QStringLiteral("new") : QString();
}

}  // namespace nuvra::lab
