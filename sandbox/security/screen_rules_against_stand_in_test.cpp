// A role's screen rules against the stand-in run as its own process: an
// ALLOW rule shows the screen to the role's holders though they lack its
// right, the preview says the screen's data stays refused and why, and the
// data itself stays refused.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kRuleHolderEmail = QStringLiteral("lab.viewer@demo.nuvra.local");

class ScreenRulesAgainstStandIn : public StandInJourneyFixture {
protected:
    ScreenRulesAgainstStandIn() : StandInJourneyFixture("Rules") {}

    // Returns the whole ui_access object and not one screen, because replaceRules needs the
    // version that stands beside the screens.
    Json uiAccessOf(const QString& email) {
        const JourneyAnswer context = as(email, "GET", QStringLiteral("/api/v1/identity/context/"));
        EXPECT_EQ(context.status, 200) << context.json.dump();
        return context.json["runtime_context"]["authorization"]["ui_access"];
    }

    // Replaces the role's rules with a single one. The version is read again on each call and sent
    // back as expected_version, so a test can call this several times in a row without tracking
    // what the earlier save did to it. An answer without a version counts as version 1.
    JourneyAnswer replaceRules(const QString& role, const char* screen, const char* type) {
        const qint64 version = uiAccessOf(journey::adminEmail).value("version", qint64(1));
        // The nested braces build an array holding one object: for security_audit and ALLOW, rules
        // is a list whose only entry has screen_code security_audit and rule_type ALLOW.
        return as(journey::adminEmail, "PUT", QStringLiteral("/api/v1/organizations/ui-access-rules/roles/") + role + u'/',
                  Json{{"expected_version", version}, {"rules", Json::array({{{"screen_code", screen}, {"rule_type", type}}})}});
    }
};

TEST_F(ScreenRulesAgainstStandIn, AnAllowRuleShowsTheScreenWhileItsDataStaysRefused) {
    // The role carries only the right to view results. The catalog ties security_audit to
    // security.view, so an ALLOW on that screen can come only from a rule.
    const QString desk = customRole(QStringLiteral("RESULTS_DESK"), {QStringLiteral("laboratory.result.view")});
    ASSERT_EQ(assign(journey::adminEmail, demo::users::labViewer, desk, "FACILITY", demo::laboratoryFacilityId).status, 201);
    ASSERT_EQ(readString(uiAccessOf(kRuleHolderEmail)["screens"]["security_audit"], "decision"), QStringLiteral("DENY"));

    const JourneyAnswer saved = replaceRules(desk, "security_audit", "ALLOW");
    ASSERT_EQ(saved.status, 200) << saved.json.dump();
    const Json shown = uiAccessOf(kRuleHolderEmail)["screens"]["security_audit"];
    EXPECT_EQ(readString(shown, "decision"), QStringLiteral("ALLOW")) << shown.dump();
    EXPECT_EQ(readString(shown, "reason"), QStringLiteral("ALLOW_ROLE_RULE"));
    // Shown without a right to read it: the resolver must not take it back.
    EXPECT_EQ(readString(shown, "visibility_permission"), QString());
    // The rule changes what is shown and grants no permission, so the endpoint behind the screen
    // must still refuse the same person.
    EXPECT_EQ(as(kRuleHolderEmail, "GET", QStringLiteral("/api/v1/identity/audit_logs/")).status, 403);

    // The preview has to agree with the person's own context above on decision and reason, and
    // adds what the context is not asked for here: why the data stays refused.
    const Json previewed = previewOf(demo::users::labViewer, "security_audit");
    EXPECT_EQ(readString(previewed, "decision"), QStringLiteral("ALLOW")) << previewed.dump();
    EXPECT_EQ(readString(previewed, "reason"), QStringLiteral("ALLOW_ROLE_RULE"));
    EXPECT_EQ(readString(previewed, "data_refusal"), QStringLiteral("MISSING_PERMISSION"));
    EXPECT_EQ(readStringList(previewed, "missing_permissions"), QStringList{QStringLiteral("security.view")});
    // A screen the person's own rights open names them as its reason, and its data answers.
    const Json results = previewOf(demo::users::labViewer, "LAB_RESULTS");
    EXPECT_EQ(readString(results, "reason"), QStringLiteral("ALLOWED_PERMISSIONS")) << results.dump();
    // The key must be absent altogether; an empty text would fail this check.
    EXPECT_FALSE(results.contains("data_refusal"));

    // Back to INHERIT, the rights decide again.
    ASSERT_EQ(replaceRules(desk, "security_audit", "INHERIT").status, 200);
    EXPECT_EQ(readString(uiAccessOf(kRuleHolderEmail)["screens"]["security_audit"], "decision"), QStringLiteral("DENY"));
}

