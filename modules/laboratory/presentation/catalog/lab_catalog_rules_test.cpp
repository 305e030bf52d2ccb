/*
 * Checks the catalog's rules on versions built in memory, without a window or a server. The filter
 * and status tests run tables of cases and print the failing case, while the action and name tests
 * compare single calls. The last test also pins the fields of the placeholder for a new test.
 */
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_card_actions.h"

#include <gtest/gtest.h>

namespace nuvra::lab::catalog {
namespace {

// The code becomes testDefinitionId while the id gets an "id-" prefix, so the two differ and a
// rule that mixed them up would show.
LabTestVersionDTO versionOf(const char* code, Json configuration, bool active = true, const char* nameAr = "",
                            const char* nameEn = "") {
    LabTestVersionDTO v;
    v.id = QStringLiteral("id-") + QLatin1String(code);
    v.testDefinitionId = QString::fromUtf8(code);
    v.nameAr = QString::fromUtf8(nameAr);
    v.nameEn = QString::fromUtf8(nameEn);
    v.configuration = std::move(configuration);
    v.isActive = active;
    return v;
}

QStringList codes(const std::vector<LabTestVersionDTO>& versions) {
    QStringList out;
    for (const auto& v : versions) out << v.testDefinitionId;
    return out;
}

// Order matters here: the filter keeps the input order, the expected lists are compared in that
// order, and the scope check on versions[6] relies on NUM_1 being the seventh entry.
std::vector<LabTestVersionDTO> catalog() {
    return {
        versionOf("CBC_01", Json::object(), true, "تعداد الدم", "Blood count"),
        versionOf("FAC_2", Json{{"scope", "facility"}}),
        versionOf("ORG_1", Json{{"scope", "Organization"}}, true, "", "Slump of cbc mix"),
        versionOf("GLB_1", Json{{"scope", "GLOBAL"}}),
        versionOf("PLT_1", Json{{"scope", "platform"}}, true, "الرقم الهيدروجيني", ""),
        versionOf("REG_1", Json{{"scope", "REGIONAL"}}, true, "", "cbc regional"),
        versionOf("NUM_1", Json{{"scope", 7}}),
        versionOf("NUL_1", Json{{"scope", nullptr}}),
    };
}

TEST(LabCatalogFilter, ScopesAndSearchDecideTheTabs) {
    struct Case {
        const char* scope;
        const char* query;
        QStringList expected;
    };
    // The query "  cbc " trims to "cbc" and finds CBC_01 by its code. ORG_1 holds the same letters
    // in its English name but appears only when its own scope is asked for. NUL_1 shows that a
    // null scope falls back to FACILITY.
    const Case cases[] = {
        {"FACILITY", "", {"CBC_01", "FAC_2", "NUL_1"}},
        {"ORGANIZATION", "", {"ORG_1"}},
        {"GLOBAL", "", {"GLB_1", "PLT_1"}},
        {"PLATFORM", "", {"GLB_1", "PLT_1"}},
        {"REGIONAL", "", {"REG_1"}},
        {"FACILITY", "  cbc ", {"CBC_01"}},
        {"ORGANIZATION", "CBC", {"ORG_1"}},
        {"GLOBAL", "cbc", {}},
        {"GLOBAL", "الهيدروجيني", {"PLT_1"}},
        {"FACILITY", "blood COUNT", {"CBC_01"}},
    };
    const auto versions = catalog();
    for (const Case& c : cases) {
        EXPECT_EQ(codes(labFilterByScope(versions, QString::fromLatin1(c.scope), QString::fromUtf8(c.query))), c.expected)
            << c.scope << " / " << c.query;
    }
    // A scope outside the three tabs is listed by none of them.
    int shown = 0;
    // REG_1 matches the query "regional" by its English name, so its scope alone keeps it out of
    // the three tabs.
    for (const char* tab : {"FACILITY", "ORGANIZATION", "GLOBAL"})
        shown += int(labFilterByScope(versions, tab, "regional").size());
    EXPECT_EQ(shown, 0);
    // A numeric scope is read as the text "7" rather than as absent, which is why NUM_1 is missing
    // from the facility list above.
    EXPECT_EQ(labVersionScope(versions[6]), "7");
}

TEST(LabCatalogStatus, BadgesFollowStatusAndActivity) {
    struct Case {
        Json configuration;
        bool active;
        const char* status;
        LabVersionBadge badge;
    };
    // The third case separates text from badge: PUBLISHED but switched off keeps its status text
    // and gets the inactive badge. The fifth is its counterpart, where an active flag does not
    // lift a stored DRAFT. The last shows that a null status counts as absent and falls back to
    // the flag.
    const Case cases[] = {
        {Json::object(), true, "PUBLISHED", LabVersionBadge::active},
        {Json::object(), false, "DRAFT", LabVersionBadge::draft},
        {Json{{"version_status", "PUBLISHED"}}, false, "PUBLISHED", LabVersionBadge::inactive},
        {Json{{"version_status", "published"}}, true, "PUBLISHED", LabVersionBadge::active},
        {Json{{"version_status", "DRAFT"}}, true, "DRAFT", LabVersionBadge::draft},
        {Json{{"version_status", "Archived"}}, true, "ARCHIVED", LabVersionBadge::archived},
        {Json{{"version_status", "DEPRECATED"}}, true, "DEPRECATED", LabVersionBadge::inactive},
        {Json{{"version_status", nullptr}}, false, "DRAFT", LabVersionBadge::draft},
    };
    for (const Case& c : cases) {
        const LabTestVersionDTO v = versionOf("X", c.configuration, c.active);
        EXPECT_EQ(labVersionStatusText(v), c.status) << c.configuration.dump();
        EXPECT_EQ(labVersionBadge(v), c.badge) << c.configuration.dump();
    }
    EXPECT_STREQ(labVersionBadgeKey(LabVersionBadge::active), "lbl_status_active");
    EXPECT_STREQ(labVersionBadgeKey(LabVersionBadge::inactive), "lbl_status_inactive");
}

TEST(LabCatalogActions, CardsOfferWhatTheHostGrantsInOrder) {
    // The handler does nothing; what the cases vary is which handlers are set.
    const auto any = [](const LabTestVersionDTO&) {};
    LabTestDefinitionsTabActions all{any, any, any, any, any, any};
    LabTestDefinitionsTabActions importOnly;
    importOnly.onImport = any;
    LabTestDefinitionsTabActions editOnly;
    editOnly.onEdit = any;
    using A = LabCardAction;
    const LabTestVersionDTO published = versionOf("P", Json{{"version_status", "PUBLISHED"}});
    const LabTestVersionDTO inactive = versionOf("I", Json{{"version_status", "PUBLISHED"}}, false);
    const LabTestVersionDTO draft = versionOf("D", Json::object(), false);
    // The first place goes to deprecate for an active published version and to reactivate for the
    // other two; the remaining four actions keep their order.
    EXPECT_EQ(labCardActions(published, all), (std::vector<A>{A::deprecate, A::import, A::rename, A::edit, A::remove}));
    EXPECT_EQ(labCardActions(inactive, all), (std::vector<A>{A::reactivate, A::import, A::rename, A::edit, A::remove}));
    EXPECT_EQ(labCardActions(draft, all), (std::vector<A>{A::reactivate, A::import, A::rename, A::edit, A::remove}));
    EXPECT_EQ(labCardActions(published, importOnly), (std::vector<A>{A::import}));
    EXPECT_EQ(labCardActions(draft, editOnly), (std::vector<A>{A::edit}));
    // With no handler set, a card offers no action at all.
    EXPECT_TRUE(labCardActions(published, {}).empty());
    EXPECT_STREQ(labCardActionTooltipKey(A::edit), "tooltip_edit_test");
    EXPECT_STREQ(labCardActionTooltipKey(A::import), "btn_import_to_facility");
}

TEST(LabCatalogNames, DisplayNamesFallBackInTheirLanguage) {
    EXPECT_EQ(labVersionDisplayName(versionOf("C", {}, true, "عربي", "English"), true), "عربي");
    EXPECT_EQ(labVersionDisplayName(versionOf("C", {}, true, "عربي", "English"), false), "English");
    EXPECT_EQ(labVersionDisplayName(versionOf("C", {}, true, "", "English"), true), "English");
    EXPECT_EQ(labVersionDisplayName(versionOf("C", {}, true, "عربي", ""), false), "عربي");
    // With both names blank the code is the last resort.
    EXPECT_EQ(labVersionDisplayName(versionOf("CODE_9", {}, true, "", ""), false), "CODE_9");
    LabTestParameterDefinitionDTO p;
    p.code = "P1";
    EXPECT_EQ(labParameterDisplayName(p, true), "P1");
    p.nameEn = "Slump";
    // Arabic is asked for, yet the English name still comes before the code "P1".
    EXPECT_EQ(labParameterDisplayName(p, true), "Slump");

    const LabTestVersionDTO placeholder = labNewTestPlaceholder();
    EXPECT_EQ(placeholder.id, "new");
    EXPECT_EQ(placeholder.testDefinitionId, "TEST_NEW");
    EXPECT_EQ(placeholder.versionNumber, "1.0");
    // Blank names mean that labVersionDisplayName shows the code TEST_NEW for this version.
    EXPECT_TRUE(placeholder.nameAr.isEmpty() && placeholder.nameEn.isEmpty() && placeholder.parameters.empty());
    EXPECT_EQ(placeholder.configuration, Json::object());
    EXPECT_TRUE(placeholder.isActive);
}

}  // namespace
}  // namespace nuvra::lab::catalog
