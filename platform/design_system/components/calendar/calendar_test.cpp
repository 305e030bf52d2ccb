/*
 * Checks the calendar at three levels: the date arithmetic through tables of cases, the whole
 * board through clicks on its named widgets, and a single day cell through its rendered pixels.
 * BoardWindow builds a board with a manual clock, a fixed zone and a fixed theme, and records the
 * range reports that the board sends back. The board and cell tests run in both layout directions,
 * with Arabic and English boards, because the first weekday and the mirrored geometry differ
 * between them.
 */
#include "platform/common/clock.h"
#include "platform/design_system/components/calendar/calendar_day_cell.h"
#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/components/calendar/nuvra_calendar_board.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/nuvra_date_formatter.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using Mode = NuvraCalendarRangeMode;

// The trailing Z in the text makes the parsed value UTC, which is what sends it through the zone
// conversion in localDateOf.
QDateTime utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs); }
QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }
// Converts before printing, so instants held in different zones compare as equal text.
QString iso(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

// Covers the row counts 4, 5 and 6 of month mode, and weeks that cross into another year.
TEST(CalendarGrid, VisibleDaysOfMonthsAndWeeks) {
    const QTimeZone zone(0);
    struct Case {
        const char* anchor;
        int firstDay;
        Mode mode;
        int rows;
        const char* first;
        const char* last;
    };
    // February 2026 has 28 days and begins on a Sunday, so it fills exactly 4 rows when weeks
    // start on Sunday. Starting on Saturday puts one day before it: (1 + 28 + 6) / 7 = 5 rows.
    const Case cases[] = {
        {"2026-02-10", 7, Mode::month, 4, "2026-02-01", "2026-02-28"},
        {"2026-02-10", 6, Mode::month, 5, "2026-01-31", "2026-03-06"},
        {"2026-08-20", 7, Mode::month, 6, "2026-07-26", "2026-09-05"},
        {"2026-01-14", 6, Mode::week, 1, "2026-01-10", "2026-01-16"},
        {"2026-01-14", 1, Mode::week, 1, "2026-01-12", "2026-01-18"},
        {"2026-01-14", 7, Mode::week, 1, "2026-01-11", "2026-01-17"},
        {"2026-12-31", 1, Mode::week, 1, "2026-12-28", "2027-01-03"},
    };
    for (const Case& c : cases) {
        const auto grid = calendar::computeVisibleGrid(QDateTime(day(c.anchor), QTime(10, 0), zone), c.firstDay, c.mode, zone);
        EXPECT_EQ(grid.rows(), c.rows) << c.anchor << " " << c.firstDay;
        // Fatal, because front() and back() below need a grid that is not empty.
        ASSERT_EQ(grid.days.size(), c.rows * 7);
        EXPECT_EQ(grid.days.front(), day(c.first)) << c.anchor;
        EXPECT_EQ(grid.days.back(), day(c.last)) << c.anchor;
        EXPECT_EQ(grid.days.front().dayOfWeek(), c.firstDay);
        // Checks for gaps and repeats inside the grid, which the first and last days alone would
        // not reveal.
        for (int i = 1; i < grid.days.size(); ++i) EXPECT_EQ(grid.days[i - 1].addDays(1), grid.days[i]);
    }
}

// Local midnight on 10 January, three hours ahead of UTC, is 21:00 UTC on the 9th; five hours
// behind, it is 05:00 UTC on the 10th.
TEST(CalendarGrid, RangeRunsFromLocalMidnightToTheLastMillisecondInUtc) {
    struct Case {
        QTimeZone zone;
        const char* anchor;
        int firstDay;
        Mode mode;
        const char* start;
        const char* end;
        int days;
    };
    // The Berlin week starts at offset +1 and ends at +2, so it lasts 167 hours. The New York week
    // contains the autumn change, from -4 to -5, and lasts 169. Both must still list seven days,
    // so the day count cannot be derived from the length of the range.
    const Case cases[] = {
        {QTimeZone(3 * 3600), "2026-01-14", 6, Mode::week, "2026-01-09T21:00:00.000Z", "2026-01-16T20:59:59.999Z", 7},
        {QTimeZone(-5 * 3600), "2026-01-14", 6, Mode::week, "2026-01-10T05:00:00.000Z", "2026-01-17T04:59:59.999Z", 7},
        {QTimeZone(0), "2026-01-14", 6, Mode::week, "2026-01-10T00:00:00.000Z", "2026-01-16T23:59:59.999Z", 7},
        // Clocks go forward on 29 March 2026 in Berlin: the week still has 7 days.
        {QTimeZone("Europe/Berlin"), "2026-03-25", 1, Mode::week, "2026-03-22T23:00:00.000Z", "2026-03-29T21:59:59.999Z", 7},
        {QTimeZone("Europe/Berlin"), "2026-03-10", 1, Mode::month, "2026-02-22T23:00:00.000Z", "2026-04-05T21:59:59.999Z", 42},
        {QTimeZone("America/New_York"), "2026-11-02", 7, Mode::week, "2026-11-01T04:00:00.000Z", "2026-11-08T04:59:59.999Z", 7},
    };
    for (const Case& c : cases) {
        // Named zones depend on the time zone data available at run time; without them the
        // expected instants below would mean nothing.
        ASSERT_TRUE(c.zone.isValid());
        const auto grid =
            calendar::computeVisibleGrid(QDateTime(day(c.anchor), QTime(12, 0), c.zone), c.firstDay, c.mode, c.zone);
        EXPECT_EQ(iso(grid.rangeStart), QString::fromLatin1(c.start)) << c.anchor << " " << c.zone.id().toStdString();
        EXPECT_EQ(iso(grid.rangeEnd), QString::fromLatin1(c.end)) << c.anchor << " " << c.zone.id().toStdString();
        // Needed beside the text comparison, because iso() converts to UTC itself and would hide a
        // range held in another zone.
        EXPECT_EQ(grid.rangeStart.timeSpec(), Qt::UTC);
        EXPECT_EQ(grid.days.size(), c.days);
        // The static form owners call agrees.
        const auto same =
            NuvraCalendarBoard::computeVisibleGrid(QDateTime(day(c.anchor), QTime(12, 0), c.zone), c.firstDay, c.mode, c.zone);
        EXPECT_EQ(same.rangeStart, grid.rangeStart);
        EXPECT_EQ(same.days, grid.days);
    }
}

// 22:30 UTC is already 01:30 the next day at +3, and 02:30 UTC is still 21:30 the day before at
// -5. The last case is not in UTC, so it keeps its wall date of 1 January, although the same
// instant is 01:00 on the 2nd in the target zone.
TEST(CalendarGrid, ItemsGoToTheirLocalDay) {
    struct Case {
        QDateTime at;
        QTimeZone zone;
        const char* key;
    };
    const Case cases[] = {
        {utc("2026-01-01T22:30:00Z"), QTimeZone(3 * 3600), "2026-01-02"},
        {utc("2026-01-01T22:30:00Z"), QTimeZone(0), "2026-01-01"},
        {utc("2026-01-01T02:30:00Z"), QTimeZone(-5 * 3600), "2025-12-31"},
        {QDateTime(day("2026-01-01"), QTime(23, 0), QTimeZone(3600)), QTimeZone(3 * 3600), "2026-01-01"},
    };
    for (const Case& c : cases) EXPECT_EQ(calendar::dayKey(calendar::localDateOf(c.at, c.zone)), QString::fromLatin1(c.key));
    const auto byDay = calendar::placeByDay(
        {utc("2026-01-02T10:00:00Z"), utc("2026-01-01T22:30:00Z"), utc("2026-01-03T00:00:00Z")}, QTimeZone(3 * 3600));
    // Indices follow the input order, not the time: item 0 is at 13:00 local time and item 1 at
    // 01:30 on the same day.
    EXPECT_EQ(byDay.at("2026-01-02"), (std::vector<int>{0, 1}));
    EXPECT_EQ(byDay.at("2026-01-03"), (std::vector<int>{2}));
}

TEST(CalendarGrid, NavigationKeysDotsAndFirstDay) {
    struct Nav {
        const char* anchor;
        Mode mode;
        int step;
        const char* expected;
    };
    // Month steps land on the 1st whatever the anchor's day, while week steps move exactly seven
    // days and so keep the weekday, across month ends too.
    const Nav navs[] = {{"2026-01-31", Mode::month, 1, "2026-02-01"},
                        {"2026-01-31", Mode::month, -1, "2025-12-01"},
                        {"2026-12-15", Mode::month, 1, "2027-01-01"},
                        {"2026-01-31", Mode::week, 1, "2026-02-07"},
                        {"2026-03-02", Mode::week, -1, "2026-02-23"}};
    for (const Nav& n : navs) EXPECT_EQ(calendar::navigateAnchor(day(n.anchor), n.mode, n.step), day(n.expected)) << n.anchor;

    EXPECT_EQ(NuvraCalendarBoard::dayKey(QDate(2026, 3, 9)), QStringLiteral("2026-03-09"));
    // Without the zero padding, this key would be shorter than the others, and text order would no
    // longer be date order.
    EXPECT_EQ(NuvraCalendarBoard::dayKey(QDate(999, 1, 5)), QStringLiteral("0999-01-05"));
    EXPECT_EQ(NuvraCalendarBoard::dayKey(QDate(2026, 12, 31)), QStringLiteral("2026-12-31"));

    struct Dots {
        int items;
        int dots;
        const char* overflow;
    };
    // Three items is the boundary, where the dots alone still tell the whole count; from the
    // fourth on, the counter shows the rest, so 12 items give three dots and +9.
    for (const Dots& d : {Dots{5, 3, "+2"}, Dots{3, 3, ""}, Dots{1, 1, ""}, Dots{0, 0, ""}, Dots{12, 3, "+9"}}) {
        const auto out = calendar::compactDots(d.items);
        EXPECT_EQ(out.dots, d.dots) << d.items;
        EXPECT_EQ(out.overflow, QString::fromLatin1(d.overflow)) << d.items;
    }

    struct First {
        std::optional<QLocale> locale;
        int day;
    };
    // A regional locale such as ar_IQ resolves by its language alone, and a missing locale gives
    // the Sunday default.
    const First firsts[] = {{QLocale("ar"), 6}, {QLocale("ar_IQ"), 6}, {QLocale("ku"), 6}, {QLocale("tr"), 1},
                            {QLocale("en"), 7}, {QLocale("fr"), 7},    {std::nullopt, 7}};
    for (const First& f : firsts) EXPECT_EQ(NuvraCalendarBoard::resolveFirstDayOfWeek(f.locale), f.day);
}

TEST(CalendarGrid, FixedTextsForALanguageWithoutDateData) {
    // The fixed texts below appear only for a language without date symbols, so the test stops
    // here if this code has them.
    ASSERT_FALSE(NuvraDateFormatter::hasDateSymbols(QStringLiteral("zz")));
    // Listed from Saturday because the labels are requested with 6 as the first day of the week.
    const QStringList fixed = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(calendar::weekdayLabel(i, 6, QStringLiteral("zz")), fixed[i]);
    // The anchor is in the machine's local time. Its wall date is kept instead of being converted,
    // so the result does not change with the machine's zone.
    const auto grid = calendar::computeVisibleGrid(QDateTime(day("2026-03-09"), QTime(12, 0)), 6, Mode::month, QTimeZone(0));
    EXPECT_EQ(calendar::periodTitle(day("2026-03-09"), grid, Mode::month, QStringLiteral("zz")), QStringLiteral("2026-03"));
    // Without date symbols the week title also falls back to year and month, taken from the anchor
    // and not from the grid.
    EXPECT_EQ(calendar::periodTitle(day("2026-03-09"), grid, Mode::week, QStringLiteral("zz")), QStringLiteral("2026-03"));

    // With date data the formatter's own texts are used.
    const auto format = [](const char* d, const char* skeleton) {
        // Uses noon UTC, as the grid code does, so that both sides format the same day.
        return NuvraDateFormatter::formatSkeleton(QDateTime(day(d), QTime(12, 0), Qt::UTC), QStringLiteral("en"),
                                                  QString::fromLatin1(skeleton), NumberingSystem::latn);
    };
    // 7 January 2024 was a Sunday: position 0 with first day 7 gives weekday index 6, six days
    // after Monday the 1st.
    EXPECT_EQ(calendar::weekdayLabel(0, 7, QStringLiteral("en")), format("2024-01-07", "E"));
    EXPECT_EQ(calendar::periodTitle(day("2026-03-09"), grid, Mode::month, QStringLiteral("en")), format("2026-03-09", "yMMMM"));
    // The week around the 14th runs from Saturday the 10th to Friday the 16th, which are the two
    // dates the title must join.
    const auto week = calendar::computeVisibleGrid(QDateTime(day("2026-01-14"), QTime(12, 0)), 6, Mode::week, QTimeZone(0));
    EXPECT_EQ(calendar::periodTitle(day("2026-01-14"), week, Mode::week, QStringLiteral("en")),
              format("2026-01-10", "yMMMd") + QStringLiteral(" \u2013 ") + format("2026-01-16", "yMMMd"));
}

// The owner's item type for the board's parameters. Its fields are handed over through the dateOf,
// itemBuilder and dotColorOf callbacks.
struct Task {
    QString title;
    QDateTime due;
    QColor color;
};

// One onRangeChanged call. The range is kept as UTC text from iso(), and the defaulted comparison
// lets whole sequences of reports be compared at once.
struct Report {
    QString start, end;
    QDate anchor;
    Mode mode;
    bool operator==(const Report&) const = default;
};

// A shown board in one direction, at 09:00 UTC on 14 January 2026, three hours ahead of UTC.
struct BoardWindow {
    // Builds, sizes and shows the board. The width decides the form under test: the tests pass
    // 1100 for the wide one and 420 for the compact one.
    BoardWindow(Qt::LayoutDirection direction, std::vector<Task> items, std::vector<Task> unscheduled, Mode mode,
                const char* anchor, int width) {
        const bool rtl = direction == Qt::RightToLeft;
        // Set before the board is created, so that the widgets added later inherit the direction.
        window.setLayoutDirection(direction);
        // Pins the built-in light theme on the window, so screenshots do not vary with the theme
        // in use.
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(ControlTheme::builtInLight()));
        auto* column = design::flushColumn(&window);
        NuvraCalendarBoardParams<Task> p;
        p.items = std::move(items);
        p.unscheduledItems = std::move(unscheduled);
        p.dateOf = [](const Task& t) { return t.due; };
        p.itemBuilder = [](QWidget* parent, const Task& t) {
            QLabel* label = design::makePlainLabel(t.title, parent);
            // The title becomes part of the object name, which is how the tests find an item
            // inside a given cell or list.
            label->setObjectName(QStringLiteral("task_") + t.title);
            label->setStyleSheet(
                QStringLiteral("QLabel{background:%1;color:white;border-radius:4px;padding:2px 6px;}").arg(t.color.name()));
            return label;
        };
        p.dotColorOf = [](QWidget*, const Task& t) { return t.color; };
        // Noon in the same zone as the board's, so the anchor's date is the one written in the
        // test.
        p.anchorDate = QDateTime(day(anchor), QTime(12, 0), QTimeZone(3 * 3600));
        p.rangeMode = mode;
        // Captures `this`, so the BoardWindow has to stay in place for as long as its board can
        // report.
        p.onRangeChanged = [this](const QDateTime& s, const QDateTime& e, const QDate& a, Mode m) {
            reports.push_back({iso(s), iso(e), a, m});
        };
        p.texts = rtl ? NuvraCalendarBoardTexts{"شهر",
                                                "أسبوع",
                                                "اليوم",
                                                "السابق",
                                                "التالي",
                                                "غير مجدولة",
                                                "لا توجد مهام غير مجدولة",
                                                "للعرض فقط",
                                                "لا توجد مهام في هذا اليوم"}
                      : NuvraCalendarBoardTexts{"Month",
                                                "Week",
                                                "Today",
                                                "Previous",
                                                "Next",
                                                "Unscheduled",
                                                "No unscheduled tasks",
                                                "Read only",
                                                "Nothing on this day"};
        p.clock = &clock;
        p.timeZone = QTimeZone(3 * 3600);
        // The language also settles the first weekday the tests expect: Saturday for Arabic,
        // Sunday for English.
        p.language = rtl ? QStringLiteral("ar") : QStringLiteral("en");
        board = new NuvraCalendarBoard(p);
        column->addWidget(board);
        window.resize(width, 900);
        window.show();
        // Not a fatal check, since googletest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    template <class W = QAbstractButton>
    W* find(const QString& name) const {
        // Searches the whole tree below the board and gives null when no widget has both this name
        // and the type W.
        return board->findChild<W*>(name);
    }
    void click(const QString& name) {
        auto* button = find(name);
        // A failure here leaves click() only; the calling test goes on with its next step.
        ASSERT_TRUE(button) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets events queued by the click run before the test looks at widgets or reports again.
        QCoreApplication::processEvents();
    }

    // Declared before the window, and so destroyed after it: the board holds a pointer to this
    // clock. 09:00 UTC is noon on 14 January in the board's zone.
    ManualClock clock{utc("2026-01-14T09:00:00Z")};
    QWidget window;
    NuvraCalendarBoard* board = nullptr;
    std::vector<Report> reports;
};

// Five of the seven tasks fall on 14 January, enough for three dots and "+2". "Call patient" is
// due late on 1 January in UTC, which is 2 January in the board's zone, so it shows whether items
// are placed by local day.
std::vector<Task> sampleTasks() {
    return {{"Draw blood", utc("2026-01-14T06:00:00Z"), QColor("#1D4ED8")},
            {"Review CBC", utc("2026-01-14T08:00:00Z"), QColor("#1F9B74")},
            {"Call patient", utc("2026-01-01T22:30:00Z"), QColor("#B45309")},
            {"Calibrate", utc("2026-01-20T10:00:00Z"), QColor("#DC2626")},
            {"Audit", utc("2026-01-14T11:00:00Z"), QColor("#475569")},
            {"Ship samples", utc("2026-01-14T12:00:00Z"), QColor("#7C3AED")},
            {"Sign report", utc("2026-01-14T13:00:00Z"), QColor("#0EA5E9")}};
}

// Seven clicks give six reports, because choosing the mode already shown is silent while pressing
// today is not. The anchor moves from 31 January to 1 February, stays there when the mode changes,
// goes back a week to 25 January, then to the clock's day, the 14th.
TEST(CalendarBoard, NavigationReportsRangesFromUserActionsOnly) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        BoardWindow w(direction, sampleTasks(), {}, Mode::month, "2026-01-31", 1100);
        // Building and showing the board must not count as a range change.
        EXPECT_TRUE(w.reports.empty());
        // Must match the board's language, or the expected ranges would start on another weekday.
        const int first = direction == Qt::RightToLeft ? 6 : 7;
        const QTimeZone zone(3 * 3600);
        // Works out the expected range with computeVisibleGrid, so this test is about which anchor
        // and mode get reported; the grid's own dates are checked in the tests above.
        auto expect = [&](const char* anchor, Mode mode) {
            const auto g = calendar::computeVisibleGrid(QDateTime(day(anchor), QTime(12, 0), zone), first, mode, zone);
            return Report{iso(g.rangeStart), iso(g.rangeEnd), day(anchor), mode};
        };
        w.click("btn_calendar_next");
        w.click("btn_calendar_mode_week");
        w.click("btn_calendar_mode_week");  // the mode already shown: nothing
        w.click("btn_calendar_prev");
        w.click("btn_calendar_today");
        w.click("btn_calendar_today");  // already visible: reported again
        w.click("btn_calendar_mode_month");
        const std::vector<Report> expected = {expect("2026-02-01", Mode::month), expect("2026-02-01", Mode::week),
                                              expect("2026-01-25", Mode::week),  expect("2026-01-14", Mode::week),
                                              expect("2026-01-14", Mode::week),  expect("2026-01-14", Mode::month)};
        EXPECT_EQ(w.reports, expected);
        EXPECT_EQ(w.board->anchorDate(), day("2026-01-14"));
        // The previous button sits at the start edge.
        const int prevX = w.find("btn_calendar_prev")->mapTo(&w.window, QPoint(0, 0)).x();
        const int nextX = w.find("btn_calendar_next")->mapTo(&w.window, QPoint(0, 0)).x();
        // Compares positions in window coordinates: the order of the two buttons must flip with
        // the direction.
        EXPECT_EQ(prevX < nextX, direction == Qt::LeftToRight);
    }
}

