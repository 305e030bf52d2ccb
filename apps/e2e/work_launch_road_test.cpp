// The facility applications' road through the compiled application against the
// stand-in back end: the administrator turns the laboratory off in the Central
// Laboratory, and the technician's home stops offering it and its launch is
// refused; renamed there, the technician's home card shows the new name, and
// a reset brings the application's own name back.

#include "apps/e2e/road_fixture.h"
#include "modules/facilities/presentation/application_assignment_card.h"
#include "modules/facilities/presentation/facility_work_launch_policy_page.h"
#include "modules/facilities/presentation/presentation_customization_dialog.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/onboarding/nuvra_home_launcher_screen.h"
#include "testing/demo_account_ids.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace {

using namespace nuvra::e2e;
using nuvra::facilities::ApplicationAssignmentCard;
using nuvra::facilities::ApplicationPresentationCustomizationDialog;
using nuvra::facilities::FacilityWorkLaunchPolicyPage;
namespace demo_ids = nuvra::testing::demo_ids;

const QString kLaboratoryCode = QStringLiteral("laboratory");
constexpr char kTechnician[] = "lab.technician@demo.nuvra.local";

class WorkLaunchRoad : public RoadFixture {
protected:
    WorkLaunchRoad() : RoadFixture("work_launch/e2e") {}

    // The administrator's facility applications page on the Central Laboratory, its laboratory card loaded.
    FacilityWorkLaunchPolicyPage* openCentralLaboratoryApplications() {
        signInAs(QString::fromLatin1(kDemoEmail));
        if (HasFatalFailure() || !reachHome()) return nullptr;
        frame = openEnterpriseFrame();
        if (frame.isNull()) return nullptr;
        openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.facility.applications"));
        if (HasFatalFailure()) return nullptr;
        // Generous waits: the third sign-in of the road runs late on a loaded machine under the sanitizers.
        auto* page = waitFor<FacilityWorkLaunchPolicyPage>("facilityWorkLaunchPolicyPage", 60s);
        if (page == nullptr) return nullptr;
        chooseInDropdown("workLaunchFacilitySelector",
                         {QStringLiteral("Central Laboratory"), QString::fromUtf8("المختبر المركزي")});
        if (HasFatalFailure()) return nullptr;
        const bool loaded = waitUntil(
            [&] {
                ApplicationAssignmentCard* card = page->cardFor(kLaboratoryCode);
                return page->controller().selectedFacilityId() == demo_ids::laboratory && !page->showsLoading() &&
                       !page->controller().isBusy() && card != nullptr && card->inputs().assignment.has_value();
            },
            60s);
        return loaded ? page : nullptr;
    }

    ApplicationAssignmentCard* laboratoryCard(FacilityWorkLaunchPolicyPage* page) const { return page->cardFor(kLaboratoryCode); }

    // Scrolls the page to the laboratory's card, as a person would before using it.
    void scrollToLaboratory(FacilityWorkLaunchPolicyPage* page) {
        ApplicationAssignmentCard* card = laboratoryCard(page);
        for (QWidget* at = card->parentWidget(); at != nullptr; at = at->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(at)) {
                scroll->ensureWidgetVisible(card);
                break;
            }
        }
    }

    // Waits until the page shows the laboratory's assignment as `accepts` says, with nothing running.
    template <typename Accept>
    bool laboratoryBecomes(FacilityWorkLaunchPolicyPage* page, Accept accepts) {
        return waitUntil(
            [&] {
                ApplicationAssignmentCard* card = laboratoryCard(page);
                return !page->controller().isBusy() && card != nullptr && card->inputs().assignment &&
                       accepts(*card->inputs().assignment);
            },
            15s);
    }

    // The presentation dialog of the laboratory, opened from its card.
    ApplicationPresentationCustomizationDialog* openLaboratoryDialog(FacilityWorkLaunchPolicyPage* page) {
        laboratoryCard(page)->customizeButton()->click();
        return waitAnywhere<ApplicationPresentationCustomizationDialog>("presentationCustomizationDialog");
    }

    // Types any script, as a keyboard layout of that language delivers it (the test keyboard knows Latin only).
    static void typeText(QLineEdit* edit, const QString& text) {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(edit, &release);
        }
        ASSERT_EQ(edit->text(), text);
    }

    void signOutOfTheFrame() {
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "enterpriseUserMenu"));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }

    // The technician's home: the laboratory, their only application, opens at once while it
    // is offered, and its sidebar leads home.
    nuvra::NuvraHomeLauncherScreen* technicianHome() {
        signInAs(QString::fromLatin1(kTechnician));
        if (HasFatalFailure()) return nullptr;
        nuvra::NuvraHomeLauncherScreen* home = nullptr;
        waitUntil(
            [&] {
                if (auto* homeEntry = waitFor("labSidebarHome", 50ms)) {
                    QTest::mouseClick(homeEntry, Qt::LeftButton, {}, homeEntry->rect().center());
                }
                home = waitFor<nuvra::NuvraHomeLauncherScreen>("NuvraHomeLauncherScreen", 50ms);
                return home != nullptr && !home->controller().isLoading() && home->controller().projection().has_value();
            },
            25s);
        if (home == nullptr) screenshot("technician_home_not_reached");
        return home;
    }

    // The name on the technician's home card of the laboratory, empty when home offers none.
    QString homeCardName() {
        for (QWidget* card : root()->findChildren<QWidget*>(QStringLiteral("homeApplicationCard"))) {
            if (!card->isVisible() || card->property("assignmentId").toString() != demo_ids::laboratoryAssignment) continue;
            const QList<QLabel*> labels = card->findChildren<QLabel*>();
            return labels.isEmpty() ? QString() : labels.front()->text();
        }
        return {};
    }

    void signOutOfHome() {
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }

    // The administrator signs out of the frame; the technician's home names the laboratory's
    // card `name` (screenshot `shot`), and the technician signs out again.
    void technicianHomeNames(const QString& name, const char* shot) {
        signOutOfTheFrame();
        if (HasFatalFailure()) return;
        QPointer<nuvra::NuvraHomeLauncherScreen> home = technicianHome();
        ASSERT_FALSE(home.isNull());
        ASSERT_TRUE(waitUntil([&] { return homeCardName() == name; }, 10s)) << homeCardName().toStdString();
        screenshot(shot);
        signOutOfHome();
    }

    QPointer<QWidget> frame;
};

