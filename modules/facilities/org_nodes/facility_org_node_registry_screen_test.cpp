// Drives the units screen against the in-process stand-in back end and
// saves its chart in Arabic and English.

#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"

#include "modules/facilities/org_chart/interactive_org_chart_view.h"
#include "modules/facilities/org_chart/org_chart_node_card.h"
#include "modules/facilities/org_chart/org_chart_overlays.h"
#include "modules/facilities/org_nodes/facility_org_node_filter_bar.h"
#include "modules/facilities/org_nodes/facility_org_node_form_modal.h"
#include "modules/facilities/org_nodes/facility_org_node_move_modal.h"
#include "modules/facilities/org_nodes/facility_org_node_table_view.h"
#include "platform/common/async.h"
#include "platform/design_system/access_binding/runtime_access_context.h"
#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "sandbox/demo_seed.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/facilities/facility_node_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_screen_fixture.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

// Signs in an administrator for each test with the identity, facility and unit endpoints
// registered. Every test then builds its own screen, waits for it to finish loading and drives it
// through clicks, signals or service calls. No screen is shared between tests.
class OrgNodeScreen : public sandbox::testsupport::SignedInScreenFixture {
protected:
    // The base fixture is built first, so its sign-in setup has run by the time the access context
    // is installed in the body.
    OrgNodeScreen()
        : SignedInScreenFixture(
              {sandbox::registerIdentityEndpoints, sandbox::registerFacilityEndpoints, sandbox::registerFacilityNodeEndpoints}) {
        // The guarded actions decide by the signed-in administrator's policy.
        design::RuntimeAccessContext::installForIdentityRuntime();
    }
    // install() is static, so the context would outlive the test if it were not cleared. A derived
    // destructor runs before its base's, so the guarded actions lose the context before the
    // fixture is torn down.
    ~OrgNodeScreen() override { design::AccessContext::install(nullptr); }

    // The laboratory's screen in `language`, shown at the given size.
    static std::unique_ptr<FacilityOrgNodeRegistryScreen> showLaboratory(const QString& language, int width, int height) {
        // The language is set before the screen is constructed, so the screen is built in that
        // language from the start.
        useLanguage(language);
        // The id is given without a name, so the screen has to take the name from the facility
        // list.
        auto screen = std::make_unique<FacilityOrgNodeRegistryScreen>(sandbox::demo::laboratoryFacilityId, QString());
        screen->resize(width, height);
        screen->show();
        return screen;
    }

    // Idle flags alone also hold before the first load has begun, so both lists must be non-empty
    // too. A facility without units, or a filter that matches none, therefore never counts as
    // settled. After a change of facility this can still hold for the previous one's units, so
    // callers add a condition of their own.
    static bool settled(const FacilityOrgNodeRegistryScreen& screen) {
        return !screen.isLoadingFacilities() && !screen.facilities().empty() && !screen.service()->isLoading() &&
               !screen.service()->treeNodes().empty();
    }
};

