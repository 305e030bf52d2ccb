/*
 * Checks the steps from productionStartupSteps one at a time against the real services, with an
 * in-memory preference store and without the runner. The hooks, the localization engine and the
 * table layout store are process-wide, so state set by one test has to be reset for the next. Two
 * tests go as far as what the user would see: whether a theme turns dark with the desktop, and the
 * words and direction of a line edit's own context menu after each language switch.
 */
#include "apps/common/startup/startup_steps.h"

#include "apps/common/startup/startup_hooks.h"
#include "host/engine/engine.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_storage.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/provider/default_theme_factory.h"
#include "platform/theme/provider/platform_appearance_events.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

class ProductionSteps : public ::testing::Test {
protected:
    void SetUp() override {
        // Both resets come before the steps are made, because making them already hands the
        // localization engine this test's store.
        StartupHooks::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        steps = productionStartupSteps(preferences, [](QWidget*) {});
    }
    void TearDown() override {
        StartupHooks::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        // The language test ends on Arabic and so leaves the whole application right-to-left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
    StartupSteps steps;
};

TEST_F(ProductionSteps, RecentLookupsMoveToThePreferenceStore) {
    std::shared_ptr<NuvraRecentLookupStorage> handed;
    // Filled after the steps were made, which works because the step looks the hook up when it
    // runs.
    StartupHooks::instance().replaceRecentLookupStorage = [&](std::shared_ptr<NuvraRecentLookupStorage> storage) {
        handed = std::move(storage);
    };
    ASSERT_TRUE(steps.persistRecentLookups);
    steps.persistRecentLookups();
    ASSERT_TRUE(handed);
    runTask(handed->write(QStringLiteral("lookup.person"), {QStringLiteral("p2"), QStringLiteral("p1")}));
    EXPECT_FALSE(preferences->keys().isEmpty());
    // A storage made later over the same store reads what this one wrote.
    StartupHooks::instance().replaceRecentLookupStorage = [&](std::shared_ptr<NuvraRecentLookupStorage> storage) {
        handed = std::move(storage);
    };
    steps.persistRecentLookups();
    // The order written, p2 before p1, must come back unchanged.
    EXPECT_EQ(runTask(handed->read(QStringLiteral("lookup.person"))), (QStringList{"p2", "p1"}));

    // With no store module in the build the step does nothing and fails nothing.
    StartupHooks::resetForTesting();
    EXPECT_NO_THROW(steps.persistRecentLookups());
}

TEST_F(ProductionSteps, ThePushBootstrapRunsItsHookOrCompletesAtOnce) {
    ASSERT_TRUE(steps.initializePush);
    EXPECT_NO_THROW(runTask(steps.initializePush()));
    int runs = 0;
    StartupHooks::instance().initializePush = [&]() -> QCoro::Task<> {
        ++runs;
        co_return;
    };
    runTask(steps.initializePush());
    EXPECT_EQ(runs, 1);
}

TEST_F(ProductionSteps, UnderTheSystemSettingTheThemeFollowsTheDesktopsColourScheme) {
    // The step installs its appearance events for a running engine, so one has to exist first.
    auto engine = engine::Engine::create(engine::Project{{}, {}, QStringLiteral("not-loaded.so"), {}, {}});
    ASSERT_TRUE(engine);
    ASSERT_TRUE(steps.bindUiToolkit);
    steps.bindUiToolkit();
    ASSERT_NE(theme::PlatformAppearanceEvents::current(), nullptr);

    struct Row {
        const char* name;
        theme::UserBrightnessPreference preference;
        // Expected isDark() once the host reports dark; a user who chose light stays light.
        bool darkAfterTheDesktopTurnsDark;
    } rows[] = {{"system", theme::UserBrightnessPreference::system, true},
                {"light chosen", theme::UserBrightnessPreference::light, false}};
    for (const Row& row : rows) {
        // Each row starts from a light desktop, and the provider is made after that, so the change
        // to dark is the first one it sees.
        engine->setPlatformBrightness(engine::Brightness::Light);
        theme::UserAppearancePreference preference;
        preference.brightnessPreference = row.preference;
        auto provider =
            theme::DefaultThemeFactory::createDefaultProvider(theme::Brightness::light, std::nullopt, nullptr, preference);
        EXPECT_FALSE(provider->isDark()) << row.name;
        int changes = 0;
        QObject::connect(provider.get(), &theme::ThemeProvider::changed, [&] { ++changes; });
        // What the host does when the desktop portal reports a new colour scheme.
        engine->setPlatformBrightness(engine::Brightness::Dark);
        EXPECT_EQ(provider->isDark(), row.darkAfterTheDesktopTurnsDark) << row.name;
        if (row.darkAfterTheDesktopTurnsDark) {
            EXPECT_GT(changes, 0) << row.name;
        }
        engine->setPlatformBrightness(engine::Brightness::Light);
        EXPECT_FALSE(provider->isDark()) << row.name;
        provider->dispose();
    }
}

// The visible pop-up menu's entries, without mnemonics and shortcuts.
QStringList openContextMenuOf(QLineEdit& field, Qt::LayoutDirection* direction) {
    // Sent straight to the field, so its handler has run and opened the menu by the time sendEvent
    // returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), field.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&field, &event);
    QStringList texts;
    // The menu is a window of its own, so it is looked for among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu == nullptr || !menu->isVisible()) continue;
        *direction = menu->layoutDirection();
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // For example, "&Undo" followed by a tab and "Ctrl+Z" is cut at the tab and then loses
            // its mnemonic mark, giving "Undo".
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
    }
    return texts;
}

