// The organization's own pages through the compiled application against the
// stand-in back end: the demo administrator edits the profile and uploads a
// favicon, saves a time zone and is refused the platform's policies, which
// the audit log then lists; the platform administrator saves them.

#include "apps/e2e/road_fixture.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/enterprise_dashboard_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_profile_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_settings_page.h"
#include "modules/enterprise_admin/security/presentation/security_audit_logs_page.h"
#include "modules/enterprise_admin/security/presentation/security_policies_page.h"
#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/external/platform_file_environment.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/record_name.h"

#include <QBuffer>
#include <QTabWidget>
#include <QToolButton>
#include <deque>

namespace {

using namespace nuvra::e2e;
using nuvra::EnterpriseDashboardPage;
using nuvra::EnterpriseProfilePage;
using nuvra::EnterpriseSettingsPage;
using nuvra::SecurityAuditLogsPage;
using nuvra::SecurityPoliciesPage;

// One opaque colour for the whole favicon: PNG keeps pixels exactly, so the sidebar check can
// compare a pixel for equality instead of allowing a tolerance.
const QColor kFaviconColour(200, 0, 200);

// Encodes a solid 16 by 16 square as PNG in memory. The buffer writes straight into `bytes`, so
// nothing touches the disk here; the test calls it once for the file and once for the scripted
// pick, and both get the same image.
QByteArray faviconBytes() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(kFaviconColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The file dialog as a person answering it: each pick gives the next file.
class PickingFileDialog final : public nuvra::FileDialogService {
public:
    // Takes answers from the front of the queue, one file per call, and ignores what the request
    // asks for. With the queue empty it returns no files, as if the person had cancelled, so a
    // pick that was not scripted uploads nothing.
    QCoro::Task<std::vector<nuvra::PickedFile>> openFiles(nuvra::OpenFilesRequest) override {
        std::vector<nuvra::PickedFile> picked;
        if (!answers.empty()) {
            picked.push_back(answers.front());
            answers.pop_front();
        }
        co_return picked;
    }
    QCoro::Task<std::optional<QString>> saveLocation(nuvra::SaveFileRequest) override { co_return std::nullopt; }
    // First in, first out: the file queued first answers the first pick.
    std::deque<nuvra::PickedFile> answers;
};

class OrganizationRoad : public RoadFixture {
protected:
    OrganizationRoad() : RoadFixture("enterprise_admin/e2e") {}
    // The file environment is static and outlives the fixture. Without the reset, a later test in
    // the same process would still get this test's scripted dialog.
    void TearDown() override {
        nuvra::PlatformFileEnvironment::resetForTesting();
        RoadFixture::TearDown();
    }

    // Picks from now on answer with `file`.
    void scriptFilePick(const nuvra::PickedFile& file) {
        // The dialog is installed on the first call only; later calls just queue another answer.
        // The current environment is copied and a single member replaced, so its other services
        // stay as they were.
        if (!dialogs) {
            dialogs = std::make_shared<PickingFileDialog>();
            nuvra::PlatformFileEnvironment environment = nuvra::PlatformFileEnvironment::current();
            environment.saveDialog = dialogs;
            nuvra::PlatformFileEnvironment::setCurrent(environment);
        }
        // Each queued file is used up by one pick, so two uploads need two calls.
        dialogs->answers.push_back(file);
    }

    // The toast shown over `page`'s window.
    static QString toast(const QWidget* page) {
        // No host or no toast gives an empty string, so a comparison fails with a readable
        // difference instead of a null dereference.
        nuvra::design::NuvraToastHost* host = nuvra::design::NuvraToastHost::of(page);
        return host && host->current() ? host->current()->message() : QString();
    }

    // Searches the whole tree at once, without waiting and regardless of visibility. That is how
    // fields on tabs not yet in front are found; the result is null when the name is absent.
    template <typename T>
    T* anyNamed(const char* name) const {
        return root()->findChild<T*>(QString::fromLatin1(name));
    }

    // The frame's policies page, loaded.
    SecurityPoliciesPage* openPolicies() {
        // The outcome of the load wait is not reported: after 10 seconds the page is returned
        // anyway. Callers therefore assert both that it is not null and that `isLoaded()` holds.
        openFrameEntry(QStringLiteral("enterprise.security"), QStringLiteral("enterprise.security.policies"));
        auto* page = waitFor<SecurityPoliciesPage>("securityPoliciesPage");
        if (page) waitUntil([&] { return page->isLoaded(); }, 10s);
        return page;
    }

    // Shared with the file environment; null until the first scripted pick.
    std::shared_ptr<PickingFileDialog> dialogs;
};

// One long journey whose steps depend on their order: the dashboard shows the name saved in the
// profile, the audit log needs the refused save before it, and the second sign-in needs the first
// account signed out.
TEST_F(OrganizationRoad, TheAdministratorKeepsTheProfileAndSettingsAndOnlyThePlatformAdministratorThePolicies) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);

