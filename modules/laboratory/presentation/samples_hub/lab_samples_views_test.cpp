/*
 * Tests the sample hub's views through their public surface: what they show for a given status and
 * set of rights, and which callback a click or key reaches. Sample records come from small
 * builders, and a Recorder turns callbacks into strings such as "accept:1", so a test compares
 * calls and their order. The grouped view has a fixture that renders, finds shown widgets and
 * clicks painted cells. Its longer tests check that a change touches few rows and keeps scroll
 * position, focus and current row. The rest covers the workbench's faces, the reception cards and
 * the width limits of the layouts.
 */
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_sample_card.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_chrome.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_table.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_table.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_workbench.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The full set of rights. Tests for a missing right copy this set and remove one entry, or pass a
// small set of their own.
const QSet<QString> kAll{QStringLiteral("laboratory.sample.view"),    QStringLiteral("laboratory.sample.receive"),
                         QStringLiteral("laboratory.sample.accept"),  QStringLiteral("laboratory.sample.reject"),
                         QStringLiteral("laboratory.sample.retain"),  QStringLiteral("laboratory.sample.consume"),
                         QStringLiteral("laboratory.sample.dispose"), QStringLiteral("laboratory.test.view"),
                         QStringLiteral("assignments.task.create"),   QStringLiteral("assignments.task.assign")};

// Barcode and request number are derived from the arguments: uuid "1" with request "A" gives BC-1
// and LAB-A.
LabSampleDTO sample(const QString& uuid, LabSampleStatus::Value status, const QString& request = QStringLiteral("req-a")) {
    LabSampleDTO s;
    s.uuid = uuid;
    s.barcode = QStringLiteral("BC-") + uuid;
    s.requestUuid = request;
    // A sample without a request gets no number either; the grouped view puts such samples into
    // its standalone group.
    if (!request.isEmpty()) s.requestNumber = QStringLiteral("LAB-") + request;
    s.status = status;
    s.sampleTypeCode = QStringLiteral("SOIL");
    return s;
}

// Keeps the order of the actions, so comparing the result with a list checks the order of the menu
// as well as its content.
QStringList ids(const QList<design::NuvraRowAction>& actions) {
    QStringList out;
    for (const design::NuvraRowAction& a : actions) out << a.id;
    return out;
}

// Logs callbacks as text in the order they arrive. The callbacks hold a pointer to this object, so
// it must stay in place and outlive every call made through them.
struct Recorder {
    QStringList calls;
    QList<LabSampleDTO> lastGroup;
    // Selection, bulk, retry, registration, sort and paging callbacks stay empty here. A test that
    // triggers one of them has to set it first, because calling an empty std::function throws.
    LabSamplesViewActions actions(bool withAssign = true) {
        LabSamplesViewActions a;
        // Builds one logging callback per name. The inner lambda keeps only the pointer to the
        // name, which stays valid after this returns because the names are string literals.
        const auto record = [this](const char* name) {
            return [this, name](const LabSampleDTO& s) { calls << QString::fromLatin1(name) + QLatin1Char(':') + s.uuid; };
        };
        a.openSample = record("open");
        a.accept = record("accept");
        a.receive = record("receive");
        a.reject = record("reject");
        a.retain = record("retain");
        a.consume = record("consume");
        a.dispose = record("dispose");
        a.goToExecution = record("execution");
        if (withAssign) a.assignTask = record("assign");
        a.openRequest = [this](const QString& r) { calls << QStringLiteral("request:") + r; };
        a.toggleSample = [this](const QString& id) { calls << QStringLiteral("toggle:") + id; };
        // The log gets just the word "group"; the samples themselves are kept in lastGroup, where
        // a test can count them.
        a.toggleGroup = [this](const QList<LabSampleDTO>& group) {
            lastGroup = group;
            calls << QStringLiteral("group");
        };
        // The uuid and the number of samples are logged. With an empty uuid and one sample the
        // entry reads "print::1".
        a.printRequest = [this](const QString& uuid, const QList<LabSampleDTO>& samples) {
            calls << QStringLiteral("print:") + uuid + QLatin1Char(':') + QString::number(samples.size());
        };
        // The first arg call fills %1 and %2 in one pass and the second fills %3, giving for
        // example "acceptAll:A:LAB-A:2".
        a.acceptRequest = [this](const QString& uuid, const QString& title, int n) {
            calls << QStringLiteral("acceptAll:%1:%2:%3").arg(uuid, title).arg(n);
        };
        return a;
    }
};

// The primary action follows the status: collected offers receive, received offers accept, and
// accepted has none. What else the status and rights permit goes into the overflow menu, whose
// order is checked too.
TEST(LabSamplesTableActions, PrimaryAndOverflowFollowStatusAndRights) {
    Recorder r;
    const LabSamplesViewActions a = r.actions();
    EXPECT_EQ(labSamplePrimaryAction(sample("c", LabSampleStatus::collected), kAll, a)->id, QStringLiteral("receive"));
    EXPECT_EQ(labSamplePrimaryAction(sample("c", LabSampleStatus::collected), kAll, a)->variant,
              design::NuvraButtonVariant::secondary);
    EXPECT_EQ(labSamplePrimaryAction(sample("r", LabSampleStatus::received), kAll, a)->id, QStringLiteral("accept"));
    EXPECT_FALSE(labSamplePrimaryAction(sample("a", LabSampleStatus::accepted), kAll, a));

    EXPECT_EQ(ids(labSampleOverflowActions(sample("a", LabSampleStatus::accepted), kAll, a)),
              (QStringList{"detail", "assign_task", "retain", "consume", "dispose", "execution"}));
    // Reject is offered while the sample is received; the accepted sample above has retain,
    // consume and dispose in its place.
    EXPECT_EQ(ids(labSampleOverflowActions(sample("r", LabSampleStatus::received), kAll, a)),
              (QStringList{"detail", "assign_task", "reject"}));
    // The list belongs to a stored sample, despite the variable's name. Its last entry is dispose,
    // the one expected to be marked destructive.
    const QList<design::NuvraRowAction> disposed = labSampleOverflowActions(sample("s", LabSampleStatus::stored), kAll, a);
    EXPECT_EQ(ids(disposed), (QStringList{"detail", "assign_task", "dispose"}));
    EXPECT_TRUE(disposed.back().destructive);
    // Without the view right: no detail and no task assignment.
    QSet<QString> noView = kAll;
    // Both assignment rights are still in the set, so this shows that the assign entry depends on
    // the view right as well.
    noView.remove(QStringLiteral("laboratory.sample.view"));
    EXPECT_EQ(ids(labSampleOverflowActions(sample("r", LabSampleStatus::received), noView, a)), (QStringList{"reject"}));
    // No assign callback: no assign entry.
    EXPECT_EQ(ids(labSampleOverflowActions(sample("r", LabSampleStatus::received), kAll, r.actions(false))),
              (QStringList{"detail", "reject"}));
    // Index 2 is retain, after detail and assign_task. The temporary list lives until the end of
    // the statement, so its callback can run here.
    labSampleOverflowActions(sample("a", LabSampleStatus::accepted), kAll, a).at(2).onSelected();
    EXPECT_EQ(r.calls.back(), QStringLiteral("retain:a"));
}