TEST_F(ProductionSteps, QtsOwnControlsSpeakTheLanguageAndFollowItsSwitch) {
    steps.bindUiToolkit();
    // Each row switches on from the one before in the same process; Arabic comes first and last,
    // so returning to a language already used is tested too.
    struct Row {
        const char* language;
        Qt::LayoutDirection direction;
        QStringList entries;
    } rows[] = {
        {"ar", Qt::RightToLeft, {"تراجع", "أعد", "قصّ", "انسخ", "ألصق", "احذف", "حدّد الكلّ"}},
        {"tr", Qt::LeftToRight, {"Geri al", "Yinele", "Kes", "Kopyala", "Yapıştır", "Sil", "Tümünü Seç"}},
        // Kurdish labels where the Kurdish set has one; English for the rest.
        {"ku", Qt::RightToLeft, {"Undo", "Redo", "Jêbike", "Kopî bike", "Bizeliqîne", "Jêbibe", "Hemûyan hilbijêre"}},
        {"en", Qt::LeftToRight, {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}},
        {"ar", Qt::RightToLeft, {"تراجع", "أعد", "قصّ", "انسخ", "ألصق", "احذف", "حدّد الكلّ"}},
    };
    for (const Row& row : rows) {
        runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(row.language)));
        QGuiApplication::setLayoutDirection(PlatformLocalizationEngine::currentTextDirection());
        QLineEdit field;
        field.setText(QStringLiteral("text"));
        field.show();
        // No row expects this value, so a menu that did not open fails the direction check as
        // well.
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        // This call also fills `direction`, so it has to come before the check below.
        EXPECT_EQ(openContextMenuOf(field, &direction), row.entries) << row.language;
        EXPECT_EQ(direction, row.direction) << row.language;
    }
}

TEST(ProductionStartupSteps, TableLayoutsWriteThroughTheSharedPreferenceStore) {
    auto preferences = std::make_shared<MemoryPreferenceStore>();
    // No step is run: the call alone hands the store to the table layouts.
    const StartupSteps steps = productionStartupSteps(preferences, {});
    design::NuvraTableLayoutController controller(QStringLiteral("startup.check"));
    controller.setColumns({{"a", "A", true}, {"b", "B", true}});
    // The move must reach the store at once, as the next line looks for the key without any
    // waiting.
    controller.moveBefore("b", "a");
    EXPECT_TRUE(preferences->contains(design::SharedPrefsTableLayoutStore::keyFor("startup.check")));
    // Lets go of this test's store, which the static setting would otherwise keep for later tests.
    design::SharedPrefsTableLayoutStore::setPreferenceStore({});
}

}  // namespace
}  // namespace nuvra
