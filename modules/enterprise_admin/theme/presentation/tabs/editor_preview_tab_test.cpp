/*
 * Drives the preview tab with a hand-moved clock in place of real time and a counting compile
 * function around the standard compiler. A typical test changes the shared draft, has the tab
 * render, moves the clock past the quiet time and reads the status, banner, frame and preview
 * theme. A compilation finishes inside the call that starts it, so its result can be read on the
 * next line. `failure` and `duringCompile` decide how a compilation ends and what happens in the
 * middle of it.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_preview_tab.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab_test_support.h"
#include "modules/enterprise_admin/theme/presentation/tabs/mini_app_shell.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

// The tab gets `clock` by address and the compile function captures the fixture, so a tab must be
// destroyed before the fixture is. The tests keep to this by holding the tab in a local.
class EditorPreviewTabTest : public ::testing::Test {
protected:
    // Opens the tab over the built-in theme; compilations are counted and
    // fail while `failure` is set.
    std::unique_ptr<EditorPreviewTab> open(const QString& variantCode = QStringLiteral("light")) {
        draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
        // Set before the tab exists, because the tab takes its first brightness from the active
        // variant.
        draft->setActiveVariantCode(variantCode);
        auto compile = [this](const theme::ThemeMetadata& metadata) {
            ++compilations;
            // The hook is emptied before it runs, so a compilation started from within it does not
            // enter it again and recurse without end. It also runs before `failure` is read, which
            // lets it change how the outer compilation ends.
            if (duringCompile) std::exchange(duringCompile, {})();
            if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
            return theme::ThemeCompiler::standard().compile(metadata);
        };
        auto tab = std::make_unique<EditorPreviewTab>(draft, std::function<void()>{}, nullptr, &clock, compile);
        tab->resize(1100, 900);
        tab->show();
        return tab;
    }
    // One edit of the draft followed by the page's redraw.
    void edit(EditorPreviewTab& tab, const QString& colour) {
        // The tab was given an empty change callback, so the update alone does not redraw it;
        // render() is what notices the new revision and starts the quiet time.
        draft->updateSemanticColor(QStringLiteral("primary"), colour);
        tab.render();
    }

    ManualClock clock;
    std::shared_ptr<ThemeDraftEditingState> draft;
    int compilations = 0;
    QString failure;
    std::function<void()> duringCompile;
};

TEST_F(EditorPreviewTabTest, OpeningCompilesAtOnceAndShowsTheFrame) {
    auto tab = open();
    EXPECT_EQ(compilations, 1);
    EXPECT_TRUE(tab->hasCompiled());
    EXPECT_FALSE(tab->isCompiling());
    EXPECT_EQ(tab->statusText()->text(), QStringLiteral("Live Synced"));
    EXPECT_TRUE(tab->frame()->isVisible());
    EXPECT_FALSE(tab->placeholder()->isVisible());
    EXPECT_FALSE(tab->banner()->isVisible());
    EXPECT_NE(tab->scope()->previewTheme(), nullptr);
}

// The edits fall at 0, 200, 400, 600 and 800 ms, each inside the 250 ms wait of the one before, so
// each restarts it. The loop ends at 1000 ms and the last wait at 800 + 250 = 1050 ms: 49 ms more
// is still too early, and the next millisecond compiles. The count goes from 1 to 2 because
// opening had already compiled once.
TEST_F(EditorPreviewTabTest, ABurstOfChangesCompilesOnceAfterTheQuietTime) {
    auto tab = open();
    const QString colours[] = {"#112233", "#223344", "#334455", "#445566", "#556677"};
    for (const QString& colour : colours) {
        edit(*tab, colour);
        clock.advance(200ms);
    }
    EXPECT_EQ(compilations, 1);
    EXPECT_TRUE(tab->isCompiling());
    EXPECT_EQ(tab->statusText()->text(), QStringLiteral("Compiling..."));
    clock.advance(49ms);
    EXPECT_EQ(compilations, 1);
    clock.advance(1ms);
    EXPECT_EQ(compilations, 2);
    EXPECT_FALSE(tab->isCompiling());
    EXPECT_EQ(tab->statusText()->text(), QStringLiteral("Live Synced"));
    // A redraw without a new revision starts nothing.
    tab->render();
    clock.advance(1s);
    EXPECT_EQ(compilations, 2);
}

TEST_F(EditorPreviewTabTest, LanguageBrightnessAndDeviceNeverCompile) {
    auto tab = open();
    const int number = tab->compilationNumber();
    tab->setLanguage(QStringLiteral("en"));
    tab->toggleBrightness();
    tab->setDevice(EditorPreviewDevice::tablet);
    // Passing a second also catches a compilation that was only scheduled. The tab opened light,
    // so the single toggle must give dark.
    clock.advance(1s);
    EXPECT_EQ(tab->compilationNumber(), number);
    EXPECT_EQ(compilations, 1);
    EXPECT_EQ(tab->scope()->previewTheme()->brightness, theme::Brightness::dark);
}

TEST_F(EditorPreviewTabTest, AFailureKeepsTheLastPreviewAndTheNextSuccessClearsIt) {
    auto tab = open();
    const QColor before = design::controlThemeFor(tab->scope()).primary;
    failure = QStringLiteral("ThemeCompilationException:\nvariants: no light variant");
    edit(*tab, QStringLiteral("#101010"));
    clock.advance(250ms);
    ASSERT_TRUE(tab->errorText().has_value());
    EXPECT_TRUE(tab->hasCompiled());
    EXPECT_TRUE(tab->frame()->isVisible());
    EXPECT_EQ(design::controlThemeFor(tab->scope()).primary, before);
    EXPECT_TRUE(tab->banner()->isVisible());
    EXPECT_EQ(tab->banner()->toolTip(), QStringLiteral("Current draft has validation issues: ThemeCompilationException:; "
                                                       "variants: no light variant. Showing previous valid state."));
    EXPECT_EQ(tab->statusText()->text(), QStringLiteral("Showing Last Valid Compilation"));

    // Clearing `failure` changes nothing by itself: an unchanged revision is not compiled again,
    // so recovery needs another edit.
    failure.clear();
    edit(*tab, QStringLiteral("#202020"));
    clock.advance(250ms);
    EXPECT_FALSE(tab->errorText().has_value());
    EXPECT_FALSE(tab->banner()->isVisible());
    EXPECT_EQ(tab->statusText()->text(), QStringLiteral("Live Synced"));
    EXPECT_NE(design::controlThemeFor(tab->scope()).primary, before);
}

TEST(EditorPreviewFailureSummary, JoinsTheNonEmptyLines) {
    // The third row splits into "  first  ", an empty line, "\tsecond\r" and "third"; trimming
    // removes the tab and the carriage return, and the empty line adds no separator. Blank lines
    // alone give an empty summary.
    const std::pair<QString, QString> rows[] = {
        {"boom", "boom"},
        {"ThemeCompilationException:\nvariants: no light variant\n", "ThemeCompilationException:; variants: no light variant"},
        {"  first  \n\n\tsecond\r\nthird", "first; second; third"},
        {"\n \n", ""},
    };
    for (const auto& [failure, summary] : rows) EXPECT_EQ(editorPreviewFailureSummary(failure), summary) << failure.toStdString();
}

TEST_F(EditorPreviewTabTest, NeverCompiledKeepsThePlaceholderWithTheBanner) {
    // Has to be set before open(), which already compiles.
    failure = QStringLiteral("boom");
    auto tab = open();
    EXPECT_FALSE(tab->hasCompiled());
    EXPECT_TRUE(tab->placeholder()->isVisible());
    EXPECT_EQ(tab->placeholder()->text(), QStringLiteral("Compiling theme draft for preview..."));
    EXPECT_EQ(tab->placeholder()->size(), QSize(980, 300));
    EXPECT_FALSE(tab->frame()->isVisible());
    EXPECT_TRUE(tab->banner()->isVisible());
}

TEST_F(EditorPreviewTabTest, OnlyTheLatestCompilationIsApplied) {
    auto tab = open();
    // The first compilation fails, but a newer one starts and succeeds meanwhile.
    failure = QStringLiteral("stale");
    // Opening is compilation 1 and the outer call 2; the hook starts 3, which succeeds because
    // `failure` is cleared for it. Setting it again makes the outer call throw once the hook
    // returns, so the older result arrives last and must not replace the newer one.
    duringCompile = [this, &tab] {
        failure.clear();
        tab->executeCompilation();
        failure = QStringLiteral("stale");
    };
    tab->executeCompilation();
    EXPECT_EQ(compilations, 3);
    EXPECT_FALSE(tab->errorText().has_value());
    EXPECT_TRUE(tab->hasCompiled());
    // And the other way round: the newer failure stands, the older success is dropped.
    failure.clear();
    // Here the nested call throws "newer" and the outer one then compiles normally; applying that
    // late success would wipe out the error.
    duringCompile = [this, &tab] {
        failure = QStringLiteral("newer");
        tab->executeCompilation();
        failure.clear();
    };
    tab->executeCompilation();
    ASSERT_TRUE(tab->errorText().has_value());
    EXPECT_EQ(*tab->errorText(), QStringLiteral("newer"));
}

TEST_F(EditorPreviewTabTest, BrightnessFollowsTheExactDarkCode) {
    struct Row {
        const char* code;
        theme::Brightness brightness;
        const char* icon;
        const char* tooltip;
    };
    // Only the exact lower-case code counts as dark, so "Dark" opens light. The icon and tooltip
    // name the mode a click leads to, not the current one.
    for (const Row& row : {Row{"dark", theme::Brightness::dark, "light_mode", "Switch to Light Mode"},
                           Row{"Dark", theme::Brightness::light, "dark_mode", "Switch to Dark Mode"},
                           Row{"light", theme::Brightness::light, "dark_mode", "Switch to Dark Mode"}}) {
        auto tab = open(QString::fromLatin1(row.code));
        EXPECT_EQ(tab->brightness(), row.brightness) << row.code;
        EXPECT_EQ(tab->scope()->previewTheme()->brightness, row.brightness) << row.code;
        EXPECT_EQ(tab->brightnessButton()->iconParams().icon, QString::fromLatin1(row.icon)) << row.code;
        EXPECT_EQ(tab->brightnessButton()->iconParams().tooltip, QString::fromLatin1(row.tooltip)) << row.code;
    }
}

TEST_F(EditorPreviewTabTest, LanguagesSetTextsAndDirection) {
    struct Row {
        const char* code;
        const char* title;
        Qt::LayoutDirection direction;
    };
    auto tab = open();
    // Text and direction are decided separately: "ku" reads right to left yet shows the English
    // title, as does "tr", which reads left to right.
    for (const Row& row : {Row{"ar", "لوحة المتابعة السريرية", Qt::RightToLeft}, Row{"en", "Clinical Dashboard", Qt::LeftToRight},
                           Row{"ku", "Clinical Dashboard", Qt::RightToLeft}, Row{"tr", "Clinical Dashboard", Qt::LeftToRight}}) {
        tab->setLanguage(QString::fromLatin1(row.code));
        EXPECT_EQ(tab->shell()->title()->text(), QString::fromUtf8(row.title)) << row.code;
        EXPECT_EQ(tab->scope()->layoutDirection(), row.direction) << row.code;
        EXPECT_EQ(tab->shell()->layoutDirection(), row.direction) << row.code;
    }
}

TEST_F(EditorPreviewTabTest, DeviceFramesHaveTheirSizesAndTheSampleScrollsOnAPhone) {
    auto tab = open();
    struct Row {
        EditorPreviewDevice device;
        QSize size;
    };
    for (const Row& row : {Row{EditorPreviewDevice::desktop, {980, 680}}, Row{EditorPreviewDevice::tablet, {700, 750}},
                           Row{EditorPreviewDevice::mobile, {380, 700}}}) {
        tab->setDevice(row.device);
        EXPECT_EQ(tab->frame()->size(), row.size) << int(row.device);
        for (const char* language : {"ar", "en"}) {
            tab->setLanguage(QString::fromLatin1(language));
            // Two toggles bring the brightness back to where it began, so each round starts light
            // and is captured dark, then light: 3 devices x 2 languages x 2 = 12 pictures with
            // distinct names.
            for (int side = 0; side < 2; ++side) {
                tab->toggleBrightness();
                const QString brightness = tab->brightness() == theme::Brightness::dark ? "dark" : "light";
                testing::saveScreenshot(
                    tab.get(), QStringLiteral("theme_studio"),
                    QStringLiteral("%1_editor_preview_%2_%3").arg(language).arg(row.size.width()).arg(brightness));
            }
        }
    }
    // Delivers waiting layout events before sizes are read. The loop ended on the phone, whose
    // 380x700 frame less one pixel on each side leaves 378x698.
    QApplication::processEvents();
    // The sample fills the phone inside its outline and scrolls there.
    EXPECT_EQ(tab->shell()->size(), QSize(378, 698));
    auto* scroll = tab->shell()->findChild<QScrollArea*>(QStringLiteral("mini_app_scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_LT(scroll->height(), 698);
}

TEST_F(EditorPreviewTabTest, TheRunningApplicationIsLeftAlone) {
    // Taken before the tab exists, so that a change made while it is being built shows too. The
    // tab starts in Arabic, which gives the direction check at the end something to catch.
    const QString sheet = qApp->styleSheet();
    const QPalette palette = QApplication::palette();
    auto tab = open(QStringLiteral("dark"));
    tab->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(qApp->styleSheet(), sheet);
    EXPECT_EQ(QApplication::palette(), palette);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace nuvra
