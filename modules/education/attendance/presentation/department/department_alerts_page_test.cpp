#include "modules/education/attendance/presentation/department/department_alerts_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_alerts_model.h"
#include "modules/education/attendance/presentation/department/department_governance_test_support.h"
#include "modules/education/attendance/presentation/department/department_saving_test_support.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/left_to_right_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/education_seed.h"
#include "testing/screenshots.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace nuvra::attendance {
namespace {

using edutext::et;
using nuvra::testing::waitUntil;
using testing::envelope;
using testing::shownChild;
using widgettest::settle;

const QString kAlertsFacility = nuvra::sandbox::demo::educationFacilityId;

// Only the stage, study type, percentage and level vary. The sessions stay at 3 of 6 and the
// percentage is not worked out from them, so a case with 33.5 shows that the text takes the figure
// from the record.
AbsenceAlertItem alert(std::optional<qint64> stage, const char* study, double pct, const char* level) {
    AbsenceAlertItem a;
    a.studentNumber = QStringLiteral("CE1");
    a.fullName = QStringLiteral("Amal");
    a.stage = stage;
    a.studyType = QString::fromLatin1(study);
    a.courseCode = QStringLiteral("CE201");
    a.courseName = QStringLiteral("Circuits");
    a.sectionCode = QStringLiteral("S1");
    a.absentSessions = 3;
    a.totalSessions = 6;
    a.absencePct = pct;
    a.alertLevel = QString::fromLatin1(level);
    return a;
}

// The steps run on one AlertFilters value, so each expected result depends on all the taps before
// it; a step put in the middle changes what the later ones must expect.
TEST(AlertFilterRules, ChipsToggleOffAndAllClearsBoth) {
    struct Step {
        const char* tap;
        std::optional<int> stage;
        std::optional<QString> study;
        bool allSelected;
    };
    // Stage and study type are kept apart: "3" and "EVENING" add up, and the second "3" clears the
    // stage only. "MORNING" replaces "EVENING", and its second tap leaves nothing chosen, which is
    // when "all" counts as selected. The last three steps set both filters and clear them with
    // "all".
    const Step steps[] = {{"3", 3, std::nullopt, false},
                          {"EVENING", 3, QStringLiteral("EVENING"), false},
                          {"3", std::nullopt, QStringLiteral("EVENING"), false},
                          {"MORNING", std::nullopt, QStringLiteral("MORNING"), false},
                          {"MORNING", std::nullopt, std::nullopt, true},
                          {"6", 6, std::nullopt, false},
                          {"EVENING", 6, QStringLiteral("EVENING"), false},
                          {"all", std::nullopt, std::nullopt, true}};
    AlertFilters filters;
    for (const Step& step : steps) {
        filters = filters.chosen(QString::fromLatin1(step.tap));
        EXPECT_EQ(filters.stage, step.stage) << step.tap;
        EXPECT_EQ(filters.studyType, step.study) << step.tap;
        EXPECT_EQ(filters.isSelected(QStringLiteral("all")), step.allSelected) << step.tap;
        // A stage chip's id is the stage as a decimal number, so stage 3 is looked up as "3".
        if (step.stage) {
            EXPECT_TRUE(filters.isSelected(QString::number(*step.stage)));
        }
    }
}

TEST(AlertTextRules, BadgesPercentagesAndStages) {
    struct Case {
        AbsenceAlertItem item;
        const char* badge;
        const char* sessions;
        const char* stage;
        const char* study;
    };
    // The cases fix the fallbacks. The level is read without regard to case, and an unknown one
    // such as "SEVERE" gets the WARNING badge. A missing stage is shown as "-". The study type is
    // compared exactly, so "evening" in small letters gets the morning text.
    const Case cases[] = {{alert(2, "MORNING", 50, "critical"), "DANGER", "3/6 (50.0%)", "2", "edu_acad_morning"},
                          {alert(2, "MORNING", 50, "CRITICAL"), "DANGER", "3/6 (50.0%)", "2", "edu_acad_morning"},
                          {alert(std::nullopt, "EVENING", 33.5, "WARNING"), "WARNING", "3/6 (33.5%)", "-", "edu_acad_evening"},
                          {alert(1, "evening", 25, "SEVERE"), "WARNING", "3/6 (25.0%)", "1", "edu_acad_morning"}};
    for (const Case& c : cases) {
        EXPECT_EQ(alertBadge(c.item).status, QString::fromLatin1(c.badge)) << c.item.alertLevel.toStdString();
        EXPECT_EQ(alertSessionsText(c.item), QString::fromUtf8(c.sessions));
        EXPECT_EQ(alertStageText(c.item), QString::fromLatin1(c.stage) + QStringLiteral(" · ") + et(c.study));
    }
    // The badge text receives the percentage with one decimal, so 50 becomes "50.0".
    EXPECT_EQ(alertBadge(alert(2, "MORNING", 50, "critical")).text,
              et("edu_absence_critical", {{QStringLiteral("pct"), QStringLiteral("50.0")}}));
    EXPECT_EQ(alertCourseText(alert(2, "MORNING", 50, "critical")), QStringLiteral("CE201 · Circuits (S1)"));
}

class AlertsPageTest : public testing::SavingPageTest {
protected:
    // Returns once the page has stopped loading. The wait is only an EXPECT, so a page that never
    // finishes is still returned and the caller's own checks run on it. The caller deletes the
    // page.
    DepartmentAlertsPage* open(DepartmentRuntimeSource source, DepartmentAlertsArgs args) {
        auto* page = host.show(new DepartmentAlertsPage(std::move(args), std::move(source)));
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
        settle();
        return page;
    }
    // Clicks a chip as a user would and returns after the load it starts has settled. It suits one
    // load at a time; a test that needs overlapping loads calls chooseChip directly.
    static void tap(DepartmentAlertsPage* page, const QString& chip) {
        // Connected before the click, so a signal sent during the click is counted too.
        testing::EmitCount settled(page, &DepartmentAlertsPage::settled);
        page->findChild<ChoiceChipRow*>(QStringLiteral("alert_chip"))->chip(chip)->click();
        EXPECT_TRUE(settled.waitFor(1));
        settle();
    }
    // Reads the model and not page->alerts(), so it checks what the table shows. A row without a
    // stage comes back as an unset value and fails a comparison with a number.
    static QList<std::optional<qint64>> stagesShown(DepartmentAlertsPage* page) {
        QList<std::optional<qint64>> stages;
        for (const AbsenceAlertItem& a : page->model()->alerts()) stages << a.stage;
        return stages;
    }

