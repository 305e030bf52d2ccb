/*
 * Tests the library from the inside out: the pure rules, the list model, the controller against a
 * scripted backend, and last the page itself in Arabic and English. The helpers at the top build
 * the same kind of template twice, as a record for the rules and as JSON for the backend. Page
 * tests open the page in a wide window, wait for the reply to reach the table and then act through
 * clicks, keys and resizing. What the page asks its host to do is collected in a list of opened
 * codes.
 */
#include "platform/reporting/presentation/library/report_library_rules.h"
#include "platform/reporting/presentation/library/report_library_views.h"
#include "platform/reporting/presentation/library/report_visibility_name.h"
#include "platform/reporting/presentation/library/statistical_report_library_page.h"

#include "core/workspace/application_runtime_registry.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/localization/code_texts.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::TestBackend;
using nuvra::testing::waitUntil;
namespace lib = nuvra::reporting::ReportLibraryRules;

namespace {

const QString kLibraryAssets = QStringLiteral("/api/v1/reporting/document-studio/");

// The fixed application code and revision 3 are what the expected subtitles, such as those ending
// in "r3", are built from.
DocumentStudioAsset libraryAsset(const char* code, LabelMap name, const char* status = "VALID", bool active = true) {
    DocumentStudioAsset asset;
    asset.reportUuid = QStringLiteral("uuid-") + QString::fromLatin1(code);
    asset.code = QString::fromLatin1(code);
    asset.name = std::move(name);
    asset.applicationCode = "laboratory.construction";
    asset.validationStatus = QString::fromLatin1(status);
    asset.isActive = active;
    asset.revision = 3;
    return asset;
}

Json libraryAssetJson(const char* code, const char* en, const char* ar, const char* status, bool active) {
    Json asset = Json::object();
    asset["reportUuid"] = std::string("uuid-") + code;
    asset["code"] = code;
    asset["name"] = Json{{"en", en}, {"ar", ar}};
    asset["applicationCode"] = "laboratory.construction";
    asset["visibility"] = "APPLICATION_SHARED";
    asset["revision"] = 2;
    // A null status leaves the key out altogether, which is how a template that has no validation
    // status arrives.
    if (status) asset["validationStatus"] = status;
    asset["isActive"] = active;
    return asset;
}

// One active valid template, one valid but inactive and one without a status, so the "VALID"
// filter must leave exactly TR-01.
Json libraryReply() {
    return Json{{"success", true},
                {"data", Json::array({libraryAssetJson("TR-01", "Monthly report", "التقرير الشهري", "VALID", true),
                                      libraryAssetJson("TR-02", "Old report", "تقرير قديم", "VALID", false),
                                      libraryAssetJson("TR-03", "Draft report", "تقرير مسودة", nullptr, true)})}};
}

// Keeps the order, so comparing the codes checks the sorting as well as the selection.
QStringList libraryCodes(const QList<DocumentStudioAsset>& assets) {
    QStringList codes;
    for (const auto& a : assets) codes << a.code;
    return codes;
}

}  // namespace

TEST(ReportLibraryRules, SearchAndStatusFilter) {
    // TR-02 has only a Turkish name, so finding it by "report" shows that names in every language
    // are searched. TR-04 is there for its lower-case status.
    const QList<DocumentStudioAsset> reports{
        libraryAsset("TR-01", {{"en", "Monthly report"}}),        libraryAsset("TR-02", {{"tr", "Aylık Report"}}, "VALID", false),
        libraryAsset("TR-03", {{"en", "Counts"}}, "UNVALIDATED"), libraryAsset("TR-04", {{"en", "Lower"}}, "valid"),
        libraryAsset("TR-05", {{"en", "Broken"}}, "INVALID"),
    };
    struct Case {
        const char* search;
        const char* status;
        QStringList expected;
    } cases[] = {
        {"", "ALL", {"TR-01", "TR-02", "TR-03", "TR-04", "TR-05"}},
        {"   ", "ALL", {"TR-01", "TR-02", "TR-03", "TR-04", "TR-05"}},
        {"  Report ", "ALL", {"TR-01", "TR-02"}},
        {"tr-03", "ALL", {"TR-03"}},
        {"construction", "INVALID", {"TR-05"}},
        // Case is kept: "valid" is not VALID; inactive and unvalidated only under ALL.
        {"", "VALID", {"TR-01"}},
        {"", "UNKNOWN", {}},
        {"nothing", "ALL", {}},
    };
    // For "construction" with "INVALID", all five templates match the search through their
    // application code, and the status then leaves TR-05.
    for (const Case& c : cases)
        EXPECT_EQ(libraryCodes(lib::visibleReports(reports, QString::fromLatin1(c.search), QString::fromLatin1(c.status))),
                  c.expected)
            << c.search << "/" << c.status;
    EXPECT_EQ(lib::status(reports[1]), "INACTIVE");
    EXPECT_EQ(lib::status(reports[2]), "UNVALIDATED");
}