// Runs the whole sequence once per language. Later steps build on earlier ones: the drag must
// leave nothing selected before the tap selects a unit.
TEST_F(OrgNodeScreen, ShowsTheLaboratoryChartPansZoomsAndSelectsByTap) {
    // Each pass makes its own screen, which is destroyed at the end of the pass, so zoom and
    // selection never carry over from Arabic to English.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        const auto shown = showLaboratory(language, 1400, 760);
        FacilityOrgNodeRegistryScreen& screen = *shown;
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        // The name the screen was not given comes from the facility list.
        EXPECT_EQ(screen.selection().name, "Central Laboratory");
        design::NuvraFacilitySelector* choice = screen.facilitySelector();
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->isVisible());
        EXPECT_TRUE(screen.headerCard()->isAncestorOf(choice));
        QComboBox* selector = choice->dropDown();
        // The counts match exactly, so the drop-down holds one entry per facility and no extra
        // prompt entry.
        EXPECT_EQ(selector->count(), int(screen.facilities().size()));
        EXPECT_EQ(selector->currentData().toString(), sandbox::demo::laboratoryFacilityId);

        InteractiveOrgChartView* chart = screen.chart();
        // The layout is brought up to date before the graph and the card rectangles are read from
        // it.
        chart->ensureLayout();
        // The laboratory has 24 units, and the facility itself is the chart's root node: 24 + 1 =
        // 25.
        EXPECT_EQ(chart->graph().nodeKeys.size(), 25u);
        EXPECT_EQ(chart->graph().records.value(kFacilityRootId).name, "Central Laboratory");
        const QRectF root = chart->cardRect(kFacilityRootId);
        const QRectF quality = chart->cardRect(sandbox::unitdemo::qualityDivisionId);
        // A null rectangle has its bottom at 0, so the comparison below could pass without a real
        // card. Both are checked first.
        ASSERT_FALSE(root.isNull());
        ASSERT_FALSE(quality.isNull());
        // Scene y grows downwards, so a smaller bottom means that the facility card lies wholly
        // above the division.
        EXPECT_LT(root.bottom(), quality.top());
        // The first top-level unit (by code, Administration) sits at the reading start.
        const QRectF administration = chart->cardRect(QStringLiteral("6f1c2a10-0000-4000-8000-000000007114"));
        // Arabic reads from the right, so the first unit has the larger x there and the smaller x
        // in English.
        if (language == QLatin1String("ar"))
            EXPECT_GT(administration.left(), quality.left());
        else
            EXPECT_LT(administration.left(), quality.left());

        // Zoom stays within its limits; a drag pans.
        chart->resetView();
        // zoomBy() takes a factor, not a target. From the 1.0 that resetView() leaves, 1.5 gives
        // 1.5. A further 100 would give 150 and is held at kMaxZoom, and 0.0001 from there ends at
        // kMinZoom.
        chart->zoomBy(1.5);
        EXPECT_DOUBLE_EQ(chart->zoom(), 1.5);
        chart->zoomBy(100);
        EXPECT_DOUBLE_EQ(chart->zoom(), InteractiveOrgChartView::kMaxZoom);
        chart->zoomBy(0.0001);
        EXPECT_DOUBLE_EQ(chart->zoom(), InteractiveOrgChartView::kMinZoom);
        chart->resetView();
        // The pan is measured on the horizontal scroll bar, which can only move when the chart is
        // wider than the viewport. The chart is therefore enlarged first.
        chart->zoomBy(1.6);
        const int scrolled = chart->horizontalScrollBar()->value();
        const QPoint start = chart->viewport()->rect().center() + QPoint(0, 200);
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, start);
        // A move event has no button of its own. The held left button goes in the buttons
        // argument, and that is what makes this move part of a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(-150, 0)), chart->viewport()->mapToGlobal(QPointF(start)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the chart has handled the move before the release
        // arrives.
        QApplication::sendEvent(chart->viewport(), &move);
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, start + QPoint(-150, 0));
        // Only a change is required, not a direction, so the same check serves both layouts.
        EXPECT_NE(chart->horizontalScrollBar()->value(), scrolled);
        // The press and release are 150 pixels apart, and such a drag must not count as a tap on a
        // card.
        EXPECT_FALSE(screen.service()->selectedNode());

        // A tap on a unit selects it; the rebuilt chart keeps the same graph.
        chart->resetView();
        // mapFromScene() uses the current transform and scroll position, so pending events run
        // before the tap point is worked out.
        QCoreApplication::processEvents();
        const QPoint tap = chart->mapFromScene(chart->cardRect(sandbox::unitdemo::qualityDivisionId).center());
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, tap);
        // An assertion rather than an expectation, because the next line dereferences the selected
        // unit.
        ASSERT_TRUE(screen.service()->selectedNode());
        EXPECT_EQ(screen.service()->selectedNode()->id, sandbox::unitdemo::qualityDivisionId);
        EXPECT_EQ(chart->graph().nodeKeys.size(), 25u);
        // The root stands for the facility and is not a unit, so tapping it leaves the earlier
        // selection in place. The point is mapped afresh because the selection rebuilt the chart.
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->mapFromScene(chart->cardRect(kFacilityRootId).center()));
        EXPECT_EQ(screen.service()->selectedNode()->id, sandbox::unitdemo::qualityDivisionId);

        // Lets pending layout and paint work finish so that the picture shows the final state.
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            testing::saveScreenshot(&screen, QStringLiteral("facilities"), QStringLiteral("org_chart_") + language).isNull());
    }
}

