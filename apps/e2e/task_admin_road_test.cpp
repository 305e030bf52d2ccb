// Task administration through the compiled application against the stand-in
// back end: the administrator opens the console from the frame's sidebar,
// picks Central Laboratory, creates a template whose contract asks for one
// required field and a recurrence rule for it, runs the due rules (the toast
// gives the count), finds the task they made in the tasks tab, opens it and
// comes back, and switches an SLA policy off; then, on the routing tab, creates a queue and a
// round-robin policy to a work group (a second one with the same code shows the duplicate
// banner), switches the queue off and picks another facility to see the lists follow, each
// read back on screen.

#include "apps/e2e/road_fixture.h"
#include "platform/common/json.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/record_name.h"
#include "testing/demo_account_ids.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>

#include <set>

namespace {

using namespace nuvra::e2e;
namespace demo_ids = nuvra::testing::demo_ids;

const QString kTemplateCode = QStringLiteral("ROAD-CAL");
const QString kTitle = QStringLiteral("Road calibration check");

class TaskAdminRoad : public RoadFixture {
protected:
    TaskAdminRoad() : RoadFixture("tasks/admin/e2e") {}

    QTabWidget* tabs() { return waitFor<QTabWidget>("task_management_tabs"); }

    void showTab(int index) {
        QTabWidget* shown = tabs();
        ASSERT_NE(shown, nullptr);
        shown->setCurrentIndex(index);
        QTest::qWait(100);
    }

    // The entity lines of the shown tab that start with `code`.
    bool tabLists(const QString& code, std::chrono::milliseconds limit = 15s) {
        return waitUntil(
            [&] {
                QTabWidget* shown = waitFor<QTabWidget>("task_management_tabs", 100ms);
                if (shown == nullptr || shown->currentWidget() == nullptr) return false;
                for (QLabel* line : shown->currentWidget()->findChildren<QLabel*>(QStringLiteral("entity_line"))) {
                    if (line->isVisible() && line->text().startsWith(code)) return true;
                }
                return false;
            },
            limit);
    }

    QDialog* openNew(const char* kind) {
        auto* add = waitFor<QAbstractButton>((QByteArray("task_management_new_") + kind).constData());
        if (add == nullptr) return nullptr;
        add->click();
        return waitAnywhere<QDialog>("task_automation_dialog");
    }

    static void typeInto(QWidget* dialog, const char* name, const QString& text) {
        auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    static void choose(QWidget* dialog, const char* name, const QString& text) {
        auto* holder = dialog->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(holder, nullptr) << name;
        auto* combo = holder->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr) << name;
        const int index = combo->findText(text, Qt::MatchContains);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // The routing tab's shown row lines starting with `code`, in the shown inner tab.
    bool routingLists(const QString& code, bool listed = true, std::chrono::milliseconds limit = 15s) {
        return waitUntil(
            [&] {
                QWidget* routing = waitFor("tab_routing", 100ms);
                if (routing == nullptr) return false;
                bool found = false;
                for (QLabel* line : routing->findChildren<QLabel*>(QStringLiteral("routing_line"))) {
                    found = found || (line->isVisible() && line->text().startsWith(code));
                }
                return found == listed;
            },
            limit);
    }

    void showRoutingTab(int index) {
        auto* inner = waitFor<QTabWidget>("task_routing_tabs");
        ASSERT_NE(inner, nullptr);
        inner->setCurrentIndex(index);
        QTest::qWait(100);
    }

    // The routing page's create button, once the page has loaded.
    QAbstractButton* routingCreate(const char* which) {
        auto* button = waitFor<QAbstractButton>((QByteArray("task_routing_create_") + which).constData());
        if (button != nullptr) waitUntil([&] { return button->isEnabled(); }, 15s);
        return button;
    }

    static void chooseIndex(QWidget* dialog, const char* name, int index) {
        auto* holder = dialog->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(holder, nullptr) << name;
        auto* combo = holder->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr) << name;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // The first work group the lookup suggests for `search`.
    void pickWorkGroup(QWidget* dialog, const QString& search) {
        auto* picker = dialog->findChild<QWidget*>(QStringLiteral("routing_target_picker"));
        ASSERT_NE(picker, nullptr);
        auto* text = picker->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
        ASSERT_NE(text, nullptr);
        text->setFocus();
        QTest::keyClicks(text, search);
        // The suggestions float over the dialog's window.
        ASSERT_TRUE(waitUntil(
            [&] {
                for (auto* list : dialog->window()->findChildren<QAbstractItemView*>(QStringLiteral("autocomplete_list"))) {
                    if (list->isVisible() && list->model() && list->model()->rowCount() > 0) return true;
                }
                return false;
            },
            10s))
            << "the work group lookup answers";
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Return);
    }

