/*
 * Checks the status bar from its plain functions up to the whole widget: first the zoom arithmetic
 * and the segment texts, then the bar on a test session whose canvas raises documentStats reports
 * and records the commands it receives. The widget tests change the session, raise a report or act
 * on a control, let settle process the result, then read child widgets by object name or the
 * recorded payloads. Zoom is checked in both directions, since the bar shows what the canvas
 * reports but also sends scales the canvas may not have answered yet. The last test saves
 * screenshots for each application language.
 */
#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/status/status_bar_segments.h"
#include "nuvra_documents/src/ribbon/status/zoom_target.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using testing::StudioSession;

// Expected texts are looked up by key rather than written out, so a change of wording in the
// localizations does not break the tests.
QString t(const char* key) { return DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(key)); }

using testing::settle;

// Gives a complete report that a test varies by key: update replaces just the named entries, so an
// override of paperWidth with 0 still leaves paperHeight at 1123. Tests that raise a second report
// in one session give it a higher seq.
Json statsPayload(qint64 seq, Json overrides = Json::object()) {
    Json payload{{"seq", seq},
                 {"pages", 3},
                 {"page", 2},
                 {"words", 120},
                 {"characters", 640},
                 {"selectedWords", 0},
                 {"selectedCharacters", 0},
                 {"zoomPercent", 100},
                 {"paperWidth", 794},
                 {"paperHeight", 1123}};
    payload.update(overrides);
    return payload;
}

// Holds the bar under test and finds its children by object name and type. The widget is built on
// the session's controller, so the session is declared before the Bar and therefore outlives it. A
// lookup without a match returns null, and the tests use the result directly, so an object name
// changed in the widget has to change here too.
struct Bar {
    explicit Bar(StudioSession& session) : widget(session.controller) {}

    QToolButton* button(const char* name) { return widget.findChild<QToolButton*>(QString::fromLatin1(name)); }
    QSlider* slider() { return widget.findChild<QSlider*>(QStringLiteral("zoom-slider")); }
    QLabel* label(const char* name) { return widget.findChild<QLabel*>(QString::fromLatin1(name)); }
    // Searches the widget again on every call, so the result is the strip as it stands now and not
    // as it was before the last report.
    QStringList segments() {
        QStringList texts;
        for (QLabel* label : widget.findChildren<QLabel*>(QStringLiteral("status-segment"))) texts.append(label->text());
        return texts;
    }

    DocumentStudioStatusBar widget;
};

