/*
 * Puts a task routing page into a window, backed by a scripted HTTP server, and drives it with key
 * presses, clicks and dropdown choices. A test scripts the two lists with `answer`, opens the page
 * with `shownPage`, finds dialogs and fields by type or object name, then checks the recorded
 * requests, the toast or the lookup requests kept in `asked`. The lists must be scripted before
 * `shownPage`, which waits for loading to end. The sign-in context, facility selection and lookup
 * registry outlive a single test, so the fixture prepares them before it and calls the resets
 * after it.
 */
#pragma once

// Shared by the routing page's tests: the signed-in context the page reads,
// the page on the scripted back end, and the pickers other modules register.

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace nuvra::routing_test {

using tasks_test::envelope;

inline const QString kQueues = QStringLiteral("/api/v1/assignments/queues/");
inline const QString kPolicies = QStringLiteral("/api/v1/assignments/routing-policies/");

// The context's tenant, organization and facility (each left out when null).
inline void signIn(const char* tenant, const char* organization, const char* facility) {
    tasks_test::resetTaskWorld(nullptr);
    Json execution = Json::object();
    if (tenant) execution["tenant_id"] = tenant;
    if (organization) execution["organization_id"] = organization;
    if (facility) execution["facility_id"] = facility;
    PlatformIdentityRuntime::instance().updateContextFromMap(Json{{"execution", execution}, {"session", {{"status", "ACTIVE"}}}});
}

// `code` must not be null, since it is appended to a std::string: "Q-1" gives the name "Queue
// Q-1".
inline Json queueJson(const char* id, const char* code, const char* scopeType, const char* scopeUuid, bool active = true) {
    return Json{{"uuid", id},
                {"queue_code", code},
                {"name", std::string("Queue ") + code},
                {"scope_type", scopeType},
                {"scope_uuid", scopeUuid},
                {"is_active", active}};
}

// Strategy, target and both flags are fixed; a test that needs, say, an inactive policy changes
// the returned object before passing it to `answer`.
inline Json policyJson(const char* id, const char* code, const char* scopeType, const char* scopeUuid) {
    return Json{{"uuid", id},
                {"policy_code", code},
                {"name", std::string("Policy ") + code},
                {"strategy", "FIXED_TARGET"},
                {"scope_type", scopeType},
                {"scope_uuid", scopeUuid},
                {"target_assignee_type", "WORK_GROUP"},
                {"target_assignee_uuid", "g-1"},
                {"target_display", "Collectors"},
                {"is_active", true},
                {"auto_apply", false}};
}

class RoutingPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        signIn("ten-1", "org-1", nullptr);
        // Selected after signIn, because signIn starts by resetting the task world.
        TaskFacilityScope::selection().setValue(QStringLiteral("fac-1"));
        // The work-group and user pickers belong to other modules: a line
        // whose text is the picked id, keeping what the dialog asked for.
        for (const char* key : {"work_groups.work_group", "identity.user_account"}) {
            const QString name = QLatin1String(key);
            // The registry is static while the builder captures `this`, so the builder must not be
            // used after the fixture is gone; the registry reset in TearDown belongs to this
            // registration.
            design::NuvraLookupFieldRegistry::registerBuilder(
                name, [this, name](QWidget* parent, const design::NuvraLookupFieldRequest& request) {
                    asked.push_back({name, request});
                    auto* field = new QLineEdit(parent);
                    // Dots become underscores: "identity.user_account" is found as
                    // "lookup_identity_user_account".
                    field->setObjectName(QStringLiteral("lookup_") + QString(name).replace(u'.', u'_'));
                    field->setPlaceholderText(request.hint.value_or(QString()));
                    // The request is captured by value because the reference ends with the builder
                    // call. Qt emits textEdited for user edits only, so a setText reaches no
                    // onChanged; clearing the line reports nullopt, not an empty string.
                    QObject::connect(field, &QLineEdit::textEdited, field, [request](const QString& text) {
                        if (request.onChanged) request.onChanged(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
                    });
                    return field;
                });
        }
        window.resize(1000, 720);
    }
    void TearDown() override {
        design::NuvraLookupFieldRegistry::resetForTesting();
        tasks_test::resetTaskWorld(nullptr);
    }

    // Callers pass plain arrays for both; the queues go out as a bare list, the policies as an
    // object with the list under "results".
    void answer(Json queues, Json policies) {
        backend.on("GET", kQueues).reply(200, envelope(std::move(queues)));
        backend.on("GET", kPolicies).reply(200, envelope(Json{{"results", std::move(policies)}}));
    }
    std::unique_ptr<TaskRoutingAdminPage> page(TaskAdminText text = task_admin_test::keyText()) {
        const QUrl base = backend.baseUrl();
        TaskRoutingAdminPageOptions options;
        options.makeService = [base] { return PlatformTaskService({.apiClient = tasks_test::clientOn(base)}); };
        options.text = std::move(text);
        // The page has two owners, the returned pointer and its parent window. The pointer must be
        // released before the fixture's window is destroyed, otherwise the page would be deleted
        // twice.
        auto made = std::make_unique<TaskRoutingAdminPage>(QStringLiteral("routing_fac-1"), std::move(options), &window);
        made->resize(window.size());
        return made;
    }
    static void settle(TaskRoutingAdminPage& routing) {
        // A failed ASSERT leaves only this helper, so after a timeout shownPage still returns the
        // page and the test goes on.
        ASSERT_TRUE(testing::waitUntil([&] { return !routing.isLoading() && !routing.isBusy(); }));
    }
    // The page shown in the window, once it loaded.
    std::unique_ptr<TaskRoutingAdminPage> shownPage(TaskAdminText text = task_admin_test::keyText()) {
        auto routing = page(std::move(text));
        window.show();
        settle(*routing);
        return routing;
    }
    QString toastText() {
        design::NuvraToast* toast = host.current();
        return toast ? toast->message() : QString();
    }
    int getsOf(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }

    template <typename Dialog>
    Dialog* openedDialog() {
        Dialog* found = nullptr;
        // The result of the wait is ignored: on a timeout the caller gets null, or a dialog that
        // exists but is hidden.
        testing::waitUntil([&] {
            found = window.findChild<Dialog*>();
            return found != nullptr && found->isVisible();
        });
        return found;
    }
    static void type(QWidget* root, const char* name, const QString& text) {
        auto* edit = root->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        // The old text goes with one Delete, then each character is a separate edit. Typing "g-2"
        // over "g-1" in a lookup line reports nullopt, "g", "g-" and "g-2".
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void choose(QWidget* root, const char* name, int index) {
        auto* dropdown = root->findChild<design::DropdownView*>(QLatin1String(name));
        ASSERT_NE(dropdown, nullptr) << name;
        dropdown->comboBox()->setCurrentIndex(index);
        // setCurrentIndex does not emit `activated`, which Qt keeps for user choices, so it is
        // emitted by hand.
        emit dropdown->comboBox()->activated(index);
    }
    static void press(QWidget* root, const char* name) {
        auto* button = root->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        // click() does nothing on a disabled button, so a press without effect can mean the button
        // was disabled.
        button->click();
    }

    struct Asked {
        QString key;
        design::NuvraLookupFieldRequest request;
    };
    testing::TestBackend backend;
    std::vector<Asked> asked;
    QWidget window;
    // Takes a pointer to `window`, so it has to be declared after it: members are destroyed in
    // reverse order and the host goes first.
    design::NuvraToastHost host{&window};
};

}  // namespace nuvra::routing_test
