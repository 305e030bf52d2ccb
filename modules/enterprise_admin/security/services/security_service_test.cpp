/*
 * Checks the exact requests the service sends and how it reads the answers, using a scripted back
 * end. A test registers a reply for a method and path, runs one service call to completion, then
 * inspects the result and the recorded request. Registering the same method and path again
 * replaces the earlier reply, so the order of statements within a test matters. Many cases feed
 * odd statuses or body shapes to pin down which calls throw and which fall back to an empty or
 * default value.
 */
#include "modules/enterprise_admin/security/services/security_service.h"

#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/common/api_path.h"
#include "platform/network/http_exception.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// Adds request lookup to the shared fixture, for tests that must show a call was sent exactly
// once.
class SecurityServiceCalls : public enterprise_test::SecurityServiceTest {
protected:
    // Fails the test unless exactly one such request was recorded, but still returns something so
    // that the test can go on: the first match, or an empty request when there is none. The
    // reference points at `last`, so the next call to only() overwrites what an earlier one
    // returned.
    const testing::RecordedRequest& only(const QString& method, const QString& path) {
        const auto sent = backend.requestsTo(method, path);
        EXPECT_EQ(sent.size(), 1u) << method.toStdString() << " " << path.toStdString();
        static testing::RecordedRequest none;
        if (sent.empty()) return none;
        last = sent.front();
        return last;
    }

    // Keeps a copy of the match alive, because the list it came from is local to only().
    testing::RecordedRequest last;
};

// Item and bulk paths are made by appending to this, so the trailing slash is needed.
const QString kAssignments = QStringLiteral("/api/v1/identity/role-assignments/");

TEST_F(SecurityServiceCalls, AssignmentQueriesPutTheUserFirstAndEncodeValues) {
    backend.on("GET", kAssignments).reply(200, Json{{"results", Json::array({Json{{"uuid", "a1"}}})}});
    struct Row {
        std::optional<QString> role, user;
        QString rawQuery;
    };
    // An absent value and an empty one both drop their parameter. In the third row the user comes
    // first although the role is the first argument, and encoding keeps "&" from splitting the
    // value: "r 1&x" becomes r%201%26x and "u+1" becomes u%2B1.
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, ""},
        {QStringLiteral(""), QStringLiteral(""), ""},
        {QStringLiteral("r 1&x"), QStringLiteral("u+1"), "user_id=u%2B1&role_id=r%201%26x"},
        {QStringLiteral("r"), std::nullopt, "role_id=r"},
    };
    for (const Row& row : rows) {
        // Starts each row with no recorded requests, so lastRequest() can only be the one this row
        // sent.
        backend.clearRequests();
        const auto assignments = runTask(service->getUserRoleAssignments(row.role, row.user));
        ASSERT_EQ(assignments.size(), 1u);
        EXPECT_EQ(assignments[0].id, QStringLiteral("a1"));
        EXPECT_EQ(backend.lastRequest().rawQuery, row.rawQuery);
    }
    // The list may also come bare or under "data", and an entry's id may be called "id" as well as
    // "uuid". An empty list is a normal result, while the 500 below must throw.
    backend.on("GET", kAssignments).reply(200, Json::array({Json{{"id", "b"}}, Json{{"id", "c"}}}));
    EXPECT_EQ(runTask(service->getUserRoleAssignments()).size(), 2u);
    backend.on("GET", kAssignments).reply(200, Json{{"data", Json::array()}});
    EXPECT_TRUE(runTask(service->getUserRoleAssignments()).empty());
    backend.on("GET", kAssignments).reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(service->getUserRoleAssignments()), HttpException);
}

