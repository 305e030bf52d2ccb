/*
 * Tests the preview panel alone and then the whole dialog, with time moved by hand and a scripted
 * canvas that records each request. Time passes for the debounce only through clock.advance(), and
 * settle() then lets outstanding replies arrive, so most checks follow the order change, advance,
 * settle, expect. The dialog tests click and type in widgets found by object name, then compare
 * the form's state or the payload sent to the canvas.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "nuvra_documents/src/presentation/document_studio_chart_preview.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_fields_section.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_options_section.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_preview_panel.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_type_gallery.h"
#include "testing/screenshots.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace nuvra::reporting {
namespace {

using namespace std::chrono_literals;
using namespace dialog_testing;
using design::NuvraButton;
using design::NuvraDropdown;
using documents::BindingCardinality;
using documents::ReportObjectKind;

// A fixed language keeps the expected sentences independent of the current localization.
const PlatformDocumentStudioLocalizations kChartEnglish(QStringLiteral("en"));

// Drafts differ here by label alone, so equal labels give equal keys; the tests build a second
// draft to compare with drawnKey().
ChartDraft draftLabelled(const char* label) {
    ChartDraft draft;
    draft.queryRef = QStringLiteral("lab");
    draft.displayConfig["label"] = label;
    return draft;
}

// The panel starts without a draft, so nothing is scheduled until a test sets one. It uses the
// controller and clock of the base fixture, which exist before this member is built.
class ChartPreviewPanelTest : public BindingControllerTest {
protected:
    DocumentStudioChartPreviewPanel panel{kChartEnglish, controller, std::nullopt, 250ms, clock};
    // Counts requests that reached the canvas, whereas drawCount() is the panel's own count of
    // drawings started.
    std::size_t describes() const { return canvas.payloadsOf(QStringLiteral("describeChart")).size(); }
    // isHidden() reflects the label's own state and does not depend on the panel being shown. A
    // missing label and a hidden one both give an empty string.
    QString notice() {
        auto* label = panel.findChild<QLabel*>(QStringLiteral("chart-preview-notice"));
        return label && !label->isHidden() ? label->text() : QString();
    }
};

// Follows one panel through a debounced drawing, an undone change, a cleared draft and a refused
// request.
TEST_F(ChartPreviewPanelTest, DebouncesOnTheClockAndDrawsOnlyNewKeys) {
    panel.show();
    EXPECT_EQ(notice(), QStringLiteral("Choose a category field and a value field to see the chart."));
    panel.setDraft(draftLabelled("A"));
    clock.advance(100ms);
    // B replaces A after 100 ms and restarts the wait. At 349 ms in total nothing is drawn yet;
    // the next millisecond completes B's 250 and starts the single drawing.
    panel.setDraft(draftLabelled("B"));
    clock.advance(249ms);
    EXPECT_EQ(panel.drawCount(), 0);
    clock.advance(1ms);
    EXPECT_EQ(panel.drawCount(), 1);
    // The drawing has started, but its reply arrives only once pending work has run.
    settle();
    EXPECT_EQ(describes(), 1u);
    EXPECT_EQ(canvas.payloadsOf(QStringLiteral("describeChart")).front().at("displayConfig").at("label"), "B");
    EXPECT_EQ(panel.drawnKey(), draftLabelled("B").key());
    ASSERT_TRUE(panel.frame());
    EXPECT_TRUE(notice().isEmpty());
    EXPECT_FALSE(panel.findChild<QWidget*>(QStringLiteral("chart-preview-frame"))->isHidden());

    // A change undone within the debounce time draws nothing; the same key again neither.
    panel.setDraft(draftLabelled("C"));
    // C is still waiting when B returns. B's key is the one already drawn, so C's wait ends
    // without a drawing even after 1000 ms, and both counts stay at 1.
    clock.advance(100ms);
    panel.setDraft(draftLabelled("B"));
    clock.advance(1000ms);
    panel.setDraft(draftLabelled("B"));
    clock.advance(1000ms);
    settle();
    EXPECT_EQ(panel.drawCount(), 1);
    EXPECT_EQ(describes(), 1u);

    // No draft clears the drawing at once; a failed drawing says so.
    panel.setDraft(std::nullopt);
    // Checked without advancing the clock: clearing does not wait for the debounce.
    EXPECT_FALSE(panel.frame());
    EXPECT_FALSE(panel.drawnKey());
    canvas.refuse(QStringLiteral("describeChart"), "NO_CHART");
    panel.setDraft(draftLabelled("D"));
    clock.advance(250ms);
    settle();
    EXPECT_TRUE(panel.hasFailed());
    EXPECT_EQ(notice(), QStringLiteral("The preview is not available right now."));
    // A failure leaves no timer behind, so the panel does not retry by itself.
    EXPECT_EQ(clock.pendingCalls(), 0);
}

// Two requests overlap and the older one is answered last. The first starts at 250 ms with its
// answer due 1000 ms later, at 1250; the second starts at 500 and is answered straight away.
// Moving on to 1500 lets the late answer come in, and it must not replace the newer frame.
TEST_F(ChartPreviewPanelTest, AStaleAnswerIsDropped) {
    Json small = Json::object();
    small["src"] = "data:image/png;base64,AA==";
    small["width"] = 100;
    small["height"] = 100;
    canvas.answer(QStringLiteral("describeChart"), small, 1000ms);
    panel.setDraft(draftLabelled("first"));
    clock.advance(250ms);
    // Returns later requests to the default answer; the first request is already out and keeps its
    // delayed one.
    canvas.reset(QStringLiteral("describeChart"));
    panel.setDraft(draftLabelled("second"));
    clock.advance(250ms);
    settle();
    EXPECT_EQ(panel.drawCount(), 2);
    ASSERT_TRUE(panel.frame());
    EXPECT_EQ(panel.drawnKey(), draftLabelled("second").key());
    clock.advance(1000ms);  // the first drawing's answer comes now, too late
    settle();
    EXPECT_EQ(panel.drawnKey(), draftLabelled("second").key());
    // The width tells the two answers apart: the late one was scripted as 100 wide.
    EXPECT_EQ(panel.frame()->width, 560);
}

TEST_F(ChartPreviewPanelTest, ClosingCancelsThePendingDrawing) {
    auto* pending = new DocumentStudioChartPreviewPanel(kChartEnglish, controller, draftLabelled("A"), 250ms, clock);
    // A draft given to the constructor is scheduled at once. The fixture's own panel has no draft
    // and adds nothing to this count.
    EXPECT_EQ(clock.pendingCalls(), 1);
    delete pending;
    // Deleting the panel must withdraw its call, otherwise the clock would later call into a
    // destroyed object.
    EXPECT_EQ(clock.pendingCalls(), 0);
    clock.advance(500ms);
    settle();
    EXPECT_EQ(describes(), 0u);
}

// Prepares a catalogue reply and a context before each dialog. The host is 1200 wide, above the
// breakpoint of 1100, so dialogs open with two panes unless a test resizes it.
class ChartDialogTest : public BindingControllerTest {
protected:
    void SetUp() override {
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        host.resize(1200, 800);
    }
    std::unique_ptr<DocumentStudioChartBindingDialog> open(std::optional<DocumentStudioReportBinding> existing = std::nullopt,
                                                           const PlatformDocumentStudioLocalizations& texts = kChartEnglish) {
        // The host is the Qt parent while the unique_ptr owns the dialog. The pointer goes out of
        // scope before the fixture's host, and a destroyed child leaves its parent's list, so it
        // is deleted once.
        auto dialog = std::make_unique<DocumentStudioChartBindingDialog>(texts, controller, std::move(existing), std::nullopt,
                                                                         clock, &host);
        // The dialog's static show() hides the inherited one, so the base class has to be named.
        dialog->QDialog::show();
        EXPECT_TRUE(waitForCatalogue(controller));
        settle();
        return dialog;
    }
    static QString shownError(QWidget* dialog) {
        QLabel* error = findNamed<QLabel>(dialog, QStringLiteral("chart-error"));
        return error && !error->isHidden() ? error->text() : QString();
    }
    // isVisibleTo() also takes hidden containers between the widget and the dialog into account,
    // without needing the dialog on screen. An absent widget counts as not shown.
    static bool shown(QWidget* dialog, const char* name) {
        QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(dialog);
    }
    QWidget host;
};

// Builds the dialog by hand, because open() would already wait for the catalogue and the empty
// state could not be seen.
TEST_F(ChartDialogTest, OpensBeforeTheCatalogueAndDrawsOnceItArrives) {
    auto dialog =
        std::make_unique<DocumentStudioChartBindingDialog>(kChartEnglish, controller, std::nullopt, std::nullopt, clock, &host);
    dialog->QDialog::show();
    EXPECT_TRUE(
        findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("chart-query"))->viewParams().optionLabels.isEmpty());
    EXPECT_EQ(dialog->preview().drawCount(), 0);
    ASSERT_TRUE(waitForCatalogue(controller));
    settle();
    // With neither a binding nor an initial query, the form picks a query, a category and one
    // value by itself when the catalogue arrives.
    EXPECT_EQ(dialog->form().queryRef(), QStringLiteral("lab"));
    EXPECT_EQ(dialog->form().dimensionField(), QStringLiteral("total"));
    EXPECT_EQ(dialog->form().selectedMeasures(), QStringList{"tests"});
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(dialog.get(), QStringLiteral("chart-query"))->viewParams().optionLabels,
              (QStringList{"Laboratory totals", "share"}));
    // The first draft exists only from the catalogue's arrival, so the 250 ms are counted from
    // there.
    clock.advance(249ms);
    EXPECT_EQ(dialog->preview().drawCount(), 0);
    clock.advance(1ms);
    EXPECT_EQ(dialog->preview().drawCount(), 1);
    settle();
    EXPECT_TRUE(dialog->preview().frame());
    EXPECT_TRUE(dialog->isWide());
    nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"), QStringLiteral("chart_dialog_wide_en"));
}

// Clicks through several chart types and checks that the options, the selected tile and the
// preview's glyph follow, then covers the legend, palette and subtitle controls.
TEST_F(ChartDialogTest, GalleryAndOptionsFollowTheChartType) {
    auto dialog = open();
    QWidget* d = dialog.get();
    auto* gallery = findNamed<DocumentStudioChartTypeGallery>(d, QStringLiteral("chart-type-gallery"));
    QStringList types;
    for (ChartTypeTile* tile : gallery->tiles()) types.append(tile->type());
    EXPECT_EQ(types, (QStringList{"BAR", "BAR_HORIZONTAL", "BAR_STACKED", "LINE", "AREA", "PIE", "DONUT"}));
    EXPECT_EQ(gallery->tiles().first()->width(), ChartTypeTile::kWidth);
    // Each row names a type and the options expected with it; for example LINE offers smoothing
    // but no bar radius, and PIE has neither grid nor axes.
    const struct {
        const char* type;
        bool radius, smooth, grid, rotation, axes;
    } rows[] = {{"BAR_STACKED", false, false, true, true, true},
                {"LINE", false, true, true, true, true},
                {"BAR_HORIZONTAL", true, false, true, true, true},
                {"PIE", false, false, false, false, false}};
    QList<QImage> glyphs;
    for (const auto& row : rows) {
        findNamed<ChartTypeTile>(d, QStringLiteral("chart-type-") + QLatin1String(row.type))->click();
        EXPECT_EQ(dialog->form().chartType(), QString::fromLatin1(row.type));
        EXPECT_EQ(shown(d, "chart_bar_radius"), row.radius) << row.type;
        EXPECT_EQ(shown(d, "chart_smooth_line"), row.smooth) << row.type;
        EXPECT_EQ(shown(d, "chart_show_grid"), row.grid) << row.type;
        EXPECT_EQ(shown(d, "chart-label-rotation"), row.rotation) << row.type;
        EXPECT_EQ(shown(d, "chart_x_axis_title"), row.axes) << row.type;
        EXPECT_TRUE(shown(d, "chart_show_legend") && shown(d, "chart_palette") && shown(d, "chart_font_size") &&
                    shown(d, "chart_sorting") && shown(d, "chart_top_n"));
        auto* selectedTile = findNamed<ChartTypeTile>(d, QStringLiteral("chart-type-") + QLatin1String(row.type));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(selectedTile);
        ASSERT_NE(accessible, nullptr);
        EXPECT_TRUE(accessible->state().selected) << row.type;
        // The first tile is BAR, which none of the rows chooses, so it must be unselected each
        // time.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(gallery->tiles().first())->state().selected);
        // The preview's glyph is the chosen type's, as its tile shows it.
        auto* frame = findNamed<documents::DocumentStudioChartPreview>(d, QStringLiteral("chart-preview-frame"));
        EXPECT_EQ(frame->glyph(), chartTypeIcon(QString::fromLatin1(row.type)));
        // One common size for all rows, so that the grabbed images can differ only in what is
        // drawn.
        frame->resize(200, 120);
        glyphs.append(frame->grab().toImage());
    }
    // Compares each pair once: four rows make six comparisons. Two types sharing a picture would
    // fail here.
    for (int i = 0; i < glyphs.size(); ++i)
        for (int j = i + 1; j < glyphs.size(); ++j) EXPECT_NE(glyphs[i], glyphs[j]) << rows[i].type << " and " << rows[j].type;
    // The legend's position shows only with the legend; the chosen one stays.
    auto* legend = findNamed<design::NuvraSwitch>(d, QStringLiteral("chart_show_legend"));
    // Emits the signal a user's toggle would cause, which runs the section's handler.
    emit legend->toggleRequested(true);
    EXPECT_TRUE(shown(d, "chart_legend_position"));
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("chart_legend_position")), QStringLiteral("TOP")));
    // Hiding the position must not reset it, so TOP is still in the form afterwards.
    emit legend->toggleRequested(false);
    EXPECT_FALSE(shown(d, "chart_legend_position"));
    EXPECT_EQ(dialog->form().legendPosition(), QStringLiteral("TOP"));
    // Ocean fills the colours; typing goes to the form without a rebuild.
    findNamed<QAbstractButton>(d, QStringLiteral("chart-palette-ocean"))->click();
    EXPECT_EQ(dialog->form().paletteController().text, QStringLiteral("#0F766E, #0891B2, #2563EB, #4F46E5, #7C3AED, #DB2777"));
    EXPECT_EQ(findNamed<QLineEdit>(d, QStringLiteral("chart_palette"))->text(), dialog->form().paletteController().text);
    // Simulated key presses count as user edits, unlike setText(), and therefore take the path to
    // the form.
    QTest::keyClicks(findNamed<QLineEdit>(d, QStringLiteral("chart_subtitle")), QStringLiteral("Per day"));
    EXPECT_EQ(dialog->form().subtitleController().text, QStringLiteral("Per day"));
}

// Edits a stored two-value bar chart, turns it into a pie, is refused, drops one value and saves.
// This covers how stored settings are shown as well as how they are written back.
TEST_F(ChartDialogTest, FieldsSectionShowsEffectiveCalculationsAndTheCircularBanner) {
    const DocumentStudioReportBinding stored(
        QStringLiteral("chart-1"), QStringLiteral("chart-1"), QStringLiteral("lab"), ReportObjectKind::chart,
        BindingCardinality::many, {},
        Json::parse(
            R"({"label":"Old","chartOptions":{"series":[{"field":"name","aggregation":"SUM"},{"field":"tests","aggregation":"sum"}],"appearance":{"fontSize":13}}})"),
        Json::parse(
            R"({"objectId":"chart-1","specVersion":"1.0","dimensionField":"day","measureFields":["name","tests"],"chartType":"BAR"})"));
    controller.setCanonicalBindings({stored});
    auto dialog = open(stored);
    QWidget* d = dialog.get();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit chart binding"));
    EXPECT_EQ(findNamed<NuvraButton>(d, QStringLiteral("chart-submit"))->params().label, QStringLiteral("Save changes"));
    EXPECT_FALSE(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("chart-query"))->viewParams().enabled);
    auto* name = findNamed<NuvraDropdown<QString>>(d, QStringLiteral("chart_aggregation_name"));
    auto* tests = findNamed<NuvraDropdown<QString>>(d, QStringLiteral("chart_aggregation_tests"));
    ASSERT_TRUE(name && tests);
    // The stored aggregation for this field is SUM, but only a count is offered, so the dropdown
    // shows the calculation that takes effect instead of the stored one.
    EXPECT_EQ(name->viewParams().optionLabels, QStringList{"Count (COUNT)"});
    EXPECT_EQ(name->shownText(), QStringLiteral("Count (COUNT)"));
    // Stored in lower case as sum, yet matched to its option.
    EXPECT_EQ(tests->shownText(), QStringLiteral("Sum (SUM)"));
    // day is the chart's category, so it gets no checkbox among the values.
    EXPECT_EQ(d->findChild<QWidget*>(QStringLiteral("chart-measure-box-day")), nullptr);
    EXPECT_EQ(findNamed<QLabel>(d, QStringLiteral("chart-measures-heading"))->text(), QStringLiteral("Values / series (2)"));
    // A stored text size outside the list is its own first entry.
    EXPECT_EQ(findNamed<NuvraDropdown<int>>(d, QStringLiteral("chart_font_size"))->viewParams().optionLabels.first(),
              QStringLiteral("13 px"));
    // Two values are fine for a bar chart. The same two under PIE bring up the banner, and the
    // submit that follows ends in an error.
    EXPECT_FALSE(shown(d, "chart-circular-banner"));
    findNamed<ChartTypeTile>(d, QStringLiteral("chart-type-PIE"))->click();
    EXPECT_TRUE(shown(d, "chart-circular-banner"));
    findNamed<NuvraButton>(d, QStringLiteral("chart-submit"))->click();
    EXPECT_EQ(shownError(d),
              QStringLiteral("Pie and donut charts support one value series. Use bar or line to compare multiple values."));
    nuvra::testing::saveScreenshot(d, QStringLiteral("document_studio"), QStringLiteral("chart_dialog_error_en"));
    // The box is ticked from the stored binding, so this click removes the field and leaves one
    // value, which a pie accepts.
    findNamed<QCheckBox>(d, QStringLiteral("chart_measure_name"))->click();
    EXPECT_EQ(dialog->form().selectedMeasures(), QStringList{"tests"});
    findNamed<NuvraButton>(d, QStringLiteral("chart-submit"))->click();
    // Submitting is asynchronous, and the result turns to Accepted only after the write has been
    // answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
    const Json update = canvas.payloadsOf(QStringLiteral("updateReportObjectBinding")).front();
    EXPECT_EQ(update.at("bindingSpec").at("chartType"), "PIE");
    EXPECT_EQ(update.at("bindingSpec").at("measureFields"), Json::array({"tests"}));
    // The text size was not touched and must come through the update unchanged.
    EXPECT_EQ(update.at("displayConfig").at("chartOptions").at("appearance").at("fontSize"), 13);
}

// Goes through the static show(), first to an inserted chart and then to a cancelled one, to check
// both answers.
TEST_F(ChartDialogTest, InsertsANewChartAndShowAnswers) {
    // A QCoro task runs at once up to its first suspension, so the dialog is already open when
    // this returns. Its answer is collected further down with runTask().
    auto opening = DocumentStudioChartBindingDialog::show(&host, controller, std::nullopt, QStringLiteral("lab"), &clock);
    auto* dialog = shownDialog<DocumentStudioChartBindingDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForCatalogue(controller));
    settle();
    // An initial query comes without defaults: the category is missing first.
    findNamed<NuvraButton>(dialog, QStringLiteral("chart-submit"))->click();
    // show() takes the current localization and not kChartEnglish, so the expected text has to
    // come from the same place.
    EXPECT_EQ(shownError(dialog),
              PlatformDocumentStudioLocalizations::current().text(QStringLiteral("chart_dimension_required")));
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<QString>>(dialog, QStringLiteral("chart_dimension_field")), QStringLiteral("day")));
    findNamed<QCheckBox>(dialog, QStringLiteral("chart_measure_total"))->click();
    auto* label = findNamed<QLineEdit>(dialog, QStringLiteral("chart-display-label"));
    QTest::keyClicks(label, QStringLiteral("Totals by day"));
    findNamed<NuvraButton>(dialog, QStringLiteral("chart-submit"))->click();
    EXPECT_TRUE(runTask(std::move(opening)));
    const Json payload = canvas.payloadsOf(QStringLiteral("insertReportObject")).front();
    EXPECT_EQ(payload.at("kind"), "CHART");
    EXPECT_EQ(payload.at("label"), "Totals by day");
    EXPECT_EQ(payload.at("bindingSpec").at("dimensionField"), "day");
    EXPECT_EQ(payload.at("bindingSpec").at("measureFields"), Json::array({"total"}));
    // The sample's kind follows from the chosen category: day yields a date.
    EXPECT_EQ(payload.at("displayConfig").at("chartOptions").at("categorySample").at("kind"), "date");
    settle();
    EXPECT_EQ(controller.canonicalBindings().size(), 1);

    auto cancelled = DocumentStudioChartBindingDialog::show(&host, controller, std::nullopt, std::nullopt, &clock);
    dialog = shownDialog<DocumentStudioChartBindingDialog>();
    ASSERT_NE(dialog, nullptr);
    findNamed<NuvraButton>(dialog, QStringLiteral("chart-cancel"))->click();
    // Cancelling closes with reject(), which show() reports as false.
    EXPECT_FALSE(runTask(std::move(cancelled)));
}

// Checks the breakpoint on plain numbers, then opens a narrow dialog in a left-to-right and a
// right-to-left language and widens its host.
TEST_F(ChartDialogTest, NarrowWindowsPutThePreviewAboveTheForm) {
    const struct {
        int width;
        bool wide;
    } widths[] = {{1099, false}, {1100, true}, {640, false}, {1600, true}};
    for (const auto& row : widths) EXPECT_EQ(chartDialogIsWide(row.width), row.wide) << row.width;
    for (const char* language : {"en", "ar"}) {
        // The previous round left the host shown and 1300 wide, so it is hidden and narrowed
        // before the next dialog opens.
        host.hide();
        host.resize(900, 800);
        auto dialog = open(std::nullopt, PlatformDocumentStudioLocalizations(QString::fromLatin1(language)));
        EXPECT_FALSE(dialog->isWide());
        const QWidget* preview = &dialog->preview();
        const QWidget* gallery = findNamed<QWidget>(dialog.get(), QStringLiteral("chart-type-gallery"));
        // Both positions are mapped to the dialog because the two widgets have different parents.
        EXPECT_LT(preview->mapTo(dialog.get(), QPoint(0, 0)).y(), gallery->mapTo(dialog.get(), QPoint(0, 0)).y());
        // Typed text survives a switch of layout.
        findNamed<QLineEdit>(dialog.get(), QStringLiteral("chart-dataset-alias"))->setText(QStringLiteral("kept"));
        nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"),
                                       QStringLiteral("chart_dialog_narrow_") + QLatin1String(language));
        host.resize(1300, 800);
        // Qt holds back the resize event of a hidden widget until it is shown. Showing the host
        // delivers it to the dialog's event filter, which switches to two panes.
        host.show();
        settle();
        EXPECT_TRUE(dialog->isWide());
        // setText() did not pass the text to the form, so finding it here proves that the field
        // itself was moved and not rebuilt.
        EXPECT_EQ(findNamed<QLineEdit>(dialog.get(), QStringLiteral("chart-dataset-alias"))->text(), QStringLiteral("kept"));
        if (std::string(language) == "ar") {
            // Lets the debounce run out so that the picture includes a drawn preview.
            clock.advance(250ms);
            settle();
            nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"),
                                           QStringLiteral("chart_dialog_wide_ar"));
            // tests is the one value chosen by default, so this click leaves none and the submit
            // must show an error.
            findNamed<QCheckBox>(dialog.get(), QStringLiteral("chart_measure_tests"))->click();
            findNamed<NuvraButton>(dialog.get(), QStringLiteral("chart-submit"))->click();
            EXPECT_FALSE(shownError(dialog.get()).isEmpty());
            nuvra::testing::saveScreenshot(dialog.get(), QStringLiteral("document_studio"),
                                           QStringLiteral("chart_dialog_error_ar"));
        }
    }
}

}  // namespace
}  // namespace nuvra::reporting