// The "scale" of every zoom-scale command sent, oldest first.
std::vector<double> scalesSent(const StudioSession& session) {
    std::vector<double> scales;
    for (const Json& payload : session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand")))
        if (payload.value("command", std::string()) == "view.zoomScale")
            scales.push_back(payload.at("args").at("scale").get<double>());
    return scales;
}

TEST(ZoomTargetTest, StepsToTheNextTenthRoundingHalvesAwayFromZero) {
    struct Row {
        double current;
        int delta;
        double target;
    };
    // The current zoom is rounded to a whole step before the delta is added: 125 is 12.5 steps,
    // rounds to 13, and gives 140 or 120, while 124 rounds to 12 and gives 130. The targets 210
    // and 40 lie outside the allowed range on purpose, because clamping is a separate function,
    // checked below.
    for (const Row& row : {Row{125, 1, 140}, Row{125, -1, 120}, Row{130, 1, 140}, Row{130, -1, 120}, Row{124, 1, 130},
                           Row{195, 1, 210}, Row{55, -1, 50}, Row{50, -1, 40}, Row{200, 1, 210}}) {
        SCOPED_TRACE(std::to_string(row.current) + " " + std::to_string(row.delta));
        EXPECT_DOUBLE_EQ(zoomStepTarget(row.current, row.delta), row.target);
    }
    for (const auto& [in, out] : std::vector<std::pair<double, double>>{{300, 200}, {40, 50}, {210, 200}, {125, 125}})
        EXPECT_DOUBLE_EQ(clampZoomPercent(in), out);
}

TEST(StatusBarSegmentsTest, CountersZoneObjectsAndPaper) {
    const DocumentStudioLocalizations& ar = DocumentStudioLocalizations::ribbon();
    const QString page = t("sb_page") + QStringLiteral(" 2 ") + t("sb_of") + QStringLiteral(" 3");
    const QString words = t("sb_words") + QStringLiteral(": 120");
    const QString chars = t("sb_chars") + QStringLiteral(": 640");
    struct Row {
        const char* name;
        DocumentStats stats;
        Json context;
        QStringList segments;
    };
    // The values are positional, with the page count before the current page, so 3, 2 reads as
    // page 2 of 3.
    const DocumentStats plain{3, 2, 120, 640, 0, 0, 100, 794, 1123};
    DocumentStats charsOnly = plain;
    charsOnly.selectedCharacters = 3;
    DocumentStats both = plain;
    both.selectedWords = 2;
    both.selectedCharacters = 9;
    // Either side being 0 is enough to drop the paper segment, so width and height each get a row
    // of their own.
    DocumentStats noWidth = plain;
    noWidth.paperWidth = 0;
    DocumentStats noHeight = plain;
    noHeight.paperHeight = 0;
    const std::vector<Row> rows{
        {"plain", plain, Json::object(), {page, words, chars, t("sb_zone_main"), QStringLiteral("A4")}},
        {"characters only selected",
         charsOnly,
         Json::object(),
         {page, words + QStringLiteral(" (0 ") + t("sb_selected") + QStringLiteral(")"), chars + QStringLiteral(" (3)"),
          t("sb_zone_main"), QStringLiteral("A4")}},
        {"both selected",
         both,
         Json::object(),
         {page, words + QStringLiteral(" (2 ") + t("sb_selected") + QStringLiteral(")"), chars + QStringLiteral(" (9)"),
          t("sb_zone_main"), QStringLiteral("A4")}},
        {"header", plain, Json{{"activeZone", "header"}}, {page, words, chars, t("sb_zone_header"), QStringLiteral("A4")}},
        {"footer in a table with an image",
         plain,
         Json{{"activeZone", "footer"}, {"isTable", true}, {"isImage", true}},
         {page, words, chars, t("sb_zone_footer"), t("sb_table"), t("sb_image"), QStringLiteral("A4")}},
        {"paper width 0", noWidth, Json::object(), {page, words, chars, t("sb_zone_main")}},
        {"paper height 0", noHeight, Json{{"isImage", true}}, {page, words, chars, t("sb_zone_main"), t("sb_image")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorSelectionState selection;
        // Only the context part of the selection is filled from the payload, through its base
        // class; the remaining state keeps its defaults.
        static_cast<EditorSelectionContext&>(selection) = EditorSelectionContext::fromPayload(row.context);
        EXPECT_EQ(statusBarSegments(row.stats, selection, ar), row.segments);
    }
}

TEST(DocumentStudioStatusBarTest, TheDotFollowsTheSessionStatus) {
    StudioSession session;
    Bar bar(session);
    // A child counts as visible only when its ancestors are shown, so without this call the
    // isVisible checks below would be false in each state.
    bar.widget.show();
    QWidget* dot = bar.label("status-dot");
    QLabel* text = bar.label("status-text");
    // Reads the four zoom controls together, so a state that leaves just one of them active fails
    // the comparison.
    const auto zoomActive = [&bar] {
        return std::vector<bool>{bar.button("zoom-out")->isEnabled(), bar.slider()->isEnabled(),
                                 bar.button("zoom-in")->isEnabled(), bar.button("zoom-percent")->isEnabled()};
    };
    EXPECT_EQ(bar.widget.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(dot->toolTip(), t("sb_loading"));
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), t("sb_loading"));
    EXPECT_EQ(zoomActive(), std::vector<bool>(4, false));

    // At the ready state the text label hides and the status remains readable from the dot's
    // tooltip.
    session.becomeReady();
    settle();
    EXPECT_EQ(dot->toolTip(), t("sb_ready"));
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(zoomActive(), std::vector<bool>(4, true));

    // An error after readiness must bring the text back and switch the zoom off again, not merely
    // change the dot.
    session.controller.setError(QStringLiteral("canvas gone"));
    settle();
    EXPECT_EQ(dot->toolTip(), t("sb_error"));
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), t("sb_error"));
    EXPECT_EQ(zoomActive(), std::vector<bool>(4, false));
    // If both keys resolved to the same text, the tooltip checks above could not tell the two
    // states apart.
    EXPECT_NE(t("sb_ready"), t("sb_error"));
}