// Covers the three ways a facility gets chosen: by default, by id alone, and by id with a name.
// The screen is never shown, so loading must not depend on it being visible.
TEST_F(OrgNodeScreen, WithoutAFacilityTheFirstOneIsChosenAndAnotherCanBePicked) {
    useLanguage(QStringLiteral("en"));
    // Braces are needed here: with round brackets this line would declare a function taking two
    // unnamed parameters instead of creating a screen.
    FacilityOrgNodeRegistryScreen screen{QString(), QString()};
    ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
    // The runtime context's facility, else the first of the list.
    const QString contextFacility = PlatformIdentityRuntime::instance().currentContext()->execution.facilityId;
    // The education facility heads the seeded list, so it is the expected choice when the runtime
    // context names none.
    const QString expected = contextFacility.isEmpty() ? sandbox::demo::educationFacilityId : contextFacility;
    EXPECT_EQ(screen.selection().id, expected);
    screen.setArguments(sandbox::demo::educationFacilityId, QString());
    // settled() may still be true for the units loaded before, so the wait also asks for this
    // facility's own count of 2.
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.service()->treeNodes().size() == 2; }));
    screen.setArguments(sandbox::demo::laboratoryFacilityId, QStringLiteral("Lab"));
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.service()->treeNodes().size() == 24; }));
    // A name passed with the id wins: the root reads "Lab" here, while the chart test, which
    // passes no name, gets "Central Laboratory" from the list.
    EXPECT_EQ(screen.chart()->graph().records.value(kFacilityRootId).name, "Lab");
}

// Checks the wrap state and the real positions together, so the flag cannot differ from what is
// laid out.
TEST_F(OrgNodeScreen, TheHeaderCardWrapsItsFacilityChoiceAndActionsBelowTheTitleWhenNarrow) {
    struct Row {
        const char* language;
        int width;
        bool wraps;
    };
    // The widths are those of the screen, while the limit of 760 applies to the header card inside
    // it. 700 falls below the limit, and 1200 leaves ample room above it.
    for (const Row& row : std::vector<Row>{{"en", 1200, false}, {"en", 700, true}, {"ar", 1200, false}, {"ar", 700, true}}) {
        SCOPED_TRACE(std::string(row.language) + " " + std::to_string(row.width));
        const auto shown = showLaboratory(QString::fromLatin1(row.language), row.width, 760);
        FacilityOrgNodeRegistryScreen& screen = *shown;
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        // The header is laid out in response to events, so these must run before any geometry is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.headerWrapped(), row.wraps);
        // Works the answer out again from the card's actual width, which ties headerWrapped() to
        // the free function.
        EXPECT_EQ(orgNodeHeaderWraps(screen.headerCard()->width()), row.wraps);
        QWidget* controls = screen.headerControls();
        auto* title = screen.findChild<QLabel*>(QStringLiteral("orgNodeScreenTitle"));
        ASSERT_NE(title, nullptr);
        // A widget's geometry is relative to its own parent. Both boxes are mapped into the header
        // card so that their edges can be compared whatever their parents are.
        const QRect titleBox(title->mapTo(screen.headerCard(), QPoint()), title->size());
        const QRect controlsBox(controls->mapTo(screen.headerCard(), QPoint()), controls->size());
        if (row.wraps) {
            // QRect::bottom() is the last row inside the box, so controls that start below the
            // title satisfy this with or without a gap.
            EXPECT_GE(controlsBox.top(), titleBox.bottom());
            EXPECT_LE(controlsBox.width(), screen.headerCard()->width());
        } else {
            // On one line the two boxes overlap vertically: the controls start before the title
            // ends.
            EXPECT_LT(controlsBox.top(), titleBox.bottom());
        }
        EXPECT_TRUE(screen.facilitySelector()->isVisible());
    }
}

