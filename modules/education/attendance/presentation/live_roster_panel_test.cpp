/*
 * Drives a shown LiveRosterPanel with real mouse clicks and keystrokes and checks what reaches the
 * host and what the panel then shows. Delegates paint the chips, badges and icons, so there are no
 * child widgets to click; clickPart asks the delegate where a named part lies and clicks the
 * view's viewport at that point. HostLog turns the host callbacks into strings in call order, and
 * the tests mostly compare the whole log, so an unwanted call fails like a missing one. After a
 * change that can rebuild the panel, deleteThenProcess has to run before its parts are read again.
 */
#include "modules/education/attendance/presentation/live_roster_panel.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/live_roster_model.h"
#include "modules/education/attendance/presentation/roster_card_delegate.h"
#include "modules/education/attendance/presentation/roster_sheet_delegate.h"
#include "modules/education/attendance/presentation/roster_table_delegate.h"
#include "modules/education/attendance/presentation/roster_test_support.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using rostertest::sampleRoster;

// What the panel asked of its host.
struct HostLog {
    // Kept in call order, which the tests compare as well as the content.
    QStringList calls;  // "mark:CE10:PRESENT", "edit:CE2", "open:CE3", "all"

    // The callbacks capture this log by address, so the log must stay in place and outlive the
    // panel; the tests declare it first for that reason. Calls are only recorded: no mark changes
    // the roster, which stays as given until a test calls setInputs again.
    LiveRosterPanelInputs inputs(LiveSessionRoster roster, bool busy = false, bool canOpen = true) {
        LiveRosterPanelInputs in;
        in.roster = std::move(roster);
        in.busy = busy;
        in.onQuickMark = [this](const LiveRosterStudent& s, const QString& status) {
            calls << QStringLiteral("mark:") + s.studentNumber + u':' + status;
        };
        in.onEditApproved = [this](const LiveRosterStudent& s) { calls << QStringLiteral("edit:") + s.studentNumber; };
        // Left empty when opening is not offered, which is how a host leaves out the optional
        // callback.
        if (canOpen)
            in.onOpenStudent = [this](const LiveRosterStudent& s) { calls << QStringLiteral("open:") + s.studentNumber; };
        in.onMarkAllPresent = [this] { calls << QStringLiteral("all"); };
        return in;
    }
};

// Deletion comes first so that replaced widgets are gone before pending layout and paint events
// run. The explicit DeferredDelete type is needed because a test runs no event loop, and
// processEvents alone does not deliver deleteLater requests made outside one.
void deleteThenProcess() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Searches the rows the model shows now, so a student hidden by the filter or the search gives -1
// just like an unknown number. Rows move with the order too, so look the row up again after a
// change of order.
int rowOf(const LiveRosterModel& model, const QString& number) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.student(row).studentNumber == number) return row;
    }
    return -1;
}

// The part `name` of the row as the view lays it out now.
std::optional<RosterPart> partOf(QAbstractItemView* view, RosterDelegate* delegate, const QModelIndex& index,
                                 const QString& name) {
    // initFrom fills the rect and direction from the whole viewport, so both are set again
    // afterwards for the one row. visualRect is in viewport coordinates, which lets clickPart send
    // a part's centre straight to the viewport.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.rect = view->visualRect(index);
    option.direction = view->layoutDirection();
    for (const RosterPart& part : delegate->parts(option, index)) {
        if (part.name == name) return part;
    }
    // A part the delegate does not offer for this row is a normal answer; the test without an open
    // callback expects it for open_icon.
    return std::nullopt;
}

// Clicks the painted part `name` of the student's row; false when the row or part is missing.
bool clickPart(QAbstractItemView* view, RosterDelegate* delegate, const QString& number, const QString& name, int column = 0) {
    // The cast is unchecked and holds as long as the views sit directly on a LiveRosterModel; a
    // proxy model in between would break it.
    auto* model = static_cast<LiveRosterModel*>(view->model());
    const int row = rowOf(*model, number);
    if (row < 0) return false;
    const QModelIndex index = model->index(row, column);
    // Scroll before measuring: the row's rect depends on the scroll position, and a click aimed
    // outside the viewport would reach no row.
    view->scrollTo(index);
    const auto part = partOf(view, delegate, index, name);
    if (!part) return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, part->rect.center());
    // True says that the click was sent, not that something reacted. Disabled chips return true as
    // well, so the host log has to tell the two apart.
    return true;
}

// Looks chips up by object name because their texts are translated and carry counts.
design::NuvraChip* chipNamed(const QList<design::NuvraChip*>& chips, const QString& name) {
    for (auto* chip : chips) {
        if (chip->objectName() == name) return chip;
    }
    return nullptr;
}