TEST(DocumentStudioStatusBarTest, ReadOnlyAndUnsavedShowTogether) {
    // Runs the four combinations, because the read-only and unsaved marks must neither hide nor
    // imply each other.
    for (const bool canEdit : {true, false}) {
        for (const bool dirty : {false, true}) {
            SCOPED_TRACE(std::to_string(canEdit) + " " + std::to_string(dirty));
            StudioSession session(canEdit);
            session.becomeReady();
            session.controller.setDirty(dirty);
            Bar bar(session);
            bar.widget.show();
            settle();
            // Stops here if the session did not take the edit right, since the visibility checks
            // below would then test the wrong state.
            ASSERT_EQ(session.controller.state().isReadOnly, !canEdit);
            EXPECT_EQ(bar.widget.findChild<QWidget*>(QStringLiteral("status-read-only"))->isVisible(), !canEdit);
            // The texts are checked in all four combinations, so they have to be set even while
            // their labels are hidden.
            EXPECT_EQ(bar.label("status-read-only-text")->text(), t("sb_read_only"));
            EXPECT_EQ(bar.label("status-unsaved")->isVisible(), dirty);
            EXPECT_EQ(bar.label("status-unsaved")->text(), QStringLiteral("• ") + t("sb_unsaved"));
        }
    }
}

TEST(DocumentStudioStatusBarTest, TheStripFollowsTheCanvasReports) {
    StudioSession session;
    session.becomeReady();
    Bar bar(session);
    session.canvas.raise(QStringLiteral("documentStats"), statsPayload(1, {{"selectedCharacters", 3}}));
    session.select(Json::object(), Json{{"isTable", true}});
    settle();
    // The expected strip comes from statusBarSegments itself, so this comparison covers the path
    // from canvas report to labels; the wording has its own test above.
    EditorSelectionState inTable;
    inTable.isTable = true;
    EXPECT_EQ(bar.segments(), statusBarSegments(session.controller.stats(), inTable, DocumentStudioLocalizations::ribbon()));
    EXPECT_TRUE(bar.segments().contains(t("sb_table")));
    // Index 2 is the characters segment, after page and words.
    EXPECT_TRUE(bar.segments()[2].endsWith(QStringLiteral(" (3)")));
    // Separators stand between segments only: page, words, characters, zone, table and paper make
    // six labels and five separators.
    EXPECT_EQ(bar.widget.findChildren<QLabel*>(QStringLiteral("status-separator")).size(), bar.segments().size() - 1);

    // The strip must also shrink. Without paper and table, the page, words, characters and zone
    // remain, which makes four.
    session.canvas.raise(QStringLiteral("documentStats"), statsPayload(2, {{"paperWidth", 0}}));
    session.select(Json::object());
    settle();
    EXPECT_EQ(bar.segments().size(), 4);
    EXPECT_FALSE(bar.segments().contains(t("sb_table")));
}

TEST(DocumentStudioStatusBarTest, ReportedZoomIsClampedAndLimitsTheSteps) {
    struct Row {
        qint64 reported;
        QString shown;
        int slider;
        bool down, up;
    };
    // Text and slider start from the same clamped value but round differently: 125 stays 125% as
    // text, while the slider goes to lround(12.5), position 13. At 200 or 50, reached exactly or
    // by clamping, the step that would leave the range is disabled.
    for (const Row& row : {Row{300, QStringLiteral("200%"), 20, true, false}, Row{40, QStringLiteral("50%"), 5, false, true},
                           Row{125, QStringLiteral("125%"), 13, true, true}, Row{200, QStringLiteral("200%"), 20, true, false},
                           Row{50, QStringLiteral("50%"), 5, false, true}}) {
        SCOPED_TRACE(row.reported);
        StudioSession session;
        session.becomeReady();
        Bar bar(session);
        session.canvas.raise(QStringLiteral("documentStats"), statsPayload(1, {{"zoomPercent", row.reported}}));
        settle();
        EXPECT_EQ(bar.button("zoom-percent")->text(), row.shown);
        EXPECT_EQ(bar.slider()->value(), row.slider);
        EXPECT_EQ(bar.button("zoom-out")->isEnabled(), row.down);
        EXPECT_EQ(bar.button("zoom-in")->isEnabled(), row.up);
    }
}