    testing::ToastWindow host;
};

// Walks one page through filtering, clearing and exporting on the demo data.
TEST_F(AlertsPageTest, TheTableNarrowsOnTheServerAndExportsTheSelection) {
    inEachLanguage([&](const char* language) {
        testing::DepartmentStandIn standIn;
        DepartmentAlertsPage* page =
            open(standIn.sourceFor(testing::kDepartmentHeadId),
                 {.facilityId = kAlertsFacility, .termId = nuvra::sandbox::education::educationdemo::termId});
        ASSERT_FALSE(page->hasError());
        // The unfiltered count, compared again after "all" has cleared the filters.
        const qsizetype all = page->model()->rowCount();
        ASSERT_GT(all, 0);
        EXPECT_TRUE(page->table()->isVisible());
        EXPECT_EQ(page->model()->headerData(DepartmentAlertsModel::status, Qt::Horizontal, Qt::DisplayRole).toString(),
                  et("edu_alert_status"));
        // The figure is the share of missed sessions, and its header says so.
        const QString figureHeader =
            page->model()->headerData(DepartmentAlertsModel::sessions, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(figureHeader, QString::fromUtf8(std::string_view(language) == "ar" ? "نسبة الغياب" : "Absence %"));

        // Keep a row selected across the reloads: it is kept by student and section.
        page->table()->selectRow(0);
        // Filtering moves and removes rows, so the student is remembered by key and not by row
        // number.
        const QString selected = DepartmentAlertsModel::keyOf(page->model()->alerts().first());
        tap(page, QStringLiteral("2"));
        ASSERT_FALSE(page->alerts().isEmpty());
        for (const std::optional<qint64>& stage : stagesShown(page)) EXPECT_EQ(stage, 2);
        EXPECT_TRUE(page->findChild<ChoiceChipRow*>(QStringLiteral("alert_chip"))->chip(QStringLiteral("2"))->isSelected());
        // Stage 2 is still chosen here, so this load asks for both filters together.
        tap(page, QStringLiteral("EVENING"));
        EXPECT_TRUE(page->alerts().isEmpty()) << "the demo's stage-2 students study in the morning";
        EXPECT_TRUE(shownChild<QWidget>(page, QStringLiteral("alerts_empty")) != nullptr);

        // "All" clears both filters with one load.
        int loads = 0;
        // Connected only now, so the earlier taps are not counted. Clearing the stage and the
        // study type in two loads would give 2.
        QObject::connect(page, &DepartmentAlertsPage::settled, page, [&loads] { ++loads; });
        tap(page, QStringLiteral("all"));
        settle();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(page->filters(), AlertFilters{});
        EXPECT_EQ(page->model()->rowCount(), all);
        tap(page, QStringLiteral("2"));
        const QModelIndexList rows = page->table()->selectionModel()->selectedRows();
        if (page->model()->rowOf(selected) >= 0) {
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows.first().row(), page->model()->rowOf(selected));
        }
        nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"),
                                       QStringLiteral("alerts_") + QString::fromLatin1(language));

        // The export: a toast only after a written file.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("alerts.xlsx"));
        // Answers the file dialog of the next export with a path; the unset answer pushed further
        // down stands for a cancelled dialog.
        files->saveAnswers.push_back(target);
        nuvra::testing::runTask(page->exportExcel());
        EXPECT_EQ(files->saveRequests.back().suggestedName, QStringLiteral("department_absence_alerts.xlsx"));
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive, and those begin with the letters PK.
        EXPECT_TRUE(written.readAll().startsWith("PK"));
        EXPECT_EQ(host.toast(), et("edu_acad_saved"));
        // Without this the toast of the first export could still be showing, and the empty toast
        // expected below would say nothing about the cancelled one.
        host.toasts.hideCurrent();
        files->saveAnswers.push_back(std::nullopt);
        nuvra::testing::runTask(page->exportExcel());
        EXPECT_EQ(host.toast(), QString()) << "a cancelled save reports nothing";
        // A flag left set would make every later export return at once.
        EXPECT_FALSE(page->isExporting());
        delete page;
    });
}

