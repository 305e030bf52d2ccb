// The hub's views over hand-made visits: panels and their cards, the map
// links, the timeline and week layouts, the table columns and the cards.
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_list_views.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_test_support.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_timeline_panel.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/external_opener.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/services/platform_map_launcher.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::scheduledAt;
using test::ScriptedVisitRepository;
using test::visitOf;

// Collects the text of every label below the widget at any depth, hidden ones included, so finding
// a text here proves that it exists and not that it is visible.
QStringList texts(const QWidget* widget) {
    QStringList all;
    for (const QLabel* label : widget->findChildren<QLabel*>()) all.append(label->text());
    return all;
}

// Gives each test a map launcher that records links instead of opening them, and an empty platform
// cache. Both are process-wide, so the destructor resets them; otherwise a recorder or cached
// visits would carry over into the next test.
class CollectionVisitsViewsTest : public ::testing::Test {
protected:
    CollectionVisitsViewsTest() {
        PlatformCacheManager::instance().clear();
        opener = std::make_shared<RecordingExternalOpener>();
        PlatformMapLauncher::setOpener(opener);
        PlatformMapLauncher::setMapOrigin(QStringLiteral("https://maps.example.test"));
    }
    ~CollectionVisitsViewsTest() override {
        PlatformMapLauncher::resetForTesting();
        PlatformCacheManager::instance().clear();
    }

    // Returns a controller that has already loaded the given visits: the scripted repository holds
    // them as its one answer, and runTask() waits for the load to finish. The controller keeps a
    // pointer to the fixture's clock, so it must not outlive the test.
    std::unique_ptr<CollectionVisitsHubController> hubWith(std::vector<CollectionVisitRequestDTO> visits) {
        auto repository = std::make_shared<ScriptedVisitRepository>();
        repository->answers.push_back({std::move(visits)});
        CollectionVisitsHubServices services;
        services.repository = repository;
        services.clock = &clock;
        // No work groups are needed by these tests, so the loader finishes at once with an empty
        // list.
        services.loadWorkGroups = [](QString, QString) -> QCoro::Task<std::vector<WorkGroupDTO>> { co_return {}; };
        auto hub = std::make_unique<CollectionVisitsHubController>(std::move(services));
        testing::runTask(hub->loadData(QStringLiteral("f"), QStringLiteral("t")));
        return hub;
    }

    // The controller takes its present from this clock. The tests put their visits on 4 March 2025
    // and find them under the selected date without choosing a day first.
    ManualClock clock{QDateTime(QDate(2025, 3, 4), QTime(10, 0))};
    std::shared_ptr<RecordingExternalOpener> opener;
};