TEST_F(SecurityServiceCalls, AssignRevokeAndBulk) {
    backend.on("POST", kAssignments).reply(201, Json{{"uuid", "new"}, {"user_id", "u"}});
    UserRoleAssignmentDTO wanted;
    wanted.userId = QStringLiteral("u");
    wanted.roleId = QStringLiteral("r");
    wanted.scopeType = QStringLiteral("ORGANIZATION");
    wanted.scopeId = QStringLiteral("o");
    // The id "new" exists only in the answer, so this shows that the returned record is read from
    // there and is not an echo of `wanted`.
    EXPECT_EQ(runTask(service->assignUserRole(wanted)).id, QStringLiteral("new"));
    EXPECT_EQ(only("POST", kAssignments).json(), wanted.toJson());

    // The slash inside the id must be encoded, or "a/b" would address a deeper path than a single
    // assignment.
    backend.on("DELETE", kAssignments + QStringLiteral("a%2Fb/")).replyEmpty(204);
    runTask(service->revokeUserRoleAssignment(QStringLiteral("a/b")));
    EXPECT_EQ(backend.lastRequest().path, kAssignments + QStringLiteral("a%2Fb/"));
    // The unchanged count shows that the empty id is rejected before a request goes out; otherwise
    // the DELETE would hit the collection path.
    const int before = backend.requestCount();
    EXPECT_THROW(runTask(service->revokeUserRoleAssignment(QString())), InvalidPathSegment);
    EXPECT_EQ(backend.requestCount(), before);

    const QString bulk = kAssignments + QStringLiteral("bulk-assign/");
    // Filled by position: user ids, role, scope type, scope id, start and end of validity. The
    // three absent values must appear in the body as null instead of being left out.
    BulkRoleAssignmentRequestDTO request{{QStringLiteral("u1"), QStringLiteral("u2")},
                                         QStringLiteral("r"),
                                         QStringLiteral("PLATFORM"),
                                         std::nullopt,
                                         std::nullopt,
                                         std::nullopt};
    backend.on("POST", bulk).reply(201, Json{{"data", Json::array({Json{{"uuid", "x"}}, Json{{"uuid", "y"}}})}});
    EXPECT_EQ(runTask(service->bulkAssignUserRoles(request)).size(), 2u);
    // Comparing the dumped text checks the order of the keys too, which comparing parsed objects
    // need not do.
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        R"({"user_ids":["u1","u2"],"role_id":"r","scope_type":"PLATFORM","scope_id":null,"valid_from":null,"valid_until":null})");
    // The same kind of body with status 200 instead of 201 gives an empty list, so here the status
    // decides and not the content.
    backend.on("POST", bulk).reply(200, Json{{"data", Json::array({Json{{"uuid", "x"}}})}});
    EXPECT_TRUE(runTask(service->bulkAssignUserRoles(request)).empty());
}

TEST_F(SecurityServiceCalls, RoleCatalogPagesThroughTheEnvelopeWithItsFilters) {
    const QString path = QStringLiteral("/api/v1/organizations/security-roles/");
    // The rows sit two levels down, under "data" and then "results". The entry has both "id" and
    // "uuid" with different values so that the check below can show that "id" wins.
    backend.on("GET", path)
        .reply(200, Json{{"success", true},
                         {"data",
                          {{"results", Json::array({Json{{"id", "1"}, {"uuid", "u"}, {"code", "A"}}})},
                           {"count", 1},
                           {"page", 1},
                           {"page_size", 100},
                           {"total_pages", 1}}}});
    struct Row {
        std::optional<bool> active, system;
        std::optional<QString> search;
        QString rawQuery;
    };
    // The second row separates absent from false: isSystem true and isActive false are both sent,
    // the latter as status=INACTIVE, while the empty search disappears. The third row shows the
    // full order, with the search placed before the two flags.
    for (const Row& row : std::vector<Row>{
             {std::nullopt, std::nullopt, std::nullopt, "page=2&page_size=10"},
             {false, true, QStringLiteral(""), "page=2&page_size=10&is_system=true&status=INACTIVE"},
             {true, false, QStringLiteral("a b"), "page=2&page_size=10&search=a%20b&is_system=false&status=ACTIVE"}}) {
        const auto page = runTask(service->getRolesPaginated(row.active, row.system, 2, 10, row.search));
        ASSERT_EQ(page.items.size(), 1u);
        EXPECT_EQ(page.items[0].id, QStringLiteral("1"));
        EXPECT_EQ(backend.lastRequest().rawQuery, row.rawQuery);
    }
    // The unpaged call uses the same endpoint and asks for page 1 with 100 entries.
    const auto roles = runTask(service->getRoles());
    EXPECT_EQ(roles.size(), 1u);
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("page=1&page_size=100"));
    // A fractional user count must make the read fail, not be cut down to 1.
    backend.on("GET", path)
        .reply(200, Json{{"success", true}, {"data", {{"results", Json::array({Json{{"users_count", 1.5}}})}}}});
    EXPECT_THROW(runTask(service->getRoles()), std::exception);
}

