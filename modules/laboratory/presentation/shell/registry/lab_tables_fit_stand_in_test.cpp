// The laboratory's tables at the usual 1280 px window, Arabic and English,
// against the in-process stand-in as the demo laboratory administrator:
// dates, codes and row buttons are shown whole and on screen; only long
// titles give way (and tell the rest on hover).

#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_page.h"
#include "modules/laboratory/presentation/shell/registry/lab_my_work_shell_test.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/data_table_delegate.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/tasks/my_work/ui/my_work_table.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using nuvra::testing::waitUntil;

// Adds nothing to its base; it gives these tests a suite name of their own.
class LabTablesFitStandInTest : public LabMyWorkShellTest {};

// Every cell of the columns kept whole (and of the row actions) fits its
// column, and the column lies inside the visible part of the table.
void expectWholeColumns(const design::NuvraDataTableBase& table, const QStringList& wholeIds) {
    // The cast is unchecked, so the view must hold a DataTableModel directly, with no proxy model
    // in between.
    const auto* model = static_cast<const design::DataTableModel*>(table.view()->model());
    // With no rows the cell loop below would pass without measuring anything. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_GT(model->rowCount(), 0);
    // The viewport leaves out the frame and any scroll bar that takes up room, so this is the
    // width in which cells can be seen.
    const int room = table.view()->viewport()->width();
    QStringList checked;
    for (int column = 0; column < model->columnCount(); ++column) {
        const design::DataTableColumn* described = model->columnAt(column);
        // A column without a description is taken as the row actions. It is checked whatever the
        // caller lists, while described columns are checked only when named.
        const QString id = described ? described->id : QStringLiteral("row actions");
        if (described && !wholeIds.contains(id)) continue;
        checked << id;
        const int width = table.header()->sectionSize(column);
        // Measured from the viewport's edge, so a column scrolled off that side is negative. In a
        // room of 1200, a column at 1100 with width 120 ends at 1220 and fails.
        const int start = table.header()->sectionViewportPosition(column);
        EXPECT_GE(start, 0) << id.toStdString();
        EXPECT_LE(start + width, room) << id.toStdString() << " lies past the visible table";
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            EXPECT_LE(table.delegate()->wholeWidth(index), width)
                << id.toStdString() << " row " << row << ": \"" << model->cell(index).text.toStdString() << "\" is cut";
        }
    }
    // The loop skips ids it does not meet, so a listed column that is missing from the model is
    // reported only here.
    for (const QString& id : wholeIds) EXPECT_TRUE(checked.contains(id)) << id.toStdString() << " is not shown";
}

// The room the closed drop-down gives its text, as it paints it.
int fieldWidth(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    // The edit field is the part the style leaves for text, without the frame and the arrow, so it
    // is narrower than the combo box.
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// Every shown control of the My Work toolbar lies whole inside the window and
// inside every box around it (a box that clips it hides part of it), and
// overlaps no other.
void expectWholeControlsApart(QWidget* window, const QStringList& names) {
    QList<QPair<QString, QRect>> placed;
    const QRect inside = window->rect();
    for (const QString& name : names) {
        auto* control = window->findChild<QWidget*>(name);
        // A missing or hidden control is passed over, not failed; the count at the end keeps the
        // check from passing on an almost empty toolbar.
        if (!control || !control->isVisibleTo(window)) continue;
        // All rectangles are in window coordinates, so controls with different parents can be
        // compared.
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(at)) << name.toStdString() << " lies past the window";
        // Stops before the window itself, which was checked just above.
        for (QWidget* box = control->parentWidget(); box && box != window; box = box->parentWidget()) {
            const QRect boxAt(box->mapTo(window, QPoint(0, 0)), box->size());
            EXPECT_TRUE(boxAt.contains(at)) << name.toStdString() << " is cut by " << box->metaObject()->className() << " "
                                            << box->objectName().toStdString();
        }
        // Each control is compared with those placed before it, so a pair is tested once. Touching
        // edges are allowed: one 10 px wide at x 0 covers 0 to 9 and does not meet one at x 10.
        for (const auto& [other, otherAt] : placed) {
            EXPECT_FALSE(at.intersects(otherAt)) << name.toStdString() << " covers " << other.toStdString();
        }
        placed.append({name, at});
    }
    EXPECT_GE(placed.size(), 5) << "the search, the filters and the view switch are shown";
}

int shownTextWidth(const design::DropdownView& dropdown) {
    // Uses the combo box's own font, so the result can be compared with fieldWidth.
    return QFontMetrics(dropdown.comboBox()->font()).horizontalAdvance(dropdown.shownText());
}