// Walks through the choice of map target: a complete pair of coordinates wins over an address,
// half a pair counts as none, and without either there is nothing to open. Each row checks the
// chosen target, the coordinate text, the number of links opened by a click, and whether the card
// shows an address.
TEST_F(CollectionVisitsViewsTest, MapLinksPreferCoordinatesThenTheAddress) {
    struct Row {
        const char* name;
        Json visit;
        VisitMapTarget target;
        QString coordinates;
        int opened;
    };
    // Two cases need care. The first expects four decimals, so 33.31281 becomes 33.3128. The last
    // has an address made of spaces: it is still chosen as the target, but a click opens nothing
    // and the card does not show it.
    const std::vector<Row> rows{
        {"both",
         {{"uuid", "a"}, {"site_gps_lat", 33.31281}, {"site_gps_lng", 44.3615}, {"site_address", "Pier 4"}},
         VisitMapTarget::coordinates,
         QStringLiteral("33.3128, 44.3615"),
         1},
        {"latitude only",
         {{"uuid", "b"}, {"site_gps_lat", 33.3}, {"site_address", "Pier 4"}},
         VisitMapTarget::address,
         QString(),
         1},
        {"nothing", {{"uuid", "c"}}, VisitMapTarget::nothing, QString(), 0},
        {"blank address", {{"uuid", "d"}, {"site_address", "   "}}, VisitMapTarget::address, QString(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorder is shared by all rows, so it is emptied first; otherwise the count of one
        // row would include the links of those before it.
        opener->openedUrls.clear();
        const auto visit = visitOf(row.visit);
        EXPECT_EQ(visitMapTarget(visit), row.target);
        EXPECT_EQ(visitCoordinatesText(visit), row.coordinates);
        TodayVisitLocationCard card(3, visit, [] {});
        ASSERT_NE(card.mapLink(), nullptr);  // shown on every card
        QTest::mouseClick(card.mapLink(), Qt::LeftButton);
        EXPECT_EQ(int(opener->openedUrls.size()), row.opened);
        EXPECT_EQ(card.showsAddress(), std::string(row.name) == "both" || std::string(row.name) == "latitude only");
    }
    // The label of a coordinate search is the customer.
    opener->openedUrls.clear();
    // Calls the launcher function without a card, since the label is decided there and not in the
    // widget.
    openVisitMap(visitOf({{"uuid", "a"}, {"site_gps_lat", 1.5}, {"site_gps_lng", 2.5}, {"customer_organization_name", "Acme"}}));
    ASSERT_EQ(opener->openedUrls.size(), 1u);
    EXPECT_TRUE(opener->openedUrls.front().toString().contains(QStringLiteral("Acme")));
}

// Checks that a press on the schedule button stays with the button and a press elsewhere on the
// card counts as a tap. Both counters are read after each click, so an event reaching both
// handlers would be noticed.
TEST_F(CollectionVisitsViewsTest, CardsSeparateTheirTapFromTheirAction) {
    int taps = 0;
    int schedules = 0;
    UnscheduledVisitCard card(
        visitOf({{"uuid", "a"},
                 {"laboratory_request_number", "LAB-1"},
                 {"target_tests",
                  {{{"laboratory_test_code", "T1"}},
                   {{"laboratory_test_code", "T2"}},
                   {{"laboratory_test_code", "T3"}},
                   {{"laboratory_test_code", "T4"}},
                   {{"laboratory_test_code", "T5"}}}}}),
        [&] { ++taps; }, [&] { ++schedules; });
    card.resize(360, 220);
    card.show();
    // Five tests give three chips, and the remaining two are not announced: a "+2" must be absent.
    // The card of the cards view differs here and does show the rest as a count.
    EXPECT_EQ(card.chipCount(), 3);
    EXPECT_FALSE(texts(&card).contains(QStringLiteral("+2")));
    EXPECT_TRUE(texts(&card).contains(nuvra::tr("lbl_not_assigned", {}, "laboratory")));
    QTest::mouseClick(card.scheduleButton(), Qt::LeftButton);
    EXPECT_EQ(schedules, 1);
    EXPECT_EQ(taps, 0);
    // A point close to the corner, away from the button; the schedule counter staying at 1
    // confirms that the button was not hit.
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(schedules, 1);

    // A visit without a scheduled time shows dashes, not an empty label.
    TodayVisitLocationCard none(1, visitOf({{"uuid", "b"}}), [] {});
    EXPECT_EQ(none.timeLabel(), QStringLiteral("--:--"));
}

// The visits are given out of time order (19:00, 07:59, 12:00) so that numbering by list position
// and numbering by time would give different results: by time, "early" would be 1, and here it
// must be 2.
TEST_F(CollectionVisitsViewsTest, PanelsCountAndNumberInListOrder) {
    auto hub = hubWith({scheduledAt("late", "2025-03-04T19:00:00"), scheduledAt("early", "2025-03-04T07:59:00"),
                        scheduledAt("mid", "2025-03-04T12:00:00")});
    TodayVisitsPanel locations(hub->selectedDateVisits(), [](const CollectionVisitRequestDTO&) {});
    const auto cards = locations.cards();
    ASSERT_EQ(cards.size(), 3);
    const auto* header = locations.findChild<CollectionVisitsColumnHeader*>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->count(), 3);
    // With no visits the panel still has its header, with a count of 0, and shows a text in place
    // of the cards.
    UnscheduledVisitsPanel empty(
        {}, [](const CollectionVisitRequestDTO&) {}, [](const CollectionVisitRequestDTO&) {});
    EXPECT_EQ(empty.findChild<CollectionVisitsColumnHeader*>()->count(), 0);
    EXPECT_TRUE(texts(&empty).contains(nuvra::tr("lbl_no_unscheduled_visits", {}, "laboratory")));
    // The third card of the list is numbered 3 whatever its time.
    const auto positionOf = [&](const char* uuid) {
        auto* card = locations.findChild<TodayVisitLocationCard*>(QStringLiteral("cv_location_card:") + QLatin1String(uuid));
        return card ? card->findChild<QWidget*>(QStringLiteral("cv_position"))->accessibleName() : QString();
    };
    EXPECT_EQ(positionOf("late"), QStringLiteral("1"));
    EXPECT_EQ(positionOf("early"), QStringLiteral("2"));
    EXPECT_EQ(positionOf("mid"), QStringLiteral("3"));
}

// Covers the hour limits of the day view, its update in place, and the width at which the week
// view switches its layout. The parts build on one another: the date chosen for the second
// timeline is also the one that decides which week is shown.
TEST_F(CollectionVisitsViewsTest, DayTimelineSectionsAndWeekLayoutByWidth) {
    // The times sit on both sides of each limit: 07:59 belongs to the early section, 08:00 to the
    // first row, 18:59 to the last row and 19:00 to the late section. The fifth visit has a
    // preferred time only, on the next day, and is used by the week view.
    auto hub = hubWith({scheduledAt("a", "2025-03-04T07:59:00"), scheduledAt("b", "2025-03-04T08:00:00"),
                        scheduledAt("c", "2025-03-04T18:59:00"), scheduledAt("d", "2025-03-04T19:00:00"),
                        visitOf({{"uuid", "p"}, {"status", "SCHEDULED"}, {"preferred_datetime", "2025-03-05T10:00:00"}})});
    DayHourlyTimeline day(*hub, [](const CollectionVisitRequestDTO&) {});
    EXPECT_TRUE(day.hasEarlySection());
    EXPECT_TRUE(day.hasLateSection());
    EXPECT_NE(day.findChild<QWidget*>(QStringLiteral("cv_hour_slot:8"))->findChild<TimelineAppointmentCard*>(), nullptr);
    EXPECT_NE(day.findChild<QWidget*>(QStringLiteral("cv_hour_slot:18"))->findChild<TimelineAppointmentCard*>(), nullptr);
    // Counts the rows whose empty mark is not hidden. isVisible() would be false for every label
    // because the timeline itself is never shown; isHidden() tells what the timeline chose for the
    // label.
    const auto emptySlots = [](const QWidget& timeline) {
        qsizetype shown = 0;
        for (QLabel* label : timeline.findChildren<QLabel*>(QStringLiteral("cv_slot_empty"))) shown += !label->isHidden();
        return shown;
    };
    // The rows 8 to 18 are eleven; those of 8 and 18 hold a card, which leaves nine.
    EXPECT_EQ(emptySlots(day), 9);

    // There are no visits on 6 March, so all eleven rows must be empty and both outer sections
    // absent.
    hub->setSelectedDate(QDateTime(QDate(2025, 3, 6), QTime(10, 0)));
    DayHourlyTimeline quiet(*hub, [](const CollectionVisitRequestDTO&) {});
    EXPECT_FALSE(quiet.hasEarlySection());
    EXPECT_FALSE(quiet.hasLateSection());
    EXPECT_EQ(emptySlots(quiet), 11);
    // The same timeline follows the other day in place: the slots stay, their cards go.
    QWidget* slot8 = day.findChild<QWidget*>(QStringLiteral("cv_hour_slot:8"));
    // The row's pointer was taken before this call and is compared afterwards, so a timeline that
    // rebuilt its rows would fail even if it looked the same.
    day.setVisits(*hub);
    EXPECT_FALSE(day.hasEarlySection());
    EXPECT_FALSE(day.hasLateSection());
    EXPECT_EQ(emptySlots(day), 11);
    EXPECT_EQ(day.findChild<QWidget*>(QStringLiteral("cv_hour_slot:8")), slot8);
    // No events are processed since setVisits(), so the card must have left the row by the time
    // that call returned; one merely waiting for deleteLater() would still be found here.
    EXPECT_EQ(slot8->findChild<TimelineAppointmentCard*>(), nullptr);

    WeekCalendarView week(*hub, [](const CollectionVisitRequestDTO&) {});
    // 700 is the smallest width that shows the seven columns; 699 further down is the largest that
    // shows the strip. The events are processed after each resize so that the layout has settled
    // before it is asked.
    week.resize(700, 500);
    week.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(week.showsMatrix());
    // The week of Thursday 6 March starts on Sunday 2 March; a preferred-only entry has no time line.
    auto* wednesday = week.matrix()->findChild<QWidget*>(QStringLiteral("cv_week_day:2025-03-05"));
    ASSERT_NE(wednesday, nullptr);
    EXPECT_NE(week.matrix()->findChild<QWidget*>(QStringLiteral("cv_week_day:2025-03-02")), nullptr);
    auto* entry = wednesday->findChild<QWidget*>(QStringLiteral("cv_week_entry:p"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->findChild<QLabel*>(QStringLiteral("cv_week_time")), nullptr);
    week.resize(699, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(week.showsMatrix());
    // Choosing a day in the strip selects it.
    auto* tuesday = week.strip()->findChild<QWidget*>(QStringLiteral("cv_strip_day:2025-03-04"));
    ASSERT_NE(tuesday, nullptr);
    // The controller stands on 6 March at this point, so reading 4 March afterwards can only come
    // from the click.
    QTest::mouseClick(tuesday, Qt::LeftButton);
    EXPECT_EQ(hub->selectedDate().date(), QDate(2025, 3, 4));
}

// Fixes the column order, which columns can be sorted or hidden, and the values used for sorting.
// Twelve columns are expected and nine are sortable; site, contact and tests are not. The visit
// column alone cannot be hidden, so a row keeps its identity.
TEST_F(CollectionVisitsViewsTest, TableColumnsAndSortValues) {
    const auto columns = collectionVisitsTableColumns();
    QStringList ids;
    QStringList sortable;
    for (const auto& column : columns) {
        ids.append(column.id);
        if (column.sortable) sortable.append(column.id);
        EXPECT_EQ(column.hideable, column.id != QLatin1String("visit")) << column.id.toStdString();
    }
    EXPECT_EQ(ids.join(u','),
              QStringLiteral("visit,request,status,customer,project,team,scheduled,site,contact,tests,samples,created"));
    EXPECT_EQ(sortable.join(u','), QStringLiteral("visit,request,status,customer,project,team,scheduled,samples,created"));

    // Each field tests one gap: an unreadable creation date and a missing schedule give no sort
    // value, an empty contact name leaves the phone alone without a separator, and the sample
    // counts 2, 1 and 3 add up to 6.
    const auto visit = visitOf(
        {{"uuid", "a"},
         {"created_at", "not a date"},
         {"contact_name", ""},
         {"contact_phone", "0770"},
         {"target_tests", {{{"expected_samples_count", 2}}, {{"expected_samples_count", 1}}, {{"expected_samples_count", 3}}}}});
    EXPECT_FALSE(visitSortValue(visit, QStringLiteral("created")).has_value());
    EXPECT_FALSE(visitSortValue(visit, QStringLiteral("scheduled")).has_value());
    EXPECT_EQ(std::get<double>(*visitSortValue(visit, QStringLiteral("samples"))), 6);
    EXPECT_EQ(visitContactText(visit), QStringLiteral("0770"));
    // Rows without a value come first ascending.
    EXPECT_LT(design::compareSortValues(std::nullopt, visitSortValue(scheduledAt("b", "2025-03-04T09:00:00"), "scheduled"),
                                        design::NuvraSortDirection::ascending),
              0);

    // Showing a visit after an empty list must remove the empty state again, and neither call may
    // introduce a sort order.
    CollectionVisitsTableView table([](const CollectionVisitRequestDTO&) {});
    table.setVisits({});
    EXPECT_TRUE(table.showsEmpty());
    table.setVisits({visit});
    EXPECT_FALSE(table.showsEmpty());
    EXPECT_FALSE(table.sort().has_value());
}

// The shown position of the table's column of that id; -1 when it is not shown.
int shownColumn(const QTableView* view, const char* id) {
    // A missing view or a model of another type gives null here; the loop then does not run and
    // the result is -1, which the callers reject with an assertion.
    const auto* model = view ? dynamic_cast<const design::DataTableModel*>(view->model()) : nullptr;
    for (int column = 0; model && column < model->columnCount(); ++column) {
        if (const auto* shown = model->columnAt(column); shown && shown->id == QLatin1String(id)) return column;
    }
    return -1;
}

// The pixel rows of `rect` that hold text: darker than the cell's own background.
std::vector<int> inkRows(const QImage& image, const QRect& rect) {
    // Takes the pixel two steps in from the corner as background, which holds as long as no text
    // is drawn there. The outer two columns are skipped below for the same reason: cell borders
    // are not text.
    const QColor background = image.pixelColor(rect.left() + 2, rect.top() + 2);
    std::vector<int> rows;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left() + 2; x < rect.right() - 2; ++x) {
            // The threshold is high on purpose: a pixel counts when it is more than 90 darker than
            // the background, which leaves out pale edges of letters and faint lines.
            if (background.lightness() - image.pixelColor(x, y).lightness() > 90) {
                // Rows are stored relative to the top of the rectangle, so the caller can compare
                // them with its height.
                rows.push_back(y - rect.top());
                break;
            }
        }
    }
    return rows;
}

// Runs of consecutive rows: the lines of text.
int linesOf(const std::vector<int>& rows) {
    int lines = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A new line starts wherever at least one row without ink lies in between: rows 3, 4, 5,
        // 9, 10 give two lines, starting at 3 and 9.
        if (i == 0 || rows[i] > rows[i - 1] + 1) ++lines;
    }
    return lines;
}