// The codes of the table's rows as shown.
QStringList shownCodes(const FacilityOrgNodeTableView& view) {
    // Holds only the rows of the current page, in display order: 20 of the laboratory's 24 codes
    // on page one.
    QStringList codes;
    for (const FacilityOrgNodeDTO& node : view.table()->rows()) codes << node.code;
    return codes;
}

// Presses the confirmation the screen opened over its window.
bool confirmOpenQuestion(QWidget* screen) {
    // The lambda below sets this on each poll, so after a successful wait it points at the dialog
    // last found.
    design::NuvraConfirmationDialog* question = nullptr;
    // The search starts at the top-level window, because the dialog is opened over that and not
    // necessarily inside the screen. It must also be visible, so one that exists but is not shown
    // does not count.
    if (!waitUntil([&] {
            question = screen->window()->findChild<design::NuvraConfirmationDialog*>();
            return question && question->isVisible();
        }))
        return false;
    QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
    return true;
}

// Paging, sort order and row actions are checked on page one before the test moves on, since the
// next page replaces the rows.
TEST_F(OrgNodeScreen, TheTablePagesSortsAndOffersDeleteOnlyForActiveUnits) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        const auto shown = showLaboratory(language, 1400, 820);
        FacilityOrgNodeRegistryScreen& screen = *shown;
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        // Segment 1 of the view switch is the table.
        QTest::mouseClick(screen.filterBar()->viewSwitch()->segment(1), Qt::LeftButton);
        // tableView() is null while the chart is shown, so the wait covers both the creation of
        // the table and its load.
        ASSERT_TRUE(waitUntil([&] { return screen.tableView() && !screen.service()->isLoading(); }));
        FacilityOrgNodeTableView& view = *screen.tableView();
        QCoreApplication::processEvents();
        EXPECT_EQ(view.shownPage(), 2);
        // 24 units at 20 to a page make two pages, with 20 rows here and the remaining 4 on the
        // second.
        EXPECT_EQ(view.table()->rows().size(), 20);
        EXPECT_TRUE(screen.paginationLine()->isVisibleTo(&screen));
        // Only the end of the text is compared, because the wording before it depends on the
        // language. The figures mean page 1 of 2, 24 units in all.
        EXPECT_TRUE(screen.pageText()->text().endsWith(QStringLiteral(" 1 / 2 (24)"))) << screen.pageText()->text().toStdString();
        EXPECT_FALSE(screen.previousPageButton()->isEnabled());
        // Character order: upper case before lower case, a10 before a9.
        const QStringList codes = shownCodes(view);
        QStringList sorted = codes;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        EXPECT_EQ(codes, sorted);
        // An inactive unit can be edited and moved but has no delete.
        const QString archive = sandbox::unitdemo::archiveDepartmentId;
        // Row buttons carry the unit's id in their object names. Finding edit and move shows that
        // the archive's row is on this page, so the absent delete button below says something
        // about that row.
        EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("edit_node_btn_") + archive));
        EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("move_node_btn_") + archive));
        EXPECT_FALSE(screen.findChild<QWidget*>(QStringLiteral("deactivate_node_btn_") + archive));
        EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("deactivate_node_btn_") + sandbox::unitdemo::qualityDivisionId));
        QCoreApplication::processEvents();
        EXPECT_FALSE(testing::saveScreenshot(&screen, QStringLiteral("facilities"), QStringLiteral("org_units_table_") + language)
                         .isNull());

        QTest::mouseClick(screen.nextPageButton(), Qt::LeftButton);
        // The page number is part of the condition because the loading flag alone could be read
        // before the new load has started.
        ASSERT_TRUE(waitUntil([&] { return screen.service()->registry().page == 2 && !screen.service()->isLoading(); }));
        EXPECT_EQ(screen.tableView()->table()->rows().size(), 4);
        EXPECT_FALSE(screen.nextPageButton()->isEnabled());
        EXPECT_TRUE(screen.previousPageButton()->isEnabled());

        // Leaving the table and coming back starts from the code sort again.
        screen.service()->setViewMode(FacilityOrgNodeViewMode::tree);
        // Read straight after the mode change with no wait, so the screen must drop its table
        // within setViewMode(). From here the table is fetched from the screen again instead of
        // through `view`.
        EXPECT_EQ(screen.tableView(), nullptr);
        screen.service()->setViewMode(FacilityOrgNodeViewMode::table);
        ASSERT_NE(screen.tableView(), nullptr);
        EXPECT_EQ(screen.tableView()->sort(), design::NuvraTableSort{QStringLiteral("code")});
    }
}