TEST_F(SecurityServiceCalls, RoleSummaryReadsTheInnerObjectOrNothing) {
    const QString path = QStringLiteral("/api/v1/organizations/security-roles/summary/");
    // Only "total" is given, so the other four counters must come out as 0.
    backend.on("GET", path).reply(200, Json{{"success", true}, {"data", {{"total", 5}}}});
    EXPECT_EQ(runTask(service->getRoleSummary()), (RoleSummaryDTO{5, 0, 0, 0, 0}));
    // The envelope is opened without a "success" key as well.
    backend.on("GET", path).reply(200, Json{{"data", {{"total", 1}, {"system", 1}}}, {"status", "SUCCESS"}});
    EXPECT_EQ(runTask(service->getRoleSummary()).system, 1);
    // A body that is plain text is absorbed as a zero summary, with no exception.
    backend.on("GET", path).reply(200, Json("text"));
    EXPECT_EQ(runTask(service->getRoleSummary()), RoleSummaryDTO{});
}

TEST_F(SecurityServiceCalls, CreateAndDeleteRoles) {
    const QString path = QStringLiteral("/api/v1/organizations/security-roles/");
    // The answer names its fields "uuid" and "role_code", where the list test above uses "id" and
    // "code"; the reader takes both forms.
    backend.on("POST", path).reply(201, Json{{"data", {{"uuid", "r9"}, {"role_code", "X"}}}});
    const EnterpriseRoleDTO role =
        runTask(service->createSecurityRole(QStringLiteral("d"), QStringLiteral("n"), QStringLiteral("X")));
    EXPECT_EQ(role.id, QStringLiteral("r9"));
    // The arguments went in as description, name, code; the distinct values "d", "n" and "X" show
    // that each lands under its own key.
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"role_code":"X","name":"n","description":"d"})");
    // The body carries an id, yet 202 does not count as created, so the call must fail with the
    // generic text.
    backend.on("POST", path).reply(202, Json{{"uuid", "r9"}});
    EXPECT_EQ(failureText(service->createSecurityRole({}, {}, {})), QStringLiteral("Exception: Failed to create security role"));

    const QString item = path + QStringLiteral("r9/");
    // A null `body` stands for an answer with no content, and an empty `failure` means that the
    // call must succeed.
    struct Row {
        int status;
        Json body;
        QString failure;
    };
    // Both 204 and 200 count as deleted. A 202 does not: with an "error" in the body that text is
    // reported, and without one the generic text is.
    for (const Row& row : std::vector<Row>{{204, nullptr, ""},
                                           {200, Json::object(), ""},
                                           {202, Json{{"error", "still assigned"}}, "Exception: still assigned"},
                                           {202, Json::object(), "Exception: Failed to delete security role"}}) {
        if (row.body.is_null())
            backend.on("DELETE", item).replyEmpty(row.status);
        else
            backend.on("DELETE", item).reply(row.status, row.body);
        if (row.failure.isEmpty())
            runTask(service->deleteSecurityRole(QStringLiteral("r9")));
        else
            EXPECT_EQ(failureText(service->deleteSecurityRole(QStringLiteral("r9"))), row.failure);
    }
    // A refusal reports the back end's reason, else the generic text.
    backend.on("DELETE", item).reply(409, Json{{"error", "in use"}});
    EXPECT_EQ(failureText(service->deleteSecurityRole(QStringLiteral("r9"))), QStringLiteral("Exception: in use"));
    backend.on("DELETE", item).reply(409, Json::object());
    EXPECT_EQ(failureText(service->deleteSecurityRole(QStringLiteral("r9"))),
              QStringLiteral("Exception: Failed to delete security role"));
}

