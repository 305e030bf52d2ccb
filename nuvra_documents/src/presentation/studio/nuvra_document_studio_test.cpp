/*
 * Shows the whole studio without a web view and checks what its three parts do together. One test
 * measures the stacked layout in each application language and sends a selection through the
 * session to the ribbon; the other switches the language while the studio is open. Both let the
 * widgets settle before reading geometry or text, and both save screenshots on the way.
 */
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"

#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra::documents::studio_view_test {
namespace {

using testing::settle;
using testing::StudioSession;

QWidget* fallbackView(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("The canvas cannot be shown here."), parent);
    // The layout test finds the fallback by this name, which proves that the canvas area called
    // the builder.
    label->setObjectName(QStringLiteral("studioFallback"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Without a web view (headless tests) the canvas area shows the fallback;
// ribbon and status bar keep their heights and the canvas takes the rest.
TEST(NuvraDocumentStudioTest, StacksRibbonCanvasAndStatusBarOnOneController) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        SCOPED_TRACE(language);
        const testing::ApplicationLanguage application(language);
        StudioSession session;
        session.becomeReady();
        // Made without a parent: the ribbon takes it in, as the ancestor check below confirms, and
        // it is then deleted with the studio.
        auto* header = new QLabel(QStringLiteral("Save"));
        NuvraDocumentStudio studio(session.controller, fallbackView, DocumentStudioConfiguration::defaults(), {}, header);
        studio.resize(1280, 720);
        studio.show();
        // Layout work has to finish first, or the heights and positions below would be read too
        // early.
        settle();
        EXPECT_EQ(studio.ribbon()->height(), 132);
        EXPECT_EQ(studio.statusBar()->height(), 28);
        EXPECT_EQ(studio.ribbon()->geometry().top(), 0);
        // QRect::bottom() is top + height - 1, hence the + 1 for the next widget: a ribbon of 132
        // at top 0 has its bottom at 131, and the canvas starts at 132.
        EXPECT_EQ(studio.canvasArea()->geometry().top(), studio.ribbon()->geometry().bottom() + 1);
        EXPECT_EQ(studio.statusBar()->geometry().top(), studio.canvasArea()->geometry().bottom() + 1);
        EXPECT_EQ(studio.statusBar()->geometry().bottom(), studio.height() - 1);
        // 720 - 132 - 28 leaves 560 for the canvas, the one part that stretches.
        EXPECT_EQ(studio.canvasArea()->height(), 720 - 132 - 28);
        EXPECT_TRUE(studio.ribbon()->isAncestorOf(header));
        EXPECT_NE(studio.findChild<QLabel*>(QStringLiteral("studioFallback")), nullptr);

        // One controller drives all three: the selection reaches the ribbon.
        auto* bold = testing::ribbonButton<RibbonIconButton>(studio.ribbon(), "act_bold");
        ASSERT_NE(bold, nullptr);
        EXPECT_FALSE(bold->isChecked());
        // The first object carries the text format and the second the place in a table. The one
        // call must therefore both check the bold button and bring tab 6 to the front.
        session.select(Json{{"bold", true}}, Json{{"isTable", true}, {"trIndex", 0}, {"tdIndex", 0}, {"tableId", "t"}});
        EXPECT_TRUE(bold->isChecked());
        EXPECT_EQ(studio.ribbon()->tabBar()->currentIndex(), 6);
        settle();
        EXPECT_FALSE(testing::saveScreenshot(&studio, QStringLiteral("document_studio"),
                                             QStringLiteral("studio_view_") + QString::fromLatin1(language))
                         .isNull());
    }
}

// A language switch with the studio open (as the application announces it:
// a new default locale, then a language change event to the window) turns
// the ribbon and the status bar to the new language.
TEST(NuvraDocumentStudioTest, RibbonAndStatusBarFollowALanguageSwitch) {
    testing::ScreenshotLook look;
    // A default-constructed QLocale takes the current default, kept here to be put back at the
    // end.
    const QLocale saved;
    // The studio is built in Arabic, so the first step, to English, is already a real switch.
    QLocale::setDefault(QLocale(QStringLiteral("ar")));
    StudioSession session;
    session.becomeReady();
    NuvraDocumentStudio studio(session.controller, fallbackView, DocumentStudioConfiguration::defaults(), {});
    studio.resize(1280, 720);
    studio.show();
    settle();
    // Finds the button anew on each call, so no pointer is kept across a language switch that may
    // rebuild it.
    const auto zoomTip = [&] { return studio.statusBar()->findChild<QWidget*>(QStringLiteral("zoom-in"))->toolTip(); };
    struct Step {
        const char* language;
        Qt::LayoutDirection direction;
    };
    // Starting from right-to-left Arabic, the steps flip the direction each time (left, right,
    // left), so a part that ignored the event would fail at the first step.
    for (const Step& step : {Step{"en", Qt::LeftToRight}, Step{"ar", Qt::RightToLeft}, Step{"tr", Qt::LeftToRight}}) {
        SCOPED_TRACE(step.language);
        const DocumentStudioLocalizations texts{QString::fromLatin1(step.language)};
        // Set before the event is sent, so that widgets asking for the default locale while
        // handling it get the new one.
        QLocale::setDefault(QLocale(QString::fromLatin1(step.language)));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers before it returns and does not take the event over, so an event on
        // the stack will do.
        QCoreApplication::sendEvent(&studio, &change);
        settle();
        EXPECT_EQ(studio.ribbon()->layoutDirection(), step.direction);
        EXPECT_EQ(studio.statusBar()->layoutDirection(), step.direction);
        EXPECT_EQ(studio.ribbon()->tabBar()->tabText(0), texts.text(QStringLiteral("tab_home")));
        EXPECT_EQ(studio.ribbon()->tabBar()->tabText(5), texts.text(QStringLiteral("tab_data")));
        // The selected tab's content is built again in the new language.
        auto* bold = testing::ribbonButton<RibbonIconButton>(studio.ribbon(), "act_bold");
        ASSERT_NE(bold, nullptr);
        // Contains rather than equals, which leaves room for more than the label in the tip.
        EXPECT_TRUE(bold->toolTip().contains(texts.text(QStringLiteral("act_bold"))));
        EXPECT_EQ(zoomTip(), texts.text(QStringLiteral("sb_zoom_in")));
        EXPECT_FALSE(testing::saveScreenshot(&studio, QStringLiteral("document_studio"),
                                             QStringLiteral("studio_language_switch_") + QString::fromLatin1(step.language))
                         .isNull());
    }
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace nuvra::documents::studio_view_test