TEST(ReportLibraryRules, ChipsLabelsAndSubtitle) {
    EXPECT_EQ(lib::statusFilters(), (QStringList{"ALL", "VALID", "INVALID", "UNKNOWN"}));
    // The label keys also cover statuses that have no chip, because templates can still carry
    // them.
    const std::pair<const char*, const char*> keys[] = {{"ALL", "report_library_all"},
                                                        {"VALID", "report_asset_valid"},
                                                        {"INACTIVE", "report_asset_inactive"},
                                                        {"UNVALIDATED", "report_asset_unvalidated"}};
    for (auto [value, key] : keys) EXPECT_EQ(lib::statusLabelKey(value), key);
    // Nothing registered answers to the code, so the code is all there is to show.
    EXPECT_EQ(lib::narrowSubtitle(libraryAsset("TR-01", {})), "TR-01 · laboratory.construction · r3");
    EXPECT_EQ(lib::localizedName({{"en", "E"}, {"ar", "ع"}}, "ar"), "ع");
    EXPECT_EQ(lib::localizedName({{"en", "E"}}, "tr"), "E");
    // The fallback is English and nothing else: with only an Arabic name, a Turkish reader gets
    // the empty text.
    EXPECT_EQ(lib::localizedName({{"ar", "ع"}}, "tr"), "");
}

TEST(ReportLibraryListModel, TheSameTemplatesChangeInPlace) {
    ReportLibraryListModel model;
    model.setReports({libraryAsset("TR-01", {{"en", "One"}}), libraryAsset("TR-02", {{"en", "Two"}})}, "en");
    // The spies are attached after the first fill, so they count only the later updates.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setReports({libraryAsset("TR-01", {{"en", "One renamed"}}), libraryAsset("TR-02", {{"en", "Two"}})}, "en");
    // A reset would make an attached view drop its selection and current row, so the same
    // templates with a new name must arrive as a data change.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.index(0).data().toString(), "One renamed");
    // Here the set of templates itself differs, and a reset is expected.
    model.setReports({libraryAsset("TR-02", {{"en", "Two"}})}, "en");
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(ReportLibraryRules, WidthModes) {
    struct Case {
        int width;
        bool selected;
        bool oneRow, panel, table;
    } cases[] = {
        {1400, true, true, true, true},   {1200, true, true, true, false},  // 1200 - 341 is under 900
        {1241, true, true, true, true},   {1199, true, false, false, true},  {1200, false, true, false, true},
        {900, false, false, false, true}, {899, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lib::filtersInOneRow(c.width), c.oneRow) << c.width;
        const bool panel = lib::showsDetailPanel(c.width, c.selected);
        EXPECT_EQ(panel, c.panel) << c.width;
        // The table is judged by the width left beside the panel. At 1241 that is 1241 - 340 - 1 =
        // 900, just enough; at 1200 it is 859, so the list is narrow although the page is wide.
        EXPECT_EQ(lib::listIsTable(panel ? c.width - lib::kDetailPanelWidth - 1 : c.width), c.table) << c.width;
    }
}

// Drives the controller without any widgets.
class ReportLibraryControllerTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }
    std::unique_ptr<StatisticalReportLibraryController> make(const char* tenant, const char* facility) {
        return std::make_unique<StatisticalReportLibraryController>(
            tenant, facility, std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl())));
    }
    TestBackend backend;
};