TEST(LabSamplesTableActions, ColumnsSortValuesAndRowTapNeedsTheViewRight) {
    Recorder r;
    // The second argument is the set of rights, empty here, so this table belongs to a user who
    // may not view samples.
    design::NuvraDataTableParams<LabSampleDTO> params =
        labSamplesTableParams({sample("1", LabSampleStatus::received)}, {}, std::nullopt, r.actions());
    EXPECT_EQ(params.tableId, QStringLiteral("lab.samples"));
    QStringList columns;
    // Collected in display order, so the comparison below fails on a moved column as well as on a
    // missing one.
    for (const auto& c : params.columns) columns << c.id;
    EXPECT_EQ(columns, (QStringList{"barcode", "related_request", "requester", "project", "sample_type", "status", "date"}));
    EXPECT_EQ(params.minTableWidth, 900);
    // The handler is called without a check, so it has to be callable even without the view right,
    // and then do nothing.
    params.onRowTap(sample("1", LabSampleStatus::received));
    EXPECT_TRUE(r.calls.isEmpty());
    // The table has no rows this time. The handler opens whichever sample it is given, so the
    // rights alone make the difference from the call above.
    labSamplesTableParams({}, kAll, std::nullopt, r.actions()).onRowTap(sample("1", LabSampleStatus::received));
    EXPECT_EQ(r.calls, QStringList{QStringLiteral("open:1")});
    // The sort value for the status column is the status code as text. std::get throws if the
    // variant holds another type, so the type is checked too.
    EXPECT_EQ(std::get<QString>(*labSampleSortValue(sample("1", LabSampleStatus::received), QStringLiteral("status"))),
              QStringLiteral("RECEIVED"));
}

// The card shows one button for the next step and a menu for the rest, and leaves either out when
// it would have nothing to offer.
TEST(LabSampleCardTest, ButtonsMenusAndLines) {
    Recorder r;
    // The view right is left out on purpose of the checks below: without it a received sample has
    // no menu entry, so the card has no menu button.
    const QSet<QString> acceptReceive{QStringLiteral("laboratory.sample.accept"), QStringLiteral("laboratory.sample.receive")};
    LabSampleCard received(sample("r", LabSampleStatus::received), acceptReceive, r.actions());
    ASSERT_NE(received.actionButton(), nullptr);
    EXPECT_EQ(received.actionButton()->objectName(), QStringLiteral("lab.sample_card.accept"));
    EXPECT_EQ(received.menuButton(), nullptr);
    received.actionButton()->click();
    EXPECT_EQ(r.calls.back(), QStringLiteral("accept:r"));

    // The same rights give another button here, because the status picks between accept and
    // receive.
    LabSampleCard collected(sample("c", LabSampleStatus::collected), acceptReceive, r.actions());
    EXPECT_EQ(collected.actionButton()->objectName(), QStringLiteral("lab.sample_card.receive"));
    EXPECT_EQ(LabSampleCard(sample("a", LabSampleStatus::accepted), acceptReceive, r.actions()).actionButton(), nullptr);

    // With no rights at all the card still exists, but has neither a button nor a menu.
    LabSampleCard bare(sample("n", LabSampleStatus::received), {}, r.actions());
    EXPECT_EQ(bare.actionButton(), nullptr);
    EXPECT_EQ(bare.menuButton(), nullptr);
    LabSampleCard viewer(sample("v", LabSampleStatus::received), {QStringLiteral("laboratory.sample.view")}, r.actions());
    EXPECT_EQ(viewer.menuEntries(), QStringList{QStringLiteral("detail")});
    // The order differs from the table's overflow menu: assign_task comes after dispose here,
    // while the table lists it second.
    EXPECT_EQ(labSampleCardMenuEntries(sample("a", LabSampleStatus::accepted), kAll, true),
              (QStringList{"detail", "retain", "consume", "dispose", "assign_task", "execution"}));
    // Picks a menu entry directly, without opening the menu, and must reach the same callback as a
    // user's choice.
    viewer.choose(QStringLiteral("detail"));
    EXPECT_EQ(r.calls.back(), QStringLiteral("open:v"));

    // A request number in the form of a uuid gives no request line, even with all rights. The
    // number LAB-req-a gives one, even with no rights.
    LabSampleDTO uuidNumber = sample("u", LabSampleStatus::received);
    uuidNumber.requestNumber = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");
    EXPECT_EQ(LabSampleCard(uuidNumber, kAll, r.actions()).requestLine(), nullptr);
    EXPECT_NE(LabSampleCard(sample("x", LabSampleStatus::received), {}, r.actions()).requestLine(), nullptr);
}

