/*
 * Drives complete data tables with synthetic mouse input and checks the header, model, delegate,
 * dialog and saved layout together. The fixture gives each test an empty in-memory preference
 * store, through which the tests also see what a layout change writes. Tables are built by
 * makeTable from params(), which the tests adapt before or after the first showing. Tests that
 * loop over directions clear the store first where a saved layout would leak into the next pass.
 * Positions are computed from the live geometry, so the clicks follow the current column order and
 * direction.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/tables/data_table_delegate.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/components/tables/nuvra_table_columns_dialog.h"
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/support/component_tokens.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

struct Sample {
    QString name;
    std::optional<double> amount;
    QString status;
    QString city;
};

QList<Sample> samples(int count = 6) {
    const char* cities[] = {"Baghdad", "Erbil", "Basra", "Mosul"};
    const char* statuses[] = {"ACTIVE", "PENDING", "CLOSED"};
    QList<Sample> rows;
    // The first six amounts are 0, 4, none, 1, 5 and 9; row 2 is the single one without an amount.
    // Status repeats every 3 rows and city every 4, so row 0 is ACTIVE in Baghdad and row 5 is
    // CLOSED in Erbil.
    for (int i = 0; i < count; ++i) {
        rows.append({QStringLiteral("Record %1").arg(i + 1), i == 2 ? std::nullopt : std::optional<double>((i * 37) % 11),
                     QString::fromLatin1(statuses[i % 3]), QString::fromLatin1(cities[i % 4])});
    }
    return rows;
}

QList<NuvraTableColumn<Sample>> sampleColumns() {
    return {
        {.id = "name",
         .label = "Name",
         .sortable = true,
         .sortValue = [](const Sample& s) -> std::optional<NuvraSortValue> { return s.name; },
         .cellBuilder = [](const Sample& s) { return NuvraTableCell::plain(s.name); }},
        {.id = "amount",
         .label = "Amount",
         .alignment = NuvraTableAlignment::end,
         .sortable = true,
         .sortValue = [](const Sample& s) -> std::optional<NuvraSortValue> {
             // A missing amount gives the sort no value, while its cell still shows a dash. Tests
             // find that row by the dash after sorting.
             if (!s.amount) return std::nullopt;
             return *s.amount;
         },
         .cellBuilder =
             [](const Sample& s) { return NuvraTableCell::plain(s.amount ? QString::number(*s.amount) : QStringLiteral("-")); }},
        {.id = "status",
         .label = "Status",
         .cellBuilder =
             [](const Sample& s) {
                 return NuvraTableCell::badge(s.status,
                                              s.status == "ACTIVE" ? NuvraBadgeVariant::success : NuvraBadgeVariant::warning);
             }},
        {.id = "city",
         .label = "City",
         .cellBuilder = [](const Sample& s) { return NuvraTableCell::iconText("location_on_outlined", s.city); }},
    };
}

class DataTableTest : public ::testing::Test {
protected:
    // The preference store and the theme source are set for the whole process, not for one table.
    // TearDown clears them again so that nothing carries over to the next test.
    void SetUp() override {
        prefs = std::make_shared<MemoryPreferenceStore>();
        SharedPrefsTableLayoutStore::setPreferenceStore(prefs);
        setControlThemeSource({});
    }
    void TearDown() override {
        SharedPrefsTableLayoutStore::setPreferenceStore({});
        setControlThemeSource({});
    }

    std::unique_ptr<NuvraDataTable<Sample>> makeTable(NuvraDataTableParams<Sample> params,
                                                      Qt::LayoutDirection direction = Qt::LeftToRight) {
        // Direction, size and params are all in place before the table is shown, and
        // processEvents() then lets pending layout work finish. Tests can read widths and
        // positions straight after this returns.
        auto table = std::make_unique<NuvraDataTable<Sample>>();
        table->setLayoutDirection(direction);
        table->resize(1000, 520);
        table->setParams(std::move(params));
        table->show();
        QApplication::processEvents();
        return table;
    }

    NuvraDataTableParams<Sample> params(QString id = "tests.samples") {
        return {.tableId = std::move(id), .rows = samples(), .columns = sampleColumns(), .minTableWidth = 600};
    }

    std::optional<Json> stored(const QString& id = "tests.samples") const {
        const auto text = prefs->getString(SharedPrefsTableLayoutStore::keyFor(id));
        // No stored text gives nullopt, which is different from a saved layout with empty lists;
        // the tests for reset and for unfinished drags depend on that difference.
        if (!text) return std::nullopt;
        return Json::parse(text->toStdString());
    }

    static QPoint centreOf(NuvraTableHeader* header, const QString& id) {
        // Looks the section up by id each time, so the point stays right after columns move. It is
        // in viewport coordinates, which the mouse events need.
        return header->visualSectionRect(header->sectionOf(id)).center();
    }

    static QStringList headerIds(NuvraTableHeader* header) {
        QStringList ids;
        for (const auto& s : header->sections()) ids.append(s.id);
        return ids;
    }

    std::shared_ptr<MemoryPreferenceStore> prefs;
};

TEST_F(DataTableTest, LongPressCarriesAColumnBeforeAnotherInBothDirections) {
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The fixture's store lives through both passes. Without this the second table would start
        // with the order saved by the first.
        prefs->removeAll();
        auto table = makeTable(params(), direction);
        NuvraTableHeader* header = table->header();
        QWidget* viewport = header->viewport();

        // A quick tap does not pick the column up.
        QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(header, "city"));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(header, "city"));
        EXPECT_FALSE(header->carriedId());

        QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(header, "city"));
        // Waits 80 ms past the threshold so that the long-press timer has time to fire even if it
        // runs a little late.
        QTest::qWait(NuvraTableHeader::kLongPressMs + 80);
        ASSERT_EQ(header->carriedId(), QStringLiteral("city")) << direction;
        ASSERT_TRUE(header->dragFeedback());
        EXPECT_TRUE(header->dragFeedback()->isVisible());
        // Over itself it is not accepted.
        QTest::mouseMove(viewport, centreOf(header, "city") + QPoint(3, 0));
        EXPECT_FALSE(header->dropTargetId());
        QTest::mouseMove(viewport, centreOf(header, "amount"));
        EXPECT_EQ(header->dropTargetId(), QStringLiteral("amount"));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(header, "amount"));
        EXPECT_FALSE(header->carriedId());
        // City leaves the end and lands in front of the column it was dropped on: name, amount,
        // status, city becomes name, city, amount, status. The order is logical, so it is the same
        // in both directions.
        EXPECT_EQ(headerIds(header), (QStringList{"name", "city", "amount", "status"})) << direction;
        ASSERT_TRUE(stored());
        EXPECT_EQ((*stored())["order"], Json::parse(R"(["name","city","amount","status"])"));
        // The cells follow the header.
        EXPECT_EQ(table->view()->model()->index(0, 1).data().toString(), QStringLiteral("Baghdad"));
    }
}

TEST_F(DataTableTest, ResizeHandleWidensOutwardsClampsAndWritesAtTheEnd) {
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Two ordinary drags, one wider and one narrower, and two that are far too long and must
        // stop at the limits.
        for (int outwards : {40, -30, 2000, -2000}) {
            prefs->removeAll();
            auto table = makeTable(params(), direction);
            NuvraTableHeader* header = table->header();
            QWidget* viewport = header->viewport();
            const int section = header->sectionOf("amount");
            const std::vector<double> before = table->columnWidths();
            const QPoint grip = header->handleRect(section).center();
            // Outwards means towards the end edge, which is to the left in right-to-left, so the
            // sign of the mouse movement turns.
            const int dx = direction == Qt::RightToLeft ? -outwards : outwards;
            // A move with no button down, sent straight to the viewport: the handle has to react
            // to hovering before it is pressed.
            QMouseEvent hover(QEvent::MouseMove, grip, viewport->mapToGlobal(grip), Qt::NoButton, Qt::NoButton, {});
            QApplication::sendEvent(viewport, &hover);
            EXPECT_EQ(header->hoveredHandleId(), QStringLiteral("amount"));
            QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
            EXPECT_EQ(header->resizingId(), QStringLiteral("amount"));
            // The first resize fixes every shown column at its width on screen.
            EXPECT_EQ(table->controller()->widthOf("name"), before[header->sectionOf("name")]);
            // Two moves in one drag show that the width follows the distance from the press. For
            // 40, the moves stand at 20 and 40 and the column must end 40 wider, not 60.
            QTest::mouseMove(viewport, grip + QPoint(dx / 2, 0));
            QTest::mouseMove(viewport, grip + QPoint(dx, 0));
            EXPECT_FALSE(stored()) << "nothing is written during the drag";
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, grip + QPoint(dx, 0));
            // The sample columns set no limits of their own. A drag of 2000 therefore ends at
            // exactly 1200, and one of -2000 at exactly 56.
            const double expected = std::clamp(before[section] + outwards, 56.0, 1200.0);
            EXPECT_EQ(table->controller()->widthOf("amount"), expected) << direction << " " << outwards;
            ASSERT_TRUE(stored());
            EXPECT_EQ((*stored())["widths"]["amount"].get<double>(), expected);
            // The width fixed for a column that was not dragged is saved too, so it comes back
            // with the resized one.
            EXPECT_EQ((*stored())["widths"]["name"].get<double>(), before[header->sectionOf("name")]);
            EXPECT_EQ(table->columnWidths()[section], expected);
        }
    }
}

TEST_F(DataTableTest, ColumnsDialogHidesShowsResetsAndTheLayoutComesBack) {
    for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        prefs->removeAll();
        auto table = makeTable(params(), direction);
        NuvraTableLayoutToolbar* toolbar = table->toolbar();
        ASSERT_TRUE(toolbar->isVisible());
        // Found by object name, which makes that name part of what this test relies on.
        NuvraButton* button = toolbar->findChild<NuvraButton*>("nuvra_table_columns_button");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->params().icon, QStringLiteral("view_column_outlined"));
        QTest::mouseClick(button, Qt::LeftButton);
        NuvraTableColumnsDialog* dialog = toolbar->dialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        // Nothing was changed or hidden yet, so neither button has anything to do.
        EXPECT_FALSE(dialog->resetButton()->isEnabled()) << "reset on a never-changed table";
        EXPECT_FALSE(dialog->showAllButton()->isEnabled());
        EXPECT_EQ(dialog->itemFor("status")->data(NuvraTableColumnsDialog::kKeyRole).toString(),
                  QStringLiteral("nuvra_table_column_status"));

        // A tap on a row hides the column.
        QListWidget* list = dialog->list();
        // Kept from before the tap to show below that a hidden column keeps its row in the
        // dialog's list.
        const int statusRow = list->row(dialog->itemFor("status"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(dialog->itemFor("status")).center());
        EXPECT_TRUE(table->controller()->isHidden("status"));
        EXPECT_EQ(dialog->itemFor("status")->checkState(), Qt::Unchecked);
        EXPECT_EQ(headerIds(table->header()), (QStringList{"name", "amount", "city"}));
        // The icon changes from outlined to rounded once a column is hidden.
        EXPECT_EQ(button->params().icon, QStringLiteral("view_column_rounded"));
        EXPECT_TRUE(dialog->resetButton()->isEnabled());
        EXPECT_TRUE(dialog->showAllButton()->isEnabled());
        EXPECT_EQ(statusRow, list->row(dialog->itemFor("status")));

        // The handle moves the first row to the end.
        const QPoint handle = dialog->handleRect(0).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, handle);
        const QPoint last = list->visualItemRect(list->item(list->count() - 1)).center();
        QTest::mouseMove(list->viewport(), last);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, last);
        // The hidden status column takes part in the order: moving name to the end leaves amount,
        // status, city, name, although status is not in the header.
        EXPECT_EQ(table->controller()->orderedIds(), (QStringList{"amount", "status", "city", "name"}));
        EXPECT_EQ(list->item(3)->data(NuvraTableColumnsDialog::kIdRole).toString(), QStringLiteral("name"));

        // A new table over the same store shows the same layout.
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        // Lets the close finish, including any deferred deletion. The old dialog pointer must not
        // be used after this, so it is fetched again once the dialog is reopened.
        QApplication::processEvents();
        {
            // This table exists inside the block alone. Its header shows the moved order without
            // status, so both the order and the hidden set were read from the store.
            auto again = makeTable(params(), direction);
            EXPECT_EQ(headerIds(again->header()), (QStringList{"amount", "city", "name"}));
        }
        toolbar->openColumnsDialog();
        dialog = toolbar->dialog();
        ASSERT_TRUE(dialog);

        QTest::mouseClick(dialog->showAllButton(), Qt::LeftButton);
        // Showing all columns leaves the order alone, so status returns to its place between
        // amount and city.
        EXPECT_EQ(headerIds(table->header()), (QStringList{"amount", "status", "city", "name"}));
        // The hidden list is written as an empty array; the entry itself remains because the order
        // is still changed.
        EXPECT_EQ((*stored())["hidden"], Json::array());

        QTest::mouseClick(dialog->resetButton(), Qt::LeftButton);
        QApplication::processEvents();
        // Reset removes the stored entry instead of writing the default layout into it.
        EXPECT_FALSE(stored());
        EXPECT_EQ(headerIds(table->header()), (QStringList{"name", "amount", "status", "city"}));
        EXPECT_FALSE(dialog->resetButton()->isEnabled());

        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QApplication::processEvents();
        // The toolbar may hold no dialog any more or a hidden one; both count as closed.
        EXPECT_FALSE(toolbar->dialog() && toolbar->dialog()->isVisible());
    }
}

TEST_F(DataTableTest, TheLastShownColumnsCheckBoxesDisable) {
    auto table = makeTable(params());
    NuvraTableLayoutController* c = table->controller();
    // Hiding two of four columns leaves name and amount shown, so either can still be switched
    // off.
    c->setHidden("status", true);
    c->setHidden("city", true);
    table->toolbar()->openColumnsDialog();
    NuvraTableColumnsDialog* dialog = table->toolbar()->dialog();
    ASSERT_TRUE(dialog);
    auto enabled = [&](const char* id) { return bool(dialog->itemFor(id)->flags() & Qt::ItemIsEnabled); };
    EXPECT_TRUE(enabled("name"));
    EXPECT_TRUE(enabled("status"));
    QListWidget* list = dialog->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(dialog->itemFor("name")).center());
    EXPECT_EQ(c->visibleIds(), QStringList{"amount"});
    // Amount is now the last shown column and is locked. Name stays enabled because it is hidden,
    // and bringing it back is allowed.
    EXPECT_FALSE(enabled("amount"));
    EXPECT_TRUE(enabled("name"));
    // A tap on the disabled row changes nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(dialog->itemFor("amount")).center());
    EXPECT_EQ(c->visibleIds(), QStringList{"amount"});
    // A press outside the dialog closes it.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(-20, -20));
    QApplication::processEvents();
    EXPECT_FALSE(table->toolbar()->dialog() && table->toolbar()->dialog()->isVisible());
}

TEST_F(DataTableTest, HeaderTapsRunTheSortCycleAndClientSortShowsNullsFirst) {
    std::optional<NuvraTableSort> sort;
    int calls = 0;
    auto p = params();
    p.onSortChanged = [&](std::optional<NuvraTableSort> next) {
        sort = next;
        ++calls;
    };
    auto table = makeTable(p);
    NuvraTableHeader* header = table->header();
    // The table reports the next sort but the caller owns it. Setting it back through the params
    // is what moves the cycle on; without that, the next tap would start from the old sort.
    auto tap = [&](const char* id) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centreOf(header, id));
        p.sort = sort;
        table->setParams(p);
    };
    tap("amount");
    ASSERT_EQ(sort, (NuvraTableSort{"amount", NuvraSortDirection::ascending}));
    // The row without an amount comes first in ascending order and so is last, at row 5, in
    // descending order.
    EXPECT_EQ(table->view()->model()->index(0, 1).data().toString(), QStringLiteral("-"));
    EXPECT_EQ(header->sections()[1].sorted, NuvraSortDirection::ascending);
    tap("amount");
    EXPECT_EQ(sort, (NuvraTableSort{"amount", NuvraSortDirection::descending}));
    EXPECT_EQ(table->view()->model()->index(5, 1).data().toString(), QStringLiteral("-"));
    tap("amount");
    // The third tap clears the sort, and the rows return to the order in which they were given.
    EXPECT_EQ(sort, std::nullopt);
    EXPECT_EQ(table->view()->model()->index(0, 0).data().toString(), QStringLiteral("Record 1"));
    tap("status");  // not sortable
    // The three taps on amount were reported, and the one on status added no call.
    EXPECT_EQ(calls, 3);
}

TEST_F(DataTableTest, RowActionsRunOnlyWhenEnabled) {
    QStringList ran;
    auto p = params();
    p.primaryActionBuilder = [&](const Sample& s) -> std::optional<NuvraRowAction> {
        // Status repeats every three rows, so rows 2 and 5 have a disabled primary action.
        const bool enabled = s.status != "CLOSED";
        // The sample is captured by value, because the handler is called after the builder has
        // returned and its reference may be gone.
        return NuvraRowAction{
            .id = "open", .label = "Open", .onSelected = [&ran, s] { ran << "open:" + s.name; }, .enabled = enabled};
    };
    p.overflowActionsBuilder = [&](const Sample& s) -> std::optional<QList<NuvraRowAction>> {
        return QList<NuvraRowAction>{
            {.id = "edit", .label = "Edit", .icon = "edit_outlined", .onSelected = [&ran, s] { ran << "edit:" + s.name; }},
            {.id = "void",
             .label = "Void",
             .icon = "delete_outline",
             .destructive = true,
             .onSelected = [&ran, s] { ran << "void:" + s.name; },
             .enabled = false},
        };
    };
    int taps = 0;
    p.onRowTap = [&](const Sample&) { ++taps; };
    auto table = makeTable(p);
    QTableView* view = table->view();
    // The actions column comes after the visible columns, so it is the last one of the model.
    const int actions = view->model()->columnCount() - 1;
    // Asks the delegate for the same rectangles it paints and tests clicks against. It wants a
    // source row, hence the mapping, even though these rows are unsorted.
    auto rects = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, actions));
        return table->delegate()->actionRects(cell, table->sourceRowAt(row));
    };
    // Row 0 is ACTIVE (enabled primary); row 2 is CLOSED (disabled).
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rects(0).primary->center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rects(2).primary->center());
    EXPECT_EQ(ran, QStringList{"open:Record 1"});
    EXPECT_EQ(taps, 0) << "the actions cell is not a row tap";

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rects(1).overflow->center());
    QMenu* menu = table->delegate()->lastMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    // Triggered directly, without a mouse click on the menu, so this shows that a disabled action
    // stays without effect even then.
    menu->actions()[1]->trigger();
    EXPECT_EQ(ran, QStringList{"open:Record 1"});
    menu->actions()[0]->trigger();
    EXPECT_EQ(ran, (QStringList{"open:Record 1", "edit:Record 2"}));
    menu->close();

    // A click in a data column is a row tap and is counted once, which shows that the zero above
    // was not a dead callback.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(3, 0)).center());
    EXPECT_EQ(taps, 1);
}

TEST_F(DataTableTest, HighlightedRowsTakeThePrimaryTint) {
    auto p = params();
    p.isRowHighlighted = [](const Sample& s) { return s.name == "Record 2"; };
    auto table = makeTable(p);
    QTableView* view = table->view();
    const QImage image = view->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        const QRect r = view->visualRect(view->model()->index(row, 0));
        // Three pixels in from the corner lies inside the cell's side padding of 8, so the fill is
        // sampled and not the text.
        return image.pixelColor(r.left() + 3, r.top() + 3);
    };
    const ControlTheme theme = controlThemeFor(table.get());
    EXPECT_EQ(colourAt(0), theme.tableRowEven);
    // Rows 0 and 2 share the even stripe and row 3 has the odd one. Row 1 would be odd too, but
    // its highlight replaces the stripe.
    EXPECT_EQ(colourAt(2), theme.tableRowEven);
    EXPECT_EQ(colourAt(3), theme.tableRowOdd);
    const QColor tint = composite(withOpacity(theme.primary, 0.14), theme.surface);
    // The tolerance of 2 leaves room for rounding in the blend and in the grabbed image.
    EXPECT_NEAR(colourAt(1).red(), tint.red(), 2);
    EXPECT_NEAR(colourAt(1).blue(), tint.blue(), 2);
}

TEST_F(DataTableTest, EmptyRowsShowTheEmptyStateAndKeepPagingWhenThereAreItems) {
    struct Case {
        std::optional<NuvraTablePaginationState> pagination;
        bool paging;
    };
    // Page 4 is past the end of 30 items at 10 per page. The pager has to stay in that case, as it
    // is the way back to a page with rows. With no items at all, or no pagination, it is hidden.
    const Case cases[] = {
        {NuvraTablePaginationState{.page = 4, .pageSize = 10, .totalItems = 30}, true},
        {NuvraTablePaginationState{.page = 1, .pageSize = 10, .totalItems = 0}, false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        auto p = params();
        p.rows = {};
        p.pagination = c.pagination;
        int requested = 0;
        p.onPageChanged = [&](int page) { requested = page; };
        auto table = makeTable(p);
        EXPECT_TRUE(table->emptyState()->isVisible());
        EXPECT_FALSE(table->view()->isVisible());
        EXPECT_FALSE(table->toolbar()->isVisible());
        EXPECT_EQ(table->pagination()->isVisible(), c.paging);
        if (c.paging) {
            // 30 items at 10 per page make 3 pages, regardless of the current page being 4.
            EXPECT_EQ(table->pagination()->params().totalPages, 3);
            // Calls the handler given to the pager instead of clicking it, which checks that the
            // table passes page requests on to the caller.
            table->pagination()->params().onPageChanged(3);
            EXPECT_EQ(requested, 3);
        }
    }
}

TEST_F(DataTableTest, AOneColumnTableHasNoToolbar) {
    auto p = params("tests.one");
    // With one column there is nothing to reorder or hide, so the toolbar stays away while the
    // table itself is shown.
    p.columns = {sampleColumns().first()};
    auto table = makeTable(p);
    EXPECT_FALSE(table->toolbar()->isVisible());
    EXPECT_TRUE(table->view()->isVisible());
    EXPECT_EQ(table->header()->count(), 1);
}

TEST_F(DataTableTest, Screenshots) {
    // Two themes and two directions give four tables, each saved once by itself and once as its
    // columns dialog, eight images in all. The test checks that the images exist and does not
    // compare them with earlier ones.
    for (bool dark : {false, true}) {
        // The theme source must be in place before the table is built and painted. It captures the
        // flag by value, and TearDown removes it.
        setControlThemeSource(
            [dark](const QWidget*) { return dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight(); });
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            auto p = params();
            p.rows = samples(14);
            p.sort = NuvraTableSort{"amount", NuvraSortDirection::descending};
            p.pagination = NuvraTablePaginationState{.page = 1, .pageSize = 25, .totalItems = 14};
            p.isRowHighlighted = [](const Sample& s) { return s.name == "Record 3"; };
            p.primaryActionBuilder = [](const Sample&) -> std::optional<NuvraRowAction> {
                return NuvraRowAction{
                    .id = "open", .label = "Open", .variant = NuvraButtonVariant::outlined, .onSelected = [] {}};
            };
            p.overflowActionsBuilder = [](const Sample&) -> std::optional<QList<NuvraRowAction>> {
                return QList<NuvraRowAction>{{.id = "x", .label = "Void", .destructive = true, .onSelected = [] {}}};
            };
            auto table = makeTable(p, direction);
            table->resize(1100, 640);
            QApplication::processEvents();
            const QString name = QStringLiteral("data_table_%1_%2")
                                     .arg(direction == Qt::RightToLeft ? "ar_rtl" : "en_ltr", dark ? "dark" : "light");
            const QImage shot = nuvra::testing::saveScreenshot(table.get(), "design_system/tables", name);
            EXPECT_FALSE(shot.isNull());
            // One column is hidden so that the dialog's picture has both checked and unchecked
            // rows.
            table->controller()->setHidden("city", true);
            table->toolbar()->openColumnsDialog();
            QApplication::processEvents();
            ASSERT_TRUE(table->toolbar()->dialog());
            // The name keeps its ending: data_table_ar_rtl_dark becomes
            // columns_dialog_ar_rtl_dark.
            const QString dialogName = QString(name).replace("data_table", "columns_dialog");
            EXPECT_FALSE(nuvra::testing::saveScreenshot(table->toolbar()->dialog(), "design_system/tables", dialogName).isNull());
            table->toolbar()->dialog()->reject();
        }
    }
}

TEST_F(DataTableTest, KeyedRowsUpdateInPlaceAndOtherChangesStartAfresh) {
    // The name serves as the row's key, so changing a city keeps a row the same, while changing
    // its name makes it another row.
    auto keyed = [](QList<Sample> rows) {
        auto p = NuvraDataTableParams<Sample>{
            .tableId = "tests.samples", .rows = std::move(rows), .columns = sampleColumns(), .minTableWidth = 600};
        p.rowKey = [](const Sample& s) { return s.name; };
        return p;
    };
    auto table = makeTable(keyed(samples(40)));
    auto* view = table->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    // The reset signal tells the two ways apart: an update in place sends none, and a fresh start
    // sends one, which also clears the view's current row.
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    view->setCurrentIndex(model->index(30, 1));
    view->scrollTo(model->index(30, 1), QAbstractItemView::PositionAtCenter);
    const int scroll = view->verticalScrollBar()->value();
    // If the view were at the top, the later check for an unchanged scroll position would pass
    // without proving anything.
    ASSERT_GT(scroll, 0);

    // One row's content changes: the same rows, so cells change in place.
    QList<Sample> changed = samples(40);
    // All 40 keys keep their order and just one cell's content differs.
    changed[30].city = QStringLiteral("Kirkuk");
    table->setParams(keyed(changed));
    QApplication::processEvents();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(view->currentIndex().row(), 30);
    EXPECT_EQ(view->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(model->index(30, 3).data().toString(), QStringLiteral("Kirkuk"));

    struct Case {
        const char* what;
        std::function<NuvraDataTableParams<Sample>()> params;
    };
    // Each case breaks the match in its own way: a different key with the same number of rows, one
    // more row at the end, and params that give no key function.
    const std::vector<Case> fresh{
        {"another row at the same place",
         [&] {
             QList<Sample> rows = samples(40);
             rows[5].name = QStringLiteral("Someone else");
             return keyed(rows);
         }},
        {"a row more", [&] { return keyed(samples(41)); }},
        {"rows without keys", [&] { return params(); }},
    };
    for (const Case& c : fresh) {
        SCOPED_TRACE(c.what);
        table->setParams(keyed(samples(40)));
        // Read after the keyed rows are put back, because that step can itself cause a reset when
        // the case before it left other rows. The difference of 1 then belongs to this case alone.
        const int before = resets;
        table->setParams(c.params());
        EXPECT_EQ(resets, before + 1);
    }
}

}  // namespace
}  // namespace nuvra::design

namespace nuvra::design {
namespace {

TEST_F(DataTableTest, ATwoLineCellGetsTheRoomItAsksForAndATallerOneGrowsItsRow) {
    struct Case {
        double wanted;
        double expectedHeight;  // of what it may draw in
    };
    const double row = ControlTheme::builtInLight().density.rowHeight;
    // Content of 20 leaves the row at its normal height, and the 10 of padding above and below
    // gives row - 20 to draw in. Content of 44 asks for a row of 64, which leaves 44. Content of
    // row + 30 grows the row to row + 50, and the padding brings that back to row + 30.
    const std::vector<Case> cases{{20, row - 20}, {44, 44}, {row + 30, row + 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        std::vector<QRectF> boxes, clips;
        auto p = params();
        // The wanted height is captured by value, while the two lists are shared with the test
        // body so that it can read what the painter recorded.
        p.columns.prepend({.id = "who", .label = "Who", .cellBuilder = [&, wanted = c.wanted](const Sample&) {
                               return NuvraTableCell::painted(
                                   [&](QPainter& painter, const QRectF& rect, const ControlTheme&) {
                                       boxes.push_back(rect);
                                       clips.push_back(painter.clipBoundingRect());
                                   },
                                   QSizeF(120, wanted));
                           }});
        auto table = makeTable(p);
        // grab() paints the table on the spot, so the lists are filled even if no paint event has
        // arrived yet.
        table->grab();
        ASSERT_FALSE(boxes.empty());
        // The cell is drawn at the height it asked for and may show all of it: a taller cell grows its row.
        EXPECT_NEAR(boxes.front().height(), c.wanted, 0.5);
        // The clip is the room the cell may use and the box is what it asked for. They differ in
        // the first case, where 20 is drawn inside a larger area.
        EXPECT_NEAR(clips.front().height(), c.expectedHeight, 0.5);
    }
}

}  // namespace
}  // namespace nuvra::design