    // The duplicate-code text in any of the packaged languages.
    static bool isDuplicateCodeText(const QString& text) {
        for (const char* language : {"ar", "en", "ku", "tr"}) {
            QFile file(qEnvironmentVariable("NUVRA_SOURCE_DIR") + QStringLiteral("/assets/i18n/unified/") +
                       QLatin1String(language) + QStringLiteral(".json"));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QJsonObject catalog = QJsonDocument::fromJson(file.readAll()).object();
            const QString shown =
                catalog[QStringLiteral("namespaces")][QStringLiteral("platform")][QStringLiteral("taskRoutingPolicyCodeExists")]
                    .toString();
            if (!shown.isEmpty() && text == shown) return true;
        }
        return false;
    }

    void createPolicy(const QString& code, const QString& name, bool autoApply = false) {
        QAbstractButton* create = routingCreate("policies");
        ASSERT_NE(create, nullptr);
        create->click();
        auto* dialog = waitAnywhere<QDialog>("task_routing_policy_dialog");
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog, "routing_policy_code", code);
        typeInto(dialog, "routing_policy_name", name);
        chooseIndex(dialog, "routing_strategy_dropdown", 1);
        pickWorkGroup(dialog, QStringLiteral("Sample"));
        if (HasFatalFailure()) return;
        if (autoApply) clickMiddleOf(dialog->findChild<QWidget*>(QStringLiteral("routing_auto_apply_switch")));
        auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("routing_policy_create"));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // A call of a second signed-in session of the administrator, in the laboratory; the status and JSON.
    std::pair<int, nlohmann::ordered_json> call(const QByteArray& method, const QString& path,
                                                const nlohmann::ordered_json& body = nullptr) {
        if (token.isEmpty()) token = sandbox.signIn(QString::fromLatin1(kDemoEmail), adminPassword);
        QNetworkRequest request(QUrl(origin + path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("X-Tenant-Id", demo_ids::tenant.toLatin1());
        request.setRawHeader("X-Organization-Id", demo_ids::organization.toLatin1());
        request.setRawHeader("X-Facility-Id", demo_ids::laboratory.toLatin1());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const QByteArray payload = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, payload));
        waitUntil([&] { return reply->isFinished(); }, 15s);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return {status, nlohmann::ordered_json::parse(reply->readAll().toStdString(), nullptr, false)};
    }

    QNetworkAccessManager network;
    QString token;

    void save(QDialog* dialog) { closeThrough(dialog, "automation_save"); }

    // Chooses entry `index` of the console's facility selector and waits for the console to settle on it.
    void chooseFacility(int index) {
        facilities->setCurrentIndex(index);
        emit facilities->activated(index);
        ASSERT_TRUE(waitUntil([&] { return facilities->isEnabled() && facilities->currentIndex() == index; }, 20s));
    }

    // The console's facility selector and the Central Laboratory's entry in it, once chosen.
    QComboBox* facilities = nullptr;
    int central = -1;