class LiveRosterPanelTest : public EducationWidgetTest {
protected:
    // The panel is really shown at a fixed size and its events are run, because row and part rects
    // mean little until the views have been laid out.
    std::unique_ptr<LiveRosterPanel> shownPanel(LiveRosterPanelInputs inputs) {
        auto panel = std::make_unique<LiveRosterPanel>(std::move(inputs));
        panel->resize(760, 900);
        panel->show();
        deleteThenProcess();
        return panel;
    }
};

TEST_F(LiveRosterPanelTest, PaintedChipsAndIconsAreHitByTheirRectsInBothDirections) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Set before the panel is built, so that its views and delegates start out in this
        // direction. The log is new for each direction too, so both must give the same calls.
        QGuiApplication::setLayoutDirection(direction);
        HostLog host;
        auto panel = shownPanel(host.inputs(sampleRoster()));
        QListView* sheet = panel->sheetView();
        ASSERT_TRUE(sheet->isVisible());
        // The chips line starts at the reading start, so the two directions mirror it.
        const QModelIndex first = panel->model()->index(0, 0);
        const auto chip = partOf(sheet, panel->sheetDelegate(), first, QStringLiteral("chip_present"));
        ASSERT_TRUE(chip);
        const QRect row = sheet->visualRect(first);
        if (direction == Qt::RightToLeft)
            EXPECT_GT(chip->rect.center().x(), row.center().x());
        else
            EXPECT_LT(chip->rect.center().x(), row.center().x());

        // Eight clicks leave six entries, because two land on disabled chips. CE10 is still absent
        // after its PRESENT request since the host sends no new roster, so its absent chip stays
        // disabled. For CE4 the absent chip and the status icon ask for the same thing, REJECTED,
        // while the icon of CE5 asks for PRESENT.
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE10", "chip_present"));
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE2", "chip_absent"));   // a device check-in is taken back
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE4", "chip_absent"));   // a hand mark is rejected
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE10", "chip_absent"));  // already absent: disabled
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE4", "status_icon"));
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE5", "status_icon"));
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE3", "name"));
        ASSERT_TRUE(clickPart(sheet, panel->sheetDelegate(), "CE1", "chip_excused"));  // already excused: disabled
        EXPECT_EQ(host.calls, (QStringList{"mark:CE10:PRESENT", "edit:CE2", "mark:CE4:REJECTED", "mark:CE4:REJECTED",
                                           "mark:CE5:PRESENT", "open:CE3"}))
            << (direction == Qt::RightToLeft ? "rtl" : "ltr");
    }
}

// Indexes the chips by the enum's number, so the toolbar must list its view chips in the order of
// RosterViewMode. The events run afterwards because the newly shown view needs its layout before
// parts are measured.
void pickView(LiveRosterPanel& panel, RosterViewMode mode) {
    panel.toolbar()->viewChips()[int(mode)]->click();
    deleteThenProcess();
}

