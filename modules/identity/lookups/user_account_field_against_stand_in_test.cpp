/*
 * Drives the registered user-account field with real key presses against a back end in a separate
 * process. Set-up points the process-wide client, session, localization and lookup registry at
 * that back end, and tear-down undoes this. The tests build the field through the registry, type
 * into it and wait for the panel to settle before they check anything. One preference store is
 * shared by successive recent-lookup stores, which is how a pick is followed across a simulated
 * restart.
 */
#include "modules/identity/lookups/identity_lookup_registrar.h"
#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"
#include "platform/design_system/components/inputs/cache/shared_prefs_recent_lookup_storage.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using Field = NuvraUserAccountAutocomplete;

// Must match the demo seed: the typed text of the first test finds this account and no other, and
// it is locked although its status is ACTIVE.
const QString kLockedAnalyst = QStringLiteral("6f1c2a10-0000-4000-8000-000000004001");

// The registered user-account field against the stand-in back end running
// as its own process, signed in as the demo administrator.
class UserAccountFieldAgainstStandIn : public testing::StandInProcessFixture {
protected:
    UserAccountFieldAgainstStandIn() : StandInProcessFixture("Lookups", sandbox::demo::adminEmail) {}

    // Needs the back end to be up, since its origin is read here and handed to the client through
    // the environment.
    void onStarted() override {
        qputenv("NUVRA_API_ORIGIN", standIn.origin().toUtf8());

        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
        session = std::make_shared<nuvra::testing::FakeSession>(clock);
        session->token = token;
        session->organization = sandbox::demo::organizationId;
        session->tenant = sandbox::demo::tenantId;
        // Set after the runtime has been reset, because the runtime installs itself as the session
        // and would replace this one.
        SessionSource::setCurrent(session);

        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        design::NuvraLookupFieldRegistry::resetForTesting();
        // Must follow the registry reset, which would drop the registration. Without it placeField
        // would find no builder for its key.
        IdentityLookupRegistrar::registerLookups();
        // Created before useFreshRecentStore, which hands this pointer to the new storage.
        preferences = std::make_shared<MemoryPreferenceStore>();
        useFreshRecentStore();
    }

    // The settings undone here are process-wide and would otherwise reach later tests in the same
    // binary.
    void TearDown() override {
        design::NuvraLookupFieldRegistry::resetForTesting();
        NuvraRecentLookupStore::resetSharedForTesting();
        SessionSource::setCurrent(nullptr);
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        qunsetenv("NUVRA_API_ORIGIN");
        standIn.stop();
    }

    // A new process-wide store over the same preference store, as after a restart.
    void useFreshRecentStore() {
        // The reset comes first because the storage belongs to the shared instance: set the other
        // way round, it would be lost with the old one. What the new store lists afterwards can
        // only have come from the preferences.
        NuvraRecentLookupStore::resetSharedForTesting();
        NuvraRecentLookupStore::shared().setStorage(std::make_shared<SharedPrefsRecentLookupStorage>(preferences));
    }

    // The registered field in a window of its own.
    Field* placeField(QWidget& window, design::NuvraLookupFieldRequest request) {
        // The layout and the registered field are children of the window, so the returned pointer
        // is valid only while the caller's window lives.
        auto* layout = new QVBoxLayout(&window);
        auto* registered =
            new design::NuvraRegisteredLookupField(QStringLiteral("identity.user_account"), std::move(request), &window);
        layout->addWidget(registered);
        layout->addStretch();
        window.resize(460, 420);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Null when the registry built some other widget, so callers assert on the result before
        // using it.
        return dynamic_cast<Field*>(registered->content());
    }

    static bool listed(const Field* field, const QString& uuid) {
        for (const auto& item : field->displayItems()) {
            if (item.uuid == uuid) return true;
        }
        return false;
    }

    void screenshot(QWidget& window, const QString& name) {
        const QString dir =
            QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath(QStringLiteral("design_system"));
        // The folder is made first because saving an image does not create missing directories.
        QDir().mkpath(dir);
        EXPECT_TRUE(window.grab().save(QDir(dir).filePath(name)));
    }

    ManualClock clock;
    std::shared_ptr<nuvra::testing::FakeSession> session;
    std::shared_ptr<MemoryPreferenceStore> preferences;
};

