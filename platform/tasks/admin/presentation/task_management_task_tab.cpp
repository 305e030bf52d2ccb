/*
 * Shows tasks as a searchable, filtered and paged list, with a button to create one. Typing,
 * filter choices, page buttons, new tasks and the busy flag each change a field and then call
 * `render()`, which works out the matches and the page again and refills the widgets.
 * `requestedPage_` is the page asked for and `page_` the result computed for it. A filter change
 * returns to page 1, while new tasks keep the page as far as it still exists. The tab loads
 * nothing itself: opening and creating go to the callbacks given at construction.
 */
#include "platform/tasks/admin/presentation/task_management_task_tab.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/admin/presentation/task_list_delegate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// In logical pixels: at 760 the search field and both filters share a row, at 759 they take two.
constexpr int kOneRowWidth = 760;

// The leading empty code is the "all" choice, and both dropdowns start on it. The others are
// passed to the filter unchanged, so they must match the codes the tasks carry.
const QStringList kStatuses{"", "OPEN", "IN_PROGRESS", "ON_HOLD", "COMPLETED", "CANCELLED"};
const QStringList kPriorities{"", "URGENT", "HIGH", "NORMAL", "LOW"};

// Keeps the order of the codes. The empty code takes `allLabel`, and `label` is never called for
// it.
std::vector<design::NuvraDropdownOption<QString>> choices(const QStringList& codes, const QString& allLabel,
                                                          const std::function<QString(const QString&)>& label) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const QString& code : codes) options.push_back({code, code.isEmpty() ? allLabel : label(code)});
    return options;
}

}  // namespace

// Row i of both vectors describes the same task, so they must have equal length: `data()` checks
// the row against `rowCount()` alone before reading either. The change sits between the reset
// calls because views must drop their old indexes.
void TaskListModel::setRows(std::vector<PlatformTaskModel> rows, std::vector<QString> subtitles) {
    beginResetModel();
    rows_ = std::move(rows);
    subtitles_ = std::move(subtitles);
    endResetModel();
}

// The title also serves as the accessible text, so screen readers get it too. An unhandled role
// gets an invalid `QVariant`, which tells the view there is nothing for it.
QVariant TaskListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return rows_[std::size_t(index.row())].title;
    if (role == SubtitleRole) return subtitles_[std::size_t(index.row())];
    return {};
}

// Either callback may be empty: creating is then not offered, and opening a row does nothing.
TaskManagementTaskTab::TaskManagementTaskTab(TaskAdminText t, std::function<void()> onCreateTask,
                                             std::function<void(const PlatformTaskModel&)> onOpenTask, QWidget* parent)
    : QWidget(parent), t_(std::move(t)), onCreateTask_(std::move(onCreateTask)), onOpenTask_(std::move(onOpenTask)) {
    setObjectName(QStringLiteral("task_management_task_tab"));
    const TaskUiLabels::Translate labels = labelTranslator(t_);
    auto* layout = new QVBoxLayout(this);

    search_ = new design::NuvraTextField({.label = t_(QStringLiteral("taskManagementSearch"), {}),
                                          .hint = t_(QStringLiteral("taskManagementSearchHint"), {}),
                                          .prefixIcon = QStringLiteral("search")},
                                         this);
    search_->setObjectName(QStringLiteral("task_management_search_field"));
    search_->lineEdit()->setObjectName(QStringLiteral("task_management_search"));
    search_->lineEdit()->setClearButtonEnabled(true);
    // `textEdited` reports typing but not `setText()`, so filling the field from code does not run
    // this handler.
    connect(search_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        filter_.query = text;
        resetPage();
    });
    status_ = new design::NuvraDropdown<QString>(
        {.label = t_(QStringLiteral("taskManagementStatusFilter"), {}),
         .value = QString(),
         .options = choices(kStatuses, t_(QStringLiteral("taskManagementAllStatuses"), {}),
                            [labels](const QString& code) { return TaskUiLabels::status(labels, code); }),
         .onChanged = [this](const QString& code) { setStatus(code); }},
        [](const QString& code) { return code; }, this);
    status_->setObjectName(QStringLiteral("task_management_status_filter"));
    priority_ = new design::NuvraDropdown<QString>(
        {.label = t_(QStringLiteral("taskManagementPriorityFilter"), {}),
         .value = QString(),
         .options = choices(kPriorities, t_(QStringLiteral("taskManagementAllPriorities"), {}),
                            [labels](const QString& code) { return TaskUiLabels::priority(labels, code); }),
         .onChanged = [this](const QString& code) { setPriority(code); }},
        [](const QString& code) { return code; }, this);
    priority_->setObjectName(QStringLiteral("task_management_priority_filter"));
    filters_ = new QGridLayout;
    layout->addLayout(filters_);
    // Begins with two rows and sets `oneRow_` to match; a resize event to 760 or wider switches
    // it.
    arrangeFilters(false);

    // Built with empty parameters, as are the empty state and the page buttons. `render()`
    // supplies their labels and handlers, so these follow the busy flag and the page.
    create_ = new design::NuvraButton({}, this);
    create_->setObjectName(QStringLiteral("task_management_create_task"));
    layout->addWidget(create_, 0, Qt::AlignTrailing);

    body_ = new QStackedWidget(this);
    list_ = new QListView(body_);
    list_->setObjectName(QStringLiteral("task_management_task_list"));
    list_->setModel(&model_);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it. The model is a member of the tab and needs no parent.
    list_->setItemDelegate(new TaskListDelegate(list_));
    list_->setSpacing(3);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row and use that size for all, so the delegate must give every row
    // the same height.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { openRow(index.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    body_->addWidget(list_);
    empty_ = new design::NuvraEmptyState({}, body_);
    empty_->setObjectName(QStringLiteral("task_management_empty"));
    body_->addWidget(empty_);
    layout->addWidget(body_, 1);

    pagination_ = new QWidget(this);
    pagination_->setObjectName(QStringLiteral("task_management_pagination"));
    auto* bar = new QHBoxLayout(pagination_);
    summary_ = design::plainText(new QLabel(pagination_));
    bar->addWidget(summary_, 1);
    previous_ = new design::NuvraIconButton({}, pagination_);
    previous_->setObjectName(QStringLiteral("task_management_previous_page"));
    bar->addWidget(previous_);
    pageNumber_ = design::plainText(new QLabel(pagination_));
    bar->addWidget(pageNumber_);
    next_ = new design::NuvraIconButton({}, pagination_);
    next_->setObjectName(QStringLiteral("task_management_next_page"));
    bar->addWidget(next_);
    layout->addWidget(pagination_);
    // Comes last because it writes to nearly every widget created above.
    render();
}

