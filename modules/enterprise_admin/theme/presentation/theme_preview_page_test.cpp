/*
 * Tests the preview page with a real studio service on top of a fake repository, and with a
 * running provider where a test needs one. The tests open the page in a window, drive it through
 * its own buttons or methods, and read the result from its widgets, from the repository's call
 * counts and from application-wide state. They check that a preview stays inside its frame, that
 * only another package compiles again, and that layout, language, applying and failures behave as
 * the page promises. The theme applier, provider scope and language are process-wide, so the
 * fixture resets them between tests.
 */
#include "modules/enterprise_admin/theme/presentation/theme_preview_page.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/theme_page_test_support.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_canvas.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>

namespace nuvra {
namespace {

using testing::waitUntil;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// The compact rows use bodies smaller than the device and still expect its full size. In the wide
// rows each side is limited on its own: the tablet keeps its width of 640 and is cut from 840 to
// 700 in height. The last row has a negative width, which must count as zero and not give a
// negative frame.
TEST(ThemePreviewFrame, CompactKeepsTheDeviceSizeAndWideFitsTheBody) {
    struct Row {
        ThemePreviewDevice device;
        bool compact;
        QSize body;
        QSize frame;
    };
    for (const Row& row : {Row{ThemePreviewDevice::desktop, true, {700, 500}, {960, 640}},
                           Row{ThemePreviewDevice::tablet, true, {700, 500}, {640, 840}},
                           Row{ThemePreviewDevice::mobile, true, {300, 300}, {360, 720}},
                           Row{ThemePreviewDevice::desktop, false, {1200, 900}, {960, 640}},
                           Row{ThemePreviewDevice::desktop, false, {800, 600}, {800, 600}},
                           Row{ThemePreviewDevice::tablet, false, {1200, 700}, {640, 700}},
                           Row{ThemePreviewDevice::mobile, false, {-5, 800}, {0, 720}}}) {
        EXPECT_EQ(themePreviewFrameSize(row.device, row.compact, row.body), row.frame)
            << int(row.device) << row.compact << row.body.width();
    }
}

// Offers two stored packages and a window to each test. A running application is optional, because
// some tests need the page without a provider.
class ThemePreviewPageTest : public theme::testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        // The applier's state outlives a single test, so it is reset here and again in TearDown.
        theme::VisualThemeApplier::resetForTesting();
        // The order matters: the page preselects the first package, so tests expect ocean-teal
        // until they select another.
        repository->packages = {packageOf(QStringLiteral("ocean-teal")), packageOf(QStringLiteral("nuvra"))};
        // The name becomes the code in capitals, such as OCEAN-TEAL, so a toast that shows the
        // code instead of the name would fail.
        for (auto& p : repository->packages) p.metadata.name = themestudiotest::englishText(p.metadata.code.toUpper());
    }
    void TearDown() override {
        // The scope was given a plain pointer to the provider, so it is emptied before that
        // provider is destroyed with the fixture.
        theme::ThemeProviderScope::install(nullptr, nullptr);
        theme::VisualThemeApplier::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        ProviderFixture::TearDown();
    }

    // The default width is well above the compact limit, so tests get the wide page unless they
    // ask for another.
    ThemePreviewPage* open(int width = 1300) {
        auto* page = ui.hold(new ThemePreviewPage(studio), width);
        // The wait ends on a preview as well as on a message, so callers check which one they got.
        // EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return page->area() != ThemePreviewPage::Area::loading; }));
        return page;
    }

    // The running application: a provider in scope and its theme applied.
    void runApplication() {
        provider = makeProvider();
        theme::ThemeProviderScope::install(provider.get(), nullptr);
        theme::VisualThemeApplier::applyToApplication(provider->sharedTheme());
    }

    std::shared_ptr<FakeThemeRepository> repository = std::make_shared<FakeThemeRepository>();
    std::shared_ptr<ThemeStudioService> studio = std::make_shared<ThemeStudioService>(repository);
    std::unique_ptr<theme::ThemeProvider> provider;
    // Declared last and so destroyed first, before the provider, service and repository that its
    // page may use.
    themestudiotest::PageWindow ui;
};

