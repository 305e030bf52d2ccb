/*
 * Runs the organization pages against a scripted HTTP back end inside the test process. SetUp
 * points the API origin, the facade's services and the session at it, then makes o1 the current
 * organization. The route handlers read and write the `organizations` map, so what a page saves
 * with a PATCH comes back in its next read of that record. Tests steer the answers through the
 * status fields, which the handlers look at on each request, and then check recorded requests,
 * visible labels and toasts. TearDown stops the back end before it destroys the window and resets
 * the process-wide singletons.
 */
#pragma once

// Shared by the organization page tests: the facade over a loopback back end
// that keeps two organizations (their profile, branding and stored
// settings), the session moved between them, a window with a toast host.

#include "core/config/nuvra_app_config.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/management/services/management_test_support.h"
#include "modules/enterprise_admin/shell/shell_test_support.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/client_test_support.h"
#include "platform/network/session_source.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>
#include <map>

namespace nuvra::orgpages_test {

// The statistics route serves only `profile`, the record route only `branding` and `settingsText`.
// A PATCH changes the latter two and never the profile.
struct StoredOrganization {
    Json profile;
    Json branding = Json::object();
    // While this is empty the record is sent without a `settings_json` member at all, which is not
    // the same as an empty text.
    std::optional<std::string> settingsText;
};

class OrganizationPagesTest : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
        // The variable belongs to the whole process, so its earlier value is kept for TearDown.
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, rig.backend.baseUrl().toString().toUtf8());
        uploadSession = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        uploadSession->token = QStringLiteral("tok-1");
        SessionSource::setCurrent(uploadSession);
        EnterpriseAdminFacade::Parts parts;
        parts.identity = std::make_unique<IdentityAdapter>(runtime());
        parts.navigation = std::make_unique<NavigationAdapter>(PageRegistry::instance());
        auto dependencies = rig.dependencies();
        // These session functions are built on the runtime that publish() writes to, which ties
        // the management service to the organization a test publishes.
        dependencies.session = ManagementSession::of(runtime());
        // The cached copies are kept per user; this user never signs in here.
        dependencies.session.userId = [] { return QStringLiteral("u1"); };
        parts.management = std::make_unique<EnterpriseManagementService>(std::move(dependencies), nullptr);
        const QUrl base = rig.backend.baseUrl();
        // The lambda keeps its own copy of the URL because it is called after SetUp has returned.
        parts.security = std::make_unique<SecurityService>([base] { return enterprise_test::clientOn(base); });
        EnterpriseAdminFacade::injectForTesting(std::move(parts));
        // Each key must equal the id in the request, since the handlers look organizations up by
        // it. Branding starts as an empty object and the settings as absent.
        organizations["o1"] = {Json{{"id", "o1"}, {"name", "Org One"}, {"code", "ONE"}, {"status", "ACTIVE"}}};
        organizations["o2"] = {Json{{"id", "o2"}, {"name", "Org Two"}, {"code", "TWO"}, {"status", "ACTIVE"}}};
        // Data and routes are in place before the first context is published, so a request caused
        // by it already finds its answer.
        serveOrganizations();
        publish("o1");
        window = std::make_unique<QWidget>();
        window->resize(1180, 820);
        // Gives the window the layout that place() adds pages to.
        design::flushColumn(window.get());
        toasts = std::make_unique<design::NuvraToastHost>(window.get());
    }
    void TearDown() override {
        // The back end stops first, and settle() then lets requests in flight end while the pages
        // and services they report to still exist.
        rig.backend.stop();
        settle(150);
        // The host is a child of the window. Destroying the window first would delete it, and this
        // pointer would then delete it a second time.
        toasts.reset();
        window.reset();
        settle(50);
        SessionSource::setCurrent(nullptr);
        qputenv(kApiOriginVariable, previousOrigin);
        EnterpriseAdminFacade::resetForTesting();
        PageRegistry::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The next test starts from the built-in language, whatever this one switched to.
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    // Both ids go into every context, so either can become current: after SetUp has published o1,
    // publish("o2") is a move from Org One to Org Two.
    void publish(const char* organizationId) {
        runtime().currentContextNotifier.setValue(shelltest::context(organizationId, {"o1", "o2"}));
    }

    // The statistics and the organization record answer for the organization asked.
    void serveOrganizations() {
        // Keeping the address lets a test reach this route again after SetUp.
        statsRoute = &rig.backend.on("GET", QStringLiteral("/api/v1/organizations/dashboard-stats/"));
        statsRoute->handle([this](const nuvra::testing::RecordedRequest& request) {
            // A request without the parameter looks up the empty id, which SetUp does not store,
            // and so gets the same 404 as an unknown one.
            const std::string id = request.queryValue(QStringLiteral("organization_id")).value_or(QString()).toStdString();
            const auto found = organizations.find(id);
            if (found == organizations.end()) return nuvra::testing::ScriptedResponse::json(404, Json{{"success", false}});
            // The counts and activities are the same for both organizations. Only the profile
            // shows which one was answered.
            return nuvra::testing::ScriptedResponse::json(200, Json{{"success", true},
                                                                    {"data",
                                                                     {{"profile", found->second.profile},
                                                                      {"active_facilities_count", 3},
                                                                      {"total_users_count", 12},
                                                                      {"active_applications_count", 5},
                                                                      {"active_workflows_count", 2},
                                                                      {"recent_activities", activities}}}});
        });
        rig.backend.onMatch("*", QRegularExpression(QStringLiteral("/api/v1/organizations/organizations/([^/]+)/")))
            .handle([this](const nuvra::testing::RecordedRequest& request) {
                // The path ends in a slash, so its last section is empty and the id is the one
                // before: ".../organizations/o2/" gives "o2".
                const std::string id = request.path.section(u'/', -2, -2).toStdString();
                auto found = organizations.find(id);
                if (found == organizations.end()) return nuvra::testing::ScriptedResponse::json(404, Json{{"success", false}});
                if (request.method == QLatin1String("PATCH")) {
                    // This refuses every PATCH before its body is read, so nothing is stored.
                    if (patchStatus >= 300) return nuvra::testing::ScriptedResponse::json(patchStatus, patchRefusal);
                    const Json body = request.json();
                    // Refuses just the bodies that carry branding, so a test can let a settings
                    // PATCH succeed while the branding one fails. A body with both is refused
                    // whole and its settings are not stored either.
                    if (findMember(body, "branding_config") && brandingPatchStatus >= 300) {
                        return nuvra::testing::ScriptedResponse::json(brandingPatchStatus,
                                                                      Json{{"success", false}, {"message", "branding refused"}});
                    }
                    // Members missing from the body keep their stored value. The settings arrive
                    // as a JSON string and are kept as that text, unparsed.
                    if (const Json* branding = findMember(body, "branding_config")) found->second.branding = *branding;
                    if (const Json* settings = findMember(body, "settings_json"))
                        found->second.settingsText = settings->get<std::string>();
                    return nuvra::testing::ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"id", id}}}});
                }
                // Comes after the PATCH branch, so reads can be made to fail while saves still
                // work.
                if (detailStatus >= 300) return nuvra::testing::ScriptedResponse::json(detailStatus, Json{{"success", false}});
                Json record{{"id", id}, {"branding_config", found->second.branding}};
                if (found->second.settingsText) record["settings_json"] = *found->second.settingsText;
                return nuvra::testing::ScriptedResponse::json(200, Json{{"success", true}, {"data", record}});
            });
    }

    // Takes the bodies from the recorded requests, not from the stored state, and keeps their
    // order. The id may stand anywhere in the path.
    std::vector<Json> patchesTo(const char* id) const {
        std::vector<Json> bodies;
        for (const auto& request : rig.backend.requests()) {
            if (request.method == QLatin1String("PATCH") && request.path.contains(QLatin1String(id)))
                bodies.push_back(request.json());
        }
        return bodies;
    }

    // The layout makes the window the page's parent, so the window deletes it and the test must
    // not. Showing the window matters too: showsLabel() and shownChild() skip widgets that are not
    // visible.
    template <typename W>
    W* place(W* page) {
        window->layout()->addWidget(page);
        window->show();
        return page;
    }
    // Empty both without a toast and for a toast with no text; toastType() tells the two apart.
    QString toast() const { return toasts->current() ? toasts->current()->message() : QString(); }
    std::optional<design::NuvraSnackBarType> toastType() const {
        if (!toasts->current()) return std::nullopt;
        return toasts->current()->type();
    }

    // Sends no LanguageChange, so it suits a test that has not built its page yet. For an open
    // page use switchLanguage().
    static void useLanguage(const QString& language) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }
    // Switches the language as the program does: the catalogs and the
    // direction, then a LanguageChange to the open window.
    void switchLanguage(const QString& language) {
        useLanguage(language);
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        QEvent change(QEvent::LanguageChange);
        // QWidget hands a LanguageChange on to its children, so the pages inside the window get it
        // as well.
        QCoreApplication::sendEvent(window.get(), &change);
        settle(80);
    }
    // With `page` open in English, switches to Turkish and checks that its
    // label of `text` (the text in the current language) follows.
    void expectLabelFollowsToTurkish(const QWidget* page, const std::function<QString()>& text) {
        // `text` is called once in each language, so it must look the translation up when called.
        // One that returns a stored string fails the inequality below.
        const QString english = text();
        EXPECT_TRUE(showsLabel(page, english)) << english.toStdString();
        switchLanguage(QStringLiteral("tr"));
        const QString turkish = text();
        EXPECT_NE(turkish, english);
        EXPECT_TRUE(showsLabel(page, turkish)) << turkish.toStdString();
        // Catches a page that adds the Turkish label but leaves the English one showing.
        EXPECT_FALSE(showsLabel(page, english));
    }
    // Whether a label shown under `root` reads `text`.
    static bool showsLabel(const QWidget* root, const QString& text) {
        // The whole text must match, and a label inside a hidden parent does not count as visible.
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) return true;
        }
        return false;
    }
    // The child of that name shown under `root` (a replaced one may linger hidden).
    template <typename T>
    static T* shownChild(const QWidget* root, const QString& name) {
        for (T* child : root->findChildren<T*>(name)) {
            if (child->isVisible()) return child;
        }
        // Null when each match is hidden or there is none, so check the result before using it.
        return nullptr;
    }
    void shoot(const QString& name) {
        settle(60);
        const QImage image = nuvra::testing::saveScreenshot(window.get(), QStringLiteral("enterprise_admin"), name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    enterprise_test::ManagementRig rig;
    std::map<std::string, StoredOrganization> organizations;
    Json activities = Json::array();
    // For the three status fields, a value of 300 or more makes the handler answer with that
    // status instead of doing its work.
    int patchStatus = 200;
    // Sent as the body when `patchStatus` refuses, so a test can put its own message in it.
    Json patchRefusal = Json{{"success", false}};
    int brandingPatchStatus = 200;
    int detailStatus = 200;
    nuvra::testing::Route* statsRoute = nullptr;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    std::shared_ptr<nuvra::testing::FakeSession> uploadSession;
    QByteArray previousOrigin;
    nuvra::testing::ScreenshotLook look;
};

}  // namespace nuvra::orgpages_test