    // The landing dashboard, then the profile from the sidebar.
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.dashboard"));
    ASSERT_NE(waitFor<EnterpriseDashboardPage>("enterpriseDashboardPage"), nullptr);
    screenshot("01_dashboard");
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.profile"));
    auto* profile = waitFor<EnterpriseProfilePage>("enterpriseProfilePage");
    ASSERT_NE(profile, nullptr);
    // The loaded profile is tested as well as the loading flag, because a page that is not loading
    // may still hold nothing, and the profile is dereferenced after the save.
    ASSERT_TRUE(waitUntil([&] { return !profile->isLoading() && profile->loadedProfile(); }, 15s));
    EXPECT_EQ(profile->form().sector, QStringLiteral("Healthcare"));  // a sector outside the list, as stored
    type(waitFor("profileName"), QStringLiteral("Nuvra Demo Renamed"));
    QTabWidget* tabs = profile->tabs();
    auto* phone = anyNamed<QWidget>("profilePrimaryPhone");
    showTabOf(tabs, phone);
    type(phone, QStringLiteral("+964 780 555 0101"));
    auto* model = anyNamed<QWidget>("profileBusinessModel");
    showTabOf(tabs, model);
    chooseInDropdown("profileBusinessModel", {QStringLiteral("B2G (")});
    // The form must hold the bare code, not the label text used to find the choice.
    ASSERT_EQ(profile->form().businessModel, QStringLiteral("B2G"));
    screenshot("02_profile_business");