TEST_F(ThemePreviewPageTest, PreviewsStayInsideTheFrame) {
    runApplication();
    // This and the next lines record application-wide state before the page exists, so that
    // opening it is covered by the comparisons as well.
    const QPalette palette = QApplication::palette();
    const QString sheet = qApp->styleSheet();
    const auto applied = theme::VisualThemeApplier::applicationTheme();
    const int sheetsApplied = theme::VisualThemeApplier::styleSheetApplications();
    // Kept as an address: a package swapped for an equal one in another object would still be
    // noticed.
    const theme::CompiledThemePackage* running = &provider->compiledPackage();
    ThemePreviewPage* page = open();
    ASSERT_EQ(page->area(), ThemePreviewPage::Area::preview);
    // One label inside the scope and one outside it let the same lookup be compared on both sides
    // of the border.
    QWidget* inside =
        page->scope()->findChild<ThemePreviewCanvas*>()->findChild<QLabel*>(QStringLiteral("theme_preview_canvas_title"));
    QWidget* outside = page->messageText();

    struct Row {
        bool dark;
        bool rightToLeft;
    };
    // Neighbouring rows differ in one setting, so each step needs at most one click and a failure
    // points at one button.
    for (const Row row : {Row{false, false}, Row{true, false}, Row{true, true}, Row{false, true}}) {
        SCOPED_TRACE(QStringLiteral("dark %1 rtl %2").arg(row.dark).arg(row.rightToLeft).toStdString());
        // The buttons toggle, so they are pressed only when the page differs from the row.
        if ((page->brightness() == theme::Brightness::dark) != row.dark) page->modeToggle()->click();
        if (page->isRightToLeft() != row.rightToLeft) page->directionToggle()->click();
        const auto preview = page->scope()->previewTheme();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->brightness, row.dark ? theme::Brightness::dark : theme::Brightness::light);
        // Inside reads the preview's tokens, outside the running ones.
        EXPECT_EQ(theme::nuvraThemeFor(inside), theme::NuvraThemeExtension::nuvra(*preview));
        EXPECT_EQ(theme::nuvraThemeFor(outside), theme::NuvraThemeExtension::nuvra(*applied));
        EXPECT_EQ(design::controlThemeFor(inside).surface, QColor::fromRgba(preview->colorScheme.surface.argb32()));
        // A lookup without a widget gives the application's own colours, which the label outside
        // must share.
        EXPECT_EQ(design::controlThemeFor(outside).surface, design::controlThemeFor(nullptr).surface);
        EXPECT_EQ(inside->layoutDirection(), row.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(page->layoutDirection(), Qt::LeftToRight);
        // Nothing of the application moved.
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(QApplication::palette(), palette);
        EXPECT_EQ(qApp->styleSheet(), sheet);
        EXPECT_EQ(theme::VisualThemeApplier::applicationTheme(), applied);
        // The count catches a sheet applied again with the same text, which comparing the text
        // would miss.
        EXPECT_EQ(theme::VisualThemeApplier::styleSheetApplications(), sheetsApplied);
        EXPECT_EQ(&provider->compiledPackage(), running);
    }
    EXPECT_EQ(page->compilations(), 1) << "brightness and direction reuse the compilation";

    // The running theme changes as the application restyles: the preview keeps its own.
    const auto preview = page->scope()->previewTheme();
    // Activates the package that is not being previewed, so colours leaking in from the running
    // theme can be told from the preview's.
    provider->activate(repository->packages[1].metadata);
    theme::VisualThemeApplier::applyToApplication(provider->sharedTheme());
    design::notifyControlThemeChanged();
    // Lets posted restyling finish before the colours are read.
    QCoreApplication::processEvents();
    QLabel* dashboard = nullptr;
    // Found by its visible text, so the check for null below has to come before any use.
    for (QLabel* label : page->scope()->findChildren<QLabel*>())
        if (label->text() == u"Dashboard") dashboard = label;
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(theme::nuvraThemeFor(dashboard), theme::NuvraThemeExtension::nuvra(*preview));
    EXPECT_EQ(dashboard->palette().color(QPalette::WindowText), design::controlThemeFor(page->scope()).onSurface);
    // Grabbing forces a real paint, and styling a widget for painting can change its palette; that
    // is why the colour is compared once more afterwards.
    const QImage shot = dashboard->grab().toImage();
    EXPECT_EQ(dashboard->palette().color(QPalette::WindowText), design::controlThemeFor(inside).onSurface);
    // The sample fields' captions are drawn in the previewed theme's primary, not the running sheet's colour.
    const QColor primary = design::controlThemeFor(inside).primary;
    for (design::NuvraTextField* field : page->scope()->findChildren<design::NuvraTextField*>()) {
        QLabel* caption = field->captionLabel();
        SCOPED_TRACE(caption->text().toStdString());
        const QImage drawn = caption->grab().toImage();
        // Smoothed text has few pixels in the exact colour, so near ones count too. The
        // differences in red, green and blue must add up to less than 30: 10, 9 and 10 make 29 and
        // count, while 10, 10 and 10 do not. One such pixel is enough.
        int inPrimary = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (std::abs(pixel.red() - primary.red()) + std::abs(pixel.green() - primary.green()) +
                        std::abs(pixel.blue() - primary.blue()) <
                    30)
                    ++inPrimary;
            }
        EXPECT_GT(inPrimary, 0);
    }
    // The repository's own count confirms it: restyling the application did not make the page
    // compile again.
    EXPECT_EQ(repository->calls.count(QStringLiteral("compile")), 1);
}