// `removeWidget` only takes a widget out of the layout; it stays a child of the tab and can be
// placed again at once.
void TaskManagementTaskTab::arrangeFilters(bool oneRow) {
    oneRow_ = oneRow;
    for (QWidget* w : {static_cast<QWidget*>(search_), static_cast<QWidget*>(status_), static_cast<QWidget*>(priority_)})
        filters_->removeWidget(w);
    // The grid remembers stretch factors even for columns left empty. Without this reset, the
    // third column would keep its share after a change from one row to two.
    for (int c = 0; c < 4; ++c) filters_->setColumnStretch(c, 0);
    if (oneRow) {
        filters_->addWidget(search_, 0, 0);
        filters_->addWidget(status_, 0, 1);
        filters_->addWidget(priority_, 0, 2);
        // The factors 3, 1 and 1 give the search field three fifths of the width: about 480 of 800
        // pixels, before spacing and minimum sizes.
        filters_->setColumnStretch(0, 3);
        filters_->setColumnStretch(1, 1);
        filters_->setColumnStretch(2, 1);
    } else {
        filters_->addWidget(search_, 0, 0, 1, 2);
        filters_->addWidget(status_, 1, 0);
        filters_->addWidget(priority_, 1, 1);
        filters_->setColumnStretch(0, 1);
        filters_->setColumnStretch(1, 1);
    }
}

void TaskManagementTaskTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool oneRow = event->size().width() >= kOneRowWidth;
    // Rearranges only when the limit is crossed: going from 900 to 800 pixels changes nothing,
    // from 800 to 700 gives two rows.
    if (oneRow != oneRow_) arrangeFilters(oneRow);
}

void TaskManagementTaskTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The arrow icons depend on the layout direction and are chosen in `render()`.
    if (event->type() == QEvent::LayoutDirectionChange) render();
}

void TaskManagementTaskTab::setTasks(std::vector<PlatformTaskModel> tasks) {
    tasks_ = std::move(tasks);
    // Matches are positions in `tasks_`, so the index has to be rebuilt with every new list before
    // it is asked again.
    index_ = TaskListIndex(tasks_);
    const TaskListPage fresh = taskListPage(int(index_.match(filter_).size()), requestedPage_);
    // Lowers the stored request itself. If page 5 was asked for and 3 pages are left, it becomes
    // 3, and a later, longer list stays on page 3 instead of jumping back to 5.
    if (requestedPage_ > fresh.pages) requestedPage_ = fresh.pages;
    render();
}

void TaskManagementTaskTab::setBusy(bool busy) {
    // A render resets the list model, so repeating the same state is skipped.
    if (busy_ == busy) return;
    busy_ = busy;
    render();
}

void TaskManagementTaskTab::setSearchText(const QString& text) {
    search_->lineEdit()->setText(text);
    // Set by hand because `setText()` does not trigger the typing handler.
    filter_.query = text;
    resetPage();
}

void TaskManagementTaskTab::setStatus(const QString& status) {
    filter_.status = status;
    resetPage();
}

