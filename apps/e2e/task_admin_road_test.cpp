// Task administration through the compiled application against the stand-in
// back end: the administrator opens the console from the frame's sidebar,
// picks Central Laboratory, creates a template whose contract asks for one
// required field and a recurrence rule for it, runs the due rules (the toast
// gives the count), finds the task they made in the tasks tab, opens it and
// comes back, and switches an SLA policy off, each read back on screen.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QListView>

namespace {

using namespace nuvra::e2e;

const QString kTemplateCode = QStringLiteral("ROAD-CAL");
const QString kTitle = QStringLiteral("Road calibration check");

class TaskAdminRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("tasks/admin/e2e");
    }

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

    void save(QDialog* dialog) {
        QPointer<QDialog> open(dialog);
        auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("automation_save"));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_TRUE(waitUntil([&] { return open.isNull() || !open->isVisible(); }, 15s));
    }
};

TEST_F(TaskAdminRoad, ATemplateAndItsRecurrenceMakeATaskThatIsFoundOpenedAndAnSlaSwitchedOff) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.tasks.management"));
    if (HasFatalFailure()) return;
    ASSERT_NE(tabs(), nullptr);

    // Central Laboratory from the facility selector.
    auto* selector = waitFor("task_management_facility");
    ASSERT_NE(selector, nullptr);
    auto* facilities = selector->findChild<QComboBox*>();
    ASSERT_NE(facilities, nullptr);
    ASSERT_TRUE(waitUntil([&] { return facilities->isVisible() && facilities->isEnabled() && facilities->count() > 0; }, 20s));
    const int central = facilities->findText(QStringLiteral("Central Laboratory"), Qt::MatchContains);
    ASSERT_GE(central, 0);
    if (facilities->currentIndex() != central) {
        facilities->setCurrentIndex(central);
        emit facilities->activated(central);
    }
    ASSERT_TRUE(waitUntil([&] { return facilities->isEnabled() && facilities->currentIndex() == central; }, 20s));
    screenshot("01_console");

    // A template whose contract asks for the instrument's reading.
    showTab(2);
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
    showTab(4);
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
    showTab(3);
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
}

}  // namespace