// The same page and helpers, but with replies written by the test, for queries, failures and
// timing that the demo data cannot show.
class AlertsPageScripted : public testing::ScriptedDepartmentFixture<AlertsPageTest> {
protected:
    // Waits for the first load like open does, so the route for the alerts must be set up before
    // this is called.
    DepartmentAlertsPage* openScripted(std::optional<QString> term = std::nullopt) {
        return open(testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")),
                    {.facilityId = QStringLiteral("f-1"), .termId = std::move(term)});
    }
    // Rows are kept by student and section, and the section is fixed here, so two records need
    // different numbers to become two rows.
    static Json alertJson(const char* number, const char* level, double pct) {
        return Json{{"student_number", number}, {"full_name", "N"},    {"stage", 3},          {"study_type", "EVENING"},
                    {"course_code", "C"},       {"course_name", "CN"}, {"section_code", "S"}, {"absent_sessions", 1},
                    {"total_sessions", 2},      {"absence_pct", pct},  {"alert_level", level}};
    }
};

// Opens one page with nothing set and one with the term and both filters set, and compares the
// queries of the load and the export. The second page is then reloaded against a failing backend.
TEST_F(AlertsPageScripted, TheQueryCarriesOnlyWhatIsSetAndAFailedReloadShowsTheError) {
    backend.on("GET", path("alerts/"))
        .reply(200, envelope(Json{{"alerts", Json::array({alertJson("A", "critical", 50), alertJson("B", "WARNING", 25)})}}));
    backend.on("GET", path("alerts/export/")).replyRaw(200, "PK-bytes", nuvra::sandbox::education::kXlsxContentType);
    DepartmentAlertsPage* page = openScripted(QString());
    EXPECT_TRUE(backend.requestsTo("GET", path("alerts/")).back().rawQuery.isEmpty()) << "an empty term is no term";
    // The first record has its level in small letters and still gets the DANGER badge in the
    // model.
    EXPECT_EQ(page->model()->index(0, DepartmentAlertsModel::status).data(DepartmentAlertsModel::BadgeStatusRole).toString(),
              QStringLiteral("DANGER"));
    // The model wraps the figure for left-to-right reading, so it keeps its order in Arabic;
    // alertSessionsText alone returns it without the wrapping.
    EXPECT_EQ(page->model()->index(0, DepartmentAlertsModel::sessions).data().toString(),
              leftToRightEmbedded(QStringLiteral("1/2 (50.0%)")));
    // The dialog is cancelled, yet the export request is expected among the recorded ones: only
    // the query matters here, not a written file.
    files->saveAnswers.push_back(std::nullopt);
    nuvra::testing::runTask(page->exportExcel());
    EXPECT_TRUE(backend.requestsTo("GET", path("alerts/export/")).back().rawQuery.isEmpty());
    delete page;

    page = openScripted(QStringLiteral("t-1"));
    tap(page, QStringLiteral("3"));
    tap(page, QStringLiteral("EVENING"));
    // The backend has recorded the loads of both pages and of each tap, so only the last request
    // carries all three values.
    const nuvra::testing::RecordedRequest asked = backend.requestsTo("GET", path("alerts/")).back();
    EXPECT_EQ(asked.queryValue(QStringLiteral("term_id")), QStringLiteral("t-1"));
    EXPECT_EQ(asked.queryValue(QStringLiteral("stage")), QStringLiteral("3"));
    EXPECT_EQ(asked.queryValue(QStringLiteral("study_type")), QStringLiteral("EVENING"));
    files->saveAnswers.push_back(std::nullopt);
    nuvra::testing::runTask(page->exportExcel());
    const nuvra::testing::RecordedRequest exported = backend.requestsTo("GET", path("alerts/export/")).back();
    EXPECT_EQ(exported.queryValue(QStringLiteral("stage")), QStringLiteral("3"));
    EXPECT_EQ(exported.queryValue(QStringLiteral("study_type")), QStringLiteral("EVENING"));

    // The earlier route answers with 200, so it is taken away before the failing one is set.
    backend.clearRoutes();
    backend.on("GET", path("alerts/")).reply(500, Json{{"code", "SERVER_ERROR"}, {"message", "down"}});
    // Connected before the refresh, so the end of the failing load cannot be missed.
    testing::EmitCount settled(page, &DepartmentAlertsPage::settled);
    page->frame()->refreshAction()->trigger();
    ASSERT_TRUE(settled.waitFor(1));
    EXPECT_TRUE(page->hasError());
    EXPECT_FALSE(page->table()->isVisible()) << "the old rows are not shown under the error";
    delete page;
}

