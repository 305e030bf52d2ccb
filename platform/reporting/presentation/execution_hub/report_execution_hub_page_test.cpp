/*
 * Drives the real page against a scripted backend and checks both what is shown and what is sent.
 * Each test registers extra answers where it needs them, builds the page through open(), usually
 * picks a card with select(), then clicks and waits until the controller's state, a toast or a
 * recorded request shows the result. Dialogs appear asynchronously, so they are polled for and not
 * assumed to be there after a click. The whole suite runs once per interface language, which is
 * why checks on translated text look only at its fixed parts.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_page.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"
#include "platform/reporting/presentation/execution_hub/runnable_report_cards.h"
#include "platform/reporting/presentation/reporting_page_test_fixture.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace hub_page_test {

using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

const QString kReports = QStringLiteral("/api/v1/reporting/reports/");
const QString kDetail = QStringLiteral("/api/v1/reporting/reports/ra/");
const QString kDetailZero = QStringLiteral("/api/v1/reporting/reports/rz/");
// Rename and delete work on this path, not on the report's detail path: GET reads the revision,
// PATCH and DELETE then write against it.
const QString kAsset = QStringLiteral("/api/v1/reporting/document-studio/ra/");

// The name differs by language but the description does not, so a name check can tell which
// language the page picked.
Json listed(const char* uuid, const char* code, const char* en, const char* ar, const char* description) {
    return Json{{"reportUuid", uuid},
                {"code", code},
                {"name", Json{{"en", en}, {"ar", ar}}},
                {"description", Json{{"en", description}, {"ar", description}}}};
}

// Only the second report contains "cover", which lets the search test expect exactly one row. Its
// empty description also covers a card without that text.
Json reportList() {
    return Json::array({listed("ra", "LAB-MONTHLY", "Monthly tests", "الاختبارات الشهرية", "Tests per month"),
                        listed("rz", "LAB-COVER", "Cover letter", "خطاب التغطية", "")});
}

// Rows are numbered from 1 while the results start at 0: a count of 3 gives S-1 with 0, S-2 with 2
// and S-3 with 4.
Json tableRows(int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) rows.push_back(Json{{"sample", "S-" + std::to_string(i + 1)}, {"result", i * 2}});
    return rows;
}

// One projection for each way of drawing: a plain number, a scalar with no value key at all, a
// table of 25 rows that exceeds the 20 the page shows, and a chart with three points.
Json previewAnswer() {
    return Json{
        {"projections", Json::array({Json{{"bindingId", "total"}, {"kind", "SCALAR"}, {"value", 42}},
                                     Json{{"bindingId", "missing"}, {"kind", "SCALAR"}},
                                     Json{{"bindingId", "samples"},
                                          {"kind", "TABLE"},
                                          {"columns", Json::array({Json{{"code", "sample"}, {"title", "Sample"}},
                                                                   Json{{"code", "result"}, {"title", "Result"}}})},
                                          {"rows", tableRows(25)}},
                                     Json{{"bindingId", "trend"},
                                          {"kind", "LINE_CHART"},
                                          {"series", Json::array({Json{{"x", "Jan"}, {"y", 1}}, Json{{"x", "Feb"}, {"y", 2}},
                                                                  Json{{"x", "Mar"}, {"y", 3}}})}}})}};
}

// The two file uuids reappear in the download paths of the generate test, and the row count and
// duration in its subtitle, so change them together.
const Json kGenerated{{"executionUuid", "e1"},
                      {"artifacts", {{"pdf", {{"fileUuid", "f-pdf"}}}, {"docx", {{"fileUuid", "f-docx"}}}}},
                      {"rowCount", 4},
                      {"durationMs", 120}};

// Every shown text is translated: no key and no key turned into words.
void expectTranslated(QWidget* root) {
    QStringList texts;
    // isVisibleTo(root) asks whether a widget would show if root did, so the check does not depend
    // on the window itself being on screen.
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root)) texts << label->text();
    for (auto* button : root->findChildren<design::NuvraButton*>())
        if (button->isVisibleTo(root)) texts << button->params().label;
    // Placeholders are collected even from hidden fields, unlike the labels and buttons above.
    for (auto* edit : root->findChildren<QLineEdit*>()) texts << edit->placeholderText();
    for (const QString& text : texts) {
        // Lower case catches a key that was turned into a title, such as "Report Hub" from
        // "report_hub".
        const QString lower = text.toLower();
        for (const char* key : {"report_hub", "report hub", "data_hub", "data hub", "dms_", "dms "})
            EXPECT_FALSE(lower.contains(QLatin1String(key))) << text.toStdString();
    }
}

class ReportExecutionHubPageTest : public ReportingPageTest {
protected:
    void SetUp() override {
        startPageTest(QSize(1280, 820));
        backend.on("GET", kReports).reply(200, reportList());
        // This report has two bound queries and two languages, with "ar" first. The tests for
        // preview, parameters and generated row counts rely on that.
        backend.on("GET", kDetail)
            .reply(200, Json{{"reportUuid", "ra"},
                             {"code", "LAB-MONTHLY"},
                             {"name", Json{{"en", "Monthly tests"}, {"ar", "الاختبارات الشهرية"}}},
                             {"description", Json{{"en", "Tests per month"}, {"ar", "Tests per month"}}},
                             {"supportedLanguages", Json::array({"ar", "en"})},
                             {"boundQueryCount", 2}});
        // The opposite case: no bound queries, a single language, and neither name nor description
        // in the answer.
        backend.on("GET", kDetailZero)
            .reply(200, Json{{"reportUuid", "rz"},
                             {"code", "LAB-COVER"},
                             {"supportedLanguages", Json::array({"en"})},
                             {"boundQueryCount", 0}});
    }
    void TearDown() override {
        // The page is owned by the unique_ptr and is also a child of the window. Destroying it
        // first removes it from its parent, so the window cannot delete it a second time.
        page.reset();
        endPageTest();
    }

    // Builds the page and returns once the first list load has ended, whether it succeeded or
    // failed. Answers for that load must be registered before this call.
    ReportExecutionHubPage& open(bool canEdit, int width = 1280) {
        ReportExecutionHubInputs inputs;
        inputs.tenantId = QStringLiteral("tenant-1");
        inputs.facilityId = QStringLiteral("fac-1");
        inputs.canEditTemplates = canEdit;
        // The callbacks only record their argument, so a test can compare the uuids received with
        // the ones it expects.
        inputs.onOpenStudio = [this](const QString& uuid) { studioOpened << uuid; };
        inputs.onNavigateToQuery = [this](const QString& reportUuid) { queriesAsked << reportUuid; };
        inputs.repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        inputs.clock = &clock;
        window.resize(width, 820);
        page = std::make_unique<ReportExecutionHubPage>(std::move(inputs), &window);
        // The page is sized by hand here, and again wherever a test changes the width, so that it
        // matches the window.
        page->resize(window.size());
        page->show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(waitUntil([&] { return !page->controller()->state().loading; }));
        QApplication::processEvents();
        return *page;
    }

    // Opens a report the way a user does, by clicking inside the card's open area. It returns when
    // the controller has a detail, so the detail's answer must be registered first.
    void select(int row) {
        // Pending layout work has to finish before the card's rectangle is asked for, or it could
        // be stale or invalid.
        QApplication::processEvents();
        const QRect area = page->reportList()->hitAreaRect(row, RunnableReportCardDelegate::kOpen);
        ASSERT_TRUE(area.isValid());
        // The click goes to the viewport because a scrolling view receives its mouse events there,
        // and the area is used in that widget's coordinates.
        QTest::mouseClick(page->reportList()->viewport(), Qt::LeftButton, {}, area.center());
        ASSERT_TRUE(waitUntil([&] { return page->controller()->state().detail.has_value(); }));
        QApplication::processEvents();
    }

    design::NuvraButton* button(const char* name) const {
        return page->findChild<design::NuvraButton*>(QString::fromLatin1(name));
    }
    // A widget that does not exist and one that is hidden both count as not shown, so a false
    // result alone does not prove that the name is right.
    bool shown(const char* name) const {
        QWidget* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(page.get());
    }
    template <typename Dialog>
    Dialog* waitForDialog(const QString& name = {}) {
        // Stays null when the wait times out, so callers assert on the result before using it.
        Dialog* found = nullptr;
        waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // Looks at children as well as top-level widgets, because a dialog may have a
                // parent. The same dialog can be listed twice, which does no harm since the first
                // match ends the search.
                QList<QDialog*> candidates = top->findChildren<QDialog*>();
                if (auto* self = qobject_cast<QDialog*>(top)) candidates << self;
                for (QDialog* candidate : candidates) {
                    auto* dialog = dynamic_cast<Dialog*>(candidate);
                    // The visibility check skips a dialog that was closed but not yet deleted,
                    // which matters when a test opens the same kind of dialog several times. An
                    // empty name accepts any object name.
                    if (dialog && dialog->isVisible() && (name.isEmpty() || dialog->objectName() == name)) {
                        found = dialog;
                        return true;
                    }
                }
            }
            return false;
        });
        return found;
    }
    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }

    // Fixed at 31 March 2025, 10:00 UTC, so the default start, 30 days back, is 1 March in UTC. It
    // is declared before the page that points to it, so it is also destroyed after it.
    ManualClock clock{QDateTime(QDate(2025, 3, 31), QTime(10, 0), QTimeZone::utc())};
    std::unique_ptr<ReportExecutionHubPage> page;
    QStringList studioOpened;
    QStringList queriesAsked;
};

TEST_P(ReportExecutionHubPageTest, ListSearchAndTheTwoWidthModes) {
    open(true, 1280);
    EXPECT_EQ(page->reportList()->cards()->rowCount(), 2);
    EXPECT_TRUE(page->listShown());
    EXPECT_TRUE(page->detailShown());  // two panes: the prompt beside the list
    EXPECT_EQ(page->shownDetail()->objectName(), "report-hub-select-report");
    screenshot(QStringLiteral("report_hub_list"));

    auto* search = page->findChild<QLineEdit*>("report-hub-search");
    // The spaces and the lower case are deliberate: the search trims and lowers the text, and
    // still finds "Cover letter".
    QTest::keyClicks(search, "  cover ");
    EXPECT_EQ(page->reportList()->cards()->rowCount(), 1);
    EXPECT_EQ(page->reportList()->cards()->reports().at(0).code, "LAB-COVER");
    search->clear();
    QTest::keyClicks(search, "nothing here");
    QApplication::processEvents();
    EXPECT_TRUE(shown("report-hub-no-matches"));
    EXPECT_EQ(backend.requestsTo("GET", kReports).size(), 1u);  // the search sends nothing
    // Empties the field by keyboard, as a user would. An empty search has to bring both reports
    // back.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    ASSERT_EQ(page->reportList()->cards()->rowCount(), 2);

    select(0);
    EXPECT_TRUE(page->listShown());
    // With both panes visible there is nothing to go back to, so the arrow stays hidden.
    EXPECT_FALSE(button("report-hub-back")->isVisibleTo(page.get()));
    expectTranslated(page.get());
    screenshot(QStringLiteral("report_hub_detail_wide"));

    // Narrower than the widest breakpoint: the detail replaces the list, the
    // back arrow returns to it.
    window.resize(900, 820);
    // A report is still selected at this point, which is why the narrow page keeps the detail and
    // not the list.
    page->resize(900, 820);
    QApplication::processEvents();
    EXPECT_FALSE(page->listShown());
    EXPECT_TRUE(page->detailShown());
    screenshot(QStringLiteral("report_hub_detail_compact"));
    button("report-hub-back")->click();
    QApplication::processEvents();
    EXPECT_TRUE(page->listShown());
    EXPECT_FALSE(page->detailShown());
}

TEST_P(ReportExecutionHubPageTest, TheKeyboardOpensAReportCard) {
    open(false);
    // The refresh button stands before the list in the tab order.
    button("report-hub-refresh")->setFocus(Qt::OtherFocusReason);
    // A real Tab key press tests the focus chain itself; setting the focus on the list directly
    // would pass even with a broken tab order.
    QTest::keyClick(button("report-hub-refresh"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->reportList());
    QTest::keyClick(page->reportList(), Qt::Key_Down);
    // The first number is the card's row: one Down press moves from row 0 to row 1. The next check
    // ties the name given for the focused card to that row's text.
    ASSERT_EQ(page->reportList()->keyboard()->spot(), (design::CardFocusSpot{1, 0}));
    EXPECT_EQ(page->reportList()->keyboard()->focusedName(), page->reportList()->cards()->index(1).data().toString());
    QTest::keyClick(page->reportList(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return page->controller()->state().detail.has_value(); }));
    EXPECT_EQ(page->controller()->state().detail->summary.code, "LAB-COVER");
}

TEST_P(ReportExecutionHubPageTest, ButtonsFollowTheRightAndTheBoundQueries) {
    // The reader's case first: without the edit right the three template actions are hidden, but
    // running the report and opening its queries stay possible.
    open(false);
    select(0);
    EXPECT_TRUE(shown("report-hub-bound-query"));
    EXPECT_TRUE(shown("report-hub-parameters"));
    EXPECT_TRUE(shown("report-hub-preview"));
    for (const char* name : {"report-hub-open-studio", "report-hub-rename", "report-hub-delete"})
        EXPECT_FALSE(shown(name)) << name;
    button("report-hub-bound-query")->click();
    EXPECT_EQ(queriesAsked, QStringList{page->controller()->state().detail->summary.reportUuid}) << "the report itself";
    screenshot(QStringLiteral("report_hub_reader"));

    select(1);  // no bound query: no query action, parameters or preview
    EXPECT_FALSE(shown("report-hub-bound-query"));
    EXPECT_FALSE(shown("report-hub-parameters"));
    EXPECT_FALSE(shown("report-hub-preview"));
    // A report without queries can still be generated, as a cover letter needs no data.
    EXPECT_TRUE(shown("report-hub-generate"));

    // The old page goes before the new one is built. Otherwise both would be children of the
    // window for a moment, since open() constructs the new page before assigning it.
    page.reset();
    open(true);
    select(0);
    for (const char* name : {"report-hub-open-studio", "report-hub-rename", "report-hub-delete"})
        EXPECT_TRUE(shown(name)) << name;
    button("report-hub-open-studio")->click();
    EXPECT_EQ(studioOpened, QStringList{"ra"});
}

TEST_P(ReportExecutionHubPageTest, PickersSendLocalDayBoundsInUtcAndTheLanguageListShowsAnUnsupportedOne) {
    backend.on("POST", kDetail + "preview/").reply(200, previewAnswer());
    open(false);
    select(0);
    // Only the end of the label is compared, because the word before the date is translated.
    EXPECT_TRUE(button("report-hub-from")
                    ->params()
                    .label.endsWith(": " + ReportExecutionHubRules::localDateText(clock.now().addDays(-30))));

    button("report-hub-from")->click();
    auto* from = waitForDialog<design::NuvraDateDialog>(QStringLiteral("report-hub-from-dialog"));
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->calendar()->minimumDate(), QDate(2000, 1, 1));
    // The start can be no later than the current end, and the end begins at the clock's now, so
    // the limit here is today.
    EXPECT_EQ(from->calendar()->maximumDate(), clock.now().toLocalTime().date());
    from->calendar()->setSelectedDate(QDate(2025, 3, 2));
    from->confirmButton()->click();
    // The chosen day becomes local midnight. At three hours ahead of UTC, 2 March is stored as the
    // moment 1 March 21:00 UTC.
    ASSERT_TRUE(waitUntil(
        [&] { return page->controller()->state().dateFrom == ReportExecutionHubRules::startOfLocalDay(QDate(2025, 3, 2)); }));

    button("report-hub-to")->click();
    auto* to = waitForDialog<design::NuvraDateDialog>(QStringLiteral("report-hub-to-dialog"));
    ASSERT_NE(to, nullptr);
    // The start picked just before is now the lower limit, so the period cannot be turned around.
    EXPECT_EQ(to->calendar()->minimumDate(), QDate(2025, 3, 2));
    // The end may lie one day ahead: with the clock at 31 March the limit is 1 April in UTC.
    EXPECT_EQ(to->calendar()->maximumDate(), clock.now().addSecs(86400).toLocalTime().date());
    to->calendar()->setSelectedDate(QDate(2025, 3, 20));
    to->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->controller()->state().dateTo.toLocalTime().date() == QDate(2025, 3, 20); }));

    button("report-hub-preview")->click();
    ASSERT_TRUE(waitUntil([&] { return page->controller()->state().preview.has_value(); }));
    const Json sent = backend.requestsTo("POST", kDetail + "preview/").at(0).json();
    // The expected bounds are built here from plain local times, not with the rules' own day
    // helpers, so a mistake in those would show. The end is 23:59:59, which keeps the whole last
    // day in the period.
    const QDateTime start(QDate(2025, 3, 2), QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime end(QDate(2025, 3, 20), QTime(23, 59, 59), Qt::LocalTime);
    EXPECT_EQ(sent, (Json{{"parameters", ReportExecutionHubRules::periodParameters(start, end)}}));
    EXPECT_TRUE(sent["parameters"]["date_from"].get<std::string>().ends_with("Z"));

    // "ar" is supported here; a language outside the list leads as an extra entry.
    auto* language = page->findChild<QComboBox*>("report-hub-language");
    EXPECT_EQ(language->count(), 2);
    EXPECT_EQ(language->currentText(), "AR");
    page->controller()->setLanguage("tr");
    // Checked without waiting, so setLanguage() has to refill the list before it returns. The
    // order becomes TR, AR, EN, with the current language first and selected.
    ASSERT_EQ(language->count(), 3);
    EXPECT_EQ(language->itemText(0), "TR");
    EXPECT_EQ(language->currentIndex(), 0);
    EXPECT_EQ(language->itemText(2), "EN");

    QApplication::processEvents();
    // Projection cards: a scalar, a missing value as "-", 20 of 25 rows, a chart's points.
    const auto values = page->findChildren<QLabel*>("report-hub-projection-value");
    QStringList texts;
    for (QLabel* label : values) texts << label->text();
    // The labels keep the order of the answer. The table and the chart are missing here because
    // they are drawn with widgets of their own.
    EXPECT_EQ(texts, (QStringList{"total: 42", "missing: -"}));
    auto* table = page->findChild<design::NuvraMaterialDataTable*>("report-hub-projection-table-samples");
    ASSERT_NE(table, nullptr);
    // The table's id contains the binding id, which keeps several tables of one preview apart.
    EXPECT_EQ(table->params().tableId, "reporting.hub.samples");
    EXPECT_EQ(table->params().rows.size(), 20);
    EXPECT_EQ(table->params().columnIds, (QStringList{"sample", "result"}));
    EXPECT_FALSE(table->hasSelectionColumn());
    auto* points = page->findChild<QLabel*>("report-hub-projection-points");
    ASSERT_NE(points, nullptr);
    // A chart is reduced to its number of points, here the three months of the series.
    EXPECT_TRUE(points->text().endsWith(": 3")) << points->text().toStdString();
    screenshot(QStringLiteral("report_hub_preview"));
    expectTranslated(page.get());
}

TEST_P(ReportExecutionHubPageTest, GeneratesThenOpensThePdfAndSavesTheWordFile) {
    backend.on("POST", kDetail + "generate/").reply(200, kGenerated);
    // The path carries the file uuid from the generate answer. The bodies are just recognisable
    // bytes, not real documents.
    backend.on("GET", "/api/v1/files/attachments/f-pdf/download/").replyRaw(200, "%PDF-1.4 report", "application/pdf");
    backend.on("GET", "/api/v1/files/attachments/f-docx/download/").replyRaw(200, "PK-docx", "application/octet-stream");
    open(false);
    select(0);
    button("report-hub-generate")->click();
    ASSERT_TRUE(waitUntil([&] { return page->controller()->state().generation.has_value(); }));
    QApplication::processEvents();
    EXPECT_TRUE(shown("report-hub-generated"));
    const QString rows = page->findChild<QLabel*>("report-hub-generated-subtitle")->text();
    // The subtitle reads as the row count, a translated word, then the duration, so its two ends
    // are checked and the word is left out.
    EXPECT_TRUE(rows.startsWith("4 ")) << rows.toStdString();
    EXPECT_TRUE(rows.endsWith(QString::fromUtf8(" · 120 ms"))) << rows.toStdString();
    const Json body = backend.requestsTo("POST", kDetail + "generate/").at(0).json();
    // Holds in the English run too: the report's language is chosen separately from the interface
    // language.
    EXPECT_EQ(body["language"], "ar");
    screenshot(QStringLiteral("report_hub_generated"));
    expectTranslated(page.get());

    button("report-hub-open-pdf")->click();
    // The opener records the path it was given, so no viewer starts. The file must already be
    // complete then, as its bytes are read back below.
    ASSERT_TRUE(waitUntil([&] { return !files.opener->openedFiles.empty(); }));
    const QString pdf = files.opener->openedFiles.front();
    EXPECT_TRUE(pdf.startsWith(files.folder.path()));
    EXPECT_TRUE(pdf.endsWith(".pdf"));
    QFile opened(pdf);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), "%PDF-1.4 report");
    const auto download = backend.requestsTo("GET", "/api/v1/files/attachments/f-pdf/download/").at(0);
    EXPECT_EQ(download.header("x-tenant-id"), "tenant-1");
    // The page was given a facility, but a file download is sent with the tenant alone.
    EXPECT_FALSE(download.hasHeader("x-facility-id"));

    const QString target = files.folder.filePath("saved.docx");
    files.dialogs->saveAnswers.push_back(target);
    button("report-hub-download-docx")->click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); }));
    EXPECT_TRUE(files.dialogs->saveRequests.back().suggestedName.endsWith("report.docx"));

    // The viewer fails and the save dialog is dismissed: the failure's text as an error toast.
    files.opener->succeed = false;
    // No new save answer is queued, so the fallback dialog that follows the failed opening counts
    // as dismissed.
    button("report-hub-open-pdf")->click();
    ASSERT_TRUE(waitUntil([&] { return toasts->current() && toasts->current()->type() == design::NuvraSnackBarType::error; }));
    EXPECT_TRUE(toastText().contains("report.pdf")) << toastText().toStdString();
}

TEST_P(ReportExecutionHubPageTest, RenameAndDeleteAskFirstReadThenWriteAndReportTheConflict) {
    // The GET keeps answering revision 4 for the whole test, even after the rename, and the later
    // checks on the sent revision depend on that.
    backend.on("GET", kAsset).reply(200, Json{{"reportUuid", "ra"}, {"revision", 4}, {"definitionHash", "h4"}});
    backend.on("PATCH", kAsset).reply(200, Json{{"revision", 5}, {"definitionHash", "h4"}});
    // The first delete meets a conflict and the second succeeds, so the order of the two attempts
    // below matters.
    backend.on("DELETE", kAsset)
        .replySequence(
            {ScriptedResponse::json(409, Json{{"code", "REPORT_CHANGED"}}), ScriptedResponse::json(200, Json::object())});
    open(true);
    select(0);

    button("report-hub-rename")->click();
    auto* rename = waitForDialog<DocumentStudioSaveDialog>();
    ASSERT_NE(rename, nullptr);
    auto* name = rename->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    // The field starts with the name in the interface language, not with the report's first
    // language.
    EXPECT_EQ(name->text(), QString::fromLatin1(GetParam()) == "ar" ? "الاختبارات الشهرية" : "Monthly tests");
    name->setText("  Monthly summary ");
    rename->save();
    // Waits for the toast as well as the request, since the request is recorded before its answer
    // has been handled.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PATCH", kAsset).empty() && toasts->current(); }));
    const Json patch = backend.requestsTo("PATCH", kAsset).at(0).json();
    EXPECT_EQ(patch["expectedRevision"], 4);
    // One typed name is written for all the languages, trimmed. "ku" is checked because the report
    // had no name in it before.
    EXPECT_EQ(patch["name"]["ku"], "Monthly summary");
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::success);

    // Cancelled: nothing is written.
    button("report-hub-delete")->click();
    auto* ask = waitForDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    ask->cancelButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("DELETE", kAsset).empty());

    // The conflict: the banner says the template changed, the toast that deleting failed.
    ASSERT_TRUE(
        waitUntil([&] { return page->controller()->state().detail.has_value() && !page->controller()->state().loadingDetail; }));
    QApplication::processEvents();
    // The rename has to be finished and the detail loaded again before this click, which the wait
    // above makes sure of.
    button("report-hub-delete")->click();
    ask = waitForDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    ask->confirmButton()->click();
    // The backend's REPORT_CHANGED becomes the page's own code, which selects the text of the
    // banner.
    ASSERT_TRUE(waitUntil([&] { return page->controller()->state().errorCode == QStringLiteral("report_hub_changed"); }));
    // The type is part of the condition because the success toast of the rename may still be
    // showing.
    ASSERT_TRUE(waitUntil([&] { return toasts->current() && toasts->current()->type() == design::NuvraSnackBarType::error; }));
    EXPECT_TRUE(shown("report-hub-error"));
    screenshot(QStringLiteral("report_hub_conflict"));
    // Sends 4 although the rename was answered with 5, so the revision comes from reading the
    // template and not from the last write. The hash goes along as a second check.
    EXPECT_EQ(backend.requestsTo("DELETE", kAsset).at(0).json(),
              (Json{{"expectedRevision", 4}, {"expectedDefinitionHash", "h4"}}));

    button("report-hub-delete")->click();
    ask = waitForDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    ask->confirmButton()->click();
    // Waiting for two requests separates this attempt from the failed one. After a successful
    // delete the detail is gone too.
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("DELETE", kAsset).size() == 2 && !page->controller()->state().detail; }));
    ASSERT_TRUE(waitUntil([&] { return toasts->current() && toasts->current()->type() == design::NuvraSnackBarType::success; }));
}

TEST_P(ReportExecutionHubPageTest, EmptyAndFailedLoads) {
    // The first answer serves the load in open(), the second the refresh. An empty list is a valid
    // result with its own view, while the 500 has to raise the banner.
    backend.on("GET", kReports)
        .replySequence({ScriptedResponse::json(200, Json::array()), ScriptedResponse::json(500, Json::object())});
    open(false);
    EXPECT_EQ(page->shownBody()->objectName(), "report-hub-empty");
    screenshot(QStringLiteral("report_hub_empty"));
    button("report-hub-refresh")->click();
    // Both conditions are needed: the error must be set and the load over before the banner is
    // checked.
    ASSERT_TRUE(
        waitUntil([&] { return page->controller()->state().errorCode.has_value() && !page->controller()->state().loading; }));
    QApplication::processEvents();
    EXPECT_TRUE(shown("report-hub-error"));
    EXPECT_EQ(page->controller()->state().errorCode, "report_hub_load_failed");
}

// The value reaches the tests through GetParam(), where the rename test uses it to choose the
// expected name.
INSTANTIATE_TEST_SUITE_P(Languages, ReportExecutionHubPageTest, ::testing::Values("en", "ar"));

}  // namespace hub_page_test
}  // namespace nuvra::reporting