// Each filter is applied and then taken back, so that the next one starts again from all 24 units.
TEST_F(OrgNodeScreen, FiltersNarrowTheTableAndTheSwitchShowsTheCondition) {
    const auto shown = showLaboratory(QStringLiteral("en"), 1200, 760);
    FacilityOrgNodeRegistryScreen& screen = *shown;
    ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
    screen.service()->setViewMode(FacilityOrgNodeViewMode::table);
    FacilityOrgNodeFilterBar& bar = *screen.filterBar();
    EXPECT_TRUE(bar.isOneLine());
    EXPECT_FALSE(bar.activeSwitch()->isChecked());  // no condition yet: every unit is listed
    QComboBox* type = bar.typeFilter();
    type->setCurrentIndex(type->findData(QStringLiteral("TEAM")));
    // QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so the test
    // emits it to stand for the pick.
    emit type->activated(type->currentIndex());
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->registry().totalCount == 2; }));
    // Two matches fit on one page, so the line with the page buttons is hidden.
    EXPECT_FALSE(screen.paginationLine()->isVisibleTo(&screen));
    // The index travels as the signal's argument, without the box being moved first. Entry 0
    // removes the type condition, which brings the total from 2 back to 24.
    emit type->activated(0);
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->registry().totalCount == 24; }));
    EXPECT_FALSE(screen.service()->filter().nodeType);

    // Switched on, the list keeps active units only: 24 less the 2 inactive ones is 22.
    QTest::mouseClick(bar.activeSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->registry().totalCount == 22; }));
    EXPECT_TRUE(bar.activeSwitch()->isChecked());
    // The condition applies to the chart's units as well as to the table.
    EXPECT_EQ(screen.service()->treeNodes().size(), 22u);
    QTest::mouseClick(bar.activeSwitch(), Qt::LeftButton);
    // Switched off means no condition, not inactive units only. The total goes back to 24, where a
    // filter on inactive units would give 2.
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->registry().totalCount == 24; }));
    EXPECT_FALSE(bar.activeSwitch()->isChecked());
    EXPECT_FALSE(screen.service()->filter().isActive);

    // The spaces are typed on purpose: the filter must end up as "bore", trimmed at both ends.
    // Keys arrive one at a time, so the wait is for the final total and not for one particular
    // load.
    QTest::keyClicks(bar.searchField()->lineEdit(), QStringLiteral(" bore "));
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->registry().totalCount == 1; }));
    EXPECT_EQ(shownCodes(*screen.tableView()), QStringList{"FLD-BORE"});
    EXPECT_EQ(screen.service()->filter().search, "bore");
    screen.resize(700, 760);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar.isOneLine());
}