TEST_F(ReportLibraryControllerTest, ABlankContextSendsNothing) {
    // The route would answer with templates, so an empty result and an empty request log show that
    // nothing was asked for.
    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    // Spaces alone count as blank just as the empty text does, for the tenant and the facility
    // alike.
    for (auto [tenant, facility] : {std::pair{"  ", "fac-1"}, std::pair{"tenant-1", ""}}) {
        auto controller = make(tenant, facility);
        runTask(controller->load());
        EXPECT_TRUE(controller->state().contextUnavailable);
        // Giving up must also end the loading state, or the page would wait forever.
        EXPECT_FALSE(controller->state().loading);
        EXPECT_TRUE(controller->state().reports.isEmpty());
    }
    EXPECT_TRUE(backend.requests().empty());
}

// Two loads overlap and the older one answers last; its templates must not replace the newer ones.
TEST_F(ReportLibraryControllerTest, OnlyTheNewestLoadIsApplied) {
    Json older = libraryReply();
    older["data"] = Json::array({libraryAssetJson("OLD", "Old", "قديم", "VALID", true)});
    backend.on("GET", kLibraryAssets)
        .replySequence({ScriptedResponse::json(200, older).withDelay(300), ScriptedResponse::json(200, libraryReply())});
    auto controller = make("tenant-1", "fac-1");
    auto first = controller->load();
    auto retry = controller->load();
    runTask(std::move(retry));
    // Waiting for the older load as well gives its late answer the chance to do damage before the
    // state is checked.
    runTask(std::move(first));
    EXPECT_EQ(libraryCodes(controller->state().reports), (QStringList{"TR-01", "TR-02", "TR-03"}));
    EXPECT_EQ(backend.requests().front().queryValue("applicationCode"), "laboratory.construction");
    EXPECT_EQ(backend.requests().front().header("x-facility-id"), "fac-1");
}

TEST_F(ReportLibraryControllerTest, AFailureKeepsLoadedTemplatesAndSelectionClearsTheError) {
    // The first load succeeds and the second fails, with the templates of the first still in
    // place.
    backend.on("GET", kLibraryAssets)
        .replySequence({ScriptedResponse::json(200, libraryReply()), ScriptedResponse::json(500, Json{{"code", "DOWN"}})});
    auto controller = make("tenant-1", "fac-1");
    runTask(controller->load());
    runTask(controller->load());
    EXPECT_TRUE(controller->state().error.has_value());
    EXPECT_EQ(controller->state().reports.size(), 3);
    controller->selectReport(controller->state().reports.front());
    EXPECT_FALSE(controller->state().error.has_value());
    // This load fails too, so the selection has to survive an unsuccessful reload.
    runTask(controller->load());                             // the second answer repeats
    EXPECT_EQ(controller->state().selected->code, "TR-01");  // a reload keeps the selection
}

class ReportLibraryPageTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam()));
        backend.start();
        // Wider than the 1200 breakpoint, so a page starts with its filters in one row and room
        // for the detail panel.
        window.resize(1400, 700);
        window.show();
    }
    // The registry and the language are shared by the whole process. Left as they are, a
    // registered laboratory would turn the plain code expected by other tests into a name.
    void TearDown() override {
        page.reset();
        ApplicationRuntimeRegistry::resetForTesting();
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
    }
    StatisticalReportLibraryPage& open(const char* tenant = "tenant-1") {
        StatisticalReportLibraryInputs inputs;
        inputs.tenantId = tenant;
        inputs.facilityId = "fac-1";
        // Both callbacks write into one list, so its order is the order in which the page called
        // them.
        inputs.onOpenAsset = [this](const DocumentStudioAsset& a) { opened << a.code; };
        inputs.onNewTemplate = [this] { opened << "new"; };
        inputs.repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        page = std::make_unique<StatisticalReportLibraryPage>(std::move(inputs), &window);
        page->resize(window.size());
        page->show();
        return *page;
    }
    // The page's states are told apart by the object name of the body it shows.
    QString shown() const { return page->shownBody()->objectName(); }
    QString text(const char* key) const { return nuvra::tr(key, {}, "platform.reporting.query_management"); }

    TestBackend backend;
    QWidget window;
    // Declared after the window, which is its parent, so the page is destroyed first.
    std::unique_ptr<StatisticalReportLibraryPage> page;
    QStringList opened;
};

