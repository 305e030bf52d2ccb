/*
 * Table-driven tests pin down the navigation tree, the breadcrumbs, the context status rules, the
 * access gate, page keys and branding addresses. Most build a list of rows with input and expected
 * result and run one loop over it, naming the row in the failure text where a label helps.
 * Resolvers come from resolverFor, which wraps a made-up runtime context, so no real session is
 * needed. The gate tests also depend on the shared hierarchy registry, which their fixture resets
 * before and after each test.
 */
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "modules/enterprise_admin/shell/shell_test_support.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using Outcome = EnterpriseGateDecision::Outcome;

// Builds a resolver for organization o1 from lists of allowed and denied codes. The reason goes
// with the denials and affects the decision: the gate test passes SCOPE_LIMIT and expects
// denyScope.
UiAccessResolver resolverFor(const QStringList& allowed, const QStringList& denied = {}, const char* reason = "ROLE_RULE") {
    return UiAccessResolver::fromRuntimeContext(shelltest::context("o1", {"o1"}, allowed, denied, reason));
}

// Collects the codes of all group children in tree order, keeping duplicates, so the size counts
// entries and not distinct codes. Each child must carry a screen code, because the optional is
// dereferenced unchecked.
QStringList allTreeCodes() {
    QStringList codes;
    for (const auto& item : EnterpriseNavigationProvider::buildNavigationTree()) {
        for (const auto& child : item.children) codes << *child.screenCode;
    }
    return codes;
}

TEST(EnterpriseNavigationTree, ScreenCodesResolveThroughGroupsAndHiddenEntries) {
    struct Row {
        const char* pageId;
        std::optional<QString> code;
    };
    // The rows cover the lookup's edges: a group id such as enterprise.security has no code of its
    // own, a detail page has none at this level, and the capital E shows that ids match by case.
    // The workflow page still resolves, although the sidebar test expects it never to be drawn.
    for (const Row& row : std::vector<Row>{{"enterprise.security.audit", "security_audit"},
                                           {"enterprise.tasks.management", "platform.task_management"},
                                           {"enterprise.security", std::nullopt},
                                           {"enterprise.facilities.detail", std::nullopt},
                                           {"enterprise.studios.workflow", "workflow_builder"},
                                           {"enterprise.infrastructure.assets", "asset_registry"},
                                           {"Enterprise.dashboard", std::nullopt},
                                           {"enterprise.dashboard", "enterprise_dashboard"}}) {
        EXPECT_EQ(EnterpriseNavigationProvider::resolveScreenCode(QString::fromLatin1(row.pageId)), row.code) << row.pageId;
    }
    const auto tree = EnterpriseNavigationProvider::buildNavigationTree();
    QStringList groups;
    for (const auto& group : tree) groups << group.pageId;
    // List comparison checks the order as well as the names, so moving a group in the tree fails
    // here.
    EXPECT_EQ(groups, (QStringList{"enterprise.core", "enterprise.facilities", "enterprise.people", "enterprise.security",
                                   "enterprise.assets", "enterprise.infrastructure", "enterprise.studios",
                                   "enterprise.document_registry"}));
    // Counts entries, so adding or removing a tree entry means changing this number too.
    EXPECT_EQ(allTreeCodes().size(), 38);
    // The organization's structure pages are entries of the organization's own group, each under its own code;
    // creating an organization is reached from home.
    for (const char* page : {"tree", "departments", "units", "positions"}) {
        EXPECT_EQ(EnterpriseNavigationProvider::resolveScreenCode(QStringLiteral("enterprise.organization.") + page),
                  QStringLiteral("organization_") + page);
    }
    // This page has no tree entry, so the provider knows no code for it. The gate still finds
    // organization_create, through the twin table in the rules.
    EXPECT_EQ(EnterpriseNavigationProvider::resolveScreenCode(QStringLiteral("enterprise.organization.create")), std::nullopt);
}

// Three separate entries share one code, so allowing or denying facilities_registry decides all of
// them together.
TEST(EnterpriseNavigationTree, TheFacilitiesGroupOpensTheRegistryOverviewPagesUnderTheRegistryCode) {
    const auto tree = EnterpriseNavigationProvider::buildNavigationTree();
    const auto group = std::find_if(tree.begin(), tree.end(),
                                    [](const EnterpriseNavItem& item) { return item.pageId == u"enterprise.facilities"; });
    // An ASSERT and not an EXPECT, since the iterator is dereferenced below and must not be the
    // end.
    ASSERT_NE(group, tree.end());
    for (const char* pageId :
         {"enterprise.facilities.dashboard", "enterprise.facilities.categories", "enterprise.facilities.lifecycle"}) {
        SCOPED_TRACE(pageId);
        const auto entry = std::find_if(group->children.begin(), group->children.end(),
                                        [&](const EnterpriseNavItem& item) { return item.pageId == QLatin1String(pageId); });
        ASSERT_NE(entry, group->children.end());
        EXPECT_EQ(entry->screenCode, QStringLiteral("facilities_registry"));
        EXPECT_TRUE(entry->isVisible());
    }
}

