/*
 * Checks the registry rules with small hand-made facilities and groups, without widgets or a
 * server. Three tests cover the facility and tenant context, the search, sort and view mode, and
 * the menus with their confirmations. Lists are compared by their codes in order, so a wrong order
 * fails as well as a wrong selection.
 */
#include "modules/work_groups/presentation/screens/work_groups_registry_rules.h"

#include <gtest/gtest.h>

namespace nuvra::work_groups_registry {
namespace {

// The name repeats the id because the rules under test do not read it; organization may be missing
// or empty.
FacilityDTO facility(const char* id, std::optional<QString> organization) {
    FacilityDTO f;
    f.id = QString::fromLatin1(id);
    f.name = f.id;
    f.organizationId = std::move(organization);
    return f;
}

// uuid and code share one text, so a group can be recognised by its code alone.
WorkGroupDTO group(const char* code, const char* name, WorkGroupStatus status, const char* description = "") {
    WorkGroupDTO g;
    g.uuid = g.code = QString::fromLatin1(code);
    g.name = QString::fromLatin1(name);
    g.status = status;
    g.description = QString::fromLatin1(description);
    return g;
}

QStringList codes(const std::vector<WorkGroupDTO>& groups) {
    QStringList out;
    for (const auto& g : groups) out << g.code;
    return out;
}

TEST(WorkGroupsRegistryRules, FacilityContext) {
    struct Case {
        const char* name;
        std::optional<QString> argument;
        QString organization;
        QString contextFacility;
        FacilityContext expected;
    };
    // The rows follow the order of precedence. In the row with the empty argument, the optional
    // holds a value but an empty one, so the context's facility is used, and the empty
    // organization leaves the default tenant.
    const Case cases[] = {
        {"the argument wins", QStringLiteral("f-arg"), "org-1", "f-ctx", {"org-1", "f-arg"}},
        {"the context facility", std::nullopt, "org-1", "f-ctx", {"org-1", "f-ctx"}},
        {"fac-main-01 is no facility", std::nullopt, "org-1", "fac-main-01", {"org-1", ""}},
        {"an empty argument", QString(), "", "f-ctx", {"tenant-main", "f-ctx"}},
        {"no context", std::nullopt, "", "", {"tenant-main", ""}},
    };
    for (const Case& c : cases) {
        // Names the row in the failure message, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(initialContext(c.argument, c.organization, c.contextFacility), c.expected);
    }
    // f2 has an empty organization, which lets the checks below see whether the old tenant is
    // kept.
    const std::vector<FacilityDTO> list{facility("f1", QStringLiteral("org-a")), facility("f2", QString()),
                                        facility("f3", QStringLiteral("org-c"))};
    // Nothing is chosen, so f1 becomes the facility and its org-a the tenant.
    EXPECT_EQ(afterFacilitiesLoaded({"tenant-main", ""}, list), (FacilityContext{"org-a", "f1"}));
    EXPECT_EQ(afterFacilitiesLoaded({"tenant-main", "f3"}, list), (FacilityContext{"org-c", "f3"}));
    // f2 is found but names no organization, so org-x stays.
    EXPECT_EQ(afterFacilitiesLoaded({"org-x", "f2"}, list), (FacilityContext{"org-x", "f2"}));
    // An empty list leaves the context untouched instead of reading a first element.
    EXPECT_EQ(afterFacilitiesLoaded({"tenant-main", ""}, {}), (FacilityContext{"tenant-main", ""}));
    EXPECT_EQ(afterFacilityChosen({"org-a", "f1"}, list, "f3"), (FacilityContext{"org-c", "f3"}));
    EXPECT_EQ(afterFacilityChosen({"org-a", "f1"}, list, "f2"), (FacilityContext{"org-a", "f2"}));
    // An empty id is no choice and changes nothing.
    EXPECT_EQ(afterFacilityChosen({"org-a", "f1"}, list, ""), (FacilityContext{"org-a", "f1"}));
}

TEST(WorkGroupsRegistryRules, SearchAndSort) {
    // Names and codes mix upper and lower case so that a sort by character codes differs from an
    // alphabetical one. The night text stands only in a description, and the input is in none of
    // the sorted orders.
    const std::vector<WorkGroupDTO> groups{
        group("b-2", "beta", WorkGroupStatus::suspended), group("A-1", "Alpha", WorkGroupStatus::draft, "Night cover"),
        group("C-3", "alpha two", WorkGroupStatus::archived), group("D-4", "Delta", WorkGroupStatus::active)};
    using design::NuvraSortDirection;
    using design::NuvraTableSort;
    EXPECT_EQ(codes(displayedGroups(groups, {}, std::nullopt)), (QStringList{"b-2", "A-1", "C-3", "D-4"}));
    // The query is trimmed and lowered to "alpha", which fits both "Alpha" and "alpha two"; the
    // result keeps the input order.
    EXPECT_EQ(codes(displayedGroups(groups, QStringLiteral("  ALPHA "), std::nullopt)), (QStringList{"A-1", "C-3"}));
    EXPECT_EQ(codes(displayedGroups(groups, QStringLiteral("night"), std::nullopt)), (QStringList{"A-1"}));
    EXPECT_EQ(codes(displayedGroups(groups, QStringLiteral("b-"), std::nullopt)), (QStringList{"b-2"}));
    // Character codes: upper case before lower case.
    EXPECT_EQ(codes(displayedGroups(groups, {}, NuvraTableSort{"name"})), (QStringList{"A-1", "D-4", "C-3", "b-2"}));
    EXPECT_EQ(codes(displayedGroups(groups, {}, NuvraTableSort{"code"})), (QStringList{"A-1", "C-3", "D-4", "b-2"}));
    // The status sorts by its name as text: active, archived, draft, suspended.
    EXPECT_EQ(codes(displayedGroups(groups, {}, NuvraTableSort{"status"})), (QStringList{"D-4", "C-3", "A-1", "b-2"}));
    EXPECT_EQ(codes(displayedGroups(groups, {}, NuvraTableSort{"status", NuvraSortDirection::descending})),
              (QStringList{"b-2", "A-1", "C-3", "D-4"}));
    // There is no sort key for "members", so the result equals the sort by name.
    EXPECT_EQ(codes(displayedGroups(groups, {}, NuvraTableSort{"members"})), (QStringList{"A-1", "D-4", "C-3", "b-2"}));

    // 719 and 720 are the two sides of the limit; the explicit modes after them ignore the width.
    EXPECT_EQ(effectiveViewMode(NuvraWorkbenchViewMode::automatic, 719), NuvraWorkbenchViewMode::cards);
    EXPECT_EQ(effectiveViewMode(NuvraWorkbenchViewMode::automatic, 720), NuvraWorkbenchViewMode::table);
    EXPECT_EQ(effectiveViewMode(NuvraWorkbenchViewMode::table, 300), NuvraWorkbenchViewMode::table);
    EXPECT_EQ(effectiveViewMode(NuvraWorkbenchViewMode::cards, 1400), NuvraWorkbenchViewMode::cards);
}

TEST(WorkGroupsRegistryRules, MenuPerStatusAndConfirmations) {
    const auto values = [](WorkGroupStatus status) {
        QStringList out;
        for (const auto& entry : groupMenu(status)) out << entry.value;
        return out;
    };
    // ACTIVATE and SUSPEND never appear together, and an archived group keeps only its members and
    // its deletion.
    EXPECT_EQ(values(WorkGroupStatus::draft), (QStringList{"MEMBERS", "ACTIVATE", "ARCHIVE", "DELETE"}));
    EXPECT_EQ(values(WorkGroupStatus::active), (QStringList{"MEMBERS", "SUSPEND", "ARCHIVE", "DELETE"}));
    EXPECT_EQ(values(WorkGroupStatus::suspended), (QStringList{"MEMBERS", "ACTIVATE", "ARCHIVE", "DELETE"}));
    EXPECT_EQ(values(WorkGroupStatus::archived), (QStringList{"MEMBERS", "DELETE"}));

    const Translate tr = [](const char* key) {
        const QString k = QString::fromLatin1(key);
        if (k == QLatin1String("msg_confirm_delete_group") || k == QLatin1String("msg_confirm_archive_group")) {
            return QStringLiteral("[%1] {name} and {name}").arg(k);
        }
        return QStringLiteral("[%1]").arg(k);
    };
    const Confirmation remove = deleteConfirmation(QStringLiteral("Team"), tr);
    EXPECT_EQ(remove.title, "[dialog_confirm_delete_group]");
    EXPECT_EQ(remove.message, "[msg_confirm_delete_group] Team and Team");
    EXPECT_EQ(remove.confirmLabel, "[btn_delete]");
    EXPECT_EQ(remove.cancelLabel, "[btn_cancel]");
    const Confirmation archive = statusConfirmation(QStringLiteral("ARCHIVE"), QStringLiteral("Team"), tr);
    EXPECT_EQ(archive.title, "[dialog_confirm_archive_group]");
    EXPECT_EQ(archive.message, "[msg_confirm_archive_group] Team and Team");
    EXPECT_EQ(archive.confirmLabel, "[btn_archive]");
    // Both codes share the general question, where the name is joined on with a space and a
    // question mark instead of filling a placeholder.
    for (const char* code : {"ACTIVATE", "SUSPEND"}) {
        const Confirmation change = statusConfirmation(QLatin1String(code), QStringLiteral("Team"), tr);
        EXPECT_EQ(change.title, "[title_confirm_action]");
        EXPECT_EQ(change.message, "[msg_confirm_change_status] Team?");
        EXPECT_EQ(change.confirmLabel, "[btn_confirm]");
    }
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(statusSuccessKey(QStringLiteral("ACTIVATE")), "msg_group_activated_success");
    EXPECT_STREQ(statusSuccessKey(QStringLiteral("SUSPEND")), "msg_group_suspended_success");
    EXPECT_STREQ(statusSuccessKey(QStringLiteral("ARCHIVE")), "msg_group_archived_success");
}

}  // namespace
}  // namespace nuvra::work_groups_registry