TEST(DocumentStudioStatusBarTest, StepsSendTheClampedScaleAndTheLabelResets) {
    struct Row {
        qint64 reported;
        const char* button;
        double scale;
    };
    // The scale is the clamped target divided by 100: 195 steps to 210, is clamped to 200 and sent
    // as 2.0. From 125 the steps lead to 140 and 120, so 1.4 and 1.2.
    for (const Row& row : {Row{195, "zoom-in", 2.0}, Row{55, "zoom-out", 0.5}, Row{125, "zoom-in", 1.4},
                           Row{125, "zoom-out", 1.2}, Row{100, "zoom-in", 1.1}}) {
        SCOPED_TRACE(std::to_string(row.reported) + row.button);
        StudioSession session;
        session.becomeReady();
        Bar bar(session);
        session.canvas.raise(QStringLiteral("documentStats"), statsPayload(1, {{"zoomPercent", row.reported}}));
        settle();
        QTest::mouseClick(bar.button(row.button), Qt::LeftButton);
        settle();
        const std::vector<double> scales = scalesSent(session);
        ASSERT_EQ(scales.size(), 1u);
        EXPECT_DOUBLE_EQ(scales[0], row.scale);
        // The shown zoom waits for the canvas's report.
        EXPECT_EQ(bar.button("zoom-percent")->text(), QString::number(row.reported) + QLatin1Char('%'));
    }
    // A fresh session keeps the step commands of the loop out of commandsSent, so the reset must
    // be the sole command.
    StudioSession session;
    session.becomeReady();
    Bar bar(session);
    QTest::mouseClick(bar.button("zoom-percent"), Qt::LeftButton);
    settle();
    EXPECT_EQ(session.commandsSent(), QStringList{QStringLiteral("view.zoomReset")});
}

TEST(DocumentStudioStatusBarTest, ADragFollowsThePointerAndSendsOnceOnRelease) {
    StudioSession session;
    session.becomeReady();
    Bar bar(session);
    bar.widget.show();
    QSlider* slider = bar.slider();
    // Pressing through the API marks the slider as held, which is what makes the following moves
    // count as a drag and not as single zooms.
    slider->setSliderDown(true);
    slider->setSliderPosition(15);
    settle();
    // Position 15 times the step of 10 percent is 150.
    EXPECT_EQ(bar.widget.draggedZoom(), std::optional<double>(150));
    EXPECT_EQ(bar.button("zoom-percent")->text(), QStringLiteral("150%"));
    // The canvas reports another zoom in the middle of the drag.
    session.canvas.raise(QStringLiteral("documentStats"), statsPayload(1, {{"zoomPercent", 80}}));
    settle();
    EXPECT_EQ(slider->sliderPosition(), 15);
    EXPECT_EQ(bar.button("zoom-percent")->text(), QStringLiteral("150%"));
    // Moving on after the report shows that it did not end the drag: still nothing has been sent,
    // and the release below sends this last position as 1.7.
    slider->setSliderPosition(17);
    settle();
    EXPECT_TRUE(scalesSent(session).empty());
    slider->setSliderDown(false);
    settle();
    EXPECT_EQ(scalesSent(session), std::vector<double>{1.7});
    EXPECT_EQ(bar.widget.draggedZoom(), std::nullopt);
    // Until the canvas takes it, the last reported zoom shows again.
    EXPECT_EQ(bar.button("zoom-percent")->text(), QStringLiteral("80%"));
}