TEST_P(ReportLibraryPageTest, StatesAndTheServiceCardsRetry) {
    auto& assets = backend.on("GET", kLibraryAssets);
    // The answer is held back so that the loading state can be seen before the failure arrives.
    assets.reply(503, Json{{"code", "DOWN"}}).hold();
    open();
    EXPECT_EQ(shown(), "report-library-loading");
    // The request has to be waiting at the backend before it can be released.
    ASSERT_TRUE(waitUntil([&] { return assets.heldCount() == 1; }));
    assets.release();
    ASSERT_TRUE(waitUntil([&] { return shown() == "report-library-service-unavailable"; }));
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("library_service_unavailable_%1").arg(GetParam()));
    // The new answer is in place before the retry button sends its request.
    assets.reply(200, libraryReply());
    page->findChild<design::NuvraButton*>("report-library-retry")->click();
    // The table may be the body itself or sit inside it, so both are accepted.
    ASSERT_TRUE(waitUntil(
        [&] { return shown() == "report-library-table" || page->shownBody()->findChild<QWidget*>("report-library-table"); }));
    EXPECT_EQ(page->table()->rows().size(), 3);

    // Checked without waiting, because filtering works on the templates already loaded.
    QTest::keyClicks(page->searchField()->lineEdit(), "nothing");
    EXPECT_EQ(shown(), "report-library-empty");
    page->searchField()->lineEdit()->clear();
    EXPECT_EQ(page->table()->rows().size(), 3);
}

TEST_P(ReportLibraryPageTest, WithoutAContextTheUnavailableStateAndNoRequest) {
    // A reply is ready, so the empty request log at the end cannot be put down to a missing route.
    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    open("   ");
    ASSERT_TRUE(waitUntil([&] { return shown() == "report-library-context-unavailable"; }));
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("library_no_context_%1").arg(GetParam()));
    EXPECT_TRUE(backend.requests().empty());
}

TEST_P(ReportLibraryPageTest, ChipsTableActionsPanelAndNarrowList) {
    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    open();
    ASSERT_TRUE(waitUntil([&] { return page->table()->rows().size() == 3; }));
    EXPECT_TRUE(page->filtersInOneRow());
    ASSERT_EQ(page->chips().size(), 4);
    // The chips follow the order of statusFilters(): index 0 is "ALL" and index 1 is "VALID".
    EXPECT_EQ(page->chips()[1]->text(), text("report_asset_valid"));
    EXPECT_TRUE(page->chips()[0]->isSelected());
    page->chips()[1]->click();
    EXPECT_EQ(page->table()->rows().size(), 1);  // only the active valid one
    page->chips()[1]->click();                   // tapping the selected chip keeps it
    EXPECT_TRUE(page->chips()[1]->isSelected());
    // Back to "ALL", so that the row numbers below refer to the whole reply: 0 is TR-01 and 1 is
    // TR-02.
    page->chips()[0]->click();

    // The inactive template's open action is disabled, the valid one's enabled.
    const auto& config = page->table()->config();
    EXPECT_TRUE(config.primaryActionBuilder(0)->enabled);
    EXPECT_FALSE(config.primaryActionBuilder(1)->enabled);
    config.primaryActionBuilder(0)->onSelected();
    EXPECT_EQ(opened, QStringList{"TR-01"});

    // Tapping a row selects it and opens the panel even for an inactive template; only the open
    // button is disabled.
    config.onRowTap(1);
    QApplication::processEvents();
    ASSERT_TRUE(page->detailPanel()->isVisible());
    EXPECT_FALSE(page->detailPanel()->openButton()->isEnabled());
    EXPECT_EQ(page->detailPanel()->findChild<QLabel*>("report-detail-code")->text(), "TR-02");
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("library_wide_panel_%1").arg(GetParam()));

    // One pixel under the breakpoint is enough to hide the panel and break up the filter row,
    // although a template is still selected.
    page->resize(1199, 700);
    QApplication::processEvents();
    EXPECT_FALSE(page->detailPanel()->isVisible());
    EXPECT_FALSE(page->filtersInOneRow());
    // 700 is under the 900 that the table needs, so the narrow list takes over.
    page->resize(700, 700);
    QApplication::processEvents();
    ASSERT_TRUE(page->narrowList()->isVisible());
    nuvra::testing::saveScreenshot(page.get(), "reporting", QStringLiteral("library_narrow_%1").arg(GetParam()));
    // A tap in the narrow list opens even an inactive template.
    const QRect second = page->narrowList()->visualRect(page->narrowList()->model()->index(1, 0));
    // The click goes to the viewport, since that is the widget in which a Qt item view receives
    // the mouse and measures visualRect.
    QTest::mouseClick(page->narrowList()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(opened, (QStringList{"TR-01", "TR-02"}));
}