TEST_F(SecurityServiceCalls, PermissionMatrixAndCatalogShapes) {
    const QString matrix = QStringLiteral("/api/v1/organizations/security-roles/r/permissions/");
    backend.on("GET", matrix)
        .reply(200,
               Json{{"modules",
                     Json::array({Json{{"permissions", Json::array({Json{{"permission_code", "p"}, {"is_granted", true}}})}}})}});
    const auto modules = runTask(service->getPermissionsMatrix(QStringLiteral("r")));
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_TRUE(modules[0].permissions[0].isGranted);
    // An object without "modules" and a body that is not an object fail with different texts, so
    // the two cases can be told apart.
    backend.on("GET", matrix).reply(200, Json::object());
    EXPECT_EQ(failureText(service->getPermissionsMatrix(QStringLiteral("r"))),
              QStringLiteral("Exception: Role permissions response is missing modules."));
    backend.on("GET", matrix).reply(200, Json::array());
    EXPECT_EQ(failureText(service->getPermissionsMatrix(QStringLiteral("r"))),
              QStringLiteral("Exception: Invalid role permissions response contract."));
    // Saving posts to the same path that the matrix is read from. The keys "b" and "a" must stay
    // in the order given, unsorted.
    backend.on("POST", matrix).reply(200, Json::object());
    runTask(service->saveRolePermissions(QStringLiteral("r"), {QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"granted_keys":["b","a"]})");

    const QString catalog = QStringLiteral("/api/v1/organizations/security-catalog/");
    struct Row {
        Json body;
        std::size_t entries;
    };
    // Two elements under "data" give two entries, a lone object gives one, and text gives none. A
    // bare list also gives none here, although the assignment reader accepts that shape.
    for (const Row& row : std::vector<Row>{{Json{{"data", Json::array({Json::object(), Json::object()})}}, 2},
                                           {Json{{"data", {{"application", {{"code", "x"}}}}}}, 1},
                                           {Json{{"data", "text"}}, 0},
                                           {Json::array(), 0}}) {
        backend.on("GET", catalog).reply(200, row.body);
        EXPECT_EQ(runTask(service->getSecurityCatalog()).size(), row.entries) << row.body.dump();
    }
    backend.on("GET", catalog).reply(503, Json::object());
    EXPECT_THROW(runTask(service->getSecurityCatalog()), HttpException);
}

TEST_F(SecurityServiceCalls, RulesAndOverridesReportTransportFailuresButAbsorbBadShapes) {
    const QString rules = QStringLiteral("/api/v1/organizations/ui-access-rules/");
    const QString overrides = QStringLiteral("/api/v1/organizations/user-access-overrides/");
    const QString screens = QStringLiteral("/api/v1/organizations/screens/");
    backend.on("GET", rules).reply(200, Json{{"results", Json::array({Json{{"screen_code", "s"}, {"rule_type", "DENY"}}})}});
    EXPECT_EQ(runTask(service->getRoleUIAccessRules()).size(), 1u);
    // An empty list is a valid answer, and the 500 that follows must not be mistaken for it.
    backend.on("GET", rules).reply(200, Json{{"data", Json::array()}});
    EXPECT_TRUE(runTask(service->getRoleUIAccessRules()).empty());
    backend.on("GET", rules).reply(500, Json::object());
    EXPECT_THROW(runTask(service->getRoleUIAccessRules()), HttpException);
    backend.on("GET", overrides).reply(403, Json::object());
    EXPECT_THROW(runTask(service->getUserUIAccessOverrides()), HttpException);
    // The screen list is the exception in this test: even a 500 becomes an empty list, where rules
    // and overrides throw.
    backend.on("GET", screens).reply(500, Json::object());
    EXPECT_TRUE(runTask(service->getScreens()).empty());
    backend.on("GET", screens).reply(200, Json{{"results", Json::array({Json{{"code", "c"}}})}});
    EXPECT_EQ(runTask(service->getScreens()).size(), 1u);

    backend.on("POST", overrides).reply(201, Json::object());
    // The missing reason is sent as an empty string, while "facility", which the call has no
    // argument for, is sent as null.
    runTask(service->saveUserUIAccessOverride(QStringLiteral("DENY"), QStringLiteral("p"), std::nullopt, QStringLiteral("s")));
    EXPECT_EQ(backend.lastRequest().json().dump(),
              R"({"person_id":"p","facility":null,"screen":"s","override_type":"DENY","reason":""})");
}

TEST_F(SecurityServiceCalls, RuleReplacementAndPreview) {
    const QString put = QStringLiteral("/api/v1/organizations/ui-access-rules/roles/r1/");
    const Json rules = Json::array({Json{{"screen_code", "s"}, {"rule_type", "ALLOW"}}});
    backend.on("PUT", put).reply(200, Json{{"version", 4}});
    // The version the caller last saw travels in the body as "expected_version", and the answer
    // holds the next one: 3 goes out and 4 comes back.
    EXPECT_EQ(runTask(service->replaceRoleUIAccessRulesBulk(3, QStringLiteral("r1"), rules))["version"], 4);
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"expected_version":3,"rules":[{"screen_code":"s","rule_type":"ALLOW"}]})");
    // A 200 answer that is a list yields an empty Json, so a caller looking for "version" will not
    // find it there.
    backend.on("PUT", put).reply(200, Json::array({1}));
    EXPECT_TRUE(runTask(service->replaceRoleUIAccessRulesBulk(3, QStringLiteral("r1"), rules)).empty());
    // A conflict must reach the caller as HttpException with its status, since 409 is what sets a
    // stale version apart from other failures.
    backend.on("PUT", put).reply(409, Json{{"code", "UI_ACCESS_VERSION_CONFLICT"}});
    try {
        runTask(service->replaceRoleUIAccessRulesBulk(3, QStringLiteral("r1"), rules));
        ADD_FAILURE() << "no conflict";
    } catch (const HttpException& conflict) {
        EXPECT_EQ(conflict.statusCode(), 409);
        EXPECT_TRUE(conflict.message().contains(QStringLiteral("409")));
    }

    const QString preview = QStringLiteral("/api/v1/organizations/ui-access-rules/preview/");
    backend.on("GET", preview).reply(200, Json{{"data", {{"summary", Json::object()}}}});
    EXPECT_TRUE(runTask(service->getUserUIAccessPreview(QStringLiteral("f 1"), QStringLiteral("p1"))).contains("data"));
    // The facility is the first argument but the second query parameter, and its space is encoded
    // as %20.
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("person_id=p1&facility_id=f%201"));
    backend.on("GET", preview).reply(200, Json::array());
    EXPECT_TRUE(runTask(service->getUserUIAccessPreview(QStringLiteral("f"), QStringLiteral("p"))).empty());
}

