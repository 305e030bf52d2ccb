/*
 * Gives widget tests a builder page whose surroundings are all under their control: drafts in
 * memory, a clock that stands still, a toast host and a scripted host. A test sets an outcome per
 * step, builds parameters with params() or paramsWithPlugins(), passes them to open() and then
 * reads the host's records and the current toast. The draft service, the leave guard, the language
 * and the layout direction are shared by the whole process, so the fixture sets or resets them
 * around each test.
 */
#pragma once

// Shared pieces of the builder's widget tests.

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/presentation/demo_definition.h"
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/leave_guard.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroSignal>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::dynamic_builder::testsupport {

// `wait` only delays a step: once released it ends as a success, because the outcome is a single
// value and the failure check no longer matches.
enum class Outcome { succeed, fail, wait };

// A host whose steps succeed, fail or wait for release(); it outlives the
// page under test, so a page can be closed while a step waits.
class FakeHost {
public:
    // Keyed by step name; a step without an entry succeeds.
    QMap<QString, Outcome> outcomes;
    QStringList calls;
    // Grows together with `calls`, so equal indexes belong to the same step; a rename adds a
    // default-constructed definition.
    QList<DynamicDefinitionDTO> received;
    QStringList renamedTo;

    DefinitionCallback callback(const QString& name) {
        // The callback keeps a pointer to this host, so the host must exist whenever the page
        // calls it.
        return [this, name](DynamicDefinitionDTO d) { return step(name, std::move(d)); };
    }
    RenameCallback renameCallback() {
        return [this](QString ar, QString en) {
            renamedTo = {ar, en};
            return step(QStringLiteral("rename"), {});
        };
    }
    // Ends the waiting steps.
    void release() { gate.trigger(); }

private:
    // Parameters are taken by value because they then live in the coroutine's frame; a reference
    // could dangle while the step waits.
    QCoro::Task<> step(QString name, DynamicDefinitionDTO d) {
        calls.append(name);
        received.append(d);
        // Read before any waiting, so a later change to `outcomes` affects the next call and not a
        // step already under way.
        const Outcome outcome = outcomes.value(name, Outcome::succeed);
        // A public signal: awaiting one that carries QPrivateSignal binds a null reference.
        if (outcome == Outcome::wait) co_await qCoro(&gate, &QAction::triggered);
        // The task hands the exception to whoever awaits it. views::feedbackError() would cut this
        // text to "connection refused".
        if (outcome == Outcome::fail) throw std::runtime_error("Exception: connection refused");
    }

    // One trigger resumes every step waiting at that moment; it is not remembered, so a step that
    // starts to wait afterwards needs another release().
    QAction gate;
};

// Drafts in memory, a manual clock and a window with a toast host.
class BuilderFixture : public ::testing::Test {
protected:
    // `toasts` takes the addresses of `window` and `clock`, which are declared before it and so
    // are already constructed.
    BuilderFixture() : toasts(&window, &clock) {
        DynamicDraftStorageService::resetForTesting();
        auto& drafts = DynamicDraftStorageService::instance();
        // The store and the clock are in place before the owner is switched, so the switch already
        // works on this test's memory store.
        drafts.setPreferenceStore(prefs);
        drafts.setClock(&clock);
        drafts.switchOwner({QStringLiteral("tenant-1"), QStringLiteral("user-1")});
        LeaveGuard::instance().setActive(false);
        window.resize(1280, 800);
    }
    ~BuilderFixture() override {
        // The service was given a plain pointer to `clock`; the destructor's body runs before the
        // members go, so the service is reset while the clock still exists.
        DynamicDraftStorageService::resetForTesting();
        LeaveGuard::instance().setActive(false);
        if (loadedCatalogs) {
            nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
            // Set apart from the language: Arabic is restored together with left-to-right, a pair
            // that useLanguage() itself never produces.
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            CatalogStore::instance().resetForTesting();
        }
    }

    void useLanguage(const QString& language) {
        loadedCatalogs = true;
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // The screenshot tests' language: its catalog, its font and the window in its direction.
    void useScreenshotLanguage(const QString& language) {
        useLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
        // Copies the application's direction, so it has to follow useLanguage(), which sets it.
        window.setLayoutDirection(QGuiApplication::layoutDirection());
    }

    static void shoot(QWidget* widget, const QString& name) {
        // Lets pending layout and paint events run, so the picture shows the state the test has
        // just set up.
        QCoreApplication::processEvents();
        const QImage image = nuvra::testing::saveScreenshot(widget, QStringLiteral("dynamic_builder"), name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    DynamicDefinitionBuilderParams params(DynamicDefinitionDTO definition) {
        DynamicDefinitionBuilderParams p;
        p.definition = std::move(definition);
        p.onSaveDraft = host.callback(QStringLiteral("saveDraft"));
        p.onPublish = host.callback(QStringLiteral("publish"));
        p.onDeprecate = host.callback(QStringLiteral("deprecate"));
        p.onReactivate = host.callback(QStringLiteral("reactivate"));
        p.onRename = host.renameCallback();
        p.canSaveDraft = true;
        p.canPublish = true;
        p.clock = &clock;
        return p;
    }

    // The page's parameters with every capability plugin of the builder.
    DynamicDefinitionBuilderParams paramsWithPlugins(DynamicDefinitionDTO definition) {
        DynamicDefinitionBuilderParams p = params(std::move(definition));
        p.plugins = builderCapabilityPlugins();
        return p;
    }

    // The manual clock fixes the instant at 09:30 UTC; the local time made from it follows the
    // machine's time zone.
    DynamicDefinitionDTO demo() const { return demoDefinition(clock.now().toLocalTime()); }

    // The window owns the page, and the QPointer turns null once the page is deleted. The page is
    // sized by hand to match the window. Its own show() matters from the second page on: Qt does
    // not show a child that is added to an already visible window.
    QPointer<DynamicDefinitionBuilderPage> open(DynamicDefinitionBuilderParams p) {
        auto* page = new DynamicDefinitionBuilderPage(std::move(p), &window);
        page->resize(window.size());
        window.show();
        page->show();
        return page;
    }

    // An empty text can mean no toast or a toast without a message; toastType() tells them apart,
    // as it is empty only without a toast.
    QString toastText() const { return toasts.current() ? toasts.current()->message() : QString(); }
    std::optional<design::NuvraSnackBarType> toastType() const {
        if (!toasts.current()) return std::nullopt;
        return toasts.current()->type();
    }
    void clearToast() { toasts.hideCurrent(); }

    static QString text(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

    std::shared_ptr<MemoryPreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
    ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC)};
    QWidget window;
    design::NuvraToastHost toasts;
    FakeHost host;
    // Set by useLanguage(), so that tests which never change the language skip the restoring work
    // in the destructor.
    bool loadedCatalogs = false;
};

}  // namespace nuvra::dynamic_builder::testsupport