// The narrow list answers the keyboard alone: each row is one button that
// opens its template, in reading order, mirrored right to left.
TEST_P(ReportLibraryPageTest, TheNarrowListOpensFromTheKeyboard) {
    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    open();
    page->resize(700, 700);
    // Being visible is not enough, as the rows arrive only with the reply.
    ASSERT_TRUE(waitUntil([&] { return page->narrowList()->isVisible() && page->narrowList()->model()->rowCount() == 3; }));
    // A widget has keyboard focus only while its window is active, so the checks below would fail
    // without this.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const bool rtl = page->layoutDirection() == Qt::RightToLeft;
    EXPECT_EQ(rtl, QString::fromLatin1(GetParam()) == "ar");
    // The next row in reading order lies to the left in Arabic, so the arrow keys swap roles.
    const Qt::Key forward = rtl ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key backward = rtl ? Qt::Key_Right : Qt::Key_Left;
    // Each case starts on the first row. Two steps forward therefore open TR-03, a step backward
    // stays on TR-01, and End followed by Up gives TR-02. Tab moves row by row and leaves the list
    // after the last one, opening nothing.
    struct Case {
        std::vector<Qt::Key> keys;
        QStringList opened;
        bool keepsFocus;
    } cases[] = {
        {{Qt::Key_Return}, {"TR-01"}, true},
        {{Qt::Key_Down, Qt::Key_Space}, {"TR-02"}, true},  // inactive: the narrow list opens it as a tap does
        {{forward, forward, Qt::Key_Enter}, {"TR-03"}, true},
        {{backward, Qt::Key_Return}, {"TR-01"}, true},
        {{Qt::Key_End, Qt::Key_Up, Qt::Key_Return}, {"TR-02"}, true},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, {"TR-03"}, true},
        {{Qt::Key_End, Qt::Key_Tab}, {}, false},
    };
    QListView* list = page->narrowList();
    for (const Case& c : cases) {
        opened.clear();
        // Dropping and regaining focus by Tab puts every case back at the start, wherever the one
        // before it ended.
        list->clearFocus();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list->hasFocus());
        // The focused widget is looked up again for each key, so a key pressed after focus has
        // moved goes where a user's would.
        for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(opened, c.opened) << c.keys.size();
        EXPECT_EQ(list->hasFocus(), c.keepsFocus) << c.keys.size();
    }
    // The last case left the list without focus, so it is given back for the screenshot.
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->accessibleDescription(), text("report_library_open"));
    nuvra::testing::saveScreenshot(page.get(), "reporting", QStringLiteral("library_narrow_keyboard_%1").arg(GetParam()));
}