TEST_F(LiveRosterPanelTest, CardsAndTableHitTheirBadgesAndChips) {
    HostLog host;
    auto panel = shownPanel(host.inputs(sampleRoster()));
    pickView(*panel, RosterViewMode::cards);
    ASSERT_EQ(panel->viewMode(), RosterViewMode::cards);
    QListView* cards = panel->cardView();
    ASSERT_TRUE(cards->isVisible());
    // A device check-in leads to an edit from the card's badge too, as it does from the absent
    // chip on the sheet.
    ASSERT_TRUE(clickPart(cards, panel->cardDelegate(), "CE2", "status_badge"));
    ASSERT_TRUE(clickPart(cards, panel->cardDelegate(), "CE10", "chip_excused"));
    ASSERT_TRUE(clickPart(cards, panel->cardDelegate(), "CE7", "open_icon"));
    ASSERT_TRUE(clickPart(cards, panel->cardDelegate(), "CE2", "method_chip"));  // shows, asks nothing
    // The pending student's badge reads pending in the warning tone.
    const int pending = rowOf(*panel->model(), "CE3");
    // Reads the painted part instead of clicking it: text and tone are chosen separately, so both
    // are checked.
    const auto badge = partOf(cards, panel->cardDelegate(), panel->model()->index(pending, 0), "status_badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->text, EducationText::et("edu_status_pending"));
    EXPECT_EQ(badge->badgeCode, "WARNING");

    pickView(*panel, RosterViewMode::table);
    QTableView* table = panel->tableView();
    ASSERT_TRUE(table->isVisible());
    // In the table a part belongs to a cell, so the index must name its column; the two list
    // layouts use the default column 0.
    ASSERT_TRUE(clickPart(table, panel->tableDelegate(), "CE5", "status_badge", LiveRosterModel::statusColumn));
    ASSERT_TRUE(clickPart(table, panel->tableDelegate(), "CE6", "status_badge", LiveRosterModel::statusColumn));  // unknown
    ASSERT_TRUE(clickPart(table, panel->tableDelegate(), "CE6", "name", LiveRosterModel::nameColumn));
    // One log spans both layouts: four clicks on cards and three in the table give six entries, as
    // the method chip adds none.
    EXPECT_EQ(host.calls,
              (QStringList{"edit:CE2", "mark:CE10:EXCUSED", "open:CE7", "mark:CE5:PRESENT", "mark:CE6:REJECTED", "open:CE6"}));
    EXPECT_EQ(panel->model()->headerData(LiveRosterModel::absenceColumn, Qt::Horizontal).toString(),
              EducationText::et("edu_col_absent"));
}

TEST_F(LiveRosterPanelTest, BusyDisablesEveryMarkingControlButNotOpening) {
    HostLog host;
    auto panel = shownPanel(host.inputs(sampleRoster(), true));
    ASSERT_NE(panel->markAllButton(), nullptr);
    EXPECT_TRUE(panel->markAllButton()->params().isLoading);
    EXPECT_FALSE(panel->markAllButton()->isEnabled());
    // Marking is tried in all three layouts, since each has its own delegate that must respect the
    // busy state. Of the five clicks, the name on the card is the one that gets through, as
    // open:CE2.
    ASSERT_TRUE(clickPart(panel->sheetView(), panel->sheetDelegate(), "CE10", "chip_present"));
    ASSERT_TRUE(clickPart(panel->sheetView(), panel->sheetDelegate(), "CE10", "status_icon"));
    pickView(*panel, RosterViewMode::cards);
    ASSERT_TRUE(clickPart(panel->cardView(), panel->cardDelegate(), "CE2", "status_badge"));
    ASSERT_TRUE(clickPart(panel->cardView(), panel->cardDelegate(), "CE2", "name"));
    pickView(*panel, RosterViewMode::table);
    ASSERT_TRUE(clickPart(panel->tableView(), panel->tableDelegate(), "CE5", "status_badge", LiveRosterModel::statusColumn));
    EXPECT_EQ(host.calls, QStringList{"open:CE2"});

    // The same roster, no longer busy: the button marks all.
    panel->setInputs(host.inputs(sampleRoster()));
    deleteThenProcess();
    // The button is fetched again after setInputs instead of being kept from above: a rebuild may
    // replace it, and an empty roster leaves the panel without one.
    panel->markAllButton()->click();
    EXPECT_EQ(host.calls.last(), "all");
}

TEST_F(LiveRosterPanelTest, FiltersCountsAndRowNumbers) {
    HostLog host;
    auto panel = shownPanel(host.inputs(sampleRoster()));
    const QStringList chipTexts{chipNamed(panel->filterChips(), "ALL")->text(), chipNamed(panel->filterChips(), "ABSENT")->text(),
                                chipNamed(panel->filterChips(), "EXCUSED")->text()};
    // The counts cover the whole roster of eight, whichever filter is picked.
    EXPECT_EQ(chipTexts, (QStringList{EducationText::et("edu_filter_all") + " (8)",
                                      EducationText::et("edu_roster_filter_absent", {{"count", "4"}}),
                                      EducationText::et("edu_status_excused") + " (1)"}));
    EXPECT_DOUBLE_EQ(*panel->progressBar()->value(), 0.5);
    ASSERT_NE(panel->sessionBadges(), nullptr);

    // The chip promises 4, and the model must then show exactly 4 rows.
    chipNamed(panel->filterChips(), "ABSENT")->click();
    deleteThenProcess();
    EXPECT_EQ(panel->statusFilter(), "ABSENT");
    EXPECT_TRUE(chipNamed(panel->filterChips(), "ABSENT")->isSelected());
    EXPECT_EQ(panel->model()->rowCount(), 4);
    // Numbers follow the shown list: the first shown is 1.
    EXPECT_EQ(panel->model()->data(panel->model()->index(0, LiveRosterModel::numberColumn)).toString(), "1");
    EXPECT_EQ(panel->model()->student(0).studentNumber, "CE10");  // alphabetical: بلال first
    chipNamed(panel->filterChips(), "ABSENT")->click();           // picking the selected one keeps it
    deleteThenProcess();
    EXPECT_EQ(panel->statusFilter(), "ABSENT");

    // Search, order and layout survive a new roster from the host.
    panel->toolbar()->sortChips()[int(RosterSortMode::highestAbsence)]->click();
    deleteThenProcess();
    pickView(*panel, RosterViewMode::cards);
    // The search works on top of the ABSENT filter. With no match the text speaks of the search,
    // not of an empty roster.
    QTest::keyClicks(panel->searchField()->lineEdit(), QStringLiteral("zz-nobody"));
    deleteThenProcess();
    EXPECT_EQ(panel->emptyLabel()->text(), EducationText::et("edu_search_empty"));
    // Besides dropping a student, this roster has window number 1 and neither lecture type nor
    // room, which leaves the session badges nothing to show; the panel then has no badge widget at
    // all.
    LiveSessionRoster next = sampleRoster();
    next.students.removeLast();
    next.windowNumber = 1;
    next.lectureType.clear();
    next.roomCode.clear();
    panel->setInputs(host.inputs(next));
    deleteThenProcess();
    EXPECT_EQ(panel->query(), "zz-nobody");
    EXPECT_EQ(panel->statusFilter(), "ABSENT");
    EXPECT_EQ(panel->sortMode(), RosterSortMode::highestAbsence);
    EXPECT_EQ(panel->viewMode(), RosterViewMode::cards);
    // The visible text is checked apart from query(), because a rebuilt field could come back
    // blank while the query still filters the rows.
    EXPECT_EQ(panel->searchField()->text(), "zz-nobody");
    EXPECT_EQ(panel->sessionBadges(), nullptr);
    // Selecting the whole text makes one Backspace clear the search in a single edit. Filter and
    // order still apply, so row 0 is the absent student with the highest absence.
    panel->searchField()->lineEdit()->selectAll();
    QTest::keyClick(panel->searchField()->lineEdit(), Qt::Key_Backspace);
    deleteThenProcess();
    EXPECT_EQ(panel->model()->student(0).studentNumber, "CE10");  // highest absence first

    // No students at all, nobody enrolled: the empty roster text, an empty bar, no mark-all.
    LiveSessionRoster none;
    // The ABSENT filter is still on here, yet a roster without students gets its own text. With
    // nobody enrolled the bar must read 0.0; a 0/0 result would be NaN and fail the comparison.
    panel->setInputs(host.inputs(none));
    deleteThenProcess();
    EXPECT_EQ(panel->emptyLabel()->text(), EducationText::et("edu_roster_empty"));
    EXPECT_TRUE(panel->emptyLabel()->isVisible());
    EXPECT_DOUBLE_EQ(*panel->progressBar()->value(), 0.0);
    EXPECT_EQ(panel->markAllButton(), nullptr);
    EXPECT_EQ(chipNamed(panel->filterChips(), "ALL")->text(), EducationText::et("edu_filter_all") + " (0)");
}

TEST_F(LiveRosterPanelTest, WithoutOpenStudentNamesAreTextAndCardsHaveNoOpenIcon) {
    HostLog host;
    auto panel = shownPanel(host.inputs(sampleRoster(), false, false));
    pickView(*panel, RosterViewMode::cards);
    const QModelIndex first = panel->model()->index(0, 0);
    EXPECT_FALSE(partOf(panel->cardView(), panel->cardDelegate(), first, "open_icon"));
    // The name is still a painted part, so the click is sent, but without the callback it must
    // lead to no call.
    ASSERT_TRUE(clickPart(panel->cardView(), panel->cardDelegate(), "CE4", "name"));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(LiveRosterPanelTest, Screenshots) {
    // Pairs each layout with its part of the image name: three layouts in two languages give six
    // images, such as roster_sheet_ar.
    const std::pair<RosterViewMode, const char*> views[] = {
        {RosterViewMode::compactSheet, "sheet"}, {RosterViewMode::table, "table"}, {RosterViewMode::cards, "cards"}};
    for (const char* language : {"ar", "en"}) {
        // The language is set before the panel is built, so its first texts are already in that
        // language.
        useLanguage(QString::fromLatin1(language));
        HostLog host;
        auto panel = shownPanel(host.inputs(sampleRoster()));
        for (const auto& [mode, name] : views) {
            pickView(*panel, mode);
            const QImage shot = nuvra::testing::saveScreenshot(
                panel.get(), "education",
                QStringLiteral("roster_%1_%2").arg(QString::fromLatin1(name), QString::fromLatin1(language)));
            // The image is measured in device pixels: a panel 760 wide at a ratio of 2 gives 1520.
            EXPECT_EQ(shot.width(), panel->width() * shot.devicePixelRatio());
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance
