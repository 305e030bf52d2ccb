/*
 * Checks the visit detail rules first as plain functions, then the cards and the stage stepper as
 * live widgets, and last the icon names they use. Inputs are written as JSON and parsed into the
 * objects the rules take, so parsing defaults play a part in the expected values. The widget tests
 * share a fixture that installs a fake clipboard and shows cards in one host widget at a fixed
 * width, because layout depends on width. Clicks are observed through callbacks that count or
 * collect, and through what reaches the fake clipboard.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage_stepper.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_task_timeline_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_hero_header_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_info_cards.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The helpers keep each input down to the JSON fields that matter to a check; fields left out take
// whatever fromJson gives them.
CollectionVisitRequestDTO visitOf(const Json& json) { return CollectionVisitRequestDTO::fromJson(json); }
// Expected labels go through the same translation lookup as the code under test, so the checks
// hold whichever language is active and break only when a different key is used.
QString lab(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

// Wrapped in an optional because the rules and cards accept a visit without a task, which the
// tests pass as std::nullopt.
std::optional<SampleCollectionTaskDTO> taskOf(const Json& json) { return SampleCollectionTaskDTO::fromJson(json); }

// Each row gives the look of all seven stages as two strings, where the character at position i
// belongs to stage i. "ddcpppp" with "1101111" reads: stages 0 and 1 done, stage 2 current, the
// rest pending, and every stage but the current one selectable.
TEST(LabVisitDetailRulesTest, StageLooksFollowTheTaskStatus) {
    struct Row {
        const char* name;
        const char* status;
        bool hasTask;
        bool transitioning;
        const char* states;      // d done, c current, p pending
        const char* selectable;  // 1 or 0 per stage
    };
    // The rows cover one case each: a lower-case status still finds its stage, a status that is no
    // stage leaves all seven pending yet selectable, a missing task or a running transition blocks
    // every stage, and the last stage being current leaves six done before it.
    const std::vector<Row> rows{
        {"en route", "en_route", true, false, "ddcpppp", "1101111"},
        {"not a stage", "CANCELLED", true, false, "ppppppp", "1111111"},
        {"no task", "UNASSIGNED", false, false, "ppppppp", "0000000"},
        {"transitioning", "ACCEPTED", true, true, "dcppppp", "0000000"},
        {"completed", "COMPLETED", true, false, "ddddddc", "1111110"},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since all rows run through the same two checks.
        SCOPED_TRACE(row.name);
        QString states;
        QString selectable;
        // The seven passes match the length of the strings in the table; another stage would need
        // a longer string in every row as well as a new bound here.
        for (int i = 0; i < 7; ++i) {
            const LabStageLook look = labStageLook(QString::fromLatin1(row.status), i, row.hasTask, row.transitioning);
            states += look.state == LabStageState::done ? u'd' : look.state == LabStageState::current ? u'c' : u'p';
            selectable += look.selectable ? u'1' : u'0';
        }
        EXPECT_EQ(states, QString::fromLatin1(row.states));
        EXPECT_EQ(selectable, QString::fromLatin1(row.selectable));
    }
}

// Checks both sides of each limit, because the comparisons differ: 650 and 1000 already belong to
// the wide layout, while a grid of exactly 500 still gives each cell the full width.
TEST(LabVisitDetailRulesTest, Breakpoints) {
    EXPECT_TRUE(labHeroIsCompact(649));
    EXPECT_FALSE(labHeroIsCompact(650));
    EXPECT_TRUE(labTimelineIsCompact(649));
    EXPECT_FALSE(labTimelineIsCompact(650));
    EXPECT_FALSE(labDetailScreenIsWide(999));
    EXPECT_TRUE(labDetailScreenIsWide(1000));
    EXPECT_TRUE(labInfoCellTakesFullWidth(false, 500));
    EXPECT_FALSE(labInfoCellTakesFullWidth(false, 501));
    // A cell that asks for the full width gets it even where the grid has room for two columns.
    EXPECT_TRUE(labInfoCellTakesFullWidth(true, 501));
    EXPECT_TRUE(labVisitNeedsScheduling(QStringLiteral("PENDING_SCHEDULING")));
    EXPECT_TRUE(labVisitNeedsScheduling(QStringLiteral("REQUESTED")));
    // The scheduling check compares case exactly, unlike the stage lookup, which accepts
    // "en_route".
    EXPECT_FALSE(labVisitNeedsScheduling(QStringLiteral("requested")));
    EXPECT_FALSE(labVisitNeedsScheduling(QStringLiteral("SCHEDULED")));
}

// Walks the fallback chain one source at a time: the appointment, then the task, then the visit.
// Each case removes the source before it, and the last one has a value that is present but blank.
TEST(LabVisitDetailRulesTest, AssignedTeamTextSearchesAppointmentTaskThenVisit) {
    const Json task{{"uuid", "t"}, {"assigned_workgroup_name", "Task team"}, {"assigned_workgroup_code", "WG-T"}};
    // An empty appointment name stops the search; the code still shows.
    const auto emptyName = visitOf({{"uuid", "v"},
                                    {"appointments", {{{"assigned_workgroup_name", ""}, {"assigned_workgroup_code", "WG-A"}}}},
                                    {"collection_tasks", {task}}});
    // The task's "Task team" must not appear: the empty appointment name was picked and then
    // dropped when the parts were joined, which leaves only the code.
    EXPECT_EQ(labAssignedTeamText(emptyName, taskOf(task)), QStringLiteral("WG-A"));
    // The appointment exists but carries neither name nor code, so both lookups move on to the
    // task.
    const auto fromTask = visitOf({{"uuid", "v"}, {"appointments", {{{"status", "CONFIRMED"}}}}, {"collection_tasks", {task}}});
    EXPECT_EQ(labAssignedTeamText(fromTask, taskOf(task)), QStringLiteral("Task team \u2022 WG-T"));
    const auto fromVisit = visitOf({{"uuid", "v"}, {"assigned_workgroup_name", "Visit team"}});
    EXPECT_EQ(labAssignedTeamText(fromVisit, std::nullopt), QStringLiteral("Visit team"));
    // Two spaces count as a value for the search but not as text to show, and there is no code, so
    // the result falls to the "not assigned" label.
    const auto blank = visitOf({{"uuid", "v"}, {"appointments", {{{"assigned_workgroup_name", "  "}}}}});
    EXPECT_EQ(labAssignedTeamText(blank, std::nullopt), lab("lbl_not_assigned"));
}

// Covers the small text rules: what replaces a missing name or role, which date wins, how sample
// counts add up and how a coordinate is written.
TEST(LabVisitDetailRulesTest, MembersDatesSamplesAndCoordinates) {
    const auto member = SampleCollectionTaskMemberDTO::fromJson(
        {{"person_id", "p-1"}, {"person_display_name", ""}, {"role", "DRIVER"}, {"role_display_name", "Driver"}});
    // The empty display name gives way to the person id, while the role's display name wins over
    // its code.
    EXPECT_EQ(labTeamMemberText(member), QStringLiteral("p-1 \u2022 Driver"));
    const auto named = SampleCollectionTaskMemberDTO::fromJson({{"person_id", "p-1"}, {"person_display_name", "Sara"}});
    // The JSON names no role, so this also pins the COLLECTOR default that parsing supplies.
    EXPECT_EQ(labTeamMemberText(named), QStringLiteral("Sara \u2022 COLLECTOR"));

    const Json task{{"uuid", "t"}, {"scheduled_date", "2026-03-09"}};
    // Without an appointment the task's date is shown, exactly as the string arrived.
    EXPECT_EQ(labScheduledDateText(visitOf({{"uuid", "v"}, {"collection_tasks", {task}}}), taskOf(task)),
              QStringLiteral("2026-03-09"));
    // An appointment start beats the task's date; the time part stays because the text is not
    // reformatted.
    EXPECT_EQ(labScheduledDateText(visitOf({{"uuid", "v"}, {"appointments", {{{"scheduled_start", "2026-03-10T08:00:00"}}}}}),
                                   taskOf(task)),
              QStringLiteral("2026-03-10T08:00:00"));
    EXPECT_EQ(labScheduledDateText(visitOf({{"uuid", "v"}}), std::nullopt), QStringLiteral("-"));

    const auto tests = visitOf({{"uuid", "v"},
                                {"target_tests",
                                 {{{"uuid", "a"}, {"expected_samples_count", 2}},
                                  {{"uuid", "b"}, {"expected_samples_count", 1}},
                                  {{"uuid", "c"}, {"expected_samples_count", 3}}}}})
                           .targetTests;
    // 2 + 1 + 3: the sum of the expected samples, not the number of tests.
    EXPECT_EQ(labExpectedSamplesTotal(tests), 6);

    // A whole number keeps one decimal, so 24 reads as "24.0"; values that already have a fraction
    // are left with their shortest form, without rounding noise such as -0.10000000000000001.
    EXPECT_EQ(labCoordinateText(24.0), QStringLiteral("24.0"));
    EXPECT_EQ(labCoordinateText(33.2625), QStringLiteral("33.2625"));
    EXPECT_EQ(labCoordinateText(-0.1), QStringLiteral("-0.1"));
}

// The items come in a fixed order (address, coordinates, contact, notes) and the optional ones are
// left out instead of shown empty, so the index of an item depends on which ones precede it.
TEST(LabVisitDetailRulesTest, SiteItemsShowOnlyWhatThereIs) {
    const auto full = labSiteLocationItems(visitOf({{"uuid", "v"},
                                                    {"site_address", "Gate 3"},
                                                    {"site_gps_lat", 24.0},
                                                    {"site_gps_lng", 44.5},
                                                    {"contact_name", "Ali"},
                                                    {"contact_phone", ""},
                                                    {"access_notes", "Ring twice"}}));
    // ASSERT stops the test here when the count is wrong; the indexed reads below would otherwise
    // run past the end of the vector.
    ASSERT_EQ(full.size(), 4u);
    EXPECT_EQ(full[0].value, QStringLiteral("Gate 3"));
    EXPECT_TRUE(full[0].fullWidth);
    EXPECT_EQ(full[1].value, QStringLiteral("24.0, 44.5"));
    // Coordinates and contact are the cells that may share a row; address and notes ask for the
    // full width.
    EXPECT_FALSE(full[1].fullWidth);
    // The brackets depend on the phone being present, not on it having text, so an empty phone
    // string still adds them.
    EXPECT_EQ(full[2].value, QStringLiteral("Ali ()"));
    EXPECT_EQ(full[3].value, QStringLiteral("Ring twice"));
    // Half a coordinate pair is not shown, and an empty contact name adds no item, so only the
    // address with its "-" remains.
    const auto bare = labSiteLocationItems(visitOf({{"uuid", "v"}, {"site_gps_lat", 24.0}, {"contact_name", ""}}));
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].value, QStringLiteral("-"));
    const auto noPhone = labSiteLocationItems(visitOf({{"uuid", "v"}, {"contact_name", "Ali"}}));
    // Index 1 is the contact here because the coordinates are missing; with no phone at all the
    // name stands alone.
    EXPECT_EQ(noPhone[1].value, QStringLiteral("Ali"));
}

// Follows the requester name from the id test through its fallback to the tiles, where the number
// of tiles shows whether the contact was merged with the requester or listed apart.
TEST(LabVisitDetailRulesTest, RequesterAndContactTiles) {
    // Surrounding spaces are ignored, but the last group must have all twelve digits and nothing
    // may stand before the first, as the next two checks show.
    EXPECT_TRUE(looksLikeUuid(QStringLiteral(" 6f1c2a10-0000-4000-8000-000000007204 ")));
    EXPECT_FALSE(looksLikeUuid(QStringLiteral("6f1c2a10-0000-4000-8000-00000000720")));
    EXPECT_FALSE(looksLikeUuid(QStringLiteral("x6f1c2a10-0000-4000-8000-000000007204")));

    const auto fromUuid = visitOf({{"uuid", "v"},
                                   {"visit_number", "CV-1"},
                                   {"requester_user_name", "6f1c2a10-0000-4000-8000-000000007204"},
                                   {"customer_contact_name", " Huda "}});
    // The requester field holds a bare id, so the contact's name takes its place, trimmed.
    EXPECT_EQ(resolveRequesterUserName(fromUuid), QStringLiteral("Huda"));
    auto tiles = labRequestContextTiles(fromUuid);
    // Number, project, organization and requester. Huda already fills the requester tile, so no
    // fifth tile repeats her as the contact.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].value, QStringLiteral("CV-1"));  // no request number
    EXPECT_TRUE(tiles[0].highlighted);
    EXPECT_EQ(tiles[1].value, QStringLiteral("-"));
    EXPECT_EQ(tiles[3].label, lab("lbl_requester_user_name"));
    EXPECT_EQ(tiles[3].value, QStringLiteral("Huda"));

    const auto both = visitOf({{"uuid", "v"},
                               {"laboratory_request_number", "LAB-7"},
                               {"project_part_code", "P-2"},
                               {"requester_user_name", "Omar"},
                               {"customer_contact_name", "Huda"},
                               {"customer_contact_phone", "  0770 123  "}});
    tiles = labRequestContextTiles(both);
    // The project part adds a tile after the project and moves the organization to index 3. Two
    // different names then give separate requester and contact tiles at 4 and 5.
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0].value, QStringLiteral("LAB-7"));
    EXPECT_EQ(tiles[2].value, QStringLiteral("P-2"));
    EXPECT_EQ(tiles[4].value, QStringLiteral("Omar"));
    EXPECT_EQ(tiles[5].label, lab("lbl_customer_contact"));
    // The phone loses its outer spaces but keeps the one between the digits.
    EXPECT_EQ(tiles[5].value, QStringLiteral("Huda (0770 123)"));
}

// Shared setup for the widget tests. The host is a member, so it and the cards parented to it are
// destroyed with the fixture after each test, and one test's widgets can't reach the next.
class LabVisitDetailCardsTest : public ::testing::Test {
protected:
    // Card code copies through the current clipboard, so the fake has to be in place before a test
    // clicks anything; it records the last text and the number of writes.
    void SetUp() override { Clipboard::setCurrent(clipboard); }
    // Taken out again so that later tests don't write into this fixture's clipboard.
    void TearDown() override { Clipboard::setCurrent(nullptr); }

    template <typename Card>
    Card* shown(Card* card, int width) {
        // The host takes ownership, so tests create cards with new and don't delete them. Setting
        // a parent also hides a widget, which is why show() is called on the card further down.
        card->setParent(&host);
        card->setFixedWidth(width);
        // A widget without a height that depends on its width returns -1 from heightForWidth, and
        // then the size hint gives the height.
        card->resize(width, card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height());
        host.resize(width, 800);
        host.show();
        card->show();
        // Lets pending layout and resize events run, so that compact state and stage positions are
        // settled before the test reads them.
        QApplication::processEvents();
        return card;
    }

    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    // Declared after the clipboard and therefore destroyed before it.
    QWidget host;
};

// The same visit is shown under three statuses, and only the status decides the button's label.
// The lower-case one also serves for the clicks.
TEST_F(LabVisitDetailCardsTest, HeroButtonFollowsTheExactStatusAndTheRequestLinkCopies) {
    int scheduled = 0;
    const auto heroFor = [&](const char* status) {
        return shown(
            new LabVisitHeroHeaderCard(
                visitOf({{"uuid", "v"}, {"status", status}, {"visit_number", "CV-1"}, {"laboratory_request_number", "LAB-9"}}),
                [&] { ++scheduled; }),
            800);
    };
    auto* pending = heroFor("PENDING_SCHEDULING");
    EXPECT_EQ(pending->scheduleButton()->params().label, lab("btn_schedule_visit"));
    EXPECT_EQ(pending->scheduleButton()->params().variant, design::NuvraButtonVariant::primary);
    EXPECT_EQ(heroFor("SCHEDULED")->scheduleButton()->params().label, lab("btn_reschedule"));
    auto* lower = heroFor("requested");
    // "requested" doesn't match "REQUESTED", so the button offers a new date instead of a first
    // one.
    EXPECT_EQ(lower->scheduleButton()->params().label, lab("btn_reschedule"));
    lower->scheduleButton()->click();
    // One counter is shared by all three cards, so this also shows that building the other two
    // didn't call the callback.
    EXPECT_EQ(scheduled, 1);
    ASSERT_NE(lower->requestNumberLink(), nullptr);
    QTest::mouseClick(lower->requestNumberLink(), Qt::LeftButton);
    EXPECT_EQ(clipboard->text_, QStringLiteral("LAB-9"));
    // A single write means the link copies once per click and the schedule button clicked before
    // it copied nothing.
    EXPECT_EQ(clipboard->writes, 1);
}

// Both cards are built one pixel below the limit and at it; the timeline also has to show the
// matching stage layout, not just report the flag.
TEST_F(LabVisitDetailCardsTest, HeroAndTimelineTurnCompactBelow650) {
    const auto visit = visitOf({{"uuid", "v"}, {"status", "SCHEDULED"}, {"visit_number", "CV-1"}});
    EXPECT_TRUE(shown(new LabVisitHeroHeaderCard(visit, {}), 649)->isCompact());
    EXPECT_FALSE(shown(new LabVisitHeroHeaderCard(visit, {}), 650)->isCompact());
    const Json task{{"uuid", "t"}, {"task_number", "CT-1"}, {"status", "EN_ROUTE"}};
    auto* narrow = shown(new LabCollectionTaskTimelineCard(QStringLiteral("EN_ROUTE"), taskOf(task), {}, false), 649);
    EXPECT_TRUE(narrow->isCompact());
    // Two rows: stage 4 starts below stage 0.
    EXPECT_GT(narrow->stepper()->stageRect(4).top(), narrow->stepper()->stageRect(0).bottom());
    auto* wide = shown(new LabCollectionTaskTimelineCard(QStringLiteral("EN_ROUTE"), taskOf(task), {}, false), 650);
    EXPECT_FALSE(wide->isCompact());
    // The first and the last of the seven stages share a top edge, so the wide layout is a single
    // row.
    EXPECT_EQ(wide->stepper()->stageRect(6).top(), wide->stepper()->stageRect(0).top());
    ASSERT_NE(wide->taskChip(), nullptr);
    // The chip exposes the task number as its accessible name, which lets the test read it without
    // knowing the label inside.
    EXPECT_EQ(wide->taskChip()->accessibleName(), QStringLiteral("CT-1"));
    // Without a task there is no number to show, so the chip isn't created.
    EXPECT_EQ(shown(new LabCollectionTaskTimelineCard(QStringLiteral("UNASSIGNED"), std::nullopt, {}, false), 700)->taskChip(),
              nullptr);
}

// Starts at ACCEPTED, which is stage 1, and sends each choice to a list. Choosing only calls back:
// the stepper's own stage stays put until new inputs are set, so the later steps still start from
// ACCEPTED.
TEST_F(LabVisitDetailCardsTest, StepperTapsAndKeysChooseOnlySelectableStages) {
    QStringList chosen;
    const Json task{{"uuid", "t"}, {"task_number", "CT-1"}, {"status", "ACCEPTED"}};
    auto* card = shown(new LabCollectionTaskTimelineCard(
                           QStringLiteral("ACCEPTED"), taskOf(task), [&](const QString& code) { chosen.append(code); }, false),
                       900);
    auto* stepper = card->stepper();
    // The current stage isn't selectable, so this click must leave no entry in the list.
    QTest::mouseClick(stepper, Qt::LeftButton, {}, stepper->stageRect(1).center());  // current
    QTest::mouseClick(stepper, Qt::LeftButton, {}, stepper->stageRect(4).center());
    QTest::mouseClick(stepper, Qt::LeftButton, {}, stepper->stageRect(0).center());
    // Stages before and after the current one can both be chosen, and the codes arrive in click
    // order.
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("COLLECTING"), QStringLiteral("ASSIGNED")}));
    stepper->setFocus();
    QTest::keyClick(stepper, Qt::Key_Right);
    // Focus may rest on the current stage although it can't be chosen; skipping it would land on 2
    // here.
    EXPECT_EQ(stepper->focusedStage(), 1);
    QTest::keyClick(stepper, Qt::Key_Right);
    // The accessible name follows the focused stage, now stage 2, so a screen reader announces
    // what Return would choose.
    EXPECT_EQ(stepper->accessibleName(), lab("task_en_route"));
    QTest::keyClick(stepper, Qt::Key_Return);
    EXPECT_EQ(chosen.last(), QStringLiteral("EN_ROUTE"));
    // Same status, but with a transition running. The card must keep the same stepper widget,
    // since the pointer taken earlier is still used.
    card->setInputs(QStringLiteral("ACCEPTED"), taskOf(task), true);
    QTest::mouseClick(stepper, Qt::LeftButton, {}, stepper->stageRect(4).center());
    // Still COLLECTING, ASSIGNED and EN_ROUTE: stage 4 was accepted before and is now ignored.
    EXPECT_EQ(chosen.size(), 3);
    EXPECT_EQ(stepper->toolTip(), lab("hint_select_collection_stage"));
}

// Runs the same inputs twice, with and without reduced animations, on a stepper that has no parent
// and isn't shown. In both passes the look itself must be right at once; only the movement towards
// it differs.
TEST_F(LabVisitDetailCardsTest, StageLooksAnimateUnlessAnimationsAreReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "animated");
        // The lambda captures the flag by value, so it stays valid for as long as the source is
        // installed.
        design::setControlThemeSource([reduced](const QWidget*) {
            design::ControlTheme theme = design::ControlTheme::builtInLight();
            theme.reduceAnimations = reduced;
            return theme;
        });
        LabCollectionStageStepper stepper({});
        stepper.setInput({QStringLiteral("ACCEPTED"), true, false, false});
        // The first look is drawn as it is.
        EXPECT_FALSE(stepper.isAnimating());
        stepper.setInput({QStringLiteral("EN_ROUTE"), true, false, false});
        // Moving from ACCEPTED to EN_ROUTE changes stage 1 from current to done and stage 2 from
        // pending to current, so there is something to animate.
        EXPECT_EQ(stepper.isAnimating(), !reduced);
        // look() gives the target state straight away, even while the animation towards it has
        // just begun.
        EXPECT_EQ(stepper.look(2).state, LabStageState::current);
        // Only a change of look animates.
        stepper.setInput({QStringLiteral("EN_ROUTE"), true, false, true});
        // In the animated pass the step before had just started an animation, so setting equal
        // looks must also leave none running.
        EXPECT_FALSE(stepper.isAnimating());
    }
    // The loop uses only EXPECT checks, so a failed one still gets here; an ASSERT would return
    // early and leave the test theme installed for later tests.
    design::setControlThemeSource({});
}

// Three cells result: the address asks for the full width, coordinates and contact don't. Those
// two are the ones that change place between 500 and 501 pixels.
TEST_F(LabVisitDetailCardsTest, InfoGridSharesRowsAbove500) {
    const auto visit = visitOf({{"uuid", "v"},
                                {"site_address", "Gate 3"},
                                {"site_gps_lat", 24.0},
                                {"site_gps_lng", 44.5},
                                {"contact_name", "Ali"},
                                {"contact_phone", "0770"}});
    host.show();
    const auto place = [&](int width) {
        auto* grid = new LabInfoGrid(labSiteLocationItems(visit), &host);
        // The grid's height comes from its width, so it is asked for the same width it is then
        // given.
        grid->setGeometry(0, 0, width, grid->heightForWidth(width));
        grid->show();
        QApplication::processEvents();
        return grid;
    };
    auto* narrow = place(500);
    // At 500 a cell that could share a row still takes the whole width, and the contact drops
    // below the coordinates.
    EXPECT_EQ(narrow->tiles()[1]->width(), 500);
    EXPECT_GT(narrow->tiles()[2]->y(), narrow->tiles()[1]->y());
    auto* wide = place(501);
    // Half of 501 is about 250, so anything below 260 shows two columns without fixing the exact
    // gap between them.
    EXPECT_LT(wide->tiles()[1]->width(), 260);
    EXPECT_EQ(wide->tiles()[2]->y(), wide->tiles()[1]->y());
    // The address keeps the whole row in the wide grid too.
    EXPECT_EQ(wide->tiles()[0]->width(), 501);
}

// The first visit has no appointment, only a task with a date, which is enough to count as
// scheduled. The second has neither and must offer the button instead.
TEST_F(LabVisitDetailCardsTest, AppointmentCardShowsTheScheduleOrTheCallToSchedule) {
    int scheduled = 0;
    const Json task{{"uuid", "t"},
                    {"scheduled_date", "2026-03-09"},
                    {"members", {{{"person_id", "p-1"}, {"person_display_name", "Sara"}, {"role_display_name", "Driver"}}}}};
    auto* booked = shown(new LabVisitAppointmentAndTeamCard(visitOf({{"uuid", "v"}, {"collection_tasks", {task}}}), taskOf(task),
                                                            [&] { ++scheduled; }),
                         500);
    EXPECT_TRUE(booked->hasSchedule());
    // Parts are found by object name, so renaming one in the card makes this check pass for the
    // wrong reason and the check for a present part fail.
    EXPECT_EQ(booked->findChild<QWidget*>(QStringLiteral("lab_needs_scheduling_chip")), nullptr);
    auto* members = booked->findChild<QWidget*>(QStringLiteral("lab_team_members"));
    ASSERT_NE(members, nullptr);
    const auto chips = members->findChildren<QWidget*>(QStringLiteral("lab_detail_chip"));
    // One member gives one chip; the search is limited to the member area so that chips elsewhere
    // in the card don't count.
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips[0]->accessibleName(), QStringLiteral("Sara \u2022 Driver"));

    auto* open = shown(new LabVisitAppointmentAndTeamCard(visitOf({{"uuid", "v"}}), std::nullopt, [&] { ++scheduled; }), 500);
    EXPECT_FALSE(open->hasSchedule());
    EXPECT_NE(open->findChild<QWidget*>(QStringLiteral("lab_needs_scheduling_chip")), nullptr);
    ASSERT_NE(open->scheduleButton(), nullptr);
    open->scheduleButton()->click();
    // Both cards share this counter and only the second one's button is clicked.
    EXPECT_EQ(scheduled, 1);
}

// Covers a filled and an empty test list, then a site with and without a map link.
TEST_F(LabVisitDetailCardsTest, TargetTestsPillAndMapButton) {
    auto* tests =
        shown(new LabVisitTargetTestsCard(visitOf({{"uuid", "v"},
                                                   {"target_tests",
                                                    {{{"uuid", "a"}, {"name_en", "Slump"}, {"expected_samples_count", 2}},
                                                     {{"uuid", "b"}, {"expected_samples_count", 1}},
                                                     {{"uuid", "c"}, {"expected_samples_count", 3}}}}})
                                              .targetTests),
              600);
    auto* pill = tests->findChild<QWidget*>(QStringLiteral("lab_expected_samples_pill"));
    ASSERT_NE(pill, nullptr);
    // The pill shows the sum of samples, 2 + 1 + 3, while the title below shows the number of
    // tests, 3.
    EXPECT_EQ(pill->accessibleName(), QStringLiteral("6 ") + lab("lbl_expected_samples_count"));
    EXPECT_EQ(tests->findChild<LabDetailSectionTitle*>(QStringLiteral("lab_target_tests_title"))->title(),
              lab("lbl_target_tests") + QStringLiteral(" (3)"));
    EXPECT_EQ(tests->findChildren<QWidget*>(QStringLiteral("lab_target_test")).size(), 3);
    auto* none = shown(new LabVisitTargetTestsCard({}), 600);
    // An empty list gets its own placeholder widget.
    EXPECT_NE(none->findChild<QWidget*>(QStringLiteral("lab_target_tests_empty")), nullptr);

    auto* site =
        shown(new LabVisitSiteLocationCard(visitOf({{"uuid", "v"}, {"external_map_url", "https://maps.example/x"}})), 600);
    ASSERT_NE(site->mapButton(), nullptr);
    QTest::mouseClick(site->mapButton(), Qt::LeftButton);
    // The map button copies the link to the clipboard, which is why the fixture's fake can observe
    // it.
    EXPECT_EQ(clipboard->text_, QStringLiteral("https://maps.example/x"));
    // An empty link counts as no link, so there is no button to press.
    EXPECT_EQ(shown(new LabVisitSiteLocationCard(visitOf({{"uuid", "v"}, {"external_map_url", ""}})), 600)->mapButton(), nullptr);
}

// Icons are looked up by name at run time, so a misspelt one compiles without complaint. The fixed
// list holds names with no data to gather them from; the others are collected from the stages and
// from the rules.
TEST(LabVisitDetailIconsTest, EveryIconNameIsInTheFont) {
    QStringList names{QStringLiteral("check"),         QStringLiteral("south"),      QStringLiteral("commute"),
                      QStringLiteral("link"),          QStringLiteral("business"),   QStringLiteral("calendar_month"),
                      QStringLiteral("edit_calendar"), QStringLiteral("timeline"),   QStringLiteral("groups"),
                      QStringLiteral("schedule"),      QStringLiteral("people_alt"), QStringLiteral("notes"),
                      QStringLiteral("person"),        QStringLiteral("event_busy"), QStringLiteral("biotech"),
                      QStringLiteral("map"),           QStringLiteral("folder")};
    for (const auto& stage : labCollectionStages()) names.append(QString::fromLatin1(stage.icon));
    // The visit has coordinates, contact and notes so that all four kinds of item are built; a
    // field left out would drop its icon from the check.
    for (const auto& item : labSiteLocationItems(visitOf(
             {{"uuid", "v"}, {"site_gps_lat", 1.0}, {"site_gps_lng", 2.0}, {"contact_name", "A"}, {"access_notes", "N"}}))) {
        names.append(item.icon);
    }
    // Requester and contact need different names here, or the contact tile and its icon would be
    // missing.
    for (const auto& tile : labRequestContextTiles(visitOf(
             {{"uuid", "v"}, {"project_part_code", "P"}, {"requester_user_name", "A"}, {"customer_contact_name", "B"}}))) {
        names.append(tile.icon);
    }
    // EXPECT reports every unknown name in one run, and the name is printed because the check
    // itself only says false.
    for (const QString& name : names) EXPECT_TRUE(design::isKnownIcon(name)) << name.toStdString();
}

}  // namespace
}  // namespace nuvra::lab