// An empty unscheduled list must still show its section, with a count of 0 and the text for no
// tasks.
TEST(CalendarBoard, PlacesItemsOnLocalDaysAndKeepsTheUnscheduledSection) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        BoardWindow w(direction, sampleTasks(), {}, Mode::month, "2026-01-14", 1100);
        auto* jan2 = w.find<CalendarDayCell>("calendar_day_2026-01-02");
        ASSERT_TRUE(jan2);
        // Due at 22:30 UTC on 1 January, so a board that grouped by UTC date would put it one cell
        // too early.
        EXPECT_TRUE(jan2->findChild<QLabel*>("task_Call patient"));
        auto* today = w.find<CalendarDayCell>("calendar_day_2026-01-14");
        ASSERT_TRUE(today);
        EXPECT_TRUE(today->look().isToday);
        EXPECT_EQ(today->look().itemCount, 5);
        EXPECT_FALSE(w.find<CalendarDayCell>("calendar_day_2026-01-15")->look().isToday);
        // The first week row starts at the start edge.
        const int firstDay = direction == Qt::RightToLeft ? 6 : 7;
        const auto grid =
            calendar::computeVisibleGrid(QDateTime(day("2026-01-14"), QTime(12, 0)), firstDay, Mode::month, QTimeZone(3 * 3600));
        // January 2026 begins on a Thursday, so the grid opens on 28 December with weeks from
        // Sunday and on 27 December with weeks from Saturday. The first two days share a row, and
        // their order on screen tells the direction.
        auto* a = w.find<CalendarDayCell>("calendar_day_" + calendar::dayKey(grid.days[0]));
        auto* b = w.find<CalendarDayCell>("calendar_day_" + calendar::dayKey(grid.days[1]));
        EXPECT_EQ(a->mapTo(&w.window, QPoint(0, 0)).x() < b->mapTo(&w.window, QPoint(0, 0)).x(), direction == Qt::LeftToRight);
        EXPECT_EQ(w.find<QLabel>("calendar_unscheduled_count")->text(), QStringLiteral("0"));
        ASSERT_TRUE(w.find<QLabel>("calendar_unscheduled_empty"));
        // isVisible() is true only if the parents are shown as well, so this also depends on the
        // window having been shown.
        EXPECT_TRUE(w.find<QLabel>("calendar_unscheduled_empty")->isVisible());
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("calendar_month_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
        w.click("btn_calendar_mode_week");
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("calendar_week_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));
    }
}