TEST_F(SecurityServiceCalls, PoliciesReadAndSave) {
    const QString path = QStringLiteral("/api/v1/identity/policies/");
    // Only two of the four fields are answered. The other two take their defaults, false for the
    // second and true for the third, while the timeout is 15 as sent.
    backend.on("GET", path).reply(200, Json{{"data", {{"enforce_2fa", false}, {"session_timeout_minutes", 15}}}});
    EXPECT_EQ(runTask(service->getSecurityPolicies()), (SecurityPolicyDTO{false, false, true, 15}));
    // A "data" value of the wrong type gives the whole default policy, whereas the 502 below must
    // throw.
    backend.on("GET", path).reply(200, Json{{"data", Json::array()}});
    EXPECT_EQ(runTask(service->getSecurityPolicies()), SecurityPolicyDTO::serviceDefault());
    backend.on("GET", path).reply(502, Json::object());
    EXPECT_THROW(runTask(service->getSecurityPolicies()), HttpException);

    const SecurityPolicyDTO sent{true, true, true, 20};
    // A 403 on saving is turned into a fixed message of its own; the 500 at the end of this test
    // still arrives as HttpException.
    backend.on("POST", path).reply(403, Json{{"code", "PERMISSION_DENIED"}});
    EXPECT_EQ(failureText(service->saveSecurityPolicies(sent)),
              QStringLiteral("Exception: ") + SecurityInvitationsOperations::kPolicyWriteRefused);
    // With no "data" in the answer, the policy that was sent is returned as the saved one.
    backend.on("POST", path).reply(200, Json{{"status", "ok"}});
    EXPECT_EQ(runTask(service->saveSecurityPolicies(sent)), sent);
    EXPECT_EQ(backend.lastRequest().json(), sent.toJson());
    // Once "data" is present, what was sent no longer counts: the second field goes from true to
    // its default false, and the timeout from 20 to its default 30.
    backend.on("POST", path).reply(200, Json{{"data", {{"enforce_2fa", false}}}});
    EXPECT_EQ(runTask(service->saveSecurityPolicies(sent)), (SecurityPolicyDTO{false, false, true, 30}));
    backend.on("POST", path).reply(500, Json::object());
    EXPECT_THROW(runTask(service->saveSecurityPolicies(sent)), HttpException);
}

TEST_F(SecurityServiceCalls, AuditLogsAndRoleAudit) {
    backend.on("GET", QStringLiteral("/api/v1/identity/audit_logs/"))
        .reply(200, Json{{"results", Json::array({Json{{"action_type", "X"}}, Json{{"action_type", "Y"}}})}});
    const auto logs = runTask(service->getAuditLogs());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1].actionType, QStringLiteral("Y"));
    // The log is requested without paging or filter parameters.
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
    const QString audit = QStringLiteral("/api/v1/organizations/security-roles/r/audit/");
    // A "results" value that is not a list counts as no events, but the 404 below must throw.
    backend.on("GET", audit).reply(200, Json{{"results", "none"}});
    EXPECT_TRUE(runTask(service->getRoleAudit(QStringLiteral("r"))).empty());
    backend.on("GET", audit).reply(404, Json::object());
    EXPECT_THROW(runTask(service->getRoleAudit(QStringLiteral("r"))), HttpException);
}

TEST_F(SecurityServiceCalls, RegisterFromStudio) {
    const QString path = QStringLiteral("/api/v1/organizations/applications/register-from-studio/");
    backend.on("POST", path).reply(201, Json{{"success", true}, {"status", "SUCCESS"}, {"data", {{"id", "a1"}, {"code", "c"}}}});
    const auto app = runTask(service->registerApplicationFromStudio(QStringLiteral("studio-7")));
    ASSERT_TRUE(app.has_value());
    EXPECT_EQ(app->id, QStringLiteral("a1"));
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"studio_id":"studio-7"})");
    // A 202 gives no application even though the body has an id; a 200 whose body is a list gives
    // none either. Neither case throws.
    backend.on("POST", path).reply(202, Json{{"id", "a1"}});
    EXPECT_FALSE(runTask(service->registerApplicationFromStudio(QStringLiteral("s"))).has_value());
    backend.on("POST", path).reply(200, Json::array());
    EXPECT_FALSE(runTask(service->registerApplicationFromStudio(QStringLiteral("s"))).has_value());
}

// A second set() must throw and leave the first value in place, so the field still reads 1 after
// the attempt to store 2.
TEST(ApiSecurityRepositoryFields, EachOperationObjectIsSetOnce) {
    WriteOnce<int> field;
    field.set(std::make_unique<int>(1));
    EXPECT_THROW(field.set(std::make_unique<int>(2)), std::logic_error);
    EXPECT_EQ(*field, 1);
}

}  // namespace
}  // namespace nuvra