// Holds a shown host window with the grouped view as its child. The host deletes the view it holds
// at the end; a test may delete the view earlier and create another, since a deleted child leaves
// its parent's list.
class GroupedViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The header counts and the bar's label are catalog texts with the number in them.
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        // At 1200 pixels the groups show tables. Tests of the card form make both the host and the
        // view narrower.
        host.resize(1200, 800);
        view = new LabSamplesGroupedByRequestView(&host);
        // The view is created before the host is shown, so it becomes visible along with it. A
        // view created later needs its own show().
        host.show();
        view->resize(1200, 800);
    }
    // Takes its lists by value and moves the copies into the view's inputs, so the caller's page
    // stays intact and can be changed and rendered again.
    void render(QList<LabSampleDTO> samples, QSet<QString> caps, QStringList selected = {}, bool running = false,
                NuvraWorkbenchViewMode mode = NuvraWorkbenchViewMode::table) {
        view->render({std::move(samples), std::move(caps), std::move(selected), running, true, mode}, recorder.actions());
        // Lets pending layout work run, so that the checks see the sizes and widgets after the
        // render.
        QCoreApplication::processEvents();
    }
    // Finds a widget by name among those shown in the host. A widget that is hidden, sits in a
    // hidden parent or belongs to another window is skipped, so null means that nothing by this
    // name is shown, not that none exists.
    template <typename T = QWidget>
    T* find(const QString& name) const {
        const QList<T*> all = view->findChildren<T*>(name);
        for (T* w : all) {
            if (!w->isHidden() && w->window() == &host && w->isVisibleTo(&host)) return w;
        }
        return nullptr;
    }
    // The cell of a sample's row in its group's table; invalid when not shown.
    QModelIndex cell(const QString& group, const QString& uuid, int column) const {
        LabSamplesRegisterTable* table = view->tableOf(group);
        // A missing table and a missing sample both end as row -1, so the table is used below only
        // when there is one.
        const int row = table ? table->registerModel()->rowOf(uuid) : -1;
        return row < 0 ? QModelIndex() : table->registerModel()->index(row, column);
    }
    // Clicks the centre of a cell, or the given point when there is one. Callers with a point pass
    // an empty index: value_or still works out the cell's centre, but the result is dropped.
    void click(const QString& group, const QModelIndex& index, std::optional<QPoint> at = std::nullopt) {
        LabSamplesRegisterTable* table = view->tableOf(group);
        // The click goes to the viewport, because an item view takes its mouse events there and
        // visualRect gives viewport coordinates.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at.value_or(table->visualRect(index).center()));
    }

    QWidget host;
    LabSamplesGroupedByRequestView* view = nullptr;
    Recorder recorder;
};

// Samples 1 and 3 belong to A, 2 to B, and 4 has no request. A and the standalone group have
// something to accept; B has not.
TEST_F(GroupedViewTest, GroupsHeadersAndTheStandaloneGroup) {
    render({sample("1", LabSampleStatus::received, "A"), sample("2", LabSampleStatus::accepted, "B"),
            sample("3", LabSampleStatus::received, "A"), sample("4", LabSampleStatus::received, QString())},
           kAll, {QStringLiteral("1")});
    // Request A, request B and the standalone group.
    ASSERT_EQ(view->groups().size(), 3);
    ASSERT_NE(find(QStringLiteral("samples_bulk_action_bar")), nullptr);
    auto* box = find<QCheckBox>(QStringLiteral("chk_group_A"));
    ASSERT_NE(box, nullptr);
    // One of A's two acceptable samples is selected, so the box is neither on nor off.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    box->click();
    EXPECT_EQ(recorder.calls.back(), QStringLiteral("group"));
    // The callback gets both acceptable samples of A, including the one that is already selected.
    // Which of them to select or clear is left to the receiver.
    EXPECT_EQ(recorder.lastGroup.size(), 2);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << "the next render sets the state";
    // B has nothing to accept: no group box, no accept-all, no row check boxes.
    EXPECT_EQ(find(QStringLiteral("chk_group_B")), nullptr);
    EXPECT_EQ(find(QStringLiteral("btn_accept_all_request_B")), nullptr);
    EXPECT_FALSE(
        cell(QStringLiteral("B"), QStringLiteral("2"), LabSamplesRegisterModel::checkColumn).data(Qt::CheckStateRole).isValid());
    // Unlike sample 2 in group B, a selectable sample has a valid check state, and here it is on
    // because its uuid is among the selected ones.
    EXPECT_EQ(cell(QStringLiteral("A"), QStringLiteral("1"), LabSamplesRegisterModel::checkColumn).data(Qt::CheckStateRole),
              Qt::Checked);
    // The standalone group: a print button with an empty uuid and no accept-all.
    EXPECT_EQ(find(QStringLiteral("btn_accept_all_request___standalone__")), nullptr);
    // The group's key is __standalone__, with its own two leading underscores; the name's
    // separator makes them three.
    auto* print = find<design::NuvraIconButton>(QStringLiteral("btn_print_request_labels___standalone__"));
    ASSERT_NE(print, nullptr);
    print->click();
    // Nothing stands between the two colons because the uuid is empty; the 1 is sample 4.
    EXPECT_EQ(recorder.calls.back(), QStringLiteral("print::1"));
    auto* acceptAll = find<design::NuvraButton>(QStringLiteral("btn_accept_all_request_A"));
    ASSERT_NE(acceptAll, nullptr);
    acceptAll->click();
    // The title is the request number the builder made, LAB-A, and 2 is the number of samples that
    // can be accepted.
    EXPECT_EQ(recorder.calls.back(), QStringLiteral("acceptAll:A:LAB-A:2"));

    view->toggleCollapsed(QStringLiteral("A"));
    QCoreApplication::processEvents();
    // The helper skips hidden widgets, so this holds whether a collapsed group hides its table or
    // removes it.
    EXPECT_EQ(find(QStringLiteral("grouped_table_A")), nullptr);
    // The argument is copied before the call, so the list stays whole while the view replaces the
    // groups it was read from.
    render(view->groups().front().samples, kAll);
    EXPECT_TRUE(view->collapsedKeys().contains(QStringLiteral("A"))) << "a render keeps the collapsed groups";
}

