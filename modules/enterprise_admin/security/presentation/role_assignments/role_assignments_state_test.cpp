/*
 * Runs RoleAssignmentsState against a scripted HTTP backend and checks the requests it sends, the
 * toasts it asks for and the fields it is left with. The fixture wires a real SecurityService to
 * the backend's address, answers both list requests by default and gathers the toasts in a vector.
 * The identity context is shared by the whole process, so a test can change the organization or
 * the role under a live state by rewriting it. The roles and the reloads may still be under way
 * when an awaited task ends, which is why the tests poll for them with waitUntil.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"

#include "modules/enterprise_admin/integration/identity_adapter.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/identity/platform_identity_runtime.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using design::NuvraSnackBarType;
using testing::runTask;
using testing::waitUntil;

const QString kAssignments = QStringLiteral("/api/v1/identity/role-assignments/");
const QString kBulk = QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/");
const QString kRoles = QStringLiteral("/api/v1/organizations/security-roles/");

// Wraps the roles as a single full page: two roles give a count of 2 with total_pages 1, so the
// answer announces no second page.
Json rolesPage(const Json& results) {
    return Json{{"success", true},
                {"data", {{"results", results}, {"count", results.size()}, {"page", 1}, {"page_size", 100}, {"total_pages", 1}}}};
}

struct Toast {
    NuvraSnackBarType type;
    QString message;
};

// Members are built in declaration order before the constructor body runs: the runtime is reset,
// `identity` takes the fresh one, and only then does the body give it a context. Moving
// `freshRuntime` below `identity` would break this.
class AssignmentsState : public ::testing::Test {
protected:
    AssignmentsState() {
        useContext(QStringLiteral("org-1"), {});
        backend.start();
        // The client factory captures this URL by value, so the backend must already be started
        // when it is read.
        const QUrl base = backend.baseUrl();
        service = std::make_unique<SecurityService>([base] { return enterprise_test::clientOn(base); });
        // Default answers for the two lists. A test that needs another answer calls `on` again for
        // the same method and path.
        backend.on("GET", kAssignments).reply(200, Json{{"results", Json::array()}});
        backend.on("GET", kRoles)
            .reply(200, rolesPage(Json::array({Json{{"id", "r1"}, {"code", "AUD"}, {"name", "Auditor"}},
                                               Json{{"id", "r2"}, {"code", "TECH"}, {"name", "Tech"}}})));
    }
    ~AssignmentsState() override { PlatformIdentityRuntime::resetForTesting(); }

    // Static, so that lambdas without a capture can call it too. A `{}` for the permissions
    // arrives as null and is written as an empty array. The only available organization is org-0,
    // which is never the current one here, so a state that fell back to the first available
    // organization would show it in its requests or toasts.
    static void useContext(const QString& organizationId, const Json& permissions, const char* activeRole = "") {
        PlatformIdentityRuntime::instance().updateContextFromMap(Json{
            {"execution", {{"organization_id", organizationId.toStdString()}}},
            {"available_organizations", Json::array({Json{{"id", "org-0"}, {"name", "First"}}})},
            {"authorization",
             {{"active_role_id", activeRole}, {"effective_permissions", permissions.is_null() ? Json::array() : permissions}}}});
    }

    std::unique_ptr<RoleAssignmentsState> make(RoleAssignmentsState::Subject subject, const QString& id,
                                               std::optional<QString> facility = std::nullopt) {
        auto state = std::make_unique<RoleAssignmentsState>(*service, identity,
                                                            RoleAssignmentsState::Params{subject, id, std::move(facility)});
        // Connected before the caller gets the state, so no toast is missed. The lambda writes to
        // the fixture's vector; the states are locals of the tests and go before the fixture does.
        QObject::connect(state.get(), &RoleAssignmentsState::toastRequested,
                         [this](NuvraSnackBarType type, const QString& message) {
                             toasts.push_back({type, message});
                         });
        return state;
    }

    // A page state for user u1 with its roles and list loaded.
    std::unique_ptr<RoleAssignmentsState> loadedPage(std::optional<QString> facility = QStringLiteral("fac-1")) {
        auto state = make(RoleAssignmentsState::Subject::user, QStringLiteral("u1"), std::move(facility));
        runTask(state->loadData());
        // The task of loadData() can end before the roles are in, so they are awaited on their
        // own.
        EXPECT_TRUE(waitUntil([&] { return !state->isRolesLoading(); }));
        // Forgets the loading requests: from here a count of 1 for GET on the assignments means
        // exactly one reload.
        backend.clearRequests();
        return state;
    }

    size_t sent(const QString& method, const QString& path) const { return backend.requestsTo(method, path).size(); }

    // A fresh runtime before the adapter below takes it: a reset later would leave the adapter on the old one.
    struct FreshRuntime {
        FreshRuntime() { PlatformIdentityRuntime::resetForTesting(); }
    } freshRuntime;
    testing::TestBackend backend;
    std::unique_ptr<SecurityService> service;
    IdentityAdapter identity{PlatformIdentityRuntime::instance()};
    std::vector<Toast> toasts;
};

TEST_F(AssignmentsState, ThePageAsksForTheUserAndTheDialogForTheRole) {
    // The space in the id checks the encoding of the query: `u 1` has to leave as `u%201`.
    auto page = make(RoleAssignmentsState::Subject::user, QStringLiteral("u 1"), QStringLiteral("fac-1"));
    EXPECT_EQ(page->scopeType(), QStringLiteral("FACILITY"));
    EXPECT_EQ(page->scopeId(), QStringLiteral("fac-1"));
    EXPECT_TRUE(page->isRolesLoading());
    runTask(page->loadData());
    ASSERT_TRUE(waitUntil([&] { return !page->isRolesLoading(); }));
    EXPECT_EQ(backend.requestsTo("GET", kAssignments).back().rawQuery, QStringLiteral("user_id=u%201"));
    // Nobody chose a role; the first one of the answer is selected once the roles are in.
    EXPECT_EQ(page->selectedRoleId(), QStringLiteral("r1"));
    EXPECT_EQ(page->roles().size(), 2u);

    auto dialog = make(RoleAssignmentsState::Subject::role, QStringLiteral("r9"));
    EXPECT_FALSE(dialog->scopeId().has_value());
    runTask(dialog->loadData());
    EXPECT_EQ(backend.requestsTo("GET", kAssignments).back().rawQuery, QStringLiteral("role_id=r9"));
    // The count covers both loads of this test, and the one request is the page's.
    EXPECT_EQ(sent("GET", kRoles), 1u);  // the dialog reads no roles

    backend.on("GET", kAssignments).reply(500, Json::object());
    runTask(dialog->loadData());
    EXPECT_EQ(dialog->loadStatus(), RoleAssignmentsState::LoadStatus::failed);
}

TEST_F(AssignmentsState, AssigningPostsTheBodyThenClosesTheFormAndReloads) {
    auto state = loadedPage();
    state->setFormOpen(true);
    state->selectRole(QStringLiteral("r2"));
    backend.on("POST", kAssignments).reply(201, Json{{"uuid", "new"}});
    runTask(state->assignRole());
    ASSERT_EQ(sent("POST", kAssignments), 1u);
    // The whole body is compared, so an added or a missing field fails too. The scope id comes
    // from the default facility, and the open-ended validity is sent as explicit nulls.
    EXPECT_EQ(backend.requestsTo("POST", kAssignments).front().json(), (Json{{"user_id", "u1"},
                                                                             {"role_id", "r2"},
                                                                             {"scope_type", "FACILITY"},
                                                                             {"scope_id", "fac-1"},
                                                                             {"valid_from", nullptr},
                                                                             {"valid_until", nullptr},
                                                                             {"is_active", true}}));
    EXPECT_FALSE(state->isFormOpen());
    // A success clears the target but keeps the chosen role, so the next assignment of the same
    // role needs only a new target.
    EXPECT_FALSE(state->scopeId().has_value());
    EXPECT_EQ(state->selectedRoleId(), QStringLiteral("r2"));
    EXPECT_TRUE(waitUntil([&] { return sent("GET", kAssignments) == 1u; }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, NuvraSnackBarType::success);

    // A second facility assignment needs the facility again.
    runTask(state->assignRole());
    EXPECT_EQ(toasts.back().message, QStringLiteral("يرجى تحديد المنشأة المستهدفة"));
    EXPECT_EQ(sent("POST", kAssignments), 1u);
}

// The rows run one after another on the same state, so each starts from what the one before left:
// the unknown role of the first row is replaced by r1 in the second, and r1 stays for the rest.
// Changing their order can change which check answers first.
TEST_F(AssignmentsState, ChecksBeforeSendingSendNothing) {
    auto state = loadedPage();
    backend.on("POST", kAssignments).reply(201, Json{{"uuid", "new"}});
    struct Row {
        const char* name;
        std::function<void(RoleAssignmentsState&)> arrange;
        NuvraSnackBarType type;
        QString message;
    };
    const std::vector<Row> rows = {
        {"stale role", [](RoleAssignmentsState& s) { s.selectRole(QStringLiteral("deleted")); }, NuvraSnackBarType::error,
         QStringLiteral("الدور المحدد غير متاح. يرجى اختيار الدور مجدداً.")},
        {"facility without id",
         [](RoleAssignmentsState& s) {
             s.selectRole(QStringLiteral("r1"));
             // Sets an optional that holds an empty string, not an absent one; the check has to
             // refuse both.
             s.setScopeId(QString());
         },
         NuvraSnackBarType::warning, QStringLiteral("يرجى تحديد المنشأة المستهدفة")},
        {"unit without text",
         [](RoleAssignmentsState& s) {
             s.changeScopeType(QStringLiteral("UNIT"));
             s.setScopeId(QString());
         },
         NuvraSnackBarType::warning, QStringLiteral("يرجى إدخال رمز أو اسم الوحدة/القسم")},
        {"organization without a current one",
         [](RoleAssignmentsState& s) {
             // The context loses its current organization while org-0 is still available; the
             // state must report that and not pick org-0.
             useContext(QString(), {});
             s.changeScopeType(QStringLiteral("ORGANIZATION"));
         },
         NuvraSnackBarType::error, QStringLiteral("تعذر تحديد المؤسسة الفعالة الحالية")},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a size of 1 means that this row gave exactly one toast.
        toasts.clear();
        row.arrange(*state);
        runTask(state->assignRole());
        ASSERT_EQ(toasts.size(), 1u) << row.name;
        EXPECT_EQ(toasts[0].type, row.type) << row.name;
        EXPECT_EQ(toasts[0].message, row.message) << row.name;
    }
    // Checked once at the end: the backend would have answered 201, so a check that let its row
    // through would count here.
    EXPECT_EQ(sent("POST", kAssignments), 0u);
}

TEST_F(AssignmentsState, OrganizationScopeIsTheCurrentOrganizationAtTheMomentOfAssigning) {
    auto state = loadedPage();
    state->changeScopeType(QStringLiteral("ORGANIZATION"));
    EXPECT_EQ(state->scopeId(), QStringLiteral("org-1"));
    // The state still holds org-1 from the change of scope type. The body below must carry org-2,
    // which shows that the id is read anew when sending.
    useContext(QStringLiteral("org-2"), {});
    backend.on("POST", kAssignments).reply(400, Json{{"code", "UNKNOWN_USER"}, {"message", "Not a member."}});
    runTask(state->assignRole());
    ASSERT_EQ(sent("POST", kAssignments), 1u);
    EXPECT_EQ(backend.requestsTo("POST", kAssignments).front().json()["scope_id"], "org-2");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, NuvraSnackBarType::error);
    // The toast joins the general text and the message of the server with a line break.
    EXPECT_EQ(toasts[0].message, QStringLiteral("تعذر إسناد الدور. يرجى المحاولة مجدداً.\nNot a member."));
    EXPECT_FALSE(state->isAssigning());
    // A refused request leaves the form usable: no longer busy and still on the chosen scope type,
    // ready for another try.
    EXPECT_EQ(state->scopeType(), QStringLiteral("ORGANIZATION"));

    // Back to a facility restores the default facility; a unit clears the id.
    state->changeScopeType(QStringLiteral("FACILITY"));
    EXPECT_EQ(state->scopeId(), QStringLiteral("fac-1"));
    state->changeScopeType(QStringLiteral("UNIT"));
    EXPECT_FALSE(state->scopeId().has_value());
    state->changeScopeType(QString());
    EXPECT_EQ(state->scopeType(), QStringLiteral("FACILITY"));
}

TEST_F(AssignmentsState, RevokesRunInOrderStopAtAFailureAndThePageReloadsAnyway) {
    auto state = loadedPage();
    for (const char* id : {"a1", "a3"}) backend.on("DELETE", kAssignments + QLatin1String(id) + u'/').replyEmpty(204);
    backend.on("DELETE", kAssignments + QStringLiteral("a2/")).reply(500, Json::object());
    // The empty id is skipped without a request or a failure. Then a1 succeeds, a2 gets the 500,
    // and a3 is never sent although its answer is ready.
    runTask(state->revokeIds({"a1", "", "a2", "a3"}));
    QStringList order;
    for (const auto& request : backend.requests()) {
        // The path ends in a slash, so its last section is empty and the id is the one before it:
        // `.../role-assignments/a1/` gives `a1`.
        if (request.method == QLatin1String("DELETE")) order << request.path.section(u'/', -2, -2);
    }
    EXPECT_EQ(order, (QStringList{"a1", "a2"}));
    EXPECT_TRUE(waitUntil([&] { return sent("GET", kAssignments) == 1u; }));
    // One toast for the whole run, for the failure; the revoked a1 gets none of its own.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].message, QStringLiteral("تعذر إلغاء الإسناد. يرجى المحاولة مجدداً."));

    // The dialog keeps its list after a failed revoke and reloads after a good one.
    auto dialog = make(RoleAssignmentsState::Subject::role, QStringLiteral("r1"));
    backend.clearRequests();
    runTask(dialog->revokeIds({"a2"}));
    // Expects the wait to run out: a reload may start after the task has ended, so looking at the
    // count at once would prove nothing.
    EXPECT_FALSE(waitUntil([&] { return sent("GET", kAssignments) > 0; }, std::chrono::milliseconds(200)));
    runTask(dialog->revokeIds({"a3"}));
    EXPECT_TRUE(waitUntil([&] { return sent("GET", kAssignments) == 1u; }));
    EXPECT_EQ(toasts.back().type, NuvraSnackBarType::success);
}

TEST_F(AssignmentsState, BulkAssignmentAnswers) {
    auto dialog = make(RoleAssignmentsState::Subject::role, QStringLiteral("r1"));
    UserAccountLookupItem a, b;
    a.uuid = QStringLiteral("acc-a");
    b.uuid = QStringLiteral("acc-b");
    dialog->addAccount(b);
    dialog->addAccount(a);
    // Adding b a second time neither makes a third entry nor moves it. The order stays b, a, which
    // the request bodies below rely on.
    dialog->addAccount(b);
    ASSERT_EQ(dialog->selectedAccounts().size(), 2u);

    // The dialog has no default facility, so the first try lacks a target. Changing to an
    // organization clears the id again, and the second try is refused with the other text,
    // although org-1 is the current organization: the dialog does not fill it in.
    runTask(dialog->bulkAssign());
    EXPECT_EQ(toasts.back().message, QStringLiteral("يرجى تحديد المنشأة المستهدفة"));
    dialog->changeScopeType(QStringLiteral("ORGANIZATION"));
    runTask(dialog->bulkAssign());
    EXPECT_EQ(toasts.back().message, QStringLiteral("يرجى تحديد المؤسسة المستهدفة"));
    EXPECT_EQ(sent("POST", kBulk), 0u);

    struct Row {
        const char* name;
        int status;
        bool succeeds;
    };
    // The rows share one dialog. The refused one comes last and finds the accounts emptied by the
    // success before it, so they are added again.
    for (const Row& row : {Row{"created", 201, true}, Row{"plain success", 200, true}, Row{"refused", 400, false}}) {
        dialog->setFormOpen(true);
        if (dialog->selectedAccounts().empty()) {
            dialog->addAccount(b);
            dialog->addAccount(a);
        }
        // A success drops the scope id but not the scope type, so only the id has to be set again
        // for each row.
        dialog->setScopeId(QStringLiteral("org-1"));
        backend.clearRequests();
        backend.on("POST", kBulk).reply(row.status, Json{{"data", Json::array()}});
        runTask(dialog->bulkAssign());
        ASSERT_EQ(sent("POST", kBulk), 1u) << row.name;
        // The ids leave in the order of choice, not sorted.
        EXPECT_EQ(backend.requestsTo("POST", kBulk).front().json()["user_ids"], Json::array({"acc-b", "acc-a"})) << row.name;
        EXPECT_EQ(toasts.back().type, row.succeeds ? NuvraSnackBarType::success : NuvraSnackBarType::error) << row.name;
        EXPECT_EQ(dialog->isFormOpen(), !row.succeeds) << row.name;
        EXPECT_EQ(dialog->selectedAccounts().empty(), row.succeeds) << row.name;
        EXPECT_EQ(dialog->scopeId().has_value(), !row.succeeds) << row.name;
        EXPECT_EQ(dialog->scopeType(), QStringLiteral("ORGANIZATION")) << row.name;
        // A success must reload the list once. For the refused row the wait has to run out after
        // 300 ms, giving false, which equals `succeeds`.
        EXPECT_EQ(waitUntil([&] { return sent("GET", kAssignments) == 1u; }, std::chrono::milliseconds(300)), row.succeeds)
            << row.name;
    }
}

// One dialog is asked again and again while the context changes, so the answer has to come from
// the current context at each call. The wildcard permission with ORG_ADMIN, or `platform.admin`
// with SECURITY_AUDITOR, is not enough; the wildcard with PLATFORM_ADMIN is.
TEST_F(AssignmentsState, PlatformIsForThePlatformAdministratorOnly) {
    auto dialog = make(RoleAssignmentsState::Subject::role, QStringLiteral("r1"));
    EXPECT_FALSE(dialog->mayAssignPlatformScope());
    useContext(QStringLiteral("org-1"), Json::array({"*"}), "ORG_ADMIN");
    EXPECT_FALSE(dialog->mayAssignPlatformScope());
    useContext(QStringLiteral("org-1"), Json::array({"platform.admin"}), "SECURITY_AUDITOR");
    EXPECT_FALSE(dialog->mayAssignPlatformScope());
    useContext(QStringLiteral("org-1"), Json::array({"*"}), "PLATFORM_ADMIN");
    EXPECT_TRUE(dialog->mayAssignPlatformScope());
}

TEST_F(AssignmentsState, AnAnswerForAGoneStateChangesNothing) {
    backend.on("GET", kAssignments).reply(200, Json{{"results", Json::array({Json{{"uuid", "x"}}})}}).delay(100);
    auto state = make(RoleAssignmentsState::Subject::role, QStringLiteral("r1"));
    // The task starts at once and the answer is held back for 100 ms, so the state is destroyed
    // while its request is under way. The task outlives it and is then run to its end, where
    // touching the state would be a use after free.
    auto loading = state->loadData();
    state.reset();
    runTask(std::move(loading));
    EXPECT_TRUE(toasts.empty());

    // Of two loads only the newer answer counts, though the older one comes last.
    auto page = make(RoleAssignmentsState::Subject::role, QStringLiteral("r1"));
    // Answers are handed out in the order of the requests: the first load gets the row `old` after
    // 300 ms, the second an empty list without a delay.
    backend.on("GET", kAssignments)
        .replySequence(
            {testing::ScriptedResponse::json(200, Json{{"results", Json::array({Json{{"uuid", "old"}}})}}).withDelay(300),
             testing::ScriptedResponse::json(200, Json{{"results", Json::array()}})});
    auto first = page->loadData();
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kAssignments, 1));
    auto second = page->loadData();
    runTask(std::move(second));
    // The older load is awaited as well, so its late answer is in before the checks. Had it been
    // taken, assignments() would hold the row `old`.
    runTask(std::move(first));
    EXPECT_EQ(page->loadStatus(), RoleAssignmentsState::LoadStatus::loaded);
    EXPECT_TRUE(page->assignments().empty());
}

}  // namespace
}  // namespace nuvra