TEST(EnterpriseNavigationTree, SidebarShowsOnlyAllowedItemsAndNeverHiddenOnes) {
    struct Row {
        const char* name;
        UiAccessResolver resolver;
        QStringList groups;
        QStringList securityEntries;
    };
    // The allowed list is empty, so whatever this resolver lets through comes from the bypass flag
    // alone.
    UiAccessResolver bypass = resolverFor({});
    bypass.bypass = true;
    // With everything allowed, enterprise.infrastructure is still missing from the expected groups
    // although the tree contains it. The third row shows that a group disappears once none of its
    // entries is allowed, and the last that a missing context yields an empty sidebar rather than
    // a full one.
    const std::vector<Row> rows{
        {"everything allowed",
         bypass,
         {"enterprise.core", "enterprise.facilities", "enterprise.people", "enterprise.security", "enterprise.assets",
          "enterprise.studios", "enterprise.document_registry"},
         {"enterprise.security.roles", "enterprise.security.matrix", "enterprise.security.ui_matrix",
          "enterprise.security.overrides", "enterprise.security.policies", "enterprise.security.audit"}},
        {"one security entry",
         resolverFor({"enterprise_dashboard", "security_audit"}),
         {"enterprise.core", "enterprise.security"},
         {"enterprise.security.audit"}},
        {"security denied", resolverFor({"enterprise_dashboard"}, {"security_audit", "security_roles"}), {"enterprise.core"}, {}},
        {"no context", UiAccessResolver::fromRuntimeContext(std::nullopt), {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList groups, security;
        for (const auto& group : EnterpriseNavigationProvider::allowedTree(row.resolver)) {
            groups << group.pageId;
            for (const auto& child : group.children) {
                EXPECT_TRUE(child.isVisible());
                // Entries are compared for the security group only; for the other groups the row
                // checks just that they appear.
                if (group.pageId == QLatin1String("enterprise.security")) security << child.pageId;
                // Checked for each resolver, the bypass one included: full access must not bring
                // these two studio pages into the sidebar.
                EXPECT_NE(child.pageId, QStringLiteral("enterprise.studios.workflow"));
                EXPECT_NE(child.pageId, QStringLiteral("enterprise.studios.dashboard"));
            }
        }
        EXPECT_EQ(groups, row.groups);
        EXPECT_EQ(security, row.securityEntries);
    }
}

TEST(EnterpriseNavigationTree, OnlyBuiltPagesAreOfferedWhenAsked) {
    UiAccessResolver bypass = resolverFor({});
    bypass.bypass = true;
    // Of the security group only the roles page is built; the studios have none.
    const auto built = [](const QString& pageId) {
        return !pageId.startsWith(QLatin1String("enterprise.security.")) || pageId == QLatin1String("enterprise.security.roles");
    };
    // Builds on the first predicate, so a page must pass both conditions. In the security group
    // only roles passes, and no page under enterprise.studios. does.
    const auto studiosBuilt = [&](const QString& pageId) {
        return built(pageId) && !pageId.startsWith(QLatin1String("enterprise.studios."));
    };
    QStringList security;
    bool studios = false;
    // The second argument narrows the tree by page id on top of the access check. As the resolver
    // bypasses access, whatever is missing here was removed by the predicate.
    for (const auto& group : EnterpriseNavigationProvider::allowedTree(bypass, studiosBuilt)) {
        // Gathers over all groups, so a single studios group anywhere in the result makes the flag
        // true.
        studios |= group.pageId == QLatin1String("enterprise.studios");
        for (const auto& child : group.children) {
            if (group.pageId == QLatin1String("enterprise.security")) security << child.pageId;
        }
    }
    EXPECT_EQ(security, QStringList{"enterprise.security.roles"});
    EXPECT_FALSE(studios) << "a group with nothing built is not drawn";
}

TEST(EnterpriseBreadcrumbs, RuleTable) {
    using A = EnterpriseCrumb::Action;
    struct Row {
        const char* pageId;
        std::optional<QVariantMap> args;
        Qt::LayoutDirection direction;
        QStringList labels;
        std::vector<A> actions;
    };
    // The facility rows fix how the label gets its suffix: name wins over code, and a name that is
    // present but empty still wins, so no brackets appear even with code F-7. The person page
    // ignores its code. An id outside the known pages falls back to its last segment with
    // underscores as spaces: some.other_page gives "other page".
    const std::vector<Row> rows{
        {"enterprise.facilities.detail",
         QVariantMap{{"code", "F-7"}},
         Qt::RightToLeft,
         {"المنشآت والمؤسسات", "سجل المنشآت", "تفاصيل المنشأة (F-7)"},
         {A::none, A::open, A::none}},
        {"enterprise.facilities.detail",
         QVariantMap{{"name", ""}, {"code", "F-7"}},
         Qt::RightToLeft,
         {"المنشآت والمؤسسات", "سجل المنشآت", "تفاصيل المنشأة"},
         {A::none, A::open, A::none}},
        {"enterprise.facilities.detail",
         QVariantMap{{"name", "Lab A"}, {"code", "F-7"}},
         Qt::LeftToRight,
         {"المنشآت والمؤسسات", "سجل المنشآت", "تفاصيل المنشأة (Lab A)"},
         {A::none, A::open, A::none}},
        {"enterprise.people.detail",
         QVariantMap{{"code", "P-1"}},
         Qt::RightToLeft,
         {"الأشخاص والهوية", "سجل الأشخاص", "الملف الوظيفي"},
         {A::none, A::open, A::none}},
        {"enterprise.security.user_roles",
         std::nullopt,
         Qt::RightToLeft,
         {"الأشخاص والهوية", "العضويات", "الأدوار الأمنية"},
         {A::none, A::back, A::none}},
        {"enterprise.facilities.details",
         std::nullopt,
         Qt::RightToLeft,
         {"المنشآت والمؤسسات", "سجل المنشآت", "تفاصيل المنشأة"},
         {A::none, A::none, A::none}},
        {"platform.support.create",
         std::nullopt,
         Qt::RightToLeft,
         {"لوحة التحكم", "اتصل بنا / التبليغ والدعم"},
         {A::open, A::none}},
        {"platform.contact_support", std::nullopt, Qt::LeftToRight, {"لوحة التحكم", "Contact Us / Support"}, {A::open, A::none}},
        {"some.other_page", std::nullopt, Qt::LeftToRight, {"other page"}, {A::none}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pageId);
        // The direction picks the language of the support label only: left to right gives "Contact
        // Us / Support", while the facility labels stay Arabic in both directions.
        const auto crumbs = resolveEnterpriseBreadcrumbs(QString::fromLatin1(row.pageId), row.args, row.direction);
        QStringList labels;
        std::vector<A> actions;
        for (const auto& crumb : crumbs) {
            labels << crumb.label;
            actions.push_back(crumb.action);
        }
        EXPECT_EQ(labels, row.labels);
        // Actions are compared by position, so each must line up with its label. The middle crumb
        // differs between pages: open for a facility's detail, back for user_roles, none for
        // enterprise.facilities.details.
        EXPECT_EQ(actions, row.actions);
        // Stops the test before back() is called, which is undefined on an empty vector.
        ASSERT_FALSE(crumbs.empty());
        EXPECT_TRUE(crumbs.back().current);
    }
    const auto entry = resolveEnterpriseBreadcrumbs(QStringLiteral("enterprise.security.audit"), std::nullopt, Qt::RightToLeft);
    // The size must hold before the entries are indexed. A page from the tree gives two crumbs,
    // its group and itself, each with its own icon.
    ASSERT_EQ(entry.size(), 2u);
    EXPECT_EQ(entry[0].icon, QStringLiteral("security_outlined"));
    EXPECT_EQ(entry[1].icon, QStringLiteral("history_outlined"));
    EXPECT_FALSE(entry[0].current);
}

TEST(EnterpriseContextStatus, RulesInOrder) {
    using S = EnterpriseShellContextStatus;
    struct Row {
        const char* name;
        EnterpriseContextFacts facts;
        S status;
    };
    // Facts are filled by position: frame error, context, runtime loading, runtime error, session
    // status, organizations. The first row sets both frame error and loading to prove that the
    // error rule runs first; the second shows the same error ignored once a context exists.
    const std::vector<Row> rows{
        {"frame error without context", {true, false, true, false, "", false}, S::error},
        {"frame error with context", {true, true, false, false, "ACTIVE", true}, S::ready},
        {"runtime loading", {false, true, true, false, "ACTIVE", true}, S::loading},
        {"nothing yet", {false, false, false, false, "", false}, S::loading},
        {"runtime error", {false, false, false, true, "", false}, S::error},
        {"active with organizations", {false, true, false, false, "ACTIVE", true}, S::ready},
        {"active without organizations", {false, true, false, false, "ACTIVE", false}, S::noAccess},
        {"expired session with organizations", {false, true, false, false, "EXPIRED", true}, S::error},
        {"locked session without organizations", {false, true, false, false, "LOCKED", false}, S::error},
    };
    for (const Row& row : rows) {
        // Compares the status texts, so a failure prints a readable name instead of a bare enum
        // value.
        EXPECT_EQ(enterpriseShellContextStatusText(resolveEnterpriseContextStatus(row.facts)),
                  enterpriseShellContextStatusText(row.status))
            << row.name;
    }
}

// The registry is a process-wide instance, so parents left by one test would change the codes
// found in the next. Resetting on both sides keeps the tests independent of their order.
class EnterpriseGate : public ::testing::Test {
protected:
    void SetUp() override {
        NuvraNavigationHierarchyRegistry::resetForTesting();
        // The three links serve different cases. The units detail page has no twin code and
        // inherits organization_units from its parent. The create page has a code of its own,
        // which must win over the dashboard it hangs under.
        NuvraNavigationHierarchyRegistry::instance().registerParents(
            {{QStringLiteral("enterprise.security.user_roles"), QStringLiteral("enterprise.people.users_memberships")},
             {QStringLiteral("enterprise.organization.create"), QStringLiteral("enterprise.dashboard")},
             {QStringLiteral("enterprise.organization.units.detail"), QStringLiteral("enterprise.organization.units")}});
    }
    void TearDown() override { NuvraNavigationHierarchyRegistry::resetForTesting(); }
};

TEST_F(EnterpriseGate, DefaultDenyTable) {
    // The codes fall into three kinds: allowed, denied for scope, and in neither list.
    // security_audit is of the third kind and must come out as unknownScreen, which denies as
    // well.
    const UiAccessResolver resolver =
        resolverFor({"security_roles", "facility_memberships", "enterprise_dashboard", "organization_units"},
                    {"metadata_studio", "facilities_registry"}, "SCOPE_LIMIT");
    struct Row {
        const char* pageId;
        bool hasBuilder;
        Outcome outcome;
        const char* code;
        AccessDecision decision;
    };
    // The pairs with and without a builder show the order of the checks: security.roles turns from
    // show into placeholder, still with allow and its code. other.module.page has no code, so it
    // is denied under its own id when it has a builder and becomes a placeholder with an empty
    // code when it has none.
    const std::vector<Row> rows{
        {"enterprise.security.roles", true, Outcome::show, "security_roles", AccessDecision::allow},
        {"enterprise.security.roles", false, Outcome::placeholder, "security_roles", AccessDecision::allow},
        {"enterprise.security.audit", true, Outcome::deny, "security_audit", AccessDecision::unknownScreen},
        {"enterprise.studios.forms", true, Outcome::deny, "metadata_studio", AccessDecision::denyScope},
        {"enterprise.security.memberships", true, Outcome::show, "facility_memberships", AccessDecision::allow},
        {"enterprise.security.user_roles", true, Outcome::show, "facility_memberships", AccessDecision::allow},
        {"enterprise.facilities.detail", true, Outcome::deny, "facilities_registry", AccessDecision::denyScope},
        // The organization pages answer to their own codes, not to the dashboard they go back to.
        {"enterprise.organization.create", true, Outcome::deny, "organization_create", AccessDecision::unknownScreen},
        {"enterprise.organization.tree", true, Outcome::deny, "organization_tree", AccessDecision::unknownScreen},
        {"enterprise.organization.units", true, Outcome::show, "organization_units", AccessDecision::allow},
        {"enterprise.organization.units.detail", true, Outcome::show, "organization_units", AccessDecision::allow},
        {"platform.support.create", true, Outcome::show, "", AccessDecision::allow},
        {"platform.contact_support", true, Outcome::show, "", AccessDecision::allow},
        {"other.module.page", true, Outcome::deny, "other.module.page", AccessDecision::unknownScreen},
        {"other.module.page", false, Outcome::placeholder, "", AccessDecision::allow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pageId);
        const EnterpriseGateDecision gate = decideEnterpriseGate(QString::fromLatin1(row.pageId), resolver, row.hasBuilder);
        // The casts let a failure print numbers, as the enum class has no printer here.
        EXPECT_EQ(int(gate.outcome), int(row.outcome));
        EXPECT_EQ(gate.screenCode, QString::fromLatin1(row.code));
        // Compares the characters of the two names; a plain equality check would compare the
        // pointers.
        EXPECT_STREQ(accessDecisionName(gate.decision), accessDecisionName(row.decision));
    }
    // Without a context every gated page is unavailable.
    const auto none =
        decideEnterpriseGate(QStringLiteral("enterprise.dashboard"), UiAccessResolver::fromRuntimeContext(std::nullopt), true);
    // A missing context must give unavailable and not unknownScreen, since the two lead to
    // different messages for the user.
    EXPECT_EQ(none.decision, AccessDecision::unavailable);
    EXPECT_EQ(enterpriseDenialMessage(AccessDecision::denyScope),
              QStringLiteral("نطاق الوصول الحالي لا يتيح استعراض بيانات هذه الشاشة."));
    EXPECT_TRUE(enterpriseDenialMessage(AccessDecision::allow).isEmpty());
}

TEST(EnterprisePageIdentity, KeyAndArgumentWrapping) {
    struct Row {
        std::optional<QVariant> last;
        const char* key;
    };
    // One row for each form of argument: none gives the word null, a string goes in bare, and a
    // map goes in as compact JSON.
    for (const Row& row : std::vector<Row>{{std::nullopt, "p_o1_null"},
                                           {QVariant(QStringLiteral("r7")), "p_o1_r7"},
                                           {QVariant(QVariantMap{{"roleId", 42}}), "p_o1_{\"roleId\":42}"}}) {
        EXPECT_EQ(enterprisePageIdentityKey(QStringLiteral("p"), QStringLiteral("o1"), row.last), QString::fromUtf8(row.key));
    }
    EXPECT_FALSE(wrapEnterpriseNavigationArguments(std::nullopt).has_value());
    const QVariantMap map{{"a", 1}};
    // A map passes through unchanged, without an added roleId or data key.
    EXPECT_EQ(wrapEnterpriseNavigationArguments(QVariant(map)), map);
    const auto wrapped = wrapEnterpriseNavigationArguments(QVariant(QStringLiteral("r9")));
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(wrapped->value("roleId"), QStringLiteral("r9"));
    EXPECT_EQ(wrapped->value("data"), QStringLiteral("r9"));
    const auto number = wrapEnterpriseNavigationArguments(QVariant(42));
    // The id becomes text while data keeps the number, so both forms of 42 must be present.
    EXPECT_EQ(number->value("roleId"), QStringLiteral("42"));
    EXPECT_EQ(number->value("data"), 42);
}

TEST(EnterpriseBranding, ImageChoiceAndAddresses) {
    struct Choice {
        std::optional<QString> favicon, logo, chosen;
    };
    // An empty favicon falls back to the logo just as an absent one does. In the fourth row the
    // placeholder favicon has already been chosen, so the logo is not tried and no image results.
    for (const Choice& row : std::vector<Choice>{{"/f.ico", "/l.png", "/f.ico"},
                                                 {"", "/l.png", "/l.png"},
                                                 {std::nullopt, "https://cdn/placeholder.png", std::nullopt},
                                                 {"https://www.example.com/f.png", "/l.png", std::nullopt},
                                                 {std::nullopt, std::nullopt, std::nullopt}}) {
        EXPECT_EQ(enterpriseBrandingImageUrl(row.favicon, row.logo), row.chosen);
    }
    struct Address {
        const char* url;
        const char* base;
        const char* full;
    };
    // The first two rows vary the slashes on both sides and must give the same address. In the
    // others the url has a scheme of its own, so the base must not appear in the result.
    for (const Address& row : std::vector<Address>{{"/media/f.png", "http://api.local//", "http://api.local/media/f.png"},
                                                   {"media/f.png", "http://api.local", "http://api.local/media/f.png"},
                                                   {"data:image/png;base64,AA", "http://x", "data:image/png;base64,AA"},
                                                   {"blob:abc", "http://x", "blob:abc"},
                                                   {"https://cdn/f.png", "http://x", "https://cdn/f.png"}}) {
        EXPECT_EQ(resolveEnterpriseBrandingUrl(QString::fromLatin1(row.url), QString::fromLatin1(row.base)),
                  QString::fromLatin1(row.full));
    }
}

}  // namespace
}  // namespace nuvra