// Draws the table for real and examines the pixels, because a text cut by its cell cannot be seen
// from the model. It runs in English and Arabic, as the direction and the font change how the line
// breaks.
TEST_F(CollectionVisitsViewsTest, AContactCutShortStaysInsideItsCellOverTwoLinesWithTheWholeOnHover) {
    testing::ScreenshotLook look;
    PlatformLocalizationEngine::resetForTesting();
    // The language is stored through this store, so an in-memory one keeps the test from changing
    // saved preferences.
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    const auto visit = visitOf({{"uuid", "a"},
                                {"visit_number", "CV-106"},
                                {"contact_name", "Site engineer on duty"},
                                {"contact_phone", "+964 770 123 4567"}});
    const QString whole = QStringLiteral("Site engineer on duty \u2022 +964 770 123 4567");
    ASSERT_EQ(visitContactText(visit), whole);
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rightToLeft = QLatin1String(language) == QLatin1String("ar");
        testing::ScreenshotLook::useFontFor(QString::fromLatin1(language));
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        CollectionVisitsTableView table([](const CollectionVisitRequestDTO&) {});
        table.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        table.resize(1150, 300);
        table.setVisits({visit});
        table.show();
        // Column positions and painted content are reliable only after the window has been
        // exposed, so this comes before the cell is measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        auto* view = table.findChild<QTableView*>();
        const int contact = shownColumn(view, "contact");
        ASSERT_GE(contact, 0);
        const QModelIndex cell = view->model()->index(0, contact);
        const QRect rect = view->visualRect(cell);
        ASSERT_FALSE(rect.isEmpty());
        QTest::qWait(50);
        testing::saveScreenshot(&table, QStringLiteral("laboratory"),
                                QStringLiteral("collection_visits_contact_cell_") + QLatin1String(language));
        // On a screen with a pixel ratio of 2 the grabbed image is twice as large as the widget.
        // Scaling it to the viewport's size makes the coordinates from visualRect() fit the image.
        const QImage image = view->viewport()->grab().toImage().scaled(view->viewport()->size());

        // Text in two lines, none cut at the cell's top or bottom edge.
        const std::vector<int> rows = inkRows(image, rect.adjusted(0, 1, 0, -1));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(linesOf(rows), 2);
        EXPECT_GT(rows.front(), 1) << "cut at the top";
        EXPECT_LT(rows.back(), rect.height() - 4) << "cut at the bottom";

        // Hovering shows the whole contact.
        QHelpEvent hover(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(view->viewport(), &hover);
        EXPECT_EQ(QToolTip::text().toStdString(), whole.toStdString());
        QToolTip::hideText();
    }
    // The engine is shared by the whole process and would otherwise stay in Arabic for the tests
    // that follow.
    PlatformLocalizationEngine::resetForTesting();
}