// Sample 1 is passed as selected, yet no selection control may appear: the right decides, not the
// selection handed in.
TEST_F(GroupedViewTest, WithoutTheAcceptRightThereIsNoSelectionAtAll) {
    QSet<QString> caps = kAll;
    caps.remove(QStringLiteral("laboratory.sample.accept"));
    render({sample("1", LabSampleStatus::received, "A")}, caps, {QStringLiteral("1")});
    EXPECT_EQ(find(QStringLiteral("samples_bulk_action_bar")), nullptr);
    EXPECT_EQ(find(QStringLiteral("chk_group_A")), nullptr);
    EXPECT_FALSE(
        cell(QStringLiteral("A"), QStringLiteral("1"), LabSamplesRegisterModel::checkColumn).data(Qt::CheckStateRole).isValid());
    // The whole check column is hidden here. In a group that merely has nothing to accept, the
    // test above looks at the cell's missing check state instead.
    EXPECT_TRUE(view->tableOf(QStringLiteral("A"))->isColumnHidden(LabSamplesRegisterModel::checkColumn));
    EXPECT_EQ(find(QStringLiteral("btn_accept_all_request_A")), nullptr);
}

// The fourth argument of render marks an action as running. Sample 1 can be accepted and sample 2
// can go to execution, so one group holds both a button that is blocked and one that is not.
TEST_F(GroupedViewTest, ARunningActionDisablesAllButExecutionAndTheToggle) {
    render({sample("1", LabSampleStatus::received, "A"), sample("2", LabSampleStatus::accepted, "A")}, kAll,
           {QStringLiteral("1")}, true);
    const QString a = QStringLiteral("A");
    using Model = LabSamplesRegisterModel;
    // The index stays usable through the test because nothing is rendered again after this point.
    const QModelIndex check = cell(a, QStringLiteral("1"), Model::checkColumn);
    EXPECT_FALSE(check.flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(find(QStringLiteral("chk_group_A"))->isEnabled());
    // The cell keeps naming its button while an action runs; a separate role says whether the
    // button is enabled.
    EXPECT_EQ(cell(a, QStringLiteral("1"), Model::actionColumn).data(Model::actionRole), QStringLiteral("btn_accept_sample"));
    EXPECT_FALSE(cell(a, QStringLiteral("1"), Model::actionColumn).data(Model::actionEnabledRole).toBool());
    auto* acceptAll = find<design::NuvraButton>(QStringLiteral("btn_accept_all_request_A"));
    // The accept-all and bulk buttons show the running action as a loading state, which is read
    // from their parameters.
    EXPECT_TRUE(acceptAll->params().isLoading);
    EXPECT_TRUE(find<design::NuvraButton>(QStringLiteral("btn_bulk_accept_selected"))->params().isLoading);
    EXPECT_EQ(cell(a, QStringLiteral("2"), Model::actionColumn).data(Model::actionRole), QStringLiteral("btn_go_to_execution"));
    EXPECT_TRUE(cell(a, QStringLiteral("2"), Model::actionColumn).data(Model::actionEnabledRole).toBool());
    // A click on what is off does nothing; execution still opens.
    click(a, check);
    // The point lies on the disabled accept button. The click must not accept the sample, and must
    // not fall through to the row and open it either.
    click(a, {}, view->tableOf(a)->actionRect(check.row()).center());
    EXPECT_TRUE(recorder.calls.isEmpty()) << recorder.calls.join(u' ').toStdString();
    click(a, {}, view->tableOf(a)->actionRect(cell(a, QStringLiteral("2"), Model::actionColumn).row()).center());
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("execution:2")});
    // Collapsing a group changes no sample, so its toggle stays usable during an action.
    EXPECT_TRUE(find(QStringLiteral("btn_toggle_group_A"))->isEnabled());
}

// Sixty samples in three requests; every third is already accepted.
QList<LabSampleDTO> registerPage() {
    QList<LabSampleDTO> page;
    // Samples s0 to s19 go to req-0, s20 to s39 to req-1 and s40 to s59 to req-2. A sample's index
    // in the page equals the number in its uuid until a test removes one. In req-1 seven samples,
    // such as s33, are accepted and thirteen, such as s31, s32 and s34, are received.
    for (int i = 0; i < 60; ++i) {
        page << sample(QStringLiteral("s%1").arg(i), i % 3 == 0 ? LabSampleStatus::accepted : LabSampleStatus::received,
                       QStringLiteral("req-%1").arg(i / 20));
    }
    return page;
}

// A row is painted, not a widget: the check box, the button and the row
// itself answer the mouse and the keys.
TEST_F(GroupedViewTest, TheRowsCheckBoxButtonAndBodyAnswerClicksAndKeys) {
    using Model = LabSamplesRegisterModel;
    const QString a = QStringLiteral("A");
    render({sample("1", LabSampleStatus::received, "A"), sample("2", LabSampleStatus::collected, "A")}, kAll);
    LabSamplesRegisterTable* table = view->tableOf(a);
    ASSERT_NE(table, nullptr);
    // Painted rows have no child widgets, so neither a check box nor a button may be found inside
    // the table.
    EXPECT_TRUE(table->findChildren<QCheckBox*>().isEmpty() && table->findChildren<design::NuvraButton*>().isEmpty())
        << "no widget per row";
    // Sample 1 is row 0 and sample 2 is row 1. The clicks hit the check box, both buttons and a
    // plain cell, in the order of the calls expected below.
    click(a, cell(a, QStringLiteral("1"), Model::checkColumn));
    click(a, {}, table->actionRect(0).center());
    click(a, {}, table->actionRect(1).center());
    click(a, cell(a, QStringLiteral("2"), Model::barcodeColumn));
    // Beside the button, the action cell opens the sample.
    const QRect button = table->actionRect(1);
    const QRect actionCell = table->visualRect(cell(a, QStringLiteral("2"), Model::actionColumn));
    // The free part of the cell lies on the button's left in a left-to-right layout and on its
    // right otherwise, so the point is 4 pixels out on that side.
    const int beside = host.layoutDirection() == Qt::RightToLeft ? button.right() + 4 : button.left() - 4;
    // Makes sure the point is still inside the action cell; otherwise the click could open the
    // sample through a neighbouring cell and prove nothing.
    ASSERT_TRUE(actionCell.contains(QPoint(beside, button.center().y())));
    click(a, {}, QPoint(beside, button.center().y()));
    EXPECT_EQ(recorder.calls, (QStringList{"toggle:1", "accept:1", "receive:2", "open:2", "open:2"}));

    // Starts a fresh log, so the keyboard's calls are compared on their own.
    recorder.calls.clear();
    table->setFocus();
    // What a key does depends on the current column: Space in the check column toggles, Return in
    // the action column presses the button, and Return in another column opens the sample.
    table->setCurrentIndex(cell(a, QStringLiteral("1"), Model::checkColumn));
    QTest::keyClick(table, Qt::Key_Space);
    table->setCurrentIndex(cell(a, QStringLiteral("1"), Model::actionColumn));
    QTest::keyClick(table, Qt::Key_Return);
    table->setCurrentIndex(cell(a, QStringLiteral("2"), Model::typeColumn));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(recorder.calls, (QStringList{"toggle:1", "accept:1", "open:2"}));
}

