/*
 * Connects the work-group screens and lookup field to the application's registries. Registration
 * stores builders only; the widgets are made later, when a builder is called, and it is then that
 * the navigation arguments or the current identity are read. The rules for finding a facility id
 * and for scoping a field sit in two functions that depend on their arguments alone.
 */
#include "modules/work_groups/registration/work_groups_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"
#include "modules/work_groups/presentation/screens/work_groups_registry_screen.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

std::optional<QString> WorkGroupsRegistrar::facilityIdFrom(const std::optional<QVariant>& arguments) {
    // A bare string is refused even if it holds an id; the arguments must be a map.
    if (!arguments || arguments->typeId() != QMetaType::QVariantMap) return std::nullopt;
    const QVariantMap map = arguments->toMap();
    for (const char* key : {"facilityId", "id"}) {
        const QVariant value = map.value(QString::fromLatin1(key));
        // A missing or null "facilityId" lets "id" have its turn. An empty string is still a
        // value, so it is returned and "id" is not tried.
        if (value.isValid() && !value.isNull()) return value.toString();
    }
    return std::nullopt;
}

void WorkGroupsRegistrar::registerPages() {
    // Both page ids share this builder, so the facility comes from the last navigation arguments
    // and not from the page id. Those arguments must be set before the builder runs.
    const ViewBuilder builder = [](QWidget*) -> QWidget* {
        const auto& arguments = EnterpriseAdminFacade::instance().navigation().lastArguments;
        return new WorkGroupsRegistryScreen(facilityIdFrom(arguments));
    };
    PageRegistry& pages = PageRegistry::instance();
    pages.registerPage(QStringLiteral("enterprise.work_groups.registry"), builder);
    pages.registerPage(QStringLiteral("enterprise.facilities.work_groups"), builder);
}

WorkGroupsRegistrar::FieldScope WorkGroupsRegistrar::fieldScopeFor(const design::NuvraLookupFieldRequest& request,
                                                                   const QString& contextFacilityId) {
    FieldScope scope;
    if (request.facilityScoped) {
        // An absent and an empty scope id are treated alike: both fall back to the context's
        // facility. With "f-given" and "f-context" the result is "f-given"; without the former it
        // is "f-context". A request that is not facility scoped skips this and ignores its scope
        // id.
        const QString given = request.scopeId.value_or(QString());
        scope.facilityId = given.isEmpty() ? contextFacilityId : given;
    }
    scope.objectName = QStringLiteral("work_group_lookup_") + scope.facilityId;
    if (!scope.facilityId.isEmpty()) {
        scope.scope = design::NuvraLookupScope::facility;
        scope.filters = {{QStringLiteral("facility_id"), scope.facilityId}};
    }
    return scope;
}

QWidget* WorkGroupsRegistrar::buildField(QWidget* parent, const design::NuvraLookupFieldRequest& request) {
    // The facility is read once, while the field is built; a later change of context does not
    // alter the filters of an existing field.
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    const FieldScope scope = fieldScopeFor(request, context ? context->execution.facilityId : QString());
    NuvraWorkGroupAutocompleteSettings settings;
    settings.label = request.label;
    settings.hint = request.hint;
    settings.required = request.required;
    settings.scope = scope.scope;
    settings.filters = scope.filters;
    settings.recentLookupKey = QLatin1String(NuvraWorkGroupAutocomplete::kLookupKey);
    // The callbacks are copied out of the request, which is only a reference here, while the field
    // keeps using them.
    settings.onChanged = [onChanged = request.onChanged, onSelected = request.onSelected](
                             const std::optional<design::NuvraAutocompleteValue<WorkGroupLookupItem>>& value) {
        const WorkGroupLookupItem* chosen = design::selectedEntityOf<WorkGroupLookupItem>(value);
        const std::optional<QString> id = chosen ? std::optional<QString>(chosen->uuid) : std::nullopt;
        // Either callback may be empty. When the selection is cleared, `chosen` is null and both
        // receive no value, so listeners can drop the old id.
        if (onChanged) onChanged(id);
        if (onSelected) onSelected(id, chosen ? std::optional<QString>(chosen->name) : std::nullopt);
    };
    auto* field = new NuvraWorkGroupAutocomplete(std::move(settings), parent);
    field->setObjectName(scope.objectName);
    return field;
}

void WorkGroupsRegistrar::registerLookups() {
    design::NuvraLookupFieldRegistry::registerBuilder(QLatin1String(NuvraWorkGroupAutocomplete::kLookupKey),
                                                      &WorkGroupsRegistrar::buildField);
}

}  // namespace nuvra