// One unit goes through its whole life, with a refusal at the create, move and delete steps. The
// counts depend on this order: 24 units, 25 after the create, 24 again after the delete.
TEST_F(OrgNodeScreen, AdminCreatesEditsMovesAndDeletesAUnitAndSeesRefusals) {
    const auto shown = showLaboratory(QStringLiteral("en"), 1200, 760);
    FacilityOrgNodeRegistryScreen& screen = *shown;
    ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
    // Loaded data does not imply that the create action is allowed yet, so this is awaited
    // separately before the button is clicked.
    ASSERT_TRUE(waitUntil([&] { return screen.createAction()->isAllowed(); }));
    auto* create = screen.findChild<design::NuvraButton*>(QStringLiteral("facility_node_create_button"));
    ASSERT_NE(create, nullptr);

    // A taken code: the form stays with its values, the banner says why.
    QTest::mouseClick(create, Qt::LeftButton);
    // The form is looked up right after the click with no wait, so it must open as a descendant of
    // the screen within the click.
    auto* form = screen.findChild<FacilityOrgNodeFormModal*>();
    ASSERT_NE(form, nullptr);
    // "QA" is already the code of the quality division.
    form->codeField()->setText(QStringLiteral("QA"));
    form->nameField()->setText(QStringLiteral("Duplicate"));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // Waiting for the submission to end as well matters because the same form is saved again
    // below.
    ASSERT_TRUE(waitUntil([&] { return !form->isSubmitting() && form->errorBox()->isVisibleTo(form); }));
    EXPECT_TRUE(screen.banner()->isVisibleTo(&screen));
    EXPECT_EQ(screen.banner()->text(), form->errorBox()->text());
    EXPECT_EQ(form->codeField()->text(), "QA");

    form->codeField()->setText(QStringLiteral("QA-NEW"));
    // The choices carry unit ids as their data. findData() gives -1 for an id that is not listed,
    // and that would clear the choice.
    form->parentChoice()->setCurrentIndex(form->parentChoice()->findData(sandbox::unitdemo::qualityDivisionId));
    // A successful save destroys the form. QPointer becomes null when that happens, so the wait
    // can watch for it, and the raw `form` pointer must not be used afterwards.
    QPointer<FacilityOrgNodeFormModal> closing(form);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !closing; }));
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->treeNodes().size() == 25; }));
    // The refusal's message must be gone once a later save succeeds.
    EXPECT_FALSE(screen.banner()->isVisibleTo(&screen));
    // Keeps a copy, because the service reloads its list after each change. The copy's id stays
    // valid for the move and the delete, but its parent is the one from before the move.
    std::optional<FacilityOrgNodeDTO> created;
    for (const auto& node : screen.service()->treeNodes())
        if (node.code == QLatin1String("QA-NEW")) created = node;
    ASSERT_TRUE(created);
    EXPECT_EQ(created->parentId, sandbox::unitdemo::qualityDivisionId);

    // Moving under its own child is refused by the back end and shown in the dialog.
    screen.openMoveModal(screen.service()->treeNodes().front());
    auto* move = screen.findChild<FacilityOrgNodeMoveModal*>();
    ASSERT_NE(move, nullptr);
    const FacilityOrgNodeDTO moving = screen.service()->treeNodes().front();
    // Picks the first direct child as the target. If A holds B, this asks for A to go under B,
    // which would close a loop.
    for (const auto& node : screen.service()->treeNodes()) {
        if (node.parentId == moving.id) {
            move->targetChoice()->setCurrentIndex(move->targetChoice()->findData(node.id));
            break;
        }
    }
    QTest::mouseClick(move->moveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !move->isMoving() && move->errorBox()->isVisibleTo(move); }));
    QPointer<FacilityOrgNodeMoveModal> refused(move);
    move->reject();
    // The refused dialog must be destroyed before the next one opens, since findChild() could
    // otherwise return the old one.
    ASSERT_TRUE(waitUntil([&] { return !refused; }));

    // The new unit moves to the research division, then goes.
    screen.openMoveModal(*created);
    move = screen.findChild<FacilityOrgNodeMoveModal*>();
    ASSERT_NE(move, nullptr);
    move->targetChoice()->setCurrentIndex(move->targetChoice()->findData(sandbox::unitdemo::researchDivisionId));
    QPointer<FacilityOrgNodeMoveModal> moved(move);
    QTest::mouseClick(move->moveButton(), Qt::LeftButton);
    // The dialog closing is not enough: the new parent can only be read once the service has
    // reloaded.
    ASSERT_TRUE(waitUntil([&] { return !moved && !screen.service()->isLoading(); }));
    for (const auto& node : screen.service()->treeNodes()) {
        if (node.id == created->id) {
            EXPECT_EQ(node.parentId, sandbox::unitdemo::researchDivisionId);
        }
    }

    // A unit with units under it is not deleted; the banner says why.
    FacilityOrgNodeDTO quality = screen.service()->treeNodes().front();
    for (const auto& node : screen.service()->treeNodes())
        if (node.id == sandbox::unitdemo::qualityDivisionId) quality = node;
    // The coroutine suspends until the question is answered. Starting it without awaiting lets the
    // test go on and press the button itself.
    fireAndForget(screen.confirmDeactivate(quality), QStringLiteral("test delete"));
    ASSERT_TRUE(confirmOpenQuestion(&screen));
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.banner()->isVisibleTo(&screen); }));
    // A refused delete leaves all 25 units in place.
    EXPECT_EQ(screen.service()->treeNodes().size(), 25u);

    fireAndForget(screen.confirmDeactivate(*created), QStringLiteral("test delete"));
    ASSERT_TRUE(confirmOpenQuestion(&screen));
    ASSERT_TRUE(waitUntil([&] { return !screen.service()->isLoading() && screen.service()->treeNodes().size() == 24; }));
    // The banner raised by the refusal above is cleared by the delete that succeeds.
    EXPECT_FALSE(screen.banner()->isVisibleTo(&screen));
}