TEST_F(LabTablesFitStandInTest, RequestsHubShowsDatesCodesAndAssignWhole) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        LaboratoryShell& frame = openShell(1280, 800);
        openFromNavigation(frame, QStringLiteral("lab.requests"));
        LabRequestsHubPage* page = nullptr;
        // Polls for up to 15 seconds until the hub shows its table; the lambda sets page afresh on
        // each try.
        ASSERT_TRUE(waitUntil(
            [&] {
                page = frame.currentPage() ? frame.currentPage()->findChild<LabRequestsHubPage*>() : nullptr;
                // findChild looks only at descendants, so the case where the current page is
                // itself the hub needs this cast.
                if (!page) page = qobject_cast<LabRequestsHubPage*>(frame.currentPage());
                return page && page->face() == LabRequestsHubPage::Face::table;
            },
            std::chrono::seconds(15)));
        // Lets the event loop run for a moment, so pending layout work can finish before widths
        // are measured.
        QTest::qWait(100);
        // The actions column is not in the list below, so its absence would go unnoticed without
        // this check.
        ASSERT_TRUE(page->table()->config().hasRowActions()) << "the administrator may assign";
        expectWholeColumns(*page->table(), {QStringLiteral("request_number"), QStringLiteral("requested_tests"),
                                            QStringLiteral("delivery_mode"), QStringLiteral("status"), QStringLiteral("date")});
        for (const char* name : {"lab.requests.status_filter", "lab.requests.delivery_filter"}) {
            auto* dropdown = page->findChild<design::DropdownView*>(QLatin1String(name));
            ASSERT_NE(dropdown, nullptr) << name;
            ASSERT_TRUE(dropdown->isVisible()) << name;
            EXPECT_LE(shownTextWidth(*dropdown), fieldWidth(*dropdown->comboBox()))
                << name << " cuts \"" << dropdown->shownText().toStdString() << "\"";
        }
        save(QStringLiteral("requests_hub_1280_") + language, 250);
        // Drops this shell before the next language opens its own.
        shell.reset();
    }
}

// Runs six times, two languages at three window widths, with a new shell each time.
TEST_F(LabTablesFitStandInTest, MyWorkInTheShellShowsDatesAndCodesWhole) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        for (const int width : {1280, 1400, 1600}) {
            SCOPED_TRACE(width);
            // Only the 1600 px window is 1000 high; the other two are 800.
            LaboratoryShell& frame = openShell(width, width == 1600 ? 1000 : 800);
            MyWorkPage* page = nullptr;
            // A fatal failure inside the helper returns only from the helper; this ends the test
            // before page is used while still null.
            ASSERT_NO_FATAL_FAILURE(openMyWork(frame, page));
            QTest::qWait(100);
            // The table is the person's choice below the automatic width.
            if (page->resultView()->shownKey() != QStringLiteral("my_work_table")) {
                nuvra::testing::runTask(page->controller()->setViewMode(NuvraWorkbenchViewMode::table));
                QTest::qWait(100);
            }
            // The measurements below read the table, so they mean something only while it is the
            // view on screen.
            ASSERT_EQ(page->resultView()->shownKey(), QStringLiteral("my_work_table"));
            // Here "actions" is a described column with an id, so it has to be listed, unlike the
            // row actions of the requests hub.
            expectWholeColumns(*page->resultView()->table()->table(),
                               {QStringLiteral("code"), QStringLiteral("due"), QStringLiteral("status"),
                                QStringLiteral("priority"), QStringLiteral("actions")});
            for (const char* name : {"dropdown_my_work_provider", "dropdown_my_work_sort"}) {
                auto* dropdown = page->findChild<design::DropdownView*>(QLatin1String(name));
                ASSERT_NE(dropdown, nullptr) << name;
                ASSERT_TRUE(dropdown->isVisible()) << name;
                EXPECT_LE(shownTextWidth(*dropdown), fieldWidth(*dropdown->comboBox()))
                    << name << " cuts \"" << dropdown->shownText().toStdString() << "\"";
            }
            // The whole shell frame serves as the window, so boxes of the shell around the page
            // are checked for clipping too.
            expectWholeControlsApart(&frame, {"my_work_search", "dropdown_my_work_provider", "chip_filter_completed",
                                              "chip_filter_voided", "dropdown_my_work_sort", "btn_my_work_refresh",
                                              "my_work_view_mode", "btn_my_work_saved_views", "btn_my_work_new_task"});
            save(QStringLiteral("my_work_%1_").arg(width) + language, 250);
            shell.reset();
        }
    }
}

}  // namespace
}  // namespace nuvra::lab