// Follows the selected day: it starts on the clock's today, moves with a tap and stays put while
// the visible period changes.
TEST(CalendarBoard, CompactFormShowsDotsAndListsTheTappedDay) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The unscheduled task has a default, invalid date.
        BoardWindow w(direction, sampleTasks(), {{"Unplanned audit", {}, QColor("#475569")}}, Mode::month, "2026-01-14", 420);
        ASSERT_TRUE(w.board->isCompact());
        auto* today = w.find<CalendarDayCell>("calendar_day_2026-01-14");
        ASSERT_TRUE(today);
        // Only three colours are passed on although the day has five items; the other two appear
        // as "+2" in the counter.
        EXPECT_EQ(today->look().dotColors.size(), 3u);
        // The first colour belongs to "Draw blood", the first of the day's tasks in the owner's
        // order.
        EXPECT_EQ(today->look().dotColors[0], QColor("#1D4ED8"));
        EXPECT_EQ(calendar::compactDots(today->look().itemCount).overflow, QStringLiteral("+2"));
        EXPECT_EQ(w.find<QLabel>("calendar_unscheduled_count")->text(), QStringLiteral("1"));
        auto* list = w.find<QWidget>("calendar_selected_day_list");
        ASSERT_TRUE(list);
        // Checked before any tap, so today's items must be listed from the start.
        EXPECT_TRUE(list->findChild<QLabel*>("task_Review CBC"));
        testing::saveScreenshot(&w.window, "design_system",
                                QStringLiteral("calendar_compact_%1").arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr"));

        auto* other = w.find<CalendarDayCell>("calendar_day_2026-01-20");
        // Sends a press and a release at the cell's centre; the cell acts on the release.
        QTest::mouseClick(other, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.board->selectedDay(), day("2026-01-20"));
        // Selecting a day changes the list but not the range, so nothing is reported.
        EXPECT_TRUE(w.reports.empty());
        // Looks the list up again instead of reusing `list`, so the check still holds if the tap
        // replaced that widget.
        EXPECT_TRUE(w.find<QWidget>("calendar_selected_day_list")->findChild<QLabel*>("task_Calibrate"));
        // Navigation leaves the selected day where it is.
        w.click("btn_calendar_next");
        EXPECT_EQ(w.board->selectedDay(), day("2026-01-20"));
        // The single report comes from the next button; the tap before it added none.
        EXPECT_EQ(w.reports.size(), 1u);
    }
}