// The application a template belongs to reads by its name, as the launcher
// names it, in the table, the detail panel and the narrow list.
TEST_P(ReportLibraryPageTest, TheApplicationIsNamedInTheInterfaceLanguage) {
    ApplicationRuntimeRegistry::seedSystemApplications();
    ApplicationContract laboratory;
    laboratory.code = QStringLiteral("laboratory");
    laboratory.titleKey = QStringLiteral("apps.laboratory");
    laboratory.icon = QStringLiteral("science");
    // The templates carry the reporting code, which differs from the application's own code
    // "laboratory", so the name can be found only through this contract.
    laboratory.reportingConsumer =
        ReportingConsumerContract{QStringLiteral("laboratory.construction"), QStringLiteral("lab.builder"), {}};
    ApplicationRuntimeRegistry::registerApplication(laboratory);
    const QString name = nuvra::tr("apps.laboratory");
    // If the title had no translation, the comparisons below could pass on the bare key.
    ASSERT_NE(name, QStringLiteral("apps.laboratory"));

    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    open();
    ASSERT_TRUE(waitUntil([&] { return page->table()->rows().size() == 3; }));
    auto* model = dynamic_cast<design::DataTableModel*>(page->table()->view()->model());
    ASSERT_NE(model, nullptr);
    // The column is found by its id, so the test does not depend on the order of the columns.
    int column = -1;
    for (int i = 0; i < model->columnCount(); ++i) {
        if (const auto* shown = model->columnAt(i); shown && shown->id == QLatin1String("application")) column = i;
    }
    ASSERT_GE(column, 0);
    for (int row = 0; row < model->rowCount(); ++row) EXPECT_EQ(model->index(row, column).data().toString(), name) << row;
    page->table()->config().onRowTap(0);
    QApplication::processEvents();
    ASSERT_TRUE(page->detailPanel()->isVisible());
    EXPECT_EQ(page->detailPanel()->findChild<QLabel*>("report-detail-application")->toolTip(), name);
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("library_application_name_%1").arg(GetParam()));
    // The same template reads "TR-01 · laboratory.construction · r3" when nothing is registered.
    EXPECT_EQ(lib::narrowSubtitle(libraryAsset("TR-01", {})), QStringLiteral("TR-01 · ") + name + QStringLiteral(" · r3"));
    // The name finds the templates as the code does.
    page->searchField()->lineEdit()->insert(name.left(5));
    // The first five characters of the name, in either language, must still match all three
    // templates, since they belong to the same application.
    EXPECT_EQ(page->table()->rows().size(), 3);
}

// The detail panel names a template's visibility in words, not by its code.
TEST_P(ReportLibraryPageTest, TheVisibilityIsNamedInTheInterfaceLanguage) {
    backend.on("GET", kLibraryAssets).reply(200, libraryReply());
    open();
    ASSERT_TRUE(waitUntil([&] { return page->table()->rows().size() == 3; }));
    // Selects the first template, whose visibility the reply gives as a code.
    page->table()->config().onRowTap(0);
    QApplication::processEvents();
    ASSERT_TRUE(page->detailPanel()->isVisible());
    const QString shown = page->detailPanel()->findChild<QLabel*>("report-detail-visibility")->toolTip();
    const QString name = text("report_visibility_APPLICATION_SHARED");
    EXPECT_EQ(shown, name);
    // Equality alone would also hold if the catalogue handed the code back, so that is ruled out
    // separately.
    EXPECT_NE(shown, QStringLiteral("APPLICATION_SHARED"));
    // Covers the Unicode Arabic block. The text must contain such a letter in Arabic and none in
    // English, which shows that the wording follows the language.
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    EXPECT_EQ(shown.contains(arabicLetter), QString::fromLatin1(GetParam()) == QLatin1String("ar")) << shown.toStdString();
    // A visibility the catalogue does not name reads in words.
    EXPECT_EQ(reportVisibilityName(QStringLiteral("FACILITY_SHARED")), codeInWords(QStringLiteral("FACILITY_SHARED")));
    // Underscores are the mark of a raw code, so none may remain in the wording.
    EXPECT_FALSE(reportVisibilityName(QStringLiteral("FACILITY_SHARED")).contains(u'_'));
}

// Each page test runs once per language, which also covers both layout directions.
INSTANTIATE_TEST_SUITE_P(Languages, ReportLibraryPageTest, ::testing::Values("ar", "en"));