QCoro::Task<> launch(QPointer<nuvra::NuvraHomeLauncherScreen> home, nuvra::HomeLaunchRequest request) {
    if (!home) co_return;
    auto launching = home->controller().launchApplication(std::move(request));
    co_await std::move(launching);
}

TEST_F(WorkLaunchRoad, TheTechnicianFollowsWhatTheAdministratorDecidesForTheLaboratory) {
    startClient();

    // The administrator turns the laboratory off in the Central Laboratory.
    FacilityWorkLaunchPolicyPage* page = openCentralLaboratoryApplications();
    ASSERT_NE(page, nullptr);
    ApplicationAssignmentCard* card = laboratoryCard(page);
    ASSERT_TRUE(card->inputs().assignment->isEnabled);
    const QString canonicalTitle = card->title();
    // Home names it in the technician's language, Arabic.
    const QString canonicalName = card->inputs().assignment->applicationNameAr;
    ASSERT_FALSE(canonicalName.isEmpty());
    scrollToLaboratory(page);
    screenshot("01_admin_laboratory_enabled");
    clickMiddleOf(card->enabledSwitch());
    ASSERT_TRUE(laboratoryBecomes(page, [](const auto& assignment) { return !assignment.isEnabled; }));
    EXPECT_FALSE(laboratoryCard(page)->enabledSwitch()->isChecked());
    screenshot("02_admin_laboratory_disabled");
    signOutOfTheFrame();
    if (HasFatalFailure()) return;

    // The technician's home offers it no more, and a launch of it is refused.
    QPointer<nuvra::NuvraHomeLauncherScreen> home = technicianHome();
    ASSERT_FALSE(home.isNull());
    EXPECT_EQ(waitFor("LaboratoryShell", 1s), nullptr);
    EXPECT_EQ(waitFor(("btnOpenApp:" + demo_ids::laboratoryAssignment.toLatin1()).constData(), 1s), nullptr);
    EXPECT_TRUE(homeCardName().isEmpty());
    screenshot("03_technician_home_without_laboratory");
    auto launching = launch(home, {demo_ids::organization, demo_ids::laboratory, demo_ids::laboratoryAssignment, std::nullopt});
    const QString refused = nuvra::PlatformLocalizationEngine::translate(QStringLiteral("errorLaunch403"));
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* toast = shownAnywhere<nuvra::design::NuvraToast>("");
            return home && !home->controller().isLaunching() && toast != nullptr && toast->message() == refused;
        },
        15s))
        << "the refusal is shown";
    EXPECT_EQ(waitFor("LaboratoryShell", 1s), nullptr);
    screenshot("04_technician_launch_refused");
    signOutOfHome();
    if (HasFatalFailure()) return;

    // Turned on again and renamed in the dialog.
    page = openCentralLaboratoryApplications();
    ASSERT_NE(page, nullptr);
    scrollToLaboratory(page);
    EXPECT_FALSE(laboratoryCard(page)->inputs().assignment->isEnabled);
    screenshot("05_admin_laboratory_still_disabled");
    clickMiddleOf(laboratoryCard(page)->enabledSwitch());
    ASSERT_TRUE(laboratoryBecomes(page, [](const auto& assignment) { return assignment.isEnabled; }));
    auto* dialog = openLaboratoryDialog(page);
    ASSERT_NE(dialog, nullptr);
    const QString renamed = QString::fromUtf8("مختبر الفحوص السريعة");
    typeText(dialog->nameField(0)->lineEdit(), renamed);
    screenshotOf(dialog, "06_admin_rename_dialog");
    dialog->saveButton()->click();
    ASSERT_TRUE(laboratoryBecomes(
        page, [&](const auto& assignment) { return assignment.isCustomized && assignment.displayNameAr == renamed; }));
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QDialog>("presentationCustomizationDialog") == nullptr; }, 10s));
    EXPECT_EQ(laboratoryCard(page)->title(), renamed);
    screenshot("07_admin_laboratory_renamed");
    technicianHomeNames(renamed, "08_technician_home_renamed");
    if (HasFatalFailure()) return;

    // The reset drops the facility's name: home shows the application's own again.
    page = openCentralLaboratoryApplications();
    ASSERT_NE(page, nullptr);
    scrollToLaboratory(page);
    dialog = openLaboratoryDialog(page);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->resetButton(), nullptr) << "a customized assignment offers the reset";
    screenshotOf(dialog, "09_admin_reset_dialog");
    dialog->resetButton()->click();
    ASSERT_TRUE(laboratoryBecomes(
        page, [](const auto& assignment) { return !assignment.isCustomized && !assignment.displayNameAr.has_value(); }));
    EXPECT_EQ(laboratoryCard(page)->title(), canonicalTitle);
    screenshot("10_admin_laboratory_reset");
    technicianHomeNames(canonicalName, "11_technician_home_reset");
}

}  // namespace