    // Central Laboratory from the console's facility selector, once the selector has settled on it.
    void chooseCentralLaboratory() {
        auto* selector = waitFor("task_management_facility");
        ASSERT_NE(selector, nullptr);
        facilities = selector->findChild<QComboBox*>();
        ASSERT_NE(facilities, nullptr);
        ASSERT_TRUE(
            waitUntil([&] { return facilities->isVisible() && facilities->isEnabled() && facilities->count() > 0; }, 20s));
        // Named in the interface language.
        central = facilities->findText(
            nuvra::nameInLanguage(QStringLiteral("Central Laboratory"), QStringLiteral("المختبر المركزي")), Qt::MatchContains);
        ASSERT_GE(central, 0);
        if (facilities->currentIndex() != central) chooseFacility(central);
    }
};

TEST_F(TaskAdminRoad, ATemplateAndItsRecurrenceMakeATaskThatIsFoundOpenedAndAnSlaSwitchedOff) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.tasks.management"));
    if (HasFatalFailure()) return;
    ASSERT_NE(tabs(), nullptr);

    // Central Laboratory from the facility selector.
    chooseCentralLaboratory();
    if (HasFatalFailure()) return;
    screenshot("01_console");

    // A template whose contract asks for the instrument's reading.
    showTab(3);
    QDialog* dialog = openNew("template");
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog, "automation_code", kTemplateCode);
    typeInto(dialog, "automation_name", QStringLiteral("Road calibration"));
    typeInto(dialog, "automation_title_template", kTitle);
    auto* addField = dialog->findChild<QAbstractButton*>(QStringLiteral("contract_add_field"));
    ASSERT_NE(addField, nullptr);
    addField->click();
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QLineEdit*>(QStringLiteral("contract_field_key_0")) != nullptr; }));
    typeInto(dialog, "contract_field_key_0", QStringLiteral("reading"));
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        typeInto(dialog, (QByteArray("contract_field_label_0_") + language).constData(), QStringLiteral("Reading"));
    }
    screenshotOf(dialog, "02_template_dialog");
    save(dialog);
    if (HasFatalFailure()) return;
    const bool listed = tabLists(kTemplateCode);
    screenshot("03_template_saved");
    ASSERT_TRUE(listed);

    // A rule for it that is already due.
    showTab(5);
    dialog = openNew("recurrence");
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog, "automation_code", QStringLiteral("ROAD-RULE"));
    typeInto(dialog, "automation_name", QStringLiteral("Road rule"));
    choose(dialog, "automation_template", QStringLiteral("Road calibration"));
    typeInto(dialog, "automation_next_run",
             QDateTime::currentDateTime().addSecs(-600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    save(dialog);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tabLists(QStringLiteral("ROAD-RULE")));

    // Running the due rules: the demo's morning rule and this one.
    auto* run = waitFor<QAbstractButton>("task_management_run_recurrence");
    ASSERT_NE(run, nullptr);
    run->click();
    // The toast names the count in any language.
    nuvra::design::NuvraToast* toast = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (toast = shownAnywhere<nuvra::design::NuvraToast>("")) != nullptr; }, 15s));
    EXPECT_TRUE(toast->message().contains(QLatin1Char('2'))) << toast->message().toStdString();
    screenshot("04_run_due");

    // The task made from the template, found by its title.
    ASSERT_TRUE(waitUntil([&] { return tabs() && tabs()->isVisible(); }, 15s));
    showTab(1);
    auto* search = waitFor<QLineEdit>("task_management_search");
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, kTitle);
    auto* list = waitFor<QListView>("task_management_task_list");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount() == 1; }, 10s));
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), kTitle);
    screenshot("05_found");
    list->activated(list->model()->index(0, 0));
    auto* detail = waitFor("task_detail_page");
    ASSERT_NE(detail, nullptr);
    screenshot("06_task_detail");
    sendBack();
    ASSERT_TRUE(waitUntil([&] { return waitFor("task_detail_page", 100ms) == nullptr; }, 15s));
    ASSERT_TRUE(waitUntil([&] { return tabs() && tabs()->isVisible(); }, 15s));

    // An SLA policy switched off, read back after the reload.
    showTab(4);
    auto* toggle = waitFor<QAbstractButton>("entity_active_sla_0");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isChecked());
    QPointer<QAbstractButton> before(toggle);
    toggle->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            if (before) return false;  // rebuilt by the reload
            auto* shown = waitFor<QAbstractButton>("entity_active_sla_0", 100ms);
            return shown != nullptr && !shown->isChecked();
        },
        15s));
    screenshot("07_sla_off");

    // The routing tab: a queue of the laboratory, read back in its list.
    showTab(2);
    QAbstractButton* newQueue = routingCreate("queues");
    ASSERT_NE(newQueue, nullptr);
    ASSERT_TRUE(routingLists(QStringLiteral("LAB-RECEPTION")));
    newQueue->click();
    auto* queueDialog = waitAnywhere<QDialog>("task_routing_queue_dialog");
    ASSERT_NE(queueDialog, nullptr);
    typeInto(queueDialog, "routing_queue_code", QStringLiteral("ROAD-DESK"));
    typeInto(queueDialog, "routing_queue_name", QStringLiteral("Road desk"));
    screenshotOf(queueDialog, "08_queue_dialog");
    QPointer<QDialog> queueOpen(queueDialog);
    queueDialog->findChild<QAbstractButton*>(QStringLiteral("routing_queue_create"))->click();
    ASSERT_TRUE(waitUntil([&] { return queueOpen.isNull() || !queueOpen->isVisible(); }, 15s));
    ASSERT_TRUE(routingLists(QStringLiteral("ROAD-DESK")));
    screenshot("09_queue_listed");

    // A round-robin policy to a work group; the same code again is refused.
    showRoutingTab(1);
    createPolicy(QStringLiteral("ROAD-ROTATION"), QStringLiteral("Road rotation"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QDialog>("task_routing_policy_dialog") == nullptr; }, 15s));
    ASSERT_TRUE(routingLists(QStringLiteral("ROAD-ROTATION")));
    screenshot("10_policy_listed");
    createPolicy(QStringLiteral("ROAD-ROTATION"), QStringLiteral("Road rotation again"));
    if (HasFatalFailure()) return;
    auto* again = waitAnywhere<QDialog>("task_routing_policy_dialog");
    ASSERT_NE(again, nullptr);
    QLabel* banner = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* shown = again->findChild<QWidget*>(QStringLiteral("routing_policy_banner"));
            banner = shown && shown->isVisible() ? shown->findChild<QLabel*>() : nullptr;
            return banner != nullptr && isDuplicateCodeText(banner->text());
        },
        15s))
        << (banner ? banner->text().toStdString() : "no banner");
    screenshotOf(again, "11_duplicate_code");
    again->findChild<QAbstractButton*>(QStringLiteral("routing_policy_cancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QDialog>("task_routing_policy_dialog") == nullptr; }, 15s));

    // The new queue switched off, read back after the reload.
    showRoutingTab(0);
    auto* queueSwitch = waitFor<QAbstractButton>("routing_queue_active_ROAD-DESK");
    ASSERT_NE(queueSwitch, nullptr);
    ASSERT_TRUE(queueSwitch->isChecked());
    queueSwitch->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* shown = waitFor<QAbstractButton>("routing_queue_active_ROAD-DESK", 100ms);
            return shown != nullptr && !shown->isChecked() && shown->isEnabled();
        },
        15s));
    screenshot("12_queue_off");

    // Another facility: its own lists, without the laboratory's queues.
    const int other = central == 0 ? 1 : 0;
    ASSERT_GT(facilities->count(), 1);
    ASSERT_TRUE(waitUntil([&] { return facilities->isEnabled(); }, 20s));
    chooseFacility(other);
    if (HasFatalFailure()) return;
    showTab(2);
    ASSERT_NE(routingCreate("queues"), nullptr);
    ASSERT_TRUE(routingLists(QStringLiteral("ROAD-DESK"), false));
    ASSERT_TRUE(routingLists(QStringLiteral("LAB-RECEPTION"), false));
    screenshot("13_other_facility");

    // Back at the laboratory, the queue is there and off.
    chooseFacility(central);
    if (HasFatalFailure()) return;
    showTab(2);
    ASSERT_NE(routingCreate("queues"), nullptr);
    ASSERT_TRUE(routingLists(QStringLiteral("ROAD-DESK")));
    auto* back = waitFor<QAbstractButton>("routing_queue_active_ROAD-DESK");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isChecked());
}

