/*
 * Checks the facility and scope rules directly, then builds a real lookup field through the
 * registry and watches what it reports. The last test creates a widget, so it needs a running
 * QApplication, and it resets the shared lookup registry at its start and end to keep its
 * registration from other tests.
 */
#include "modules/work_groups/registration/work_groups_registrar.h"

#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(WorkGroupsRegistrarTest, FacilityFromRouteArguments) {
    using Map = QVariantMap;
    EXPECT_EQ(WorkGroupsRegistrar::facilityIdFrom(QVariant(Map{{"facilityId", "f1"}, {"id", "f2"}})), "f1");
    // A numeric id comes back as text.
    EXPECT_EQ(WorkGroupsRegistrar::facilityIdFrom(QVariant(Map{{"id", 42}})), "42");
    EXPECT_FALSE(WorkGroupsRegistrar::facilityIdFrom(QVariant(Map{{"name", "x"}})));
    EXPECT_FALSE(WorkGroupsRegistrar::facilityIdFrom(QVariant(QStringLiteral("f1"))));
    EXPECT_FALSE(WorkGroupsRegistrar::facilityIdFrom(std::nullopt));
}

TEST(WorkGroupsRegistrarTest, FieldScopeFollowsTheRequest) {
    design::NuvraLookupFieldRequest scoped;
    scoped.facilityScoped = true;
    scoped.scopeId = QStringLiteral("f-given");
    auto scope = WorkGroupsRegistrar::fieldScopeFor(scoped, QStringLiteral("f-context"));
    EXPECT_EQ(scope.objectName, "work_group_lookup_f-given");
    EXPECT_EQ(scope.scope, design::NuvraLookupScope::facility);
    EXPECT_EQ(scope.filters.value("facility_id").toString(), "f-given");

    scoped.scopeId.reset();
    EXPECT_EQ(WorkGroupsRegistrar::fieldScopeFor(scoped, QStringLiteral("f-context")).facilityId, "f-context");
    // With no facility from either source the field is left unscoped, and its object name is the
    // bare prefix.
    scope = WorkGroupsRegistrar::fieldScopeFor(scoped, QString());
    EXPECT_EQ(scope.objectName, "work_group_lookup_");
    EXPECT_FALSE(scope.scope);
    EXPECT_TRUE(scope.filters.isEmpty());

    // Relies on `facilityScoped` being false by default: the scope id is set but must have no
    // effect.
    design::NuvraLookupFieldRequest unscoped;
    unscoped.scopeId = QStringLiteral("f-given");
    scope = WorkGroupsRegistrar::fieldScopeFor(unscoped, QStringLiteral("f-context"));
    EXPECT_TRUE(scope.facilityId.isEmpty());
    EXPECT_FALSE(scope.scope);
}

TEST(WorkGroupsRegistrarTest, RegisteredFieldReportsTheChosenUuidOrNone) {
    design::NuvraLookupFieldRegistry::resetForTesting();
    WorkGroupsRegistrar::registerLookups();
    const auto builder = design::NuvraLookupFieldRegistry::resolve(QStringLiteral("work_groups.work_group"));
    ASSERT_TRUE(builder);
    // Declared before the widget so that it is destroyed after it; the callback below writes to it
    // by reference.
    std::vector<std::optional<QString>> reported;
    design::NuvraLookupFieldRequest request;
    request.facilityScoped = true;
    request.scopeId = QStringLiteral("f1");
    request.onChanged = [&](const std::optional<QString>& id) { reported.push_back(id); };
    // Built without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<QWidget> widget((*builder)(nullptr, request));
    auto* field = dynamic_cast<NuvraWorkGroupAutocomplete*>(widget.get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->objectName(), "work_group_lookup_f1");
    // Selects an item and then clears it, which must give exactly two reports: the uuid "g1", not
    // the code or name, and then none.
    field->selectValue(design::NuvraAutocompleteValue<WorkGroupLookupItem>(
        design::NuvraSelectedEntity<WorkGroupLookupItem>{{"g1", "WG-1", "Team", "TEAM", true}}));
    field->selectValue(std::nullopt);
    // A fatal check, because the next lines index into the vector.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], "g1");
    EXPECT_FALSE(reported[1]);
    design::NuvraLookupFieldRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra
