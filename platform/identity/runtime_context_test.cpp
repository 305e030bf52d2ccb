/*
 * Checks the reading and writing of RuntimeContext through its public interface, section types
 * included. Most tests parse a small reply through read(), which pins the clock to kNow so that
 * computed session times are exact. They cover the defaults, the accepted reply shapes, the
 * fallbacks between members, the values that are tolerated, the ones that throw, and a full round
 * trip. keysOf() exposes member order, which a comparison by key would miss.
 */
#include "platform/identity/runtime_context.h"

#include "platform/identity/context_format_error.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Positive, because a negative value would make fromJson use the wall clock and the expected times
// would vary from run to run.
constexpr qint64 kNow = 1700000000;

RuntimeContext read(const char* text) { return RuntimeContext::fromJson(Json::parse(text), kNow); }

// Lists the keys in iteration order, so comparing the result checks both which members are written
// and in what order.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// The empty object has no sections, so each section reader is given the empty object itself and
// has to fill in its own defaults.
TEST(RuntimeContext, EmptyObjectTakesEveryDefault) {
    const RuntimeContext context = read("{}");
    EXPECT_EQ(context.schemaVersion, "nuvra.runtime-context.v1.0");
    EXPECT_EQ(context.contextId, "ctx-fallback");
    EXPECT_TRUE(context.availableOrganizations.empty());
    EXPECT_TRUE(context.identity.userId.isEmpty());
    EXPECT_TRUE(context.identity.displayName.isEmpty());
    EXPECT_FALSE(context.identity.isSuperuser);
    EXPECT_EQ(context.session.status, "ACTIVE");
    EXPECT_EQ(context.session.scope, "FACILITY");
    EXPECT_EQ(context.session.issuedAt, kNow);
    // With no times in the reply both expiries count from kNow: 1700000000 + 900 = 1700000900 for
    // the session and 1700000000 + 604800 = 1700604800 for the refresh, that is 15 minutes and 7
    // days.
    EXPECT_EQ(context.session.expiresAt, kNow + 900);
    EXPECT_EQ(context.session.refreshExpiresAt, kNow + 604800);
    EXPECT_TRUE(context.execution.organizationId.isEmpty());
    EXPECT_TRUE(context.authorization.effectivePermissions.isEmpty());
    EXPECT_EQ(context.authorization.uiAccess.version, 1);
    EXPECT_FALSE(context.authorization.uiAccess.bypass);
    EXPECT_TRUE(context.authorization.uiAccess.screens.isEmpty());
    EXPECT_EQ(context.runtime.device.capabilities, QStringList{QStringLiteral("DISPLAY")});
    EXPECT_TRUE(context.runtime.device.isTrusted);
    EXPECT_EQ(context.runtime.device.browserSignature, "Chrome");
    EXPECT_EQ(context.runtime.locale.language, "ar");
    EXPECT_EQ(context.runtime.locale.timezone, "Asia/Riyadh");
    EXPECT_EQ(context.runtime.locale.textDirection, "RTL");
}

// The flat text has no "identity" or "execution" object, so both readers search the same top-level
// object and pick out their own members.
TEST(RuntimeContext, NestedAndFlatFormsReadAlike) {
    const char* nested = R"({"status":"SUCCESS","runtime_context":{"context_id":"c1",
        "identity":{"user_id":"u1","email":"a@b.c"},"execution":{"organization_id":"o1","tenant_id":"t1"}}})";
    const char* flat = R"({"context_id":"c1","user_id":"u1","email":"a@b.c","organization_id":"o1","tenant_id":"t1"})";
    for (const char* text : {nested, flat}) {
        const RuntimeContext context = read(text);
        EXPECT_EQ(context.contextId, "c1") << text;
        EXPECT_EQ(context.identity.userId, "u1") << text;
        EXPECT_EQ(context.identity.email, "a@b.c") << text;
        EXPECT_EQ(context.execution.organizationId, "o1") << text;
        EXPECT_EQ(context.execution.tenantId, "t1") << text;
    }
}

TEST(RuntimeContext, OrganizationsComeFromTheInnerListFirstAndAreDeduplicated) {
    // The inner context lacks a list, so the outer one is read. Of its five elements the empty id,
    // the second "a" and the bare string are dropped, leaving "a" and "7".
    const RuntimeContext outerOnly = read(R"({"runtime_context":{},"organizations":[
        {"id":"a"},{"id":""},{"id":"a","name":"x"},"bare",{"id":7,"organization_code":"C7"}]})");
    ASSERT_EQ(outerOnly.availableOrganizations.size(), 2u);
    EXPECT_EQ(outerOnly.availableOrganizations[0].id, "a");
    // The name stays empty because the later "a" named "x" is discarded, not merged into the
    // first.
    EXPECT_TRUE(outerOnly.availableOrganizations[0].name.isEmpty());
    EXPECT_EQ(outerOnly.availableOrganizations[1].id, "7");
    EXPECT_EQ(outerOnly.availableOrganizations[1].code, "C7");

    // Both lists are present here; they are not combined, so "o" does not appear.
    const RuntimeContext inner = read(R"({"runtime_context":{"available_organizations":[{"id":"i"}]},
        "organizations":[{"id":"o"}]})");
    ASSERT_EQ(inner.availableOrganizations.size(), 1u);
    EXPECT_EQ(inner.availableOrganizations[0].id, "i");
    // The names differ, yet the entries are equal since only the id is compared. The hash must
    // follow the same rule, or equal entries could land in different buckets of a hash container.
    EXPECT_EQ(inner.availableOrganizations[0], (OrgContextEntry{QStringLiteral("i"), QStringLiteral("other"), {}}));
    EXPECT_EQ(qHash(inner.availableOrganizations[0]), qHash(QStringLiteral("i")));
}

// The display name falls back to the username and the avatar to the URL in the presentation
// object. Either superuser flag is enough: false in one and true in the other reads as true.
TEST(RuntimeContext, IdentityFallbacks) {
    const RuntimeContext context = read(R"({"identity":{"username":"neo","is_superuser":false,
        "is_platform_superuser":true,"avatarPresentation":{"url":"https://x/a.png"}}})");
    EXPECT_EQ(context.identity.displayName, "neo");
    EXPECT_EQ(context.identity.avatarUrl, "https://x/a.png");
    EXPECT_TRUE(context.identity.isSuperuser);
    // The two flags are merged on reading, so only "is_superuser" is written and it carries the
    // combined result.
    const Json written = context.identity.toJson();
    EXPECT_EQ(written["is_superuser"], true);
    EXPECT_FALSE(written.contains("is_platform_superuser"));
    // Only the JSON value true counts.
    EXPECT_FALSE(read(R"({"identity":{"is_superuser":"true"}})").identity.isSuperuser);
}

// Scalars of another kind are turned into text instead of failing: 42 becomes "42" and true
// becomes "true".
TEST(RuntimeContext, TextFieldsKeepTheTextFormOfScalars) {
    const RuntimeContext context = read(R"({"identity":{"user_id":42,"username":true},
        "execution":{"active_organization_id":"o2","facility_id":null,"active_facility_id":"f2"},
        "authorization":{"effective_permissions":["a",3,false]}})");
    EXPECT_EQ(context.identity.userId, "42");
    EXPECT_EQ(context.identity.username, "true");
    EXPECT_EQ(context.execution.organizationId, "o2");
    // A null "facility_id" counts as missing, so "active_facility_id" supplies "f2".
    EXPECT_EQ(context.execution.facilityId, "f2");
    EXPECT_EQ(context.authorization.effectivePermissions,
              (QStringList{QStringLiteral("a"), QStringLiteral("3"), QStringLiteral("false")}));
    // All five members are written, including those the reply left out, so the shape does not
    // depend on the input.
    EXPECT_EQ(keysOf(context.execution.toJson()),
              (std::vector<std::string>{"organization_id", "tenant_id", "facility_id", "department_id", "workspace_id"}));
}

// Covers the short forms of a policy: null or a bare string for a screen, and a bare value for an
// action.
TEST(RuntimeContext, UiAccessShorthandsAndOrder) {
    const RuntimeContext context = read(R"({"authorization":{"ui_access":{"version":3,"bypass":"yes","screens":{
        "s2":null,"s1":"ALLOW","s3":{"decision":"ALLOW","actions":{"edit":true,"delete":"yes",
        "view":{"allowed":true,"required_permission":"p.view"}}}}}}})");
    const UIAccessPolicyDTO& policy = context.authorization.uiAccess;
    EXPECT_EQ(policy.version, 3);
    // The string "yes" is not the JSON value true; bypass stays off and, unlike a wrongly typed
    // version, does not throw.
    EXPECT_FALSE(policy.bypass);
    ASSERT_EQ(policy.screens.size(), 3);
    // "s2" comes before "s1" as in the reply; sorting by key would put "s1" first.
    EXPECT_EQ(policy.screens.entries()[0].first, "s2");
    EXPECT_FALSE(policy.screens.find(QStringLiteral("s2"))->isAllowed());
    EXPECT_EQ(policy.screens.find(QStringLiteral("s2"))->decision, "DENY");
    EXPECT_TRUE(policy.screens.find(QStringLiteral("s1"))->isAllowed());
    EXPECT_TRUE(policy.screens.find(QStringLiteral("s1"))->actions.isEmpty());
    const ScreenAccessPolicyDTO* s3 = policy.screens.find(QStringLiteral("s3"));
    ASSERT_NE(s3, nullptr);
    EXPECT_TRUE(s3->actions.find(QStringLiteral("edit"))->allowed);
    // A bare action value allows only when it is true, so "yes" leaves the action present but
    // denied.
    EXPECT_FALSE(s3->actions.find(QStringLiteral("delete"))->allowed);
    EXPECT_TRUE(s3->actions.find(QStringLiteral("delete"))->requiredPermission.isEmpty());
    EXPECT_EQ(s3->actions.find(QStringLiteral("view"))->requiredPermission, "p.view");
    // The decision is compared with exact case, so "allow" does not grant access.
    EXPECT_FALSE(ScreenAccessPolicyDTO::fromShorthand(Json("allow")).isAllowed());

    // Writing keeps the order of the reply and expands short forms: the bare true of "edit" comes
    // out as an object with an empty permission.
    const Json written = policy.toJson();
    EXPECT_EQ(keysOf(written["screens"]), (std::vector<std::string>{"s2", "s1", "s3"}));
    EXPECT_EQ(written["screens"]["s3"]["actions"]["edit"], (Json{{"allowed", true}, {"required_permission", ""}}));
}

// A missing member takes its default, but a present member of the wrong kind throws. The action
// case shows the difference in strictness: "allowed":"yes" inside an object fails the read, while
// a bare "yes" for the action itself is just a denial.
TEST(RuntimeContext, WrongKindsFailTheRead) {
    const char* cases[] = {
        R"({"session":{"expires_at":"soon"}})",
        R"({"session":{"issued_at":1.5}})",
        R"({"authorization":{"ui_access":{"version":"2"}}})",
        R"({"authorization":{"effective_permissions":"*"}})",
        R"({"authorization":{"ui_access":[]}})",
        R"({"authorization":{"ui_access":{"screens":[]}}})",
        R"({"authorization":{"ui_access":{"screens":{"s":{"actions":"x"}}}}})",
        R"({"authorization":{"ui_access":{"screens":{"s":{"actions":{"a":{"allowed":"yes"}}}}}}})",
        R"({"runtime":{"device":"pc"}})",
        R"({"runtime":{"locale":1}})",
        R"({"runtime":{"device":{"is_trusted":1}}})",
        R"({"runtime":{"device":{"capabilities":"DISPLAY"}}})",
        R"({"identity":{"avatarPresentation":"x"}})",
    };
    // Streaming the text names the failing case, which the shared loop would otherwise hide.
    for (const char* text : cases) EXPECT_THROW(read(text), ContextFormatError) << text;
    // With avatar_url present the presentation object is not consulted.
    EXPECT_NO_THROW(read(R"({"identity":{"avatar_url":"u","avatarPresentation":"x"}})"));
}

// The input sets many fields to values other than their defaults, so a field lost on the way would
// not be masked by a default that happens to match.
TEST(RuntimeContext, WritesKeysInOrderAndRoundTrips) {
    const RuntimeContext context = read(R"({"context_id":"c9","available_organizations":[{"id":"o","name":"N","code":"C"}],
        "session":{"session_id":"s","issued_at":1,"expires_at":2,"refresh_expires_at":3},
        "authorization":{"active_role_id":"r","effective_permissions":["p"],
        "ui_access":{"organization_id":"o","bypass":true,"screens":{"x":"ALLOW"}}},
        "runtime":{"device":{"device_id":"d","capabilities":["CAM"],"is_trusted":false},"locale":{"language":"en"}}})");
    const Json written = context.toJson();
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"schema_version", "context_id", "available_organizations", "identity",
                                                         "session", "execution", "authorization", "runtime"}));
    EXPECT_EQ(keysOf(written["available_organizations"][0]), (std::vector<std::string>{"id", "name", "code"}));
    // The clock is 5 on purpose: had the written expiry been lost, it would come back as 5 + 900 =
    // 905 instead of 2.
    const RuntimeContext again = RuntimeContext::fromJson(written, 5);
    EXPECT_EQ(again.toJson(), written);
    EXPECT_EQ(again.session.expiresAt, 2);
    // The default is true, so false here proves that the value itself was written and read.
    EXPECT_FALSE(again.runtime.device.isTrusted);
    EXPECT_TRUE(again.authorization.uiAccess.bypass);
}

}  // namespace
}  // namespace nuvra