TEST_F(GroupedViewTest, AChangeUpdatesItsRowAndKeepsScrollSelectionAndFocus) {
    using Model = LabSamplesRegisterModel;
    const QString middle = QStringLiteral("req-1");
    // Runs the same steps in both layout directions, with a new view for the second pass.
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        host.setLayoutDirection(direction);
        QList<LabSampleDTO> page = registerPage();
        const QStringList selected{QStringLiteral("s31")};
        render(page, kAll, selected);
        QScrollBar* bar = view->findChild<QScrollArea*>()->verticalScrollBar();
        QCoreApplication::processEvents();
        // Without something to scroll, the later checks of the scroll position would pass for
        // nothing.
        ASSERT_GT(bar->maximum(), 0);
        // From the middle, a jump to the top or to the bottom would both show.
        bar->setValue(bar->maximum() / 2);
        // A QPointer turns null when its table is deleted, so a rebuilt table is noticed instead
        // of leaving a dangling pointer.
        QPointer<LabSamplesRegisterTable> table = view->tableOf(middle);
        ASSERT_NE(table, nullptr);
        table->setFocus();
        table->setCurrentIndex(cell(middle, QStringLiteral("s31"), Model::checkColumn));
        QCoreApplication::processEvents();
        // Asks the host rather than the application, so the result does not depend on the window
        // being the active one on the desktop.
        ASSERT_EQ(host.focusWidget(), table.data());
        const int scrolled = bar->value();
        // Reads the current row by its sample's uuid, not by its number, since the number changes
        // when a row above goes away.
        const auto current = [&] { return table ? table->currentIndex().data(Model::uuidRole).toString() : QString(); };
        const QString language = direction == Qt::RightToLeft ? QStringLiteral("ar_rtl") : QStringLiteral("en_ltr");
        nuvra::testing::saveScreenshot(&host, "laboratory", QStringLiteral("samples_register_before_change_") + language);
        // The view keeps a running count, so each check below compares the count after a change
        // with this one.
        const int built = view->rowsBuilt();
        // The label is kept by address: finding the same object after the next render shows that
        // the header was updated and not rebuilt.
        QLabel* toAccept = find<QLabel>(QStringLiteral("lbl_group_received_count_req-1"));
        ASSERT_NE(toAccept, nullptr);

        // A local mutation: one sample accepted.
        page[34].status = LabSampleStatus::accepted;
        // All 60 samples are handed over again, so the view itself has to find the one that
        // differs.
        render(page, kAll, selected);
        EXPECT_EQ(find<QLabel>(QStringLiteral("lbl_group_received_count_req-1")), toAccept) << "the header stays";
        EXPECT_EQ(view->rowsBuilt() - built, 1) << "more than the changed row was touched";
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(view->tableOf(middle), table.data());
        EXPECT_EQ(host.focusWidget(), table.data());
        EXPECT_EQ(current(), QStringLiteral("s31"));
        EXPECT_EQ(cell(middle, QStringLiteral("s31"), Model::checkColumn).data(Qt::CheckStateRole), Qt::Checked);
        EXPECT_EQ(cell(middle, QStringLiteral("s34"), Model::statusColumn).data(Model::statusRole), QStringLiteral("ACCEPTED"));
        // With the status the button changes too, from accepting the sample to going to its
        // execution.
        EXPECT_EQ(cell(middle, QStringLiteral("s34"), Model::actionColumn).data(Model::actionRole),
                  QStringLiteral("btn_go_to_execution"));
        EXPECT_FALSE(cell(middle, QStringLiteral("s34"), Model::checkColumn).data(Qt::CheckStateRole).isValid())
            << "an accepted sample has nothing to select";

        // The next page from the server: one sample before the current one gone, one gone
        // from the next request and one new at its end.
        page.removeAt(40);
        // The higher index is removed first. Taking out 25 before 40 would shift the later samples
        // by one, and index 40 would then be s41.
        page.removeAt(25);
        page.append(sample(QStringLiteral("s99"), LabSampleStatus::received, QStringLiteral("req-2")));
        render(page, kAll, selected);
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(host.focusWidget(), table.data());
        // Sample s31 moves from row 11 to row 10 because s25 above it is gone, so a current row
        // kept by number would now name s32.
        EXPECT_EQ(current(), QStringLiteral("s31")) << "the current row follows its sample";
        EXPECT_FALSE(cell(middle, QStringLiteral("s25"), Model::barcodeColumn).isValid());
        EXPECT_FALSE(cell(QStringLiteral("req-2"), QStringLiteral("s40"), Model::barcodeColumn).isValid());
        // The request had 20 rows, lost s40 and gained s99, so it has 20 again and the new sample
        // is in the last one, row 19.
        EXPECT_EQ(cell(QStringLiteral("req-2"), QStringLiteral("s99"), Model::barcodeColumn).row(), 19);
        nuvra::testing::saveScreenshot(&host, "laboratory", QStringLiteral("samples_register_after_change_") + language);
        // The next direction must start without collapsed groups, scroll position or counts from
        // this one. The host is already visible, so the new view has to be shown explicitly.
        delete view;
        view = new LabSamplesGroupedByRequestView(&host);
        view->resize(1200, 800);
        view->show();
    }
}

