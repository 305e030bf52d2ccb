/*
 * Tests the ribbon frame on two levels. The tab model is checked as plain functions: which tabs a
 * selection calls for, and which index survives when the list changes. The widget is then driven
 * on a ready session with reported selections and tab choices, comparing the strip, the index, the
 * replacement count and the built content after each step. The remaining tests cover lazy
 * building, frame sizes and colours, the width of bold captions, and pictures of every tab.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/frame/ribbon_tab_model.h"
#include "nuvra_documents/src/ribbon/ready_studio_session.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_table.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_home.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra::documents::ribbon_frame_test {
namespace {

using testing::settle;
using testing::StudioSession;

// The order matters: these take the indexes 0 to 5, "data" being 5, so the first contextual tab is
// at 6 in every expectation below.
const QStringList kMainTabs{"home", "insert", "layout", "review", "view", "data"};

QStringList idsOf(const QList<RibbonTabDefinition>& tabs) {
    QStringList ids;
    for (const RibbonTabDefinition& tab : tabs) ids.append(tab.id);
    return ids;
}

QStringList withMain(const QStringList& contextual) { return kMainTabs + contextual; }

// The ribbon with the default configuration on a ready session, shown (at
// `width` when one is given).
struct ShownRibbon : ribbon_testing::ReadySession {
    explicit ShownRibbon(std::optional<int> width = std::nullopt) {
        if (width) ribbon.resize(*width, ribbon.height());
        ribbon.show();
        settle();
    }
    // A member of the derived struct, so it is created after the session in the base and destroyed
    // before it; the controller outlives the ribbon that uses it.
    NuvraDocumentStudioRibbon ribbon{session.controller, DocumentStudioConfiguration::defaults(), {}};
};

// Selection contexts as the canvas reports them.
Json inTable(int cell = 0) { return Json{{"isTable", true}, {"trIndex", 0}, {"tdIndex", cell}, {"tableId", "t1"}}; }
Json reportObject(const char* kind, bool isTable) {
    // A scalar is presented inline, while the other kinds are presented under their own name.
    const char* presentation = std::string(kind) == "SCALAR" ? "INLINE" : kind;
    Json context{
        {"isReportObject", true}, {"controlId", "rb-1"}, {"reportObjectKind", kind}, {"reportObjectPresentation", presentation}};
    // Adds the table's keys to the object's own, giving a report object that sits in a cell.
    if (isTable) context.update(inTable());
    return context;
}
Json imageIn(bool isTable) {
    Json context = isTable ? inTable() : Json::object();
    context["isImage"] = true;
    return context;
}

// Wraps a context in the payload shape the editor state is read from, with the formatting left
// empty.
EditorSelectionState selectionOf(const Json& context) {
    return EditorSelectionState::fromPayload(Json{{"formatting", Json::object()}, {"context", context}});
}

TEST(RibbonTabModelTest, TheSelectionDecidesTheContextualTabs) {
    struct Row {
        const char* name;
        Json context;
        QStringList contextual;
    };
    // The kind of report object outweighs the place it is in: a chart in a table gets the chart
    // tab alone, while an image in a table gets both. A scalar has no tab of its own and shows the
    // table tab only when it is in a table.
    const std::vector<Row> rows{
        {"plain text", Json::object(), {}},
        {"table", inTable(), {"contextual_table"}},
        {"image", imageIn(false), {"contextual_image"}},
        {"image in a table", imageIn(true), {"contextual_table", "contextual_image"}},
        {"chart in a table", reportObject("CHART", true), {"contextual_chart"}},
        {"chart", reportObject("CHART", false), {"contextual_chart"}},
        {"TABLE object in a table", reportObject("TABLE", true), {"contextual_table"}},
        {"SCALAR object in a table", reportObject("SCALAR", true), {"contextual_table"}},
        {"SCALAR object", reportObject("SCALAR", false), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<RibbonTabDefinition> tabs = buildVisibleTabs(selectionOf(row.context));
        EXPECT_EQ(idsOf(tabs), withMain(row.contextual));
        // The ribbon tells a contextual tab by its scope, for the glyph and the colour, so the
        // scope must be set for exactly those ids.
        for (const RibbonTabDefinition& tab : tabs) EXPECT_EQ(tab.scope.has_value(), tab.id.startsWith("contextual_"));
    }
    // An image in a table gives the longest list used here, eight tabs, with the table tab at 6
    // before the image tab at 7.
    const QList<RibbonTabDefinition> all = buildVisibleTabs(selectionOf(imageIn(true)));
    EXPECT_EQ(all[0].labelKey, QStringLiteral("tab_home"));
    EXPECT_EQ(all[6].labelKey, QStringLiteral("tab_table_tools"));
    EXPECT_EQ(all[6].scope, ContextualScope::table);
    EXPECT_EQ(all[7].labelKey, QStringLiteral("tab_image_tools"));
}

TEST(RibbonTabModelTest, TabsAreReplacedOnlyWhenTheIdsChange) {
    const auto tabsFor = [](const Json& context) { return buildVisibleTabs(selectionOf(context)); };
    const auto main = tabsFor(Json::object());
    const auto table = tabsFor(inTable());
    const auto image = tabsFor(imageIn(false));
    struct Row {
        const char* name;
        QList<RibbonTabDefinition> current, next;
        int selected;
        RibbonTabSync expected;
    };
    // A newly arrived contextual tab is selected at index 6 whatever was selected before. When it
    // goes, the old index is limited to the new list, so 6 becomes 5 and 1 stays 1. In the row
    // with index 9 the first six image tabs have the same ids as the main ones, so nothing is
    // replaced and 9 comes back unchanged.
    const std::vector<Row> rows{
        {"same list keeps the index", table, tabsFor(inTable(3)), 0, {false, 0}},
        {"entering a table selects it", main, table, 0, {true, 6}},
        {"image in a table selects the table tab", main, tabsFor(imageIn(true)), 2, {true, 6}},
        {"leaving from the table tab clamps to data", table, main, 6, {true, 5}},
        {"leaving from Insert keeps Insert", table, main, 1, {true, 1}},
        {"table turning into image", table, image, 0, {true, 6}},
        {"out of range clamps", main, image.mid(0, 6), 9, {false, 9}},
        {"empty list clamps to 0", main, {}, 4, {true, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(syncTabs(row.current, row.next, row.selected), row.expected);
    }
    // Another cell of the table gives the same ids, which is what spares the strip a rebuild while
    // the caret moves about.
    EXPECT_TRUE(areTabsIdentical(table, tabsFor(inTable(2))));
    EXPECT_FALSE(areTabsIdentical(table, image));
    EXPECT_FALSE(areTabsIdentical(table, main));
}

// The ribbon on a scripted canvas, following a stream of selections and the
// person's own tab choices.
TEST(NuvraDocumentStudioRibbonTest, FollowsTheSelectionAndThePersonsChoice) {
    // A step carries either a context or a tap. The other fields are what must hold after it, and
    // `replacements` is the total since the ribbon was created, not the count for the step.
    struct Step {
        std::optional<Json> context;  // a selection the canvas reports
        std::optional<int> tap;       // or a tab the person taps
        QStringList contextual;
        int selected;
        int replacements;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // In "another cell after going Home" the person's tap on 0 stands, because the second cell
    // brings no new ids and the count stays at 1. In "leave from Insert" the strip is replaced a
    // second time, yet index 1 is still valid and is kept.
    const std::vector<Row> rows{
        {"enter a table", {{inTable(), {}, {"contextual_table"}, 6, 1}}},
        {"another cell after going Home",
         {{inTable(0), {}, {"contextual_table"}, 6, 1},
          {{}, 0, {"contextual_table"}, 0, 1},
          {inTable(1), {}, {"contextual_table"}, 0, 1}}},
        {"leave from the table tab", {{inTable(), {}, {"contextual_table"}, 6, 1}, {Json::object(), {}, {}, 5, 2}}},
        {"leave from Insert",
         {{inTable(), {}, {"contextual_table"}, 6, 1}, {{}, 1, {"contextual_table"}, 1, 1}, {Json::object(), {}, {}, 1, 2}}},
        {"image inside a table", {{imageIn(true), {}, {"contextual_table", "contextual_image"}, 6, 1}}},
        {"chart in a table", {{reportObject("CHART", true), {}, {"contextual_chart"}, 6, 1}}},
        {"TABLE object in a table", {{reportObject("TABLE", true), {}, {"contextual_table"}, 6, 1}}},
        {"SCALAR object in a table", {{reportObject("SCALAR", true), {}, {"contextual_table"}, 6, 1}}},
        {"table turning into image",
         {{inTable(), {}, {"contextual_table"}, 6, 1},
          {{}, 2, {"contextual_table"}, 2, 1},
          {imageIn(false), {}, {"contextual_image"}, 6, 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new ribbon for each row, so indexes and counts start from zero.
        ShownRibbon shown;
        StudioSession& session = shown.session;
        NuvraDocumentStudioRibbon& ribbon = shown.ribbon;
        EXPECT_EQ(ribbon.tabBar()->count(), 6);
        EXPECT_EQ(ribbon.selectedIndex(), 0);
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = row.steps[i];
            if (step.context) session.select(Json::object(), *step.context);
            // Stands in for a click: the strip sends currentChanged either way, and that is what
            // the ribbon listens to.
            if (step.tap) ribbon.tabBar()->setCurrentIndex(*step.tap);
            settle();
            EXPECT_EQ(idsOf(ribbon.visibleTabs()), withMain(step.contextual));
            EXPECT_EQ(ribbon.tabBar()->count(), 6 + step.contextual.size());
            EXPECT_EQ(ribbon.selectedIndex(), step.selected);
            // The ribbon's index and the strip's own are set separately and must not drift apart.
            EXPECT_EQ(ribbon.tabBar()->currentIndex(), step.selected);
            EXPECT_EQ(ribbon.replacements(), step.replacements);
            // The page in front has to be the one recorded for the selected id, and not just any
            // page that was built.
            EXPECT_EQ(ribbon.currentContent(), ribbon.builtContent(ribbon.visibleTabs()[step.selected].id));
        }
    }
}

TEST(NuvraDocumentStudioRibbonTest, BuildsEachTabOnceOnFirstShow) {
    ShownRibbon shown;
    StudioSession& session = shown.session;
    NuvraDocumentStudioRibbon& ribbon = shown.ribbon;
    EXPECT_NE(qobject_cast<RibbonTabHome*>(ribbon.builtContent("home")), nullptr);
    // Only the tab selected at the start has been built; the others cost nothing until they are
    // chosen.
    for (const QString& id : kMainTabs.mid(1)) EXPECT_EQ(ribbon.builtContent(id), nullptr) << id.toStdString();
    ribbon.tabBar()->setCurrentIndex(1);
    settle();
    QWidget* insert = ribbon.builtContent("insert");
    ASSERT_NE(qobject_cast<RibbonTabInsert*>(insert), nullptr);
    EXPECT_EQ(ribbon.currentContent(), insert);
    ribbon.tabBar()->setCurrentIndex(0);
    ribbon.tabBar()->setCurrentIndex(1);
    settle();
    // The same pointer shows that returning to the tab built nothing new, and the child count
    // below shows that no second copy was left in the widget tree.
    EXPECT_EQ(ribbon.builtContent("insert"), insert);
    EXPECT_EQ(ribbon.findChildren<RibbonTabInsert*>().size(), 1);

    // A table tab that goes and comes back is the same content, following the selection.
    session.select(Json::object(), inTable());
    // Needs no tap, since the arriving table tab is selected by itself.
    auto* table = qobject_cast<RibbonTabContextualTable*>(ribbon.currentContent());
    ASSERT_NE(table, nullptr);
    session.select(Json::object(), Json::object());
    session.select(Json::object(), inTable());
    // The content outlives its tab: removing the tab from the strip leaves the widget in
    // contents_, and the same id finds it again.
    EXPECT_EQ(ribbon.currentContent(), table);
    auto* merge = testing::ribbonButton<RibbonIconButton>(table, "act_table_merge");
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->isVisibleTo(table));
    session.select(Json::object(), Json::object());
    // The table tab is gone from the strip by now, so this shows that a kept content goes on
    // following the selection while it is out of sight.
    EXPECT_FALSE(merge->actionState().visible);
}

TEST(NuvraDocumentStudioRibbonTest, FrameCaptionsAndHeaderActions) {
    StudioSession session;
    session.becomeReady();
    auto* header = new QLabel(QStringLiteral("header actions"));
    header->setObjectName(QStringLiteral("headerActions"));
    // The label was made without a parent; the ribbon takes it into its strip and deletes it along
    // with itself.
    NuvraDocumentStudioRibbon ribbon(session.controller, DocumentStudioConfiguration::defaults(), {}, header);
    ribbon.resize(1000, ribbon.height());
    ribbon.show();
    settle();
    // Written as plain numbers and not through the class constants, so that a changed constant is
    // noticed here.
    EXPECT_EQ(ribbon.height(), 132);
    EXPECT_EQ(ribbon.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(ribbon.tabBar()->height(), 28);
    // Right to left: the strip starts at the right and the header actions sit at its left end.
    EXPECT_LT(header->mapTo(&ribbon, QPoint(0, 0)).x(), ribbon.tabBar()->mapTo(&ribbon, QPoint(0, 0)).x());
    EXPECT_EQ(ribbon.tabBar()->tabText(0), DocumentStudioLocalizations::ribbon().text("tab_home"));
    EXPECT_TRUE(ribbon.tabBar()->tabIcon(0).isNull());

    session.select(Json::object(), imageIn(true));
    const QColor amber(0xFF, 0xA0, 0x00);
    // Tab 6 is selected and tab 7 is not, so the pair shows that contextual captions keep their
    // colour in both states.
    for (int i : {6, 7}) {
        EXPECT_EQ(ribbon.tabBar()->tabTextColor(i), amber);
        EXPECT_FALSE(ribbon.tabBar()->tabIcon(i).isNull());
    }
    EXPECT_EQ(ribbon.tabBar()->tabText(7), DocumentStudioLocalizations::ribbon().text("tab_image_tools"));
    // Compared with the main tab at 0, which must take its colour from the theme.
    EXPECT_NE(ribbon.tabBar()->tabTextColor(0), amber);
    EXPECT_EQ(contextualTabGlyph(ContextualScope::table), QStringLiteral("table_chart"));
    EXPECT_EQ(contextualTabGlyph(ContextualScope::chart), QStringLiteral("insert_chart_outlined"));
}

// The selected caption is bold: its tab holds every bold letter plus the
// caption's padding on both sides.
TEST(NuvraDocumentStudioRibbonTest, TheSelectedTabHoldsItsBoldCaption) {
    ShownRibbon shown(1280);
    NuvraDocumentStudioRibbon& ribbon = shown.ribbon;
    auto* strip = static_cast<RibbonTabStrip*>(ribbon.tabBar());
    // Has to equal the horizontal padding in the ribbon's tab style sheet, "4px 12px".
    constexpr int kPadding = 12;
    // Tab 0 is selected from the start and tab 2 only becomes so here, which covers a tab whose
    // width was first worked out for the regular caption.
    for (int index : {0, 2}) {
        strip->setCurrentIndex(index);
        settle();
        const QString caption = strip->tabText(index);
        SCOPED_TRACE(caption.toStdString());
        const int bold = QFontMetrics(strip->captionFont(true)).horizontalAdvance(caption);
        EXPECT_GE(strip->tabRect(index).width(), bold + 2 * kPadding);
        // If both weights measured the same, the width check above would pass without proving
        // anything.
        EXPECT_GT(bold, QFontMetrics(strip->captionFont(false)).horizontalAdvance(caption));
    }
    // Confirms that the captions measured were the Arabic ones.
    EXPECT_EQ(strip->tabText(0), DocumentStudioLocalizations(QStringLiteral("ar")).text(QStringLiteral("tab_home")));
}

// Every tab in the frame, with the application in Arabic and in English; the
// ribbon stays Arabic and right to left in both.
TEST(NuvraDocumentStudioRibbonScreenshotTest, EveryTabInEitherApplicationLanguage) {
    // Declared outside the loop, so it stays in place for the pictures of both languages.
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        const testing::ApplicationLanguage application(language);
        // Created after the language is set, so the ribbon is built under it, and anew in each
        // round.
        ShownRibbon shown(1280);
        StudioSession& session = shown.session;
        NuvraDocumentStudioRibbon& ribbon = shown.ribbon;
        const auto shoot = [&](int index) {
            ribbon.tabBar()->setCurrentIndex(index);
            settle();
            // Named by tab id and not by index, because index 6 is photographed twice, first as
            // the chart tab and then as the table tab; the second picture would otherwise
            // overwrite the first.
            const QString name =
                QStringLiteral("ribbon_frame_%1_%2").arg(ribbon.visibleTabs()[index].id, QLatin1String(language));
            EXPECT_FALSE(testing::saveScreenshot(&ribbon, QStringLiteral("document_studio"), name).isNull());
        };
        // The six main tabs come first, while no selection has added a contextual one. The
        // selections after that bring in the chart tab, and then the table and image tabs
        // together.
        for (int i = 0; i < 6; ++i) shoot(i);
        session.select(Json::object(), reportObject("CHART", false));
        shoot(6);
        session.select(Json::object(), imageIn(true));
        shoot(6);
        shoot(7);
        EXPECT_EQ(ribbon.layoutDirection(), Qt::RightToLeft);
    }
}

}  // namespace
}  // namespace nuvra::documents::ribbon_frame_test