// Each language runs in two halves: pick an account with the keyboard, then open a second field
// over the same preferences and expect that account first among the recents.
TEST_F(UserAccountFieldAgainstStandIn, TypePickWithTheKeyboardAndFindThePickAmongTheRecents) {
    struct Case {
        QString language;
        Qt::LayoutDirection direction;
    };
    for (const auto& c : {Case{"ar", Qt::RightToLeft}, Case{"en", Qt::LeftToRight}}) {
        runTask(PlatformLocalizationEngine::setLanguage(c.language));
        useFreshRecentStore();
        // The preferences outlive a round of the loop. Without this removal the pick saved in the
        // first language would already be there in the second, and the wait for a saved pick would
        // pass at once.
        preferences->remove(NuvraRecentLookupStore().fullKey(QStringLiteral("identity.user_account||")));
        // Declared outside the inner block because the request captures both lists by reference
        // and is used again for the second field.
        std::vector<std::optional<QString>> changed;
        std::vector<std::optional<QString>> titles;
        design::NuvraLookupFieldRequest request;
        request.label = QStringLiteral("Assignee");
        request.onChanged = [&](const std::optional<QString>& id) { changed.push_back(id); };
        request.onSelected = [&](const std::optional<QString>&, const std::optional<QString>& title) { titles.push_back(title); };
        {
            QWidget window;
            window.setLayoutDirection(c.direction);
            Field* field = placeField(window, request);
            ASSERT_NE(field, nullptr);
            field->input()->setFocus();
            QTest::keyClicks(field->input(), QStringLiteral("samir"));
            // Focus alone already opens the panel with a broader list. Asking for exactly one row,
            // the expected account and an idle controller waits until the typed text has been
            // answered.
            ASSERT_TRUE(waitUntil(
                [&] {
                    return field->isPanelOpen() && field->displayItems().size() == 1 && listed(field, kLockedAnalyst) &&
                           !field->controller().isBusy();
                },
                10s));
            // Lock and status are separate values: a locked account can still report ACTIVE.
            EXPECT_EQ(field->displayItems().front().status, "ACTIVE");
            EXPECT_TRUE(field->displayItems().front().isLocked);
            // With a single row listed, one Down reaches it and Return picks it. Pending events
            // are handled in between so that the screenshot shows the highlighted row.
            QTest::keyClick(field->input(), Qt::Key_Down);
            QCoreApplication::processEvents();
            screenshot(window, QStringLiteral("user_account_lookup_%1.png").arg(c.language));
            QTest::keyClick(field->input(), Qt::Key_Return);
            // Exactly one report means that typing the text reported nothing and only the pick
            // did. The assertion also guards the back() call below against an empty list.
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed.back(), kLockedAnalyst);
            EXPECT_EQ(titles.back(), "Samir Haddad");
            EXPECT_EQ(field->input()->text(), "Samir Haddad");
            EXPECT_FALSE(field->isPanelOpen());
            // The pick may reach the preferences after the key press has returned. The window and
            // the store must not be replaced before that, or the second half could find no
            // recents.
            ASSERT_TRUE(waitUntil([&] {
                return !preferences->getStringList(NuvraRecentLookupStore().fullKey(QStringLiteral("identity.user_account||")))
                            .value_or(QStringList{})
                            .isEmpty();
            }));
        }
        // A new field after a restart, over the same preference store.
        useFreshRecentStore();
        QWidget window;
        window.setLayoutDirection(c.direction);
        Field* field = placeField(window, request);
        ASSERT_NE(field, nullptr);
        field->input()->setFocus();
        // Nothing is typed this time, so the recents have to appear from focus alone.
        ASSERT_TRUE(waitUntil(
            [&] { return field->isPanelOpen() && !field->recentItems().empty() && !field->controller().isBusy(); }, 10s));
        EXPECT_EQ(field->recentItems().front().uuid, kLockedAnalyst);
        EXPECT_TRUE(field->showingRecents());
        EXPECT_EQ(field->displayItems().front().uuid, kLockedAnalyst);
        // The recents are only offered: a new field starts without a value even though the last
        // pick is remembered.
        EXPECT_FALSE(field->controller().value().has_value());
        EXPECT_GT(field->displayItems().size(), 1u);  // the registry's accounts follow the recents
        screenshot(window, QStringLiteral("user_account_lookup_recent_%1.png").arg(c.language));
    }
}

TEST_F(UserAccountFieldAgainstStandIn, AFacilityScopedFieldSearchesTheFacilitysAssignees) {
    design::NuvraLookupFieldRequest request;
    // Together with the scope id this makes the builder choose the provider that asks for one
    // facility's assignees instead of the whole registry.
    request.facilityScoped = true;
    request.scopeId = sandbox::demo::laboratoryFacilityId;
    request.onChanged = [](const std::optional<QString>&) {};
    QWidget window;
    Field* field = placeField(window, request);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->objectName(), "user_account_lookup_" + sandbox::demo::laboratoryFacilityId);
    field->input()->setFocus();
    QTest::keyClicks(field->input(), QStringLiteral("lab"));
    // The query check keeps out answers to earlier states of the text, such as "l", "la" or the
    // list shown on focus.
    ASSERT_TRUE(waitUntil(
        [&] {
            return field->isPanelOpen() && !field->displayItems().empty() && !field->controller().isBusy() &&
                   field->controller().query() == "lab";
        },
        10s));
    // A filled list is not proof enough, since the provider turns to the registry without a word
    // when the assignees call fails. Registry items carry no roles, so such a fallback would show
    // up here.
    for (const auto& item : field->displayItems()) {
        // Only the assignees call names roles; the teacher works elsewhere.
        EXPECT_FALSE(item.roleNames.isEmpty()) << item.username.toStdString();
        EXPECT_NE(item.username, "teacher");
    }
}

}  // namespace
}  // namespace nuvra