// The toolbar's buttons are addressed by index: 0 zooms in, 1 zooms out, 2 resets and 3 fits.
TEST_F(OrgNodeScreen, TheChartToolbarZoomsWithoutLimitsAndSitsAtTheEndSide) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        const auto shown = showLaboratory(language, 1200, 760);
        FacilityOrgNodeRegistryScreen& screen = *shown;
        ASSERT_TRUE(waitUntil([&] { return settled(screen); }));
        InteractiveOrgChartView* chart = screen.chart();
        OrgChartOverlays* overlays = chart->overlays();
        chart->resetZoom();
        // Kept so that the horizontal offset can be compared after zooming.
        const QTransform start = chart->transform();
        overlays->button(0)->click();
        overlays->button(0)->click();
        // Each click multiplies by 1.25, so two give 1.25 x 1.25 = 1.5625. One click out
        // multiplies by 0.8 and returns to 1.25.
        EXPECT_DOUBLE_EQ(chart->zoom(), 1.5625);
        EXPECT_EQ(chart->transform().dx(), start.dx());
        overlays->button(1)->click();
        EXPECT_DOUBLE_EQ(chart->zoom(), 1.25);
        overlays->button(2)->click();
        EXPECT_DOUBLE_EQ(chart->zoom(), 1.0);
        overlays->button(3)->click();
        // Fitting sets a zoom of 0.85 and clears the horizontal offset, in both languages.
        EXPECT_DOUBLE_EQ(chart->zoom(), 0.85);
        EXPECT_EQ(chart->transform().dx(), 0);
        chart->resetZoom();
        // Eleven steps of 0.8 from 1.0 end near 0.086. Ten would stop at about 0.107, still above
        // the bound checked below.
        for (int i = 0; i < 11; ++i) overlays->button(1)->click();
        EXPECT_LT(chart->zoom(), 0.1);
        chart->resetZoom();

        const bool rtl = language == QLatin1String("ar");
        // The button's text stays English in both languages, while its tooltip follows the
        // language.
        EXPECT_EQ(overlays->button(0)->text(), "Zoom In");
        EXPECT_EQ(overlays->button(3)->toolTip(), rtl ? QStringLiteral("ملاءمة الشاشة") : QStringLiteral("Fit to Screen"));
        const QRect bar = overlays->toolbar()->geometry();
        const QRect chip = overlays->titleChip()->geometry();
        // The toolbar sits at the reading end and the title chip at the start, so they change
        // sides in Arabic.
        if (rtl) {
            EXPECT_LT(bar.center().x(), chart->width() / 2);
            EXPECT_GT(chip.center().x(), chart->width() / 2);
        } else {
            EXPECT_GT(bar.center().x(), chart->width() / 2);
            EXPECT_LT(chip.center().x(), chart->width() / 2);
        }
        EXPECT_FALSE(bar.intersects(overlays->hint()->geometry()));
        EXPECT_FALSE(bar.intersects(chip));
    }
}