// The hub hands over a changed sample alone: only its row (or card) and its
// group's header change, in table and card form, in both directions.
TEST_F(GroupedViewTest, AChangedSampleHandedOverAloneTouchesOnlyItsRowOrCard) {
    using Model = LabSamplesRegisterModel;
    const QString middle = QStringLiteral("req-1");
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        int width;  // below the table's width the groups show cards
    };
    // Two widths and two directions. Both forms run the same steps and differ only in where the
    // focus sits and how the result is read.
    for (const Case& c : {Case{"table ltr", Qt::LeftToRight, 1200}, Case{"table rtl", Qt::RightToLeft, 1200},
                          Case{"cards ltr", Qt::LeftToRight, 700}, Case{"cards rtl", Qt::RightToLeft, 700}}) {
        SCOPED_TRACE(c.name);
        // Removes the view of SetUp or of the previous pass. The direction and size are set before
        // the next view is created, so it starts in the form under test.
        delete view;
        host.setLayoutDirection(c.direction);
        host.resize(c.width, 800);
        view = new LabSamplesGroupedByRequestView(&host);
        view->resize(c.width, 800);
        view->show();
        QList<LabSampleDTO> page = registerPage();
        QStringList selected{QStringLiteral("s31")};
        render(page, kAll, selected);
        const bool cards = c.width < LabSamplesGroupedByRequestView::kTableFrom;
        // Confirms the form before anything relies on it, since the lookups below differ between
        // table and cards.
        ASSERT_EQ(view->usesTable(), !cards);
        QScrollBar* bar = view->findChild<QScrollArea*>()->verticalScrollBar();
        // The scroll range depends on the finished layout, so the test polls for it instead of
        // looking once.
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return bar->maximum() > 0; }))
            << "the register lays out taller than the view";
        bar->setValue(bar->maximum() / 2);
        // The focus on s31: its table's current cell, or its card's check box.
        QPointer<QWidget> focused = cards ? static_cast<QWidget*>(find<QCheckBox>(QStringLiteral("chk_sample_s31")))
                                          : static_cast<QWidget*>(view->tableOf(middle));
        ASSERT_NE(focused, nullptr);
        focused->setFocus();
        // In table form the focus belongs to the whole table, so the place within it is the
        // current cell. In card form the check box itself has the focus.
        if (!cards) view->tableOf(middle)->setCurrentIndex(cell(middle, QStringLiteral("s31"), Model::checkColumn));
        QCoreApplication::processEvents();
        ASSERT_EQ(host.focusWidget(), focused.data());
        const int scrolled = bar->value();
        QPointer<QWidget> keptCard = find(QStringLiteral("grouped_sample_card_s33"));
        QPointer<QWidget> changedCard = find(QStringLiteral("grouped_sample_card_s34"));
        // In table form neither card exists and both pointers are null; in card form s33 must be
        // found, or the later comparison would be empty.
        ASSERT_EQ(keptCard.isNull(), !cards);
        QLabel* toAccept = find<QLabel>(QStringLiteral("lbl_group_received_count_req-1"));
        ASSERT_NE(toAccept, nullptr);
        // The label object should stay while its text changes: req-1 goes from 13 received samples
        // to 12.
        const QString countBefore = toAccept->text();
        const int built = view->rowsBuilt();
        const QString shot = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        nuvra::testing::saveScreenshot(&host, "laboratory", QStringLiteral("samples_register_handed_over_before_") + shot);

        // One sample accepted, and one more chosen.
        page[34].status = LabSampleStatus::accepted;
        // The data of s32 does not change, only its selection. It is handed over along with s34,
        // because its row or card looks different too.
        selected << QStringLiteral("s32");
        ASSERT_TRUE(view->showChanges({page[34], page[32]}, selected));
        QCoreApplication::processEvents();
        // One for s34, whose status changed, and one for s32, whose check box did.
        EXPECT_EQ(view->rowsBuilt() - built, 2) << "more than the changed samples were touched";
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(host.focusWidget(), focused.data());
        EXPECT_EQ(find<QLabel>(QStringLiteral("lbl_group_received_count_req-1")), toAccept) << "the header stays";
        EXPECT_NE(toAccept->text(), countBefore);
        // Two of the twelve samples still to accept are selected, so the group's box is half set.
        EXPECT_EQ(find<QCheckBox>(QStringLiteral("chk_group_req-1"))->checkState(), Qt::PartiallyChecked);
        auto* bulk = find<design::NuvraButton>(QStringLiteral("btn_bulk_accept_selected"));
        ASSERT_NE(bulk, nullptr);
        // The label carries the size of the whole selection, s31 and s32, not the number of
        // samples handed over.
        EXPECT_TRUE(bulk->params().label.contains(QLatin1Char('2'))) << bulk->params().label.toStdString();
        if (cards) {
            EXPECT_EQ(find(QStringLiteral("grouped_sample_card_s33")), keptCard.data()) << "an unchanged card stays";
            QWidget* accepted = find(QStringLiteral("grouped_sample_card_s34"));
            ASSERT_NE(accepted, nullptr);
            // The changed card is a new widget. This holds even if the old one is already deleted,
            // because its pointer is then null and the new one is not.
            EXPECT_NE(accepted, changedCard.data());
            EXPECT_EQ(accepted->findChild<QCheckBox*>(), nullptr) << "an accepted sample has nothing to select";
            EXPECT_NE(accepted->findChild<SampleStatusBadge*>(), nullptr);
            EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chk_sample_s32"))->isChecked());
        } else {
            EXPECT_EQ(view->tableOf(middle)->currentIndex().data(Model::uuidRole), QStringLiteral("s31"));
            EXPECT_EQ(cell(middle, QStringLiteral("s34"), Model::statusColumn).data(Model::statusRole),
                      QStringLiteral("ACCEPTED"));
            EXPECT_EQ(cell(middle, QStringLiteral("s32"), Model::checkColumn).data(Qt::CheckStateRole), Qt::Checked);
        }
        nuvra::testing::saveScreenshot(&host, "laboratory", QStringLiteral("samples_register_handed_over_after_") + shot);

        // What it cannot show in place: a sample not on the page, or one that changed its request.
        LabSampleDTO stranger = sample(QStringLiteral("s77"), LabSampleStatus::received, middle);
        // The request is on the page but the uuid is not, so there is no row or card to update and
        // the call reports false.
        EXPECT_FALSE(view->showChanges({stranger}, selected));
        // Changed on a copy. Its uuid is on the page, but under req-1, so it would have to move to
        // another group, which this call refuses.
        LabSampleDTO moved = page[35];
        moved.requestUuid = QStringLiteral("req-2");
        EXPECT_FALSE(view->showChanges({moved}, selected));
    }
}

