// The matrix's rule lookup, counts, change list, payload and filters, and
// the preview's screen filter, counters and reason texts.

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "platform/localization/catalog_store.h"
#include "platform/network/http_exception.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"
#include "sandbox/signed_in_stand_in.h"

#include <gtest/gtest.h>

namespace nuvra::ui_access {
namespace {

// The Arabic name contains the screen code, so a search for part of a code can match through the
// name as well. The English name stays empty unless a test sets it.
SecurityCatalogScreenDTO screen(const char* code, const char* route, bool supported = true, const char* nameEn = "") {
    SecurityCatalogScreenDTO s;
    s.screenCode = QString::fromLatin1(code);
    s.routePath = QString::fromLatin1(route);
    s.nameAr = QStringLiteral("شاشة ") + s.screenCode;
    s.nameEn = QString::fromLatin1(nameEn);
    s.uiRulesSupported = supported;
    return s;
}

// Two applications with four screens, in the order the payload and filter tests expect back.
// LAB_AUDIT is the one screen that takes no rules, and LAB_RESULTS the one with an English name.
std::vector<SecurityCatalogEntryDTO> catalog() {
    SecurityCatalogEntryDTO lab;
    lab.application = {QStringLiteral("laboratory"), QStringLiteral("المختبر"), QStringLiteral("Laboratory")};
    lab.screens = {screen("LAB_RESULTS", "/lab/results", true, "Results"), screen("LAB_SAMPLES", "/lab/samples"),
                   screen("LAB_AUDIT", "/lab/audit", false)};
    SecurityCatalogEntryDTO edu;
    edu.application = {QStringLiteral("education"), QStringLiteral("التعليم"), QStringLiteral("Education")};
    edu.screens = {screen("EDU_TEACHER", "/education/teacher")};
    return {lab, edu};
}

// Entries are set one by one in the order written, which the change list test relies on for its
// edit order.
RuleMap rules(std::initializer_list<std::pair<const char*, const char*>> entries) {
    RuleMap map;
    for (const auto& [key, value] : entries) map.set(QString::fromLatin1(key), QString::fromLatin1(value));
    return map;
}

// Flattens the filtered applications into one list of codes, so an expectation checks both which
// screens remain and their order across applications.
QStringList codesOf(const std::vector<FilteredApplication>& apps) {
    QStringList codes;
    for (const auto& app : apps) {
        for (const auto* s : app.screens) codes << s->screenCode;
    }
    return codes;
}

// For LAB_RESULTS an empty map gives INHERIT and a rule under its route path gives DENY. Adding a
// rule under its code then gives ALLOW, although the path rule was set first and is still there.
TEST(UIAccessMatrixRules, LookupByCodeThenRoutePathElseInherit) {
    const auto cat = catalog();
    const SecurityCatalogScreenDTO& results = cat[0].screens[0];
    const SecurityCatalogScreenDTO& teacher = cat[1].screens[0];
    EXPECT_EQ(lookupRule(rules({}), results), kInherit);
    EXPECT_EQ(lookupRule(rules({{"/lab/results", "DENY"}}), results), kDeny);
    EXPECT_EQ(lookupRule(rules({{"/lab/results", "DENY"}, {"LAB_RESULTS", "ALLOW"}}), results), kAllow);
    // A rule stored by route path only shows on its screen; an edit goes under the code beside it.
    RuleMap current = rulesOfRole({RoleUIAccessRuleDTO{QStringLiteral("r1"), QStringLiteral("/education/teacher"), {}, kAllow},
                                   RoleUIAccessRuleDTO{QStringLiteral("r2"), {}, QStringLiteral("EDU_TEACHER"), kDeny}},
                                  QStringLiteral("r1"));
    EXPECT_EQ(lookupRule(current, teacher), kAllow);
    // The edit adds a second key instead of replacing the first. Lookup now reads DENY because the
    // code wins, while the path's own entry keeps ALLOW.
    current.set(teacher.screenCode, kDeny);
    EXPECT_EQ(lookupRule(current, teacher), kDeny);
    EXPECT_EQ(*current.find(QStringLiteral("/education/teacher")), kAllow);
}

// Of three rules, the one without a role is left out and the two for A share a key, so a single
// entry remains. Its value is DENY, from the later rule.
TEST(UIAccessMatrixRules, RulesOfRoleKeepTheLastRuleOfAKey) {
    const RuleMap map = rulesOfRole({RoleUIAccessRuleDTO{QStringLiteral("r1"), {}, QStringLiteral("A"), kAllow},
                                     RoleUIAccessRuleDTO{std::nullopt, {}, QStringLiteral("B"), kDeny},
                                     RoleUIAccessRuleDTO{QStringLiteral("r1"), {}, QStringLiteral("A"), kDeny}},
                                    QStringLiteral("r1"));
    // ASSERT ends the test here on a wrong size, before the lookup result below is dereferenced.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(*map.find(QStringLiteral("A")), kDeny);
}

TEST(UIAccessMatrixRules, UnsavedCountAndChangeListInEditOrder) {
    // The saved side holds A and B for all the cases. The first case has an empty current map and
    // still expects no changes: the comparison follows the current entries, so a saved key that is
    // absent there is not a change.
    const RuleMap saved = rules({{"A", "DENY"}, {"B", "ALLOW"}});
    struct Case {
        RuleMap current;
        std::vector<RuleChange> changes;
    };
    // In the last case Z has no saved value and moves from INHERIT to DENY, A goes from DENY to
    // ALLOW, and B from ALLOW to INHERIT. The three come back as Z, A, B, the order of the edits
    // and not of the saved map.
    const std::vector<Case> cases = {
        {rules({}), {}},
        {rules({{"C", "INHERIT"}}), {}},  // a missing saved value reads INHERIT
        {rules({{"C", "ALLOW"}}), {{"C", "INHERIT", "ALLOW"}}},
        {rules({{"A", "DENY"}, {"B", "ALLOW"}}), {}},
        {rules({{"Z", "DENY"}, {"A", "ALLOW"}, {"B", "INHERIT"}}),
         {{"Z", "INHERIT", "DENY"}, {"A", "DENY", "ALLOW"}, {"B", "ALLOW", "INHERIT"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(changeList(c.current, saved), c.changes);
        // The count must agree with the list, since both answer the same question from the same
        // two maps.
        EXPECT_EQ(unsavedCount(c.current, saved), int(c.changes.size()));
    }
    // Setting C to ALLOW and back to INHERIT leaves an entry in the map, yet it equals the missing
    // saved value and counts as 0 changes.
    RuleMap current;
    current.set(QStringLiteral("C"), kAllow);
    current.set(QStringLiteral("C"), kInherit);
    EXPECT_EQ(unsavedCount(current, saved), 0);
}

// LAB_RESULTS has no rule and is sent as INHERIT, so the payload states a rule for it all the
// same. The DENY stored under /lab/samples goes out under the code LAB_SAMPLES. LAB_AUDIT is left
// out despite its DENY, because it does not support rules. Comparing the dumped text also fixes
// the order of the members.
TEST(UIAccessMatrixRules, PayloadListsEverySupportedScreenInCatalogOrder) {
    const Json payload = bulkRules(catalog(), rules({{"/lab/samples", "DENY"}, {"EDU_TEACHER", "ALLOW"}, {"LAB_AUDIT", "DENY"}}));
    EXPECT_EQ(payload.dump(), R"([{"screen_code":"LAB_RESULTS","rule_type":"INHERIT"},)"
                              R"({"screen_code":"LAB_SAMPLES","rule_type":"DENY"},)"
                              R"({"screen_code":"EDU_TEACHER","rule_type":"ALLOW"}])");
}

// Search and status must both hold. With these maps LAB_RESULTS is a saved DENY, LAB_SAMPLES an
// unsaved ALLOW, and the other two screens have no rule.
TEST(UIAccessMatrixRules, FilterTimesSearch) {
    const auto cat = catalog();
    const RuleMap saved = rules({{"LAB_RESULTS", "DENY"}});
    const RuleMap current = rules({{"LAB_RESULTS", "DENY"}, {"LAB_SAMPLES", "ALLOW"}});
    struct Case {
        const char* search;
        QString status;
        QStringList codes;
    };
    // The search is trimmed and ignores letter case, and a match on the application keeps its
    // screens. "lab" with INHERIT leaves only LAB_AUDIT: the other two laboratory screens have
    // rules, and EDU_TEACHER fails the search. An unknown status such as OTHER filters nothing.
    const std::vector<Case> cases = {
        {"", kAll, {"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT", "EDU_TEACHER"}},
        {"", kAllow, {"LAB_SAMPLES"}},
        {"", kDeny, {"LAB_RESULTS"}},
        {"", kInherit, {"LAB_AUDIT", "EDU_TEACHER"}},  // screens without rules, also one that takes none
        {"", kUnsaved, {"LAB_SAMPLES"}},
        {"  LABORATORY ", kAll, {"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT"}},  // the application's code
        {"results", kAll, {"LAB_RESULTS"}},                                    // English name
        {"/education", kAll, {"EDU_TEACHER"}},                                 // route path
        {"التعليم", kAll, {"EDU_TEACHER"}},                                    // application's Arabic name
        {"lab", kInherit, {"LAB_AUDIT"}},
        {"nothing", kAll, {}},
        {"", QStringLiteral("OTHER"), {"LAB_RESULTS", "LAB_SAMPLES", "LAB_AUDIT", "EDU_TEACHER"}},
    };
    for (const Case& c : cases) {
        // Adds the search and status to a failure message, since the cases share one expectation.
        SCOPED_TRACE(std::string(c.search) + "/" + c.status.toStdString());
        EXPECT_EQ(codesOf(filterCatalog(cat, {QString::fromUtf8(c.search), c.status}, current, saved)), c.codes);
    }
    // Only LAB_SAMPLES is ALLOW, so education has no screen left and the whole application drops
    // out of the result. The count line then shows the 1 screen that passed, not the 3 in the
    // catalog.
    const auto one = filterCatalog(cat, {QString(), kAllow}, current, saved);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(applicationCountLine(one[0].entry->application.code, int(one[0].screens.size())),
              QStringLiteral("laboratory • 1 شاشات"));
}

// The second name is added in brackets only when it is present and differs from the first, so
// "Lab" with "Lab" stays "Lab".
TEST(UIAccessMatrixRules, DisplayNames) {
    EXPECT_EQ(displayName(QStringLiteral("المختبر"), QStringLiteral("Laboratory")), QStringLiteral("المختبر (Laboratory)"));
    EXPECT_EQ(displayName(QStringLiteral("المختبر"), QString()), QStringLiteral("المختبر"));
    EXPECT_EQ(displayName(QStringLiteral("Lab"), QStringLiteral("Lab")), QStringLiteral("Lab"));
}

TEST(UIAccessMatrixRules, AVersionConflictIsStatus409OrItsCode) {
    // Builds the failure from a status and a body alone, so the cases below differ in just these
    // two.
    const auto failure = [](int status, Json body) {
        HttpResponse response;
        response.statusCode = status;
        response.data = std::move(body);
        return HttpException(HttpFailureKind::badResponse, RequestOptions{}, response, QStringLiteral("failed"));
    };
    EXPECT_TRUE(isVersionConflict(failure(409, Json::object())));
    // The code in the body is enough even under status 400.
    EXPECT_TRUE(isVersionConflict(failure(400, Json{{"code", "UI_ACCESS_VERSION_CONFLICT"}})));
    // A 409 inside an id of the message is no conflict.
    EXPECT_FALSE(isVersionConflict(failure(404, Json{{"detail", "role 409 not found"}})));
    // An exception of another type is no conflict, even when its text is "409".
    EXPECT_FALSE(isVersionConflict(std::runtime_error("409")));
}

// The irregular entries are deliberate inputs for the rules: LAB_RESULTS has a lower-case
// decision, EDU_KEY has no screen_code and pairs ALLOW with a lower-case deny_security, and
// LAB_AUDIT has neither names nor a route. The summary omits denied_by_role_rule, which is used to
// check the zero of a missing counter.
Json previewScreens() {
    return Json::parse(R"({"summary": {"total_screens": 4, "allowed_count": 1, "denied_by_security": 1},
        "screens": {
          "LAB_RESULTS": {"screen_code": "LAB_RESULTS", "name_en": "Results", "route_path": "/lab/results",
                          "decision": "allow", "reason": "ALLOWED_PERMISSIONS"},
          "LAB_SAMPLES": {"screen_code": "LAB_SAMPLES", "route_path": "/lab/samples", "decision": "DENY",
                          "reason": "DENY_ROLE_RULE"},
          "EDU_KEY": {"name_ar": "المعلم", "route_path": "/education/teacher", "decision": "ALLOW", "reason": "deny_security"},
          "LAB_AUDIT": {"screen_code": "LAB_AUDIT", "decision": "DENY", "reason": "DENY_SECURITY"}}})");
}

// Compares screens by key alone, so the pointers into the Json are not followed.
QStringList keysOf(const std::vector<PreviewScreen>& screens) {
    QStringList keys;
    for (const auto& s : screens) keys << s.key;
    return keys;
}

TEST(UIAccessPreviewRules, VisibilityBySearchAndStatus) {
    const Json data = previewScreens();
    struct Case {
        const char* search;
        const char* status;
        QStringList keys;
    };
    // Expected keys follow the order of the answer: EDU_KEY stays third, where an alphabetical
    // order would put it first. In the last case LAB_RESULTS matches "lab" but is dropped by
    // DENIED, since its decision is allow.
    const std::vector<Case> cases = {
        {"", "ALL", {"LAB_RESULTS", "LAB_SAMPLES", "EDU_KEY", "LAB_AUDIT"}},
        {"", "ALLOWED", {"LAB_RESULTS", "EDU_KEY"}},
        {"", "DENIED", {"LAB_SAMPLES", "LAB_AUDIT"}},
        // By reason, whatever the decision (EDU_KEY is allowed but its reason reads DENY_SECURITY).
        {"", "DENIED_SECURITY", {"EDU_KEY", "LAB_AUDIT"}},
        {"", "DENIED_ROLE", {"LAB_SAMPLES"}},
        {" /LAB/SAM ", "ALL", {"LAB_SAMPLES"}},  // capitals match a lower-case route
        {"edu_key", "ALL", {"EDU_KEY"}},         // no screen_code: the key
        {"المعلم", "ALL", {"EDU_KEY"}},
        {"lab", "DENIED", {"LAB_SAMPLES", "LAB_AUDIT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + "/" + c.status);
        EXPECT_EQ(keysOf(visiblePreviewScreens(data, QString::fromUtf8(c.search), QString::fromLatin1(c.status))), c.keys);
    }
    // An answer without screens gives an empty list. The temporary Json is gone after this
    // statement, which does no harm because no screen is kept.
    EXPECT_TRUE(visiblePreviewScreens(Json::object(), QString(), QStringLiteral("ALL")).empty());
}

TEST(UIAccessPreviewRules, DataWrappedOrNotCountersDecisionsAndReasons) {
    const Json data = previewScreens();
    // Wrapped and bare answers must give the same object. When "data" is mere text the whole
    // answer is returned, and an array, which has no members to read, becomes an empty object.
    EXPECT_EQ(previewData(Json{{"data", data}}), data);
    EXPECT_EQ(previewData(data), data);
    EXPECT_EQ(previewData(Json{{"data", "text"}, {"summary", 1}}), (Json{{"data", "text"}, {"summary", 1}}));
    EXPECT_EQ(previewData(Json::array()), Json::object());

    // The Json is const, so operator[] cannot add a missing member; the key has to exist.
    const Json& summary = data["summary"];
    // The number 4 becomes "4", while an absent counter and a null one both read "0".
    EXPECT_EQ(counterText(summary, "total_screens"), QStringLiteral("4"));
    EXPECT_EQ(counterText(summary, "denied_by_role_rule"), QStringLiteral("0"));
    EXPECT_EQ(counterText(Json{{"allowed_count", nullptr}}, "allowed_count"), QStringLiteral("0"));

    EXPECT_TRUE(isAllowedDecision(Json{{"decision", "allow"}}));
    EXPECT_FALSE(isAllowedDecision(Json{{"decision", "DENY"}}));
    EXPECT_FALSE(isAllowedDecision(Json::object()));

    // Known codes give their Arabic words here without a language being chosen. The lower-case
    // code is unknown to the exact match and comes back as it was.
    EXPECT_EQ(reasonText(QStringLiteral("DENY_ROLE_RULE")), QStringLiteral("محجوب: قاعدة وصول صريحة للدور الأمني (DENY)"));
    EXPECT_EQ(reasonText(QStringLiteral("DENY_UI_OVERRIDE")), QStringLiteral("محجوب: استثناء حظر مخصص للمستخدم"));
    EXPECT_EQ(reasonText(QStringLiteral("deny_security")), QStringLiteral("deny_security"));
    EXPECT_EQ(reasonText(QString()), QString());
    // The number 2 in the list is not dropped but turned into the text "2".
    EXPECT_EQ(listMember(Json{{"missing_permissions", Json::array({"a", 2})}}, "missing_permissions"), (QStringList{"a", "2"}));
}

// Runs the same answers through both languages. The two permission messages must carry the
// permission's name inside the translated sentence, so a catalog entry that lost its placeholder
// would fail here.
TEST(UIAccessPreviewRules, ReasonsAndDataRefusalsReadInTheInterfaceLanguage) {
    const Json permission{
        {"decision", "ALLOW"}, {"data_refusal", "MISSING_PERMISSION"}, {"missing_permissions", Json::array({"security.view"})}};
    const Json scope{{"data_refusal", "OUTSIDE_SCOPE"}, {"missing_permissions", Json::array({"laboratory.result.view"})}};
    const struct {
        const char* language;
        const char* allowedByPermissions;
        const char* allowedByRule;
        const char* missingPermission;
        const char* outsideScope;
        const char* notActive;
    } cases[] = {
        {"ar", "مسموح: يستوفي كافة الصلاحيات المطلوبة", "مسموح: قاعدة وصول صريحة لدور الشخص (سماح)",
         "ظاهرة، لكن بياناتها تبقى محجوبة: تنقصه الصلاحية security.view",
         "ظاهرة، لكن بياناتها تبقى محجوبة: الصلاحية laboratory.result.view ممنوحة في منشأة أخرى فقط",
         "ظاهرة، لكن بياناتها تبقى محجوبة: التطبيق غير مفعّل في هذه المؤسسة"},
        {"en", "Allowed: meets every required permission", "Allowed: an explicit rule of the person's role (ALLOW)",
         "Shown, but its data stays refused: the permission security.view is missing",
         "Shown, but its data stays refused: laboratory.result.view is held only at another facility",
         "Shown, but its data stays refused: the application is not active in this organization"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language has to be set before the texts are asked for, because they are looked up at
        // the time of the call.
        sandbox::testsupport::SignedInStandIn::useLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(reasonText(QStringLiteral("ALLOWED_PERMISSIONS")), QString::fromUtf8(c.allowedByPermissions));
        EXPECT_EQ(reasonText(QStringLiteral("ALLOW_ROLE_RULE")), QString::fromUtf8(c.allowedByRule));
        EXPECT_EQ(dataRefusalText(permission), QString::fromUtf8(c.missingPermission));
        EXPECT_EQ(dataRefusalText(scope), QString::fromUtf8(c.outsideScope));
        EXPECT_EQ(dataRefusalText(Json{{"data_refusal", "APPLICATION_NOT_ACTIVE"}}), QString::fromUtf8(c.notActive));
        // An unknown refusal code stays the same in both languages, and a decision without
        // data_refusal gives empty text.
        EXPECT_EQ(dataRefusalText(Json{{"data_refusal", "SOMETHING_ELSE"}}), QStringLiteral("SOMETHING_ELSE"));
        EXPECT_EQ(dataRefusalText(Json{{"decision", "ALLOW"}}), QString());
    }
    // The catalog store is shared by the whole process, so it is reset to keep English, the last
    // language used, from reaching other tests that expect Arabic. The checks above are EXPECT and
    // do not leave the test early, so a failed one still gets here.
    CatalogStore::instance().resetForTesting();
}

}  // namespace
}  // namespace nuvra::ui_access