// The columns over which the pixels of `rect` differ from its own background.
std::pair<int, int> inkColumns(const QImage& image, const QRect& rect) {
    // Returns the first and last column with ink, or -1 for both when the rectangle is plain. Gaps
    // between them do not matter, since the callers use only the overall span.
    const QColor background = image.pixelColor(rect.left() + 2, rect.top() + 2);
    int first = -1;
    int last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Unlike inkRows(), this accepts a very small difference, summed over the three colour
            // parts, so a badge's pale fill counts too: 252, 252, 252 on white differs by 9 and is
            // ink, while a difference of 8 is not.
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                    std::abs(pixel.blue() - background.blue()) >
                8) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Paints one row per status and compares the width of each drawn badge with the width its label
// needs. A badge squeezed by its column would come out narrower.
TEST_F(CollectionVisitsViewsTest, EveryStatusBadgeShowsItsWholeLabelInBothLanguages) {
    testing::ScreenshotLook look;
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    const QStringList statuses{"PENDING_APPROVAL",
                               "PENDING_ORGANIZATION_APPROVAL",
                               "SUBMITTED",
                               "IN_PROGRESS",
                               "AWAITING_SAMPLES",
                               "SAMPLES_RECEIVED",
                               "IN_TESTING",
                               "COMPLETED",
                               "CANCELLED",
                               "REJECTED",
                               "DRAFT",
                               "APPROVED"};
    CollectionVisits visits;
    // The other fields are filled with long, realistic values so that the columns compete for room
    // as they do in use; with empty neighbours the status column could hardly be too narrow.
    for (int i = 0; i < statuses.size(); ++i) {
        visits.append(
            visitOf({{"uuid", QString::number(i).toStdString()},
                     {"visit_number", QStringLiteral("CV-%1").arg(101 + i).toStdString()},
                     {"laboratory_request_number", "LAB-2026-0008"},
                     {"status", statuses[i].toStdString()},
                     {"customer_organization_name", "Northern Roads Directorate"},
                     {"project_name", "Ring road bridge widening"},
                     {"site_address", "Ring road, pier 11"},
                     {"contact_name", "Site engineer on duty"},
                     {"contact_phone", "+964 770 123 4567"},
                     {"target_tests", {{{"laboratory_test_code", "CONC-CUBE"}}, {{"laboratory_test_code", "SLUMP"}}}}}));
    }
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        testing::ScreenshotLook::useFontFor(QString::fromLatin1(language));
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        CollectionVisitsTableView table([](const CollectionVisitRequestDTO&) {});
        table.setLayoutDirection(QLatin1String(language) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // The room the hub leaves the table beside the side bar.
        table.resize(1130, 760);
        table.setVisits(visits);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        QTest::qWait(50);
        testing::saveScreenshot(&table, QStringLiteral("laboratory"),
                                QStringLiteral("collection_visits_status_badges_") + QLatin1String(language));
        auto* view = table.findChild<QTableView*>();
        const int status = shownColumn(view, "status");
        ASSERT_GE(status, 0);
        const auto& model = dynamic_cast<const design::DataTableModel&>(*view->model());
        const QImage image = view->viewport()->grab().toImage().scaled(view->viewport()->size());
        const design::ControlTheme theme = design::controlThemeFor(view);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect rect = view->visualRect(view->model()->index(row, status));
            // A row that reaches past the viewport is not completely in the image, and those after
            // it lie lower still, so the check stops here.
            if (rect.bottom() >= view->viewport()->height()) break;
            // The shown row is mapped back to its place in the list, so the expected status stays
            // right even if the table orders its rows differently.
            const QString shownStatus = visits[model.sourceRow(row)].status;
            SCOPED_TRACE(shownStatus.toStdString());
            // The badge is drawn at the width its whole label needs, nothing of it cut off.
            const double whole = labStatusPillSize(requestStatusPillLook(shownStatus, theme), view->font()).width();
            // One pixel is removed on every side so that the cell's border is not taken for part
            // of the badge.
            const auto [first, last] = inkColumns(image, rect.adjusted(1, 1, -1, -1));
            ASSERT_GE(first, 0);
            // Two pixels of tolerance allow for soft, rounded ends: a badge that needs 100 must
            // span at least 98.
            EXPECT_GE(last - first + 1, whole - 2) << "badge " << last - first + 1 << " of " << whole;
        }
    }
    PlatformLocalizationEngine::resetForTesting();
}