// A whole page with one changed sample builds that sample's card alone.
TEST_F(GroupedViewTest, CardsAreKeptBySampleAcrossRenders) {
    // At 700 pixels the groups show cards although the view mode asks for a table.
    host.resize(700, 800);
    view->resize(700, 800);
    QList<LabSampleDTO> page = registerPage();
    render(page, kAll);
    ASSERT_FALSE(view->usesTable());
    QPointer<QWidget> kept = find(QStringLiteral("grouped_sample_card_s10"));
    QPointer<QWidget> changed = find(QStringLiteral("grouped_sample_card_s11"));
    ASSERT_NE(kept, nullptr);
    const int built = view->rowsBuilt();
    page[11].status = LabSampleStatus::accepted;
    // Removes s12, an accepted sample; the index still equals the number because nothing was
    // removed before it.
    page.removeAt(12);
    render(page, kAll);
    // The one card built is that of s11. Dropping s12 and moving the cards behind it up must not
    // build any.
    EXPECT_EQ(view->rowsBuilt() - built, 1);
    EXPECT_EQ(find(QStringLiteral("grouped_sample_card_s10")), kept.data());
    EXPECT_NE(find(QStringLiteral("grouped_sample_card_s11")), changed.data());
    EXPECT_EQ(find(QStringLiteral("grouped_sample_card_s12")), nullptr);
    auto* grid = find<design::NuvraResponsiveCardGrid>(QStringLiteral("grouped_cards_req-0"));
    ASSERT_NE(grid, nullptr);
    // The request had 20 samples and lost one.
    ASSERT_EQ(grid->boxes().size(), 19u);
    // The boxes follow the samples' order.
    EXPECT_TRUE(grid->boxes()[10]->isAncestorOf(kept));
    // With s12 gone, s13 has moved up from position 13 to 12.
    EXPECT_NE(grid->boxes()[12]->findChild<QWidget*>(QStringLiteral("grouped_sample_card_s13")), nullptr);
}

TEST_F(GroupedViewTest, CardsInCardsModeOrOnANarrowWindow) {
    render({sample("1", LabSampleStatus::received, "A")}, kAll, {}, false, NuvraWorkbenchViewMode::cards);
    EXPECT_FALSE(view->usesTable());
    EXPECT_NE(find(QStringLiteral("grouped_sample_card_1")), nullptr);
    // The grouped view has no board of its own, so the kanban mode shows the table when the window
    // is wide enough.
    render({sample("1", LabSampleStatus::received, "A")}, kAll, {}, false, NuvraWorkbenchViewMode::kanban);
    EXPECT_TRUE(view->usesTable());
    // One resize, without another render, has to switch to cards. The last mode rendered was
    // kanban, so the width alone causes it.
    host.resize(719, 800);
    view->resize(719, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->usesTable());
    EXPECT_NE(find(QStringLiteral("grouped_sample_card_1")), nullptr);
}

// One state object is changed step by step and rendered again, so each step also shows that the
// workbench leaves its previous face properly.
TEST(LabSamplesWorkbenchTest, FacesAndThePager) {
    QWidget host;
    auto* bench = new LabSamplesWorkbench(&host);
    host.resize(1200, 700);
    host.show();
    Recorder r;
    LabSamplesWorkbenchState state;
    // A sample and an error are set together: the error face wins, and the pager is hidden despite
    // a total of 1.
    state.samples = {sample("1", LabSampleStatus::received)};
    state.error = LabSamplesHubError::loadFailed;
    state.totalCount = 1;
    bench->render(state, r.actions());
    EXPECT_EQ(bench->face(), LabSamplesWorkbench::Face::error);
    EXPECT_FALSE(bench->pager()->isVisibleTo(&host));
    state.error.reset();
    // Now the sample list and the total disagree. The face follows the list, so the table stays,
    // and the pager follows the total.
    state.totalCount = 0;
    bench->render(state, r.actions());
    EXPECT_EQ(bench->face(), LabSamplesWorkbench::Face::table);
    EXPECT_FALSE(bench->pager()->isVisibleTo(&host)) << "a total of 0 hides the pager";
    state.totalCount = 1;
    state.viewMode = NuvraWorkbenchViewMode::cards;
    bench->render(state, r.actions());
    EXPECT_EQ(bench->face(), LabSamplesWorkbench::Face::cards);
    EXPECT_TRUE(bench->pager()->isVisibleTo(&host));
    // The total is still 1, but an empty list is what leads to the empty face.
    state.samples.clear();
    state.activeFilters = true;
    state.mayRegisterFromEmpty = true;
    bench->render(state, r.actions());
    EXPECT_EQ(bench->face(), LabSamplesWorkbench::Face::empty);
    // Loading comes before the empty face and hides the pager, even though the total is above 0.
    state.loading = true;
    bench->render(state, r.actions());
    EXPECT_EQ(bench->face(), LabSamplesWorkbench::Face::loading);
    EXPECT_FALSE(bench->pager()->isVisibleTo(&host));
}

// Builds a reception task whose uuid also makes its number: "a" becomes FT-a.
FieldCollectionReceptionTaskDTO task(const char* uuid, qint64 received, qint64 expected, bool canReceive = true) {
    FieldCollectionReceptionTaskDTO t;
    t.taskUuid = QString::fromLatin1(uuid);
    t.taskNumber = QStringLiteral("FT-") + t.taskUuid;
    t.receivedSamplesCount = received;
    t.expectedSamplesCount = expected;
    // Never below 0: 4 received with 0 expected gives 0 remaining, not -4. The template argument
    // gives both operands of max the same type.
    t.remainingSamplesCount = std::max<qint64>(0, expected - received);
    t.canReceive = canReceive;
    return t;
}