// A round-robin policy that applies by itself, made on the routing tab, over the Sample Collection
// Team with three laboratory members who have accounts and the department head, who has no place at
// the laboratory: three new tasks without an assignee go to the three laboratory members in turn,
// each opens the one given to him, and each task's activity names the policy that assigned it.
TEST_F(TaskAdminRoad, ARoundRobinPolicyGivesThreeNewTasksToThreeMembersInTurn) {
    const std::string team = "/api/v1/work-groups/6f1c2a10-0000-4000-8000-000000001901/add_member/";
    const std::vector<std::pair<std::string, std::string>> joining = {
        {"person-lab.director", "6f1c2a10-0000-4000-8000-000000001008"},
        {"person-department.head", "6f1c2a10-0000-4000-8000-000000001004"},
        {"person-lab.admin", "6f1c2a10-0000-4000-8000-000000001002"}};
    for (const auto& [person, user] : joining) {
        const auto [status, answer] =
            call("POST", QString::fromStdString(team), nlohmann::ordered_json{{"person_id", person}, {"user_id", user}});
        ASSERT_EQ(status, 201) << answer.dump();
    }

    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.tasks.management"));
    if (HasFatalFailure()) return;
    chooseCentralLaboratory();
    if (HasFatalFailure()) return;
    showTab(2);
    showRoutingTab(1);
    createPolicy(QStringLiteral("ROAD-TURNS"), QStringLiteral("Road turns"), true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QDialog>("task_routing_policy_dialog") == nullptr; }, 15s));
    ASSERT_TRUE(routingLists(QStringLiteral("ROAD-TURNS")));
    screenshot("14_round_robin_policy");

    // Three tasks without an assignee, read back one by one.
    std::vector<std::string> assignees;
    for (int i = 1; i <= 3; ++i) {
        const auto [status, created] = call("POST", QStringLiteral("/api/v1/assignments/tasks/"),
                                            nlohmann::ordered_json{{"tenant_id", demo_ids::tenant.toStdString()},
                                                                   {"task_kind", "MANUAL"},
                                                                   {"scope_type", "FACILITY"},
                                                                   {"scope_uuid", demo_ids::laboratory.toStdString()},
                                                                   {"title", "Road turn " + std::to_string(i)}});
        ASSERT_EQ(status, 201) << created.dump();
        const std::string id = created["data"].value("uuid", "");
        const auto [read, task] = call("GET", QStringLiteral("/api/v1/assignments/tasks/") + QString::fromStdString(id) + u'/');
        ASSERT_EQ(read, 200) << task.dump();
        assignees.push_back(task["data"]["active_assignment"].value("assignee_uuid", ""));
        EXPECT_EQ(task["data"].value("assignee_type", ""), "USER_ACCOUNT");
        const std::string summary = task["data"]["activity"].back().value("summary", "");
        EXPECT_NE(summary.find("by routing policy Road turns (ROUND_ROBIN)"), std::string::npos) << summary;
    }
    EXPECT_EQ(assignees, (std::vector<std::string>{"6f1c2a10-0000-4000-8000-000000001003", "6f1c2a10-0000-4000-8000-000000001008",
                                                   "6f1c2a10-0000-4000-8000-000000001002"}));

    // The console, loaded again, lists the three tasks.
    clickMiddleOf(waitFor("task_management_refresh"));
    ASSERT_TRUE(waitUntil([&] { return tabs() && tabs()->isVisible(); }, 20s));
    showTab(1);
    auto* search = waitFor<QLineEdit>("task_management_search");
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("Road turn"));
    auto* list = waitFor<QListView>("task_management_task_list");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil([&] { return list->model()->rowCount() == 3; }, 10s)) << list->model()->rowCount();
    screenshot("15_routed_tasks");
}

}  // namespace