// Tests the content of a card apart from its drawing, then the view with its empty state, card
// size and click. The limit is checked from both sides: four tests give three chips and "+1", and
// exactly three give no count at all.
TEST_F(CollectionVisitsViewsTest, CardsShowThreeChipsAndTheRestAsACount) {
    Json four = Json::array();
    for (const char* code : {"A", "B", "C", "D"}) four.push_back({{"laboratory_test_code", code}});
    const VisitCardContent many = visitCardContent(visitOf({{"uuid", "a"}, {"target_tests", four}}));
    EXPECT_EQ(many.chips, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(many.moreTests, QStringLiteral("+1"));
    EXPECT_FALSE(many.teamAssigned);
    EXPECT_EQ(many.schedule, nuvra::tr("cv_not_scheduled", {}, "laboratory"));
    // Removes the fourth entry, index 3, leaving the three that fit.
    four.erase(3);
    EXPECT_TRUE(visitCardContent(visitOf({{"uuid", "a"}, {"target_tests", four}})).moreTests.isEmpty());

    int opened = 0;
    CollectionVisitsCardsView cards([&](const CollectionVisitRequestDTO&) { ++opened; });
    cards.resize(800, 600);
    cards.show();
    cards.setVisits({});
    EXPECT_TRUE(cards.showsEmpty());
    cards.setVisits({scheduledAt("a", "2025-03-04T09:00:00"), scheduledAt("b", "2025-03-04T10:00:00")});
    QCoreApplication::processEvents();
    EXPECT_FALSE(cards.showsEmpty());
    EXPECT_EQ(cards.cardSize().height(), 232);
    EXPECT_LE(cards.cardSize().width(), 380);
    // The list paints its cards as items and not as widgets, so the click goes to the viewport at
    // the centre of the first item's rectangle. The counter then shows that one click opens one
    // visit.
    const QRect first = cards.list()->visualRect(cards.model()->index(0));
    QTest::mouseClick(cards.list()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(opened, 1);
}

// 5 March 2026 is a Thursday, day 4 when Monday is 1, which explains the key weekday_4; months
// count from 1 as well. The day is written without a leading zero. The names are looked up as
// translations, so the test holds in whatever language is active.
TEST(CollectionVisitPresentationHelpersTest, LongDateNamesWeekdayAndMonth) {
    const QString text = CollectionVisitPresentationHelpers::formatLocalizedDate(QDate(2026, 3, 5));
    EXPECT_EQ(text, nuvra::tr("weekday_4", {}, "laboratory") + QStringLiteral(", 5 ") + nuvra::tr("month_3", {}, "laboratory") +
                        QStringLiteral(" 2026"));
}

}  // namespace
}  // namespace nuvra::lab