TEST_F(ThemePreviewPageTest, OnlyAnotherPackageCompilesAgain) {
    ThemePreviewPage* page = open();
    QWidget* canvas = page->scope()->findChild<ThemePreviewCanvas*>();
    // Goes through the three devices and ends on the phone; none of the clicks may reach the
    // repository.
    for (int device = 0; device < 3; ++device) page->deviceSelector()->segment(device)->click();
    page->modeToggle()->click();
    // The one call is the compile that opening the page started for the preselected package.
    EXPECT_EQ(repository->calls.count(QStringLiteral("compile")), 1);
    page->select(repository->packages[1].metadata.id);
    // Waits for the second request first and then for its result, since the checks below read the
    // new preview.
    ASSERT_TRUE(waitUntil([&] { return repository->calls.count(QStringLiteral("compile")) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return page->area() == ThemePreviewPage::Area::preview; }));
    EXPECT_EQ(page->scope()->findChild<ThemePreviewCanvas*>(), canvas) << "the sample screen is built once";
    // The brightness chosen before the switch carries over to the newly compiled package.
    EXPECT_EQ(page->scope()->previewTheme()->brightness, theme::Brightness::dark);
}

// The page opens light, so the first icon offers dark and the click turns it round.
TEST_F(ThemePreviewPageTest, TheModeIconShowsTheOtherBrightness) {
    ThemePreviewPage* page = open();
    EXPECT_EQ(page->modeToggle()->iconParams().icon, QStringLiteral("dark_mode"));
    EXPECT_EQ(page->modeToggle()->toolTip(), eaTr(QStringLiteral("themePreviewToggleMode")));
    page->modeToggle()->click();
    EXPECT_EQ(page->modeToggle()->iconParams().icon, QStringLiteral("light_mode"));
}

TEST_F(ThemePreviewPageTest, FrameSizesPerDeviceAt767And768) {
    // The two sides of the limit: 767 is still compact and 768 is already wide.
    for (const int width : {767, 768}) {
        ThemePreviewPage* page = open(width);
        const bool compact = width == 767;
        EXPECT_EQ(page->isCompact(), compact);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("theme_preview_toolbar"))->isVisible(), compact);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("theme_preview_bar_controls"))->isVisible(), !compact);
        for (const ThemePreviewDevice device :
             {ThemePreviewDevice::desktop, ThemePreviewDevice::tablet, ThemePreviewDevice::mobile}) {
            page->deviceSelector()->segment(int(device))->click();
            const QSize full = themePreviewDeviceSize(device);
            const QSize shown = page->deviceFrame()->size();
            // Only the compact size is known exactly. The wide frame depends on the height left in
            // the window, so only its upper limits are checked.
            if (compact) {
                EXPECT_EQ(shown, full) << int(device);
            } else {
                EXPECT_LE(shown.width(), full.width());
                EXPECT_LE(shown.height(), full.height());
                EXPECT_LE(shown.width(), width);
            }
        }
        // Removed before the next round opens its own page in the same window.
        delete page;
    }
}