TEST_F(ScreenRulesAgainstStandIn, APermissionHeldOnlyAtAnotherFacilityIsNamedAsTheScope) {
    // The viewer joins the education department holding the audit right there only.
    const QString auditor = customRole(QStringLiteral("DEPARTMENT_AUDITOR"), {QStringLiteral("security.view")});
    // The facility is named twice: in the body it says where the invited role will hold, and as
    // the last argument it sets the facility the administrator's request is made for.
    const JourneyAnswer invited = as(journey::adminEmail, "POST", QStringLiteral("/api/v1/organizations/invitations/"),
                                     Json{{"email", kRuleHolderEmail.toStdString()},
                                          {"organization_id", demo::organizationId.toStdString()},
                                          {"facility_id", demo::educationFacilityId.toStdString()},
                                          {"security_role_id", auditor.toStdString()}},
                                     demo::educationFacilityId);
    ASSERT_EQ(invited.status, 200) << invited.json.dump();
    // Accepted with the viewer's own token, and the path takes the id from the invitation just
    // created, so the two requests cannot change places.
    const JourneyAnswer accepted = call(tokenOf(kRuleHolderEmail), "POST",
                                        QStringLiteral("/api/v1/organizations/invitations/") + readString(invited.data(), "id") +
                                            QStringLiteral("/accept-for-me/"),
                                        nullptr, QString(), QString());
    ASSERT_EQ(accepted.status, 200) << accepted.json.dump();
    const QString audit = QStringLiteral("/api/v1/identity/audit_logs/");
    // The same person asks for the same path twice and only the facility differs. The 200 and 403
    // together establish the case under test: the permission is held, but not here.
    ASSERT_EQ(as(kRuleHolderEmail, "GET", audit, nullptr, demo::educationFacilityId).status, 200);
    ASSERT_EQ(as(kRuleHolderEmail, "GET", audit).status, 403);

    // The override makes the screen visible at the usual facility, where the right is missing, so
    // the preview has a shown screen whose data is refused.
    const JourneyAnswer shown = as(journey::adminEmail, "POST", QStringLiteral("/api/v1/organizations/user-access-overrides/"),
                                   Json{{"person_id", demo::users::labViewer.toStdString()},
                                        {"facility", nullptr},
                                        {"screen", "security_audit"},
                                        {"override_type", "ALLOW"},
                                        {"reason", ""}});
    ASSERT_EQ(shown.status, 201) << shown.json.dump();
    const Json previewed = previewOf(demo::users::labViewer, "security_audit");
    EXPECT_EQ(readString(previewed, "decision"), QStringLiteral("ALLOW")) << previewed.dump();
    EXPECT_EQ(readString(previewed, "reason"), QStringLiteral("ALLOW_UI_OVERRIDE"));
    // A permission held nowhere gives MISSING_PERMISSION, as in the test above; held at another
    // facility it gives OUTSIDE_SCOPE. The list of missing permissions names security.view in both
    // cases.
    EXPECT_EQ(readString(previewed, "data_refusal"), QStringLiteral("OUTSIDE_SCOPE"));
    EXPECT_EQ(readStringList(previewed, "missing_permissions"), QStringList{QStringLiteral("security.view")});
}

TEST_F(ScreenRulesAgainstStandIn, OneHeldRolesDenyOutweighsAnothersAllow) {
    // Each role's rule runs against its own rights: the opener lacks security.view and gets the
    // ALLOW, the closer holds it and gets the DENY.
    const QString opening = customRole(QStringLiteral("AUDIT_OPENER"), {QStringLiteral("laboratory.result.view")});
    const QString closing = customRole(QStringLiteral("AUDIT_CLOSER"), {QStringLiteral("security.view")});
    for (const QString& role : {opening, closing})
        ASSERT_EQ(assign(journey::adminEmail, demo::users::labViewer, role, "FACILITY", demo::laboratoryFacilityId).status, 201);
    // The closer's security.view already opens the screen before any rule is saved, so the final
    // DENY cannot come from a missing right.
    ASSERT_EQ(readString(uiAccessOf(kRuleHolderEmail)["screens"]["security_audit"], "decision"), QStringLiteral("ALLOW"));
    ASSERT_EQ(replaceRules(opening, "security_audit", "ALLOW").status, 200);
    ASSERT_EQ(replaceRules(closing, "security_audit", "DENY").status, 200);
    const Json screen = uiAccessOf(kRuleHolderEmail)["screens"]["security_audit"];
    EXPECT_EQ(readString(screen, "decision"), QStringLiteral("DENY")) << screen.dump();
    // The reason confirms that the decision came from the closer's rule, although the opener's
    // ALLOW is still in force.
    EXPECT_EQ(readString(screen, "reason"), QStringLiteral("DENY_ROLE_RULE"));
}

}  // namespace
}  // namespace nuvra::sandbox