// Today's cell with items, in an application laid out right to left as the
// Arabic interface is: the day's number and the item count stand apart, the
// number at the start edge and the count at the end edge.
TEST(CalendarDayCellLook, TheCountStandsAtTheEndEdgeApartFromTheNumberInEitherDirection) {
    // The layout direction belongs to the application, not to this test's window, so the earlier
    // value is remembered.
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rtl = direction == Qt::RightToLeft;
        SCOPED_TRACE(rtl ? "rtl" : "ltr");
        QGuiApplication::setLayoutDirection(direction);
        QWidget window;
        window.setLayoutDirection(direction);
        setControlThemeOverride(&window, std::make_shared<const ControlTheme>(ControlTheme::builtInLight()));
        // The window has no layout, so the cell's geometry is set by hand. With `compact` left
        // false, the cell paints its count as a number rather than as dots.
        auto* cell = new CalendarDayCell({.day = QDate(2026, 12, 31), .isToday = true, .itemCount = 6}, {}, &window);
        cell->setGeometry(0, 0, 150, 108);
        window.resize(150, 108);
        window.show();
        QCoreApplication::processEvents();
        // Renders the cell into an image, so the test judges what is painted and not the values
        // behind it.
        const QImage image = cell->grab().toImage();
        // The columns of the number's row that hold ink: anything but the cell's background.
        const QColor background = image.pixelColor(image.width() / 2, image.height() - 8);
        // Skips two columns at either side, where the border line would count as ink. Rows 8 to 23
        // lie inside the pill's strip, which runs from 6 to 26. The threshold of 40 on the 0 to
        // 255 lightness scale ignores faint differences from the tinted background.
        std::vector<bool> inked(size_t(image.width()), false);
        for (int x = 2; x < image.width() - 2; ++x)
            for (int y = 8; y < 24; ++y)
                if (qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 40) inked[size_t(x)] = true;
        // Runs of inked columns: the pill of the number, then, apart from it, the count.
        std::vector<std::pair<int, int>> runs;
        // Gaps of a few columns do not split a run: after ink at column 30, ink at 34 extends the
        // run, and ink at 35 starts a new one.
        for (int x = 0; x < image.width(); ++x) {
            if (!inked[size_t(x)]) continue;
            if (runs.empty() || x > runs.back().second + 4)
                runs.push_back({x, x});
            else
                runs.back().second = x;
        }
        // A single run would mean that both numbers are drawn at the same edge; the indexing below
        // also needs exactly two.
        ASSERT_EQ(runs.size(), 2U) << "the number and the count run into each other";
        // Runs are collected from left to right, so the start edge is the first run in
        // left-to-right layout and the second in right-to-left.
        const int startEdgeRun = rtl ? 1 : 0;
        const int mid = image.width() / 2;
        // The whole run must stay within its half of the cell, so a number that merely leans
        // towards the right side fails.
        EXPECT_TRUE(rtl ? runs[size_t(startEdgeRun)].first > mid : runs[size_t(startEdgeRun)].second < mid)
            << "the number sits at the start edge";
        EXPECT_TRUE(rtl ? runs[0].second < mid : runs[1].first > mid) << "the count sits at the end edge";
        testing::saveScreenshot(&window, "design_system", QStringLiteral("calendar_today_cell_%1").arg(rtl ? "rtl" : "ltr"));
    }
    QGuiApplication::setLayoutDirection(before);
}

}  // namespace
}  // namespace nuvra::design