TEST_F(ThemePreviewPageTest, At1280x800BothSampleRowsAreFullyShown) {
    // The language is fixed because the lengths of the texts decide whether the controls fit.
    testing::useUiLanguage(QStringLiteral("en"));
    ui.window.resize(1280, 800);
    ThemePreviewPage* page = open(1280);
    ASSERT_EQ(page->area(), ThemePreviewPage::Area::preview);
    // The frame grows once the layout has settled. A height above 400 shows that it was placed
    // against a real viewport, and the height is printed if the wait fails.
    ASSERT_TRUE(waitUntil([&] { return page->deviceFrame()->height() > 400; })) << page->deviceFrame()->height();
    QApplication::processEvents();  // what is laid out once the page is on screen
    auto* table = page->scope()->findChild<design::NuvraMaterialDataTable*>(QStringLiteral("theme_preview_canvas_table"));
    ASSERT_NE(table, nullptr);
    QTableView* view = table->view();
    ASSERT_EQ(view->model()->rowCount(), 2);
    // What the device frame shows of the sample screen, and of the table.
    QWidget* screen = page->scope()->findChild<ThemePreviewCanvas*>()->findChild<QScrollArea*>()->viewport();
    // The rectangles are mapped into page coordinates so that they can be intersected and compared
    // with each other.
    const QRect frame = QRect(page->deviceFrame()->mapTo(page, QPoint(0, 0)), page->deviceFrame()->size());
    // A row must lie in the frame and also in the visible part of the sample's own scroll area;
    // the overlap of the two catches a row hidden by either.
    const QRect shown = frame.intersected(QRect(screen->mapTo(page, QPoint(0, 0)), screen->size()));
    const QRect viewport = QRect(view->viewport()->mapTo(page, QPoint(0, 0)), view->viewport()->size());
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        ASSERT_TRUE(cell.isValid());
        // Combines the first cell's position and height with the viewport's width, so the test
        // covers the row and not just its first column.
        const QRect onPage(view->viewport()->mapTo(page, cell.topLeft()), QSize(view->viewport()->width(), cell.height()));
        EXPECT_TRUE(viewport.contains(onPage)) << "row inside the table";
        EXPECT_TRUE(shown.contains(onPage)) << "row inside the shown part of the sample screen";
    }
    // The title reads in the interface language, and every control of the
    // title bar and every sample field is whole: as large as it asks to be
    // and inside what holds it.
    const auto rectIn = [page](const QWidget* widget) { return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()); };
    auto* title = page->findChild<QLabel*>(QStringLiteral("theme_studio_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), PlatformLocalizationEngine::translate(u"themePreviewTitle", u"enterprise_admin"));
    // If the lookup gave back the key itself, the check above would still pass; this one rules
    // that out.
    EXPECT_NE(title->text(), QStringLiteral("themePreviewTitle"));
    QWidget* bar = page->findChild<QWidget*>(QStringLiteral("theme_studio_title_bar"));
    ASSERT_NE(bar, nullptr);
    const QList<QWidget*> whole{page->applyButton(), page->themeChoice(), page->deviceSelector()};
    for (QWidget* control : whole) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(rectIn(bar).contains(rectIn(control))) << "inside the title bar";
        // Lying inside the bar is not enough, as a squeezed control would pass that check; it must
        // also be at least as large as its size hint.
        EXPECT_GE(control->height(), control->sizeHint().height());
        EXPECT_GE(control->width(), control->sizeHint().width());
    }
    const auto fields = page->scope()->findChildren<design::NuvraTextField*>();
    // Without this count the loop below would pass with no fields at all.
    ASSERT_EQ(fields.size(), 2);
    for (design::NuvraTextField* field : fields) {
        SCOPED_TRACE(field->captionLabel()->text().toStdString());
        EXPECT_GE(field->height(), field->sizeHint().height()) << "the field is not squeezed";
        EXPECT_TRUE(rectIn(field).contains(rectIn(field->lineEdit()))) << "its text box inside it";
    }
    testing::saveScreenshot(&ui.window, QStringLiteral("theme_studio"), QStringLiteral("preview_1280x800"));
}

// The toolbar's own texts read in the interface language and follow a change of it.
TEST_F(ThemePreviewPageTest, TheToolbarReadsInTheInterfaceLanguage) {
    // Lists the texts in the same order as the keys below, because the two lists are compared
    // entry by entry: apply, mode, direction, prompt, then the three devices.
    const auto shownTexts = [](ThemePreviewPage* page) {
        QStringList texts{page->applyButton()->params().label, page->modeToggle()->toolTip(), page->directionToggle()->toolTip(),
                          page->messageText()->text()};
        for (const design::NuvraSegment& segment : page->deviceSelector()->params().segments) texts << segment.text;
        return texts;
    };
    // The catalogue's texts in the current language.
    const auto catalogued = [] {
        QStringList texts;
        // The page is opened wide, so the label expected on the button is the wide one, not the
        // shorter compact one.
        for (const char* key :
             {"themePreviewApplyTheme", "themePreviewToggleMode", "themePreviewToggleDirection", "themePreviewSelectPrompt",
              "themePreviewDeviceDesktop", "themePreviewDeviceTablet", "themePreviewDeviceMobile"})
            texts << PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"enterprise_admin");
        return texts;
    };
    testing::useUiLanguage(QStringLiteral("ar"));
    // With no packages the page settles on the prompt and no compile takes part.
    repository->packages.clear();
    runApplication();
    ThemePreviewPage* page = open();
    const QStringList arabic = catalogued();
    EXPECT_EQ(shownTexts(page), arabic);
    // The range is the Unicode block for Arabic. The keys are Latin, so an untranslated key would
    // not match.
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    for (const QString& text : arabic) EXPECT_TRUE(text.contains(arabicLetter)) << text.toStdString();
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // What the running application tells its windows.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    const QStringList english = catalogued();
    // The page may redraw its texts after the event has returned, so the comparison is repeated
    // until it holds.
    EXPECT_TRUE(waitUntil([&] { return shownTexts(page) == english; })) << shownTexts(page).join(u'|').toStdString();
    // Shows that each text really changed; the equality above would also hold if both languages
    // gave the same words.
    for (qsizetype i = 0; i < english.size(); ++i) EXPECT_NE(english[i], arabic[i]);
}