// The same view gets new inputs several times, so the checks also cover what it keeps between
// them, such as the switch for completed tasks.
TEST(FieldCollectionsReceptionViewTest, CompletedTasksHideUntilAskedAndCardsShowTheirState) {
    QWidget host;
    auto* view = new FieldCollectionsReceptionView(&host);
    host.resize(1300, 700);
    view->resize(1300, 700);
    host.show();
    // Both tasks have 2 of 2 samples and start hidden, so the view shows its empty state although
    // it has tasks. The filled set near the end holds the user's rights.
    view->setInputs({{task("a", 2, 2), task("b", 2, 2)}, {}, {}, {}, {}, {QStringLiteral("laboratory.sample.register")}, {}});
    EXPECT_TRUE(view->cards().isEmpty());
    EXPECT_TRUE(view->emptyState()->isVisibleTo(&host));
    auto* toggle = qobject_cast<design::NuvraButton*>(view->completedToggle());
    ASSERT_NE(toggle, nullptr);
    // The number is that of the completed tasks, so the user sees how many are hidden.
    EXPECT_TRUE(toggle->params().label.endsWith(QStringLiteral(" (2)")));
    toggle->click();
    ASSERT_EQ(view->cards().size(), 2);
    // A complete task shows the banner in place of the receive button, even though the user holds
    // the register right.
    EXPECT_NE(view->cards().front()->allReceivedBanner(), nullptr);
    EXPECT_EQ(view->cards().front()->receiveButton(), nullptr);

    // The rights are empty this time, so no card may offer receiving. Task e has 4 received
    // samples and none expected.
    view->setInputs({{task("c", 0, 3), task("d", 1, 3, false), task("e", 4, 0)}, {}, {}, {}, {}, {}, {}});
    EXPECT_TRUE(view->showCompleted()) << "the switch survives new tasks";
    ASSERT_EQ(view->cards().size(), 3);
    // At 1300 pixels the three cards fit side by side; at 500 there is a single column.
    EXPECT_EQ(view->columns(), 3);
    EXPECT_EQ(view->cards()[0]->receiveButton(), nullptr) << "no register right";
    EXPECT_EQ(view->cards()[0]->progress()->bar()->value(), 0);
    // With nothing expected there is no share to work out, and 4 of 0 must show as empty rather
    // than full or divide by zero.
    EXPECT_EQ(view->cards()[2]->progress()->bar()->value(), 0) << "no expected count: an empty bar";
    view->setInputs(
        {{task("c", 0, 3), task("d", 1, 3, false)}, {}, {}, {}, {}, {QStringLiteral("laboratory.sample.register")}, {}});
    // Receiving takes both the user's right and the task's own permission: c has both and gets the
    // button, d lacks the second.
    EXPECT_NE(view->cards()[0]->receiveButton(), nullptr);
    EXPECT_EQ(view->cards()[1]->receiveButton(), nullptr) << "the task cannot be received";
    // One of three samples is received, so a missing button alone does not bring up the banner.
    EXPECT_EQ(view->cards()[1]->allReceivedBanner(), nullptr);

    host.resize(500, 700);
    view->resize(500, 700);
    QCoreApplication::processEvents();
    // The switch is asked for again because it becomes another kind of button on a narrow view.
    EXPECT_NE(qobject_cast<design::NuvraIconButton*>(view->completedToggle()), nullptr);
    EXPECT_EQ(view->columns(), 1);
}

TEST(LabSamplesHubChromeTest, TabsShareTheBarBelowSixHundredAndKeepTheirOwnWidthFromIt) {
    QWidget host;
    auto* chrome = new LabSamplesHubChrome(true, {}, &host);
    LabSamplesHubChromeState state;
    state.registerCount = 48;
    state.receptionCount = 3;
    chrome->render(state);
    host.show();
    // The tabs are fetched once and read at both widths, so the chrome has to adjust the same
    // buttons on a resize.
    design::NuvraButton* registerTab = chrome->tabButton(SamplesHubTab::receivedRegistry);
    design::NuvraButton* receptionTab = chrome->tabButton(SamplesHubTab::fieldCollections);
    ASSERT_NE(registerTab, nullptr);
    ASSERT_NE(receptionTab, nullptr);
    // Neighbouring widths on purpose: an error of one pixel in the limit's comparison would show.
    for (const int width : {599, 600}) {
        SCOPED_TRACE(width);
        host.resize(width, 300);
        chrome->resize(width, 300);
        QCoreApplication::processEvents();
        // The comparison is strict, so at the limit itself the tabs already keep their own width.
        const bool shared = width < LabSamplesHubChrome::kSharedTabsBelow;
        EXPECT_EQ(registerTab->params().isExpanded, shared);
        EXPECT_EQ(receptionTab->params().isExpanded, shared);
    }
}

TEST(FieldCollectionsReceptionViewTest, TheCompletedSwitchIsATextButtonFromFiveHundredSixty) {
    QWidget host;
    auto* view = new FieldCollectionsReceptionView(&host);
    host.show();
    // A completed task is enough for the switch to appear; no rights are needed.
    view->setInputs({{task("a", 2, 2)}, {}, {}, {}, {}, {}, {}});
    for (const int width : {559, 560}) {
        SCOPED_TRACE(width);
        host.resize(width, 600);
        view->resize(width, 600);
        QCoreApplication::processEvents();
        const bool wide = width >= 560;
        // qobject_cast gives null for another class, so at each width exactly one of the two casts
        // must succeed: the icon button at 559, the text button at 560.
        EXPECT_EQ(qobject_cast<design::NuvraButton*>(view->completedToggle()) != nullptr, wide);
        EXPECT_EQ(qobject_cast<design::NuvraIconButton*>(view->completedToggle()) != nullptr, !wide);
        EXPECT_TRUE(view->completedToggle()->isVisibleTo(&host));
    }
}

}  // namespace
}  // namespace nuvra::lab