void TaskManagementTaskTab::setPriority(const QString& priority) {
    filter_.priority = priority;
    resetPage();
}

void TaskManagementTaskTab::goToPage(int page) {
    requestedPage_ = page;
    render();
}

void TaskManagementTaskTab::openRow(int row) {
    // `row` counts within the visible page, not within `tasks_`: the first row of page 2 is row 0.
    // The model holds just that page, so it does the lookup.
    if (busy_ || row < 0 || row >= model_.rowCount() || !onOpenTask_) return;
    onOpenTask_(model_.task(row));
}

// A page number chosen for the old matches means nothing for the new ones, so each filter change
// starts from the first page.
void TaskManagementTaskTab::resetPage() {
    requestedPage_ = 1;
    render();
}

QString TaskManagementTaskTab::summaryText() const { return summary_->text(); }
QString TaskManagementTaskTab::pageNumberText() const { return pageNumber_->text(); }
bool TaskManagementTaskTab::showsEmptyState() const { return body_->currentWidget() == empty_; }

void TaskManagementTaskTab::render() {
    const TaskUiLabels::Translate labels = labelTranslator(t_);
    const std::vector<int> matches = index_.match(filter_);
    page_ = taskListPage(int(matches.size()), requestedPage_);
    std::vector<PlatformTaskModel> visible;
    std::vector<QString> subtitles;
    // Goes through two steps: i is a place among the matches, and `matches[i]` the place in
    // `tasks_`. With matches {4, 9}, i = 1 shows `tasks_[9]`. `endRow` is exclusive.
    for (int i = page_.firstRow; i < page_.endRow; ++i) {
        const PlatformTaskModel& task = tasks_[std::size_t(matches[std::size_t(i)])];
        visible.push_back(task);
        subtitles.push_back(
            taskListSubtitle(task, TaskUiLabels::status(labels, task.status), TaskUiLabels::priority(labels, task.priority)));
    }
    model_.setRows(std::move(visible), std::move(subtitles));
    list_->setEnabled(!busy_);

    const QString createLabel = t_(QStringLiteral("taskManagementCreateTask"), {});
    std::function<void()> create;
    // Stays empty while busy or without a callback. The button and the empty state share this one
    // function, so both offer creating or neither does.
    if (!busy_ && onCreateTask_) create = [this] { onCreateTask_(); };
    create_->setParams({.label = createLabel, .onPressed = create, .icon = QStringLiteral("add_task")});
    design::NuvraEmptyStateParams empty{.title = t_(QStringLiteral("taskManagementNoMatchingTasks"), {}),
                                        .message = t_(QStringLiteral("taskManagementNoMatchingTasksHelp"), {}),
                                        .icon = QStringLiteral("task_alt")};
    if (create) {
        empty.actionLabel = createLabel;
        empty.onAction = create;
    }
    empty_->setParams(empty);
    // The cast gives both branches a common type; the two widget pointers have none of their own
    // that `?:` could pick.
    body_->setCurrentWidget(page_.count == 0 ? static_cast<QWidget*>(empty_) : list_);

    pagination_->setVisible(page_.count > 0);
    // The start is the 1-based number of the page's first row: with a page size of 20, page 2
    // gives 40 - 19 = 21. `endRow` is zero-based and exclusive, so it already equals the 1-based
    // number of the last row. Without matches the bar is hidden and these numbers are not seen.
    summary_->setText(t_(QStringLiteral("taskManagementPageSummary"),
                         {{QStringLiteral("start"), QString::number(page_.page * kTaskListPageSize - (kTaskListPageSize - 1))},
                          {QStringLiteral("end"), QString::number(page_.endRow)},
                          {QStringLiteral("count"), QString::number(page_.count)}}));
    pageNumber_->setText(
        t_(QStringLiteral("taskManagementPageNumber"),
           {{QStringLiteral("page"), QString::number(page_.page)}, {QStringLiteral("pages"), QString::number(page_.pages)}}));
    // Copied into the handlers, so each leads to the neighbour of the page it was drawn for; the
    // next render replaces them.
    const int current = page_.page;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // A horizontal layout mirrors the order of the buttons by itself in right-to-left text but
    // leaves the icons alone, so the chevrons are swapped here. On the first page the handler is
    // empty.
    previous_->setIconParams({.icon = rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"),
                              .tooltip = t_(QStringLiteral("taskManagementPreviousPage"), {}),
                              .onPressed = page_.hasPrevious() ? std::function<void()>([this, current] { goToPage(current - 1); })
                                                               : std::function<void()>()});
    // The mirror image of the previous button, with an empty handler on the last page.
    next_->setIconParams({.icon = rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"),
                          .tooltip = t_(QStringLiteral("taskManagementNextPage"), {}),
                          .onPressed = page_.hasNext() ? std::function<void()>([this, current] { goToPage(current + 1); })
                                                       : std::function<void()>()});
}

}  // namespace nuvra