TEST_F(ThemePreviewPageTest, ApplyNeedsAPackageAndAProviderAndToastsOnlyAfterActivating) {
    {
        // First case: a provider is there but no package, so there is nothing to apply.
        repository->packages.clear();
        runApplication();
        ThemePreviewPage* page = open();
        EXPECT_EQ(page->area(), ThemePreviewPage::Area::message);
        EXPECT_EQ(page->messageText()->text(), eaTr(QStringLiteral("themePreviewSelectPrompt")));
        EXPECT_FALSE(page->applyButton()->isEnabled());
        delete page;
    }
    // Run a second time to fill the repository again. With the scope emptied next, the second case
    // has packages but no provider.
    SetUp();
    theme::ThemeProviderScope::install(nullptr, nullptr);
    ThemePreviewPage* page = open();
    EXPECT_FALSE(page->applyButton()->isEnabled()) << "without a provider nothing can be applied";

    // The page stays open while the provider arrives, so the button can become enabled only by the
    // page reacting to the change.
    runApplication();
    ASSERT_TRUE(page->applyButton()->isEnabled());
    page->applyButton()->click();
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::success),
              eaTr(QStringLiteral("themePreviewAppliedLive")) + QStringLiteral(" OCEAN-TEAL"));
    EXPECT_EQ(provider->compiledPackage().source().code, QStringLiteral("ocean-teal"));
    // Clears the success toast so that the next one read belongs to the next press.
    ui.host->hideCurrent();

    // A provider that cannot draw the package keeps the running theme and says why.
    provider = makeProvider(nullptr, [](theme::Brightness brightness, const theme::CompiledThemePackage& package,
                                        const QString& language, const theme::NuvraThemeEngine::Options& options) {
        if (package.source().code == u"ocean-teal") throw GenericError(QStringLiteral("cannot draw"));
        return theme::NuvraThemeEngine::buildTheme(brightness, package, language, options);
    });
    // Read before the press, so that the last check can prove the running package stayed in place.
    const QString before = provider->compiledPackage().source().code;
    theme::ThemeProviderScope::install(provider.get(), nullptr);
    page->applyButton()->click();
    EXPECT_EQ(ui.shownToast(design::NuvraSnackBarType::error),
              eaTr(QStringLiteral("themePreviewApplyFailed")) + u' ' + errorText(GenericError(QStringLiteral("cannot draw"))));
    EXPECT_EQ(provider->compiledPackage().source().code, before);
}

TEST_F(ThemePreviewPageTest, AFailedCompileShowsTheMessageWithItsFirstLine) {
    // Must be set before the page opens, because opening starts the first compile. The text has
    // two lines so that the cut after the first can be seen.
    repository->failNext(QStringLiteral("compile"), QStringLiteral("Bad token\nat palette.primary"));
    ThemePreviewPage* page = open();
    ASSERT_EQ(page->area(), ThemePreviewPage::Area::message);
    EXPECT_EQ(page->messageText()->text(), eaTr(QStringLiteral("themePreviewSelectPrompt")));
    // The page passes the exception through errorText, so the expected text is made the same way
    // and not typed out.
    const QString failure = errorText(GenericError(QStringLiteral("Bad token\nat palette.primary")));
    EXPECT_EQ(page->failureText()->text(), failure.section(QLatin1Char('\n'), 0, 0));
    EXPECT_FALSE(page->failureText()->text().contains(QStringLiteral("palette.primary")));
    // The toolbar stays, so another theme can be chosen.
    page->select(repository->packages[1].metadata.id);
    // The failure was set for one call, so compiling the other package succeeds and the preview
    // replaces the message.
    ASSERT_TRUE(waitUntil([&] { return page->area() == ThemePreviewPage::Area::preview; }));
}

}  // namespace
}  // namespace nuvra