TEST_F(AlertsPageScripted, OnlyTheNewestLoadIsApplied) {
    // The reply depends on the request's own stage, so each answer can be told apart by its
    // student number: the load for stage 1 gives "SLOW" after 400 ms, and the loads without a
    // stage give "FAST" at once.
    backend.on("GET", path("alerts/")).handle([](const nuvra::testing::RecordedRequest& request) {
        // The first filter answers last.
        const bool slow = request.queryValue(QStringLiteral("stage")) == QStringLiteral("1");
        const Json body = envelope(Json{{"alerts", Json::array({alertJson(slow ? "SLOW" : "FAST", "WARNING", 25)})}});
        return nuvra::testing::ScriptedResponse::json(200, body).withDelay(slow ? 400 : 0);
    });
    DepartmentAlertsPage* page = openScripted();
    // Called directly because tap would wait for the first load to settle, and the two loads have
    // to overlap.
    page->chooseChip(QStringLiteral("1"));
    page->chooseChip(QStringLiteral("1"));  // cleared again at once
    // The first load and one for each chooseChip call make three requests.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", path("alerts/"), 3));
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(5)));
    // Longer than the 400 ms delay, so the slow answer has had time to arrive. Checking sooner
    // would pass even if a late answer replaced the newer list.
    QTest::qWait(500);
    settle();
    ASSERT_EQ(page->alerts().size(), 1);
    EXPECT_EQ(page->alerts().first().studentNumber, QStringLiteral("FAST"));
    delete page;
}

TEST_F(AlertsPageTest, WithoutAFacilityNothingIsAsked) {
    // The runtime source itself fails the test when it is called, so the page has to notice the
    // missing facility before it asks for a runtime.
    DepartmentAlertsPage* page = open(
        []() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> {
            ADD_FAILURE() << "no runtime is needed";
            co_return std::shared_ptr<DepartmentRuntime>();
        },
        {.facilityId = QString()});
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("alerts_no_facility")), nullptr);
    delete page;
}

}  // namespace
}  // namespace nuvra::attendance