// The chart's item whose object name is `name`.
template <typename T>
T* chartItem(InteractiveOrgChartView* chart, const QString& name) {
    // The scene's items are searched only after the layout is up to date. The scene owns what is
    // returned, so the pointer should be used before the chart is rebuilt.
    chart->ensureLayout();
    for (QGraphicsItem* item : chart->scene()->items()) {
        // QGraphicsItem has no object name, so the cast must reach a type that is a QObject too.
        // Items of other types give null and are passed over.
        auto* object = dynamic_cast<T*>(item);
        if (object && object->objectName() == name) return object;
    }
    return nullptr;
}

// Reads names, texts and colours straight from the scene's items, then opens the form from two
// cards to compare the parent each one presets.
TEST_F(OrgNodeScreen, CardsCarryTheirLabelsPalettesAndOnlyTheirActions) {
    const auto shown = showLaboratory(QStringLiteral("en"), 1200, 760);
    FacilityOrgNodeRegistryScreen& screen = *shown;
    // The cards' actions depend on the access policy, so the wait covers it as well as the data.
    ASSERT_TRUE(waitUntil([&] { return settled(screen) && screen.createAction()->isAllowed(); }));
    QCoreApplication::processEvents();
    InteractiveOrgChartView* chart = screen.chart();
    // Returns the prefixes in the fixed order of the list below, so the results can be compared as
    // whole lists. A null item means that the card does not offer that action.
    const auto actionsOf = [&](const QString& id) {
        QStringList found;
        for (const char* prefix : {"tree_add_btn_", "tree_edit_btn_", "tree_move_btn_", "tree_delete_btn_"})
            if (chartItem<OrgCardActionItem>(chart, QLatin1String(prefix) + id)) found << QLatin1String(prefix);
        return found;
    };
    EXPECT_EQ(actionsOf(kFacilityRootId), QStringList{"tree_add_btn_"});
    // A team's card offers no add, unlike the archive department's below, which has all four
    // actions.
    EXPECT_EQ(actionsOf(sandbox::unitdemo::nightShiftTeamId),
              (QStringList{"tree_edit_btn_", "tree_move_btn_", "tree_delete_btn_"}));
    // Inactive units keep their delete on the chart.
    EXPECT_EQ(actionsOf(sandbox::unitdemo::archiveDepartmentId).size(), 4);

    auto* innovation = chartItem<OrgChartNodeCard>(chart, QStringLiteral("tree_node_card_6f1c2a10-0000-4000-8000-000000003109"));
    ASSERT_NE(innovation, nullptr);
    EXPECT_EQ(innovation->badgeText(), "Unit");
    EXPECT_EQ(innovation->palette().background, QColor("#D84315"));
    auto* quality = chartItem<OrgChartNodeCard>(chart, QStringLiteral("tree_node_card_") + sandbox::unitdemo::qualityDivisionId);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->childrenText(), "2 subs");
    EXPECT_EQ(quality->subtitle(), "QA");
    EXPECT_EQ(quality->palette().background, QColor("#0F2642"));  // top level before its type

    // The facility card's add opens the form at the top level; a unit's add under that unit.
    chartItem<OrgCardActionItem>(chart, QStringLiteral("tree_add_btn_") + kFacilityRootId)->trigger();
    auto* form = screen.findChild<FacilityOrgNodeFormModal*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentChoice()->currentData().toString(), "");
    // Deleting the form takes it out of the screen's children at once, so the next findChild() can
    // only return the second form.
    delete form;
    const QString department = QStringLiteral("6f1c2a10-0000-4000-8000-000000007105");
    // Unlike trigger() above, this is a real click at the button's place in the viewport, so it
    // also goes through the chart's own mouse handling, where a tap on a card would select the
    // unit.
    QTest::mouseClick(
        chart->viewport(), Qt::LeftButton, {},
        chart->mapFromScene(
            chartItem<OrgCardActionItem>(chart, QStringLiteral("tree_add_btn_") + department)->sceneBoundingRect().center()));
    form = screen.findChild<FacilityOrgNodeFormModal*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentChoice()->currentData().toString(), department);
    EXPECT_FALSE(screen.service()->selectedNode());  // a quick action selects nothing
}

}  // namespace
}  // namespace nuvra