// A key or a click on the track zooms at once; while the canvas has not
// answered, its reports of the old zoom leave the thumb where it was put.
TEST(DocumentStudioStatusBarTest, EveryMoveOfTheSliderZoomsAndTheThumbStays) {
    StudioSession session;
    session.becomeReady();
    Bar bar(session);
    bar.widget.show();
    session.canvas.raise(QStringLiteral("documentStats"), statsPayload(1, {{"zoomPercent", 100}}));
    settle();
    QSlider* slider = bar.slider();
    ASSERT_EQ(slider->value(), 10);
    // With the canvas silent, both commands stay unanswered, which is the situation the old report
    // further down has to meet.
    session.canvas.staySilent(QStringLiteral("executeSemanticCommand"));
    slider->setFocus();
    // The key and the page step each move one position, from 10 to 11 and then 12, so each sends
    // its own scale.
    QTest::keyClick(slider, Qt::Key_Up);
    settle();
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    EXPECT_EQ(scalesSent(session), (std::vector<double>{1.1, 1.2}));
    // This report still carries the zoom from before both moves. Following it would throw the
    // thumb back from 12 to 10.
    session.canvas.raise(QStringLiteral("documentStats"), statsPayload(2, {{"zoomPercent", 100}}));
    settle();
    EXPECT_EQ(slider->value(), 12);
    EXPECT_EQ(bar.button("zoom-percent")->text(), QStringLiteral("120%"));
    // An unanswered zoom is not a drag, so draggedZoom stays empty although the label shows 120%.
    EXPECT_EQ(bar.widget.draggedZoom(), std::nullopt);
}

TEST(DocumentStudioStatusBarTest, InactiveZoomIgnoresThePerson) {
    // The session is never made ready, so the zoom controls stay inactive throughout.
    StudioSession session;
    Bar bar(session);
    bar.widget.show();
    for (const char* name : {"zoom-in", "zoom-out", "zoom-percent"}) QTest::mouseClick(bar.button(name), Qt::LeftButton);
    // Disabling a slider stops input events but not these direct calls, which still move it and
    // emit its signals. The check of enabled_ in ZoomControls is what keeps them from becoming
    // commands.
    bar.slider()->setSliderDown(true);
    bar.slider()->setSliderPosition(12);
    bar.slider()->setSliderDown(false);
    settle();
    EXPECT_EQ(bar.widget.draggedZoom(), std::nullopt);
    EXPECT_TRUE(session.canvas.payloadsOf(QStringLiteral("executeSemanticCommand")).empty());
}

TEST(DocumentStudioStatusBarScreenshotTest, StatusBarInEitherApplicationLanguage) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        // The language is in force before the bar is built and stays so until the end of this
        // pass.
        const testing::ApplicationLanguage application(language);
        struct Shot {
            const char* name;
            bool ready;
            bool canEdit;
        };
        for (const Shot& shot : {Shot{"loading", false, true}, Shot{"ready", true, true}, Shot{"readonly_dirty", true, false}}) {
            SCOPED_TRACE(std::string(language) + " " + shot.name);
            StudioSession session(shot.canEdit);
            if (shot.ready) session.becomeReady();
            if (!shot.canEdit) session.controller.setDirty(true);
            Bar bar(session);
            // The report and selection are raised in each shot, the loading one included, so the
            // strip is given selected counts, a table and the header zone.
            session.canvas.raise(QStringLiteral("documentStats"),
                                 statsPayload(1, {{"selectedWords", 4}, {"selectedCharacters", 21}}));
            session.select(Json::object(), Json{{"isTable", true}, {"activeZone", "header"}});
            bar.widget.resize(1100, bar.widget.height());
            bar.widget.show();
            settle();
            // The bar runs right to left whatever the application language is.
            EXPECT_EQ(bar.widget.layoutDirection(), Qt::RightToLeft);
            const QString name =
                QStringLiteral("status_bar_") + QString::fromLatin1(shot.name) + QLatin1Char('_') + QString::fromLatin1(language);
            // The name joins shot and language, so the pictures of one language do not replace
            // those of another.
            EXPECT_FALSE(testing::saveScreenshot(&bar.widget, QStringLiteral("document_studio"), name).isNull());
        }
    }
}

}  // namespace
}  // namespace nuvra::documents