    auto* favicon = anyNamed<nuvra::design::NuvraImageUploadCard>("profileFaviconCard");
    showTabOf(tabs, favicon);
    const QString faviconPath = data.filePath(QStringLiteral("favicon.png"));
    QFile file(faviconPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(faviconBytes());
    file.close();
    scriptFilePick(nuvra::PickedFile{QStringLiteral("favicon.png"), faviconPath, faviconBytes()});
    // Read before the click, so that the wait below can tell a new address from the stored one,
    // whether or not there was one.
    const std::optional<QString> storedFavicon = profile->faviconUrl();
    favicon->mainButton()->click();
    // An idle page alone could mean that the upload has not begun; the changed address shows that
    // it finished. A failed upload leaves the address alone and runs into the timeout.
    ASSERT_TRUE(waitUntil([&] { return !profile->isUploading() && profile->faviconUrl() != storedFavicon; }, 15s));
    screenshot("03_profile_branding_uploaded");
    waitFor<QAbstractButton>("profileSave")->click();
    ASSERT_TRUE(waitUntil([&] { return !profile->isSaving(); }, 15s));
    EXPECT_EQ(toast(profile), nuvra::tr("msgSaveSuccess"));
    // Reads the loaded profile rather than the form, which would hold the typed number even
    // without a save.
    EXPECT_EQ(profile->loadedProfile()->primaryPhone, QStringLiteral("+964 780 555 0101"));

    // The sidebar's tile shows the new favicon.
    EXPECT_TRUE(waitUntil(
        [&] {
            // Looked up afresh on each poll, with a short wait of its own so the outer 15 seconds
            // stay in charge.
            auto* tile = waitFor<QToolButton>("enterpriseBrandingTile", 100ms);
            if (!tile || tile->property("brandingImage").toString() != QLatin1String("loaded")) return false;
            // The pixmap may come back in another size than asked, so the centre is taken from the
            // real one: (8, 8) for 16 by 16, (16, 16) for 32 by 32.
            const QImage shown = tile->icon().pixmap(32, 32).toImage();
            return shown.pixelColor(shown.width() / 2, shown.height() / 2) == kFaviconColour;
        },
        15s));
    screenshot("04_profile_saved");

    // The dashboard shows the new name, or on an Arabic screen the Arabic
    // name the form does not edit.
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.dashboard"));
    const QString shownName =
        nuvra::nameInLanguage(QStringLiteral("Nuvra Demo Renamed"), QStringLiteral("مؤسسة نوفرا التجريبية"));
    EXPECT_TRUE(waitUntil(
        [&] {
            auto* name = waitFor<QLabel>("dashboardOrganizationName", 100ms);
            return name && name->text() == shownName;
        },
        15s));
    screenshot("05_dashboard_renamed");

    // A time zone saved is there after reopening the settings.
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.settings"));
    auto* settings = waitFor<EnterpriseSettingsPage>("enterpriseSettingsPage");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(waitUntil([&] { return settings->isLoaded(); }, 15s));
    chooseInDropdown("settingsTimezone", {QStringLiteral("Asia/Dubai")});
    waitFor<QAbstractButton>("settingsSave")->click();
    ASSERT_TRUE(waitUntil([&] { return !settings->isSaving(); }, 15s));
    EXPECT_EQ(toast(settings), nuvra::eaTr(QStringLiteral("msgSaveSuccess")));
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.profile"));
    openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.settings"));
    // Fetched again, since the page may have been built anew after the visit to the profile.
    settings = waitFor<EnterpriseSettingsPage>("enterpriseSettingsPage");
    ASSERT_NE(settings, nullptr);
    settings->loadSettings();
    ASSERT_TRUE(waitUntil([&] { return settings->isLoaded(); }, 15s));
    // Polls the value itself, because `isLoaded()` could still be true from an earlier load. The
    // value kept is the full label with its offset, not just the zone name.
    EXPECT_TRUE(waitUntil([&] { return settings->values().timezone == QStringLiteral("Asia/Dubai (UTC+4)"); }, 15s));
    screenshot("06_settings_saved");

    // The organization administrator is refused the platform's policies.
    SecurityPoliciesPage* policies = openPolicies();
    ASSERT_NE(policies, nullptr);
    ASSERT_TRUE(policies->isLoaded());
    const bool ipBefore = policies->policy().enforceIpWhitelist;
    waitFor<nuvra::design::NuvraSwitch>("policiesEnforceIp")->click();
    waitFor<QAbstractButton>("policiesSave")->click();
    // Saving ends after a refusal too, so only the toast tells the two outcomes apart.
    ASSERT_TRUE(waitUntil([&] { return !policies->isSaving(); }, 15s));
    EXPECT_EQ(toast(policies), nuvra::SecurityInvitationsOperations::kPolicyWriteRefused);
    // The refusal does not flip the switch back: the page keeps the edited value.
    EXPECT_NE(policies->policy().enforceIpWhitelist, ipBefore);
    screenshot("07_policies_refused");

    // The audit log lists the refusal.
    openFrameEntry(QStringLiteral("enterprise.security"), QStringLiteral("enterprise.security.audit"));
    auto* audit = waitFor<SecurityAuditLogsPage>("securityAuditLogsPage");
    ASSERT_NE(audit, nullptr);
    // Waits for a value to exist, which an empty list also satisfies; the loop below dereferences
    // it.
    ASSERT_TRUE(waitUntil([&] { return audit->logs().value().has_value(); }, 15s));
    bool refusalListed = false;
    for (const nuvra::SecurityAuditLogDTO& entry : *audit->logs().value()) {
        // Both conditions must hold for the same entry, so a denial on another resource does not
        // count.
        if (entry.targetResource == QLatin1String("platform.policies") && entry.decision == QLatin1String("DENIED"))
            refusalListed = true;
    }
    EXPECT_TRUE(refusalListed);
    screenshot("08_audit_log");
    leaveFrameForHome(frame);
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself.
    if (HasFatalFailure()) return;

    // The platform administrator saves them.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    signInAs(QStringLiteral("platform.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    frame = openEnterpriseFrame();
    ASSERT_NE(frame, nullptr);
    // The old pointer belongs to the previous session's frame and must not be used again.
    policies = openPolicies();
    ASSERT_NE(policies, nullptr);
    ASSERT_TRUE(policies->isLoaded());
    waitFor<nuvra::design::NuvraSwitch>("policiesEnforceIp")->click();
    waitFor<QAbstractButton>("policiesSave")->click();
    ASSERT_TRUE(waitUntil([&] { return !policies->isSaving(); }, 15s));
    // The same two clicks as before now succeed, which leaves the account as the difference under
    // test.
    EXPECT_EQ(toast(policies), nuvra::eaTr(QStringLiteral("msgSaveSuccess")));
    screenshot("09_policies_saved_by_platform_admin");
}

}  // namespace
