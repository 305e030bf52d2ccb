/*
 * Shows a facility's students with filters, import and export, and a side drawer for the selected
 * one. Loading runs as a coroutine that fills the members and then calls showState, which picks
 * the stacked page and redraws the parts from those members. User actions change a member first
 * and then redraw or reload, so the widgets hold little state of their own. Writes mark the page
 * busy, call the service, reload and then release the page. Code that resumes after a wait checks
 * that the page still exists, and counters discard answers that have been overtaken.
 */
#include "modules/education/attendance/presentation/department/department_students_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_academic_dialogs.h"
#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_excel_sheet_dialog.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_page_write.h"
#include "modules/education/attendance/presentation/department/department_student_drawer.h"
#include "modules/education/attendance/presentation/department/department_students_delegates.h"
#include "modules/education/attendance/presentation/department/department_students_model.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/department/department_workbook_save.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/ui/clipboard.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Values are indexes into stack_, so they follow the order of its addWidget calls. The content
// page is added last, by buildContent, and does not exist before the first successful load.
enum StatePage { noFacilityPage, spinnerPage, errorPage, contentPage };
// Values are indexes into listViews_ and must match the order in which buildContent appends to it.
enum ListPage { emptyList, tableList, rowsList };

// A holder whose one child is replaced; the old one goes once its handlers return.
QWidget* holder(const QString& name) {
    auto* box = new QWidget;
    box->setObjectName(name);
    design::flushColumn(box);
    return box;
}

// The old child is hidden at once and deleted later, since the call often comes from a handler of
// that very child, such as a chip or toolbar button. A null child empties the box and hides it, so
// that it takes no room in the column.
void replaceIn(QWidget* box, QWidget* child) {
    QLayout* layout = box->layout();
    design::clearLayout(layout, design::TakenWidgets::hiddenThenDeletedLater);
    if (child) layout->addWidget(child);
    box->setVisible(child != nullptr);
}

// Shown whole up to a limit, then scrolling inside.
void fitHeight(QAbstractItemView* view, int contentHeight) {
    const int frame = 2 * view->frameWidth();
    // A horizontal scroll bar takes height from the rows, so its height is added while it shows.
    // Contents of 200 with a frame of 1 and no bar give 200 + 2 + 0 + 2 = 204; contents of 900 are
    // held at 560 and scroll.
    const int bar = view->horizontalScrollBar()->isVisible() ? view->horizontalScrollBar()->height() : 0;
    view->setFixedHeight(std::min(560, contentHeight + frame + bar + 2));
}

// Chip id that stands for no group filter. The chip handlers recognise it by isEmpty(), so a real
// group id must not be empty.
const QString kAllGroups;

}  // namespace

DepartmentStudentsPage::DepartmentStudentsPage(DepartmentStudentsArgs args, DepartmentRuntimeSource runtimeSource,
                                               QWidget* parent)
    : QWidget(parent), args_(std::move(args)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(QStringLiteral("dept_students_page"));
    // Callers may supply their own file service; otherwise the dialogs belong to this page.
    if (!args_.files) args_.files = std::make_shared<WidgetFileDialogService>(this);
    model_ = new DepartmentStudentsModel(this);
    auto* row = design::flushRow(this);
    stack_ = new QStackedWidget(this);
    auto* none = new design::NuvraEmptyState({.title = et("edu_acad_no_facility_title"),
                                              .message = et("edu_acad_no_facility_desc"),
                                              .icon = QStringLiteral("apartment")});
    none->setObjectName(QStringLiteral("students_no_facility"));
    stack_->addWidget(centredBox(none));
    stack_->addWidget(centredBox(new design::NuvraSpinner(32)));
    errorHolder_ = holder(QStringLiteral("students_error"));
    stack_->addWidget(errorHolder_);
    row->addWidget(stack_, 1);
    auto* side = new QWidget(this);
    drawerColumn_ = design::paddedColumn(side, QMargins(0, 8, 8, 8));
    row->addWidget(side);
    refresh_ = new QAction(et("edu_dept_refresh"), this);
    refresh_->setObjectName(QStringLiteral("dept_refresh"));
    connect(refresh_, &QAction::triggered, this, [this] { start(load(), QStringLiteral("students refresh")); });
    addAction(refresh_);
    // Qt builds the context menu from the widget's actions, which here holds the refresh action
    // added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    stack_->setCurrentIndex(spinnerPage);
    // The model, the stack and the drawer column have to exist by now, as load() calls showState()
    // before its first wait.
    start(load(), QStringLiteral("students load"));
}

void DepartmentStudentsPage::start(QCoro::Task<> task, const QString& what) { tasks_.start(std::move(task), what); }

// Group and sort order are applied here to students already loaded, so changing them needs a
// redraw but no request. Link state, search text, stage and study type go to the service through
// load().
QList<FacilityStudent> DepartmentStudentsPage::visible() const { return visibleStudents(students_, groupFilter_, sortMode_); }

// Reads groups and students with the present filters and replaces both together, or neither when
// something fails. settled() comes from the load that applied its result, or at once without a
// facility; an overtaken load ends silently.
QCoro::Task<> DepartmentStudentsPage::load() {
    QPointer<DepartmentStudentsPage> self(this);
    if (!args_.facilityId || args_.facilityId->isEmpty()) {
        loading_ = false;
        showState();
        emit settled();
        co_return;
    }
    // Only the newest load applies: an earlier search answering late is dropped.
    const quint64 generation = ++generation_;
    loading_ = true;
    showState();
    // Filters are copied before the first wait, so both the request and its answer belong to the
    // state at the time of the call, even if the user clicks on meanwhile.
    const QString facility = *args_.facilityId;
    const std::optional<bool> linked = linkFilter_;
    const QString search = searchText_.trimmed();
    const std::optional<int> stage = stageFilter_;
    const std::optional<QString> study = studyFilter_;
    std::exception_ptr failure;
    std::shared_ptr<DepartmentRuntime> runtime;
    QList<AcademicGroup> groups;
    QList<FacilityStudent> students;
    auto ensuring = ensureRuntimeInto(runtimeSource_, failure);
    runtime = co_await std::move(ensuring);
    if (!self) co_return;
    if (runtime) {
        // QCoro tasks start when they are created, so making both before awaiting either lets the
        // two reads overlap. Until the next check of self this stretch uses locals alone, because
        // the page may be deleted during a wait.
        auto readGroups = runtime->service.facilityGroups(facility);
        auto readStudents = runtime->service.facilityStudents(facility, linked, search, stage, study);
        co_await awaitInto(readGroups, groups, failure);
        co_await awaitInto(readStudents, students, failure);
    }
    // Typing two letters may start loads 5 and 6. When 5 answers, generation_ is already 6 and its
    // result is dropped, leaving loading_ set for load 6 to clear.
    if (!self || generation != generation_) co_return;
    if (failure) {
        // Groups and students from the last good load stay in their members while the error page
        // is shown.
        error_ = failure;
    } else {
        runtime_ = std::move(runtime);
        groups_ = std::move(groups);
        // Defaults the import to the first group, but a target already chosen survives reloads.
        if (!importTarget_ && !groups_.isEmpty()) importTarget_ = groups_.first().id;
        students_ = std::move(students);
        error_ = nullptr;
    }
    loading_ = false;
    showState();
    emit settled();
}

// Chooses the page to show from the facility id, loading_ and error_, in that order, and redraws
// the content from the members. The content widgets are built here on the first success, so
// members such as search_ are null until then.
void DepartmentStudentsPage::showState() {
    if (!args_.facilityId || args_.facilityId->isEmpty()) {
        stack_->setCurrentIndex(noFacilityPage);
        return;
    }
    if (loading_) {
        // A reload keeps the content: the search box keeps its focus and typed text.
        if (!contentShown_) stack_->setCurrentIndex(spinnerPage);
        return;
    }
    if (error_) {
        replaceIn(errorHolder_, errorPanel(error_, [this] { start(load(), QStringLiteral("students retry")); }));
        errorHolder_->setVisible(true);
        stack_->setCurrentIndex(errorPage);
        // Makes the next load show the spinner instead of leaving the error page up while it runs.
        contentShown_ = false;
        return;
    }
    if (!content_) buildContent();
    renderGroups();
    renderImportCard();
    renderCodes();
    renderFilters();
    renderToolbar();
    renderList();
    renderDrawer();
    stack_->setCurrentIndex(contentPage);
    contentShown_ = true;
}

// Builds the parts that last as long as the page: the search box, the filter chips, both views and
// the drop zone. The holders start empty and are filled by the render methods, which replace their
// contents each time.
void DepartmentStudentsPage::buildContent() {
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("students_content"));
    auto* column = paddedColumn(content_, 12);
    groupsHolder_ = holder(QStringLiteral("students_groups"));
    importHolder_ = holder(QStringLiteral("students_import_holder"));
    codesHolder_ = holder(QStringLiteral("students_codes_holder"));
    column->addWidget(groupsHolder_);
    column->addWidget(importHolder_);
    column->addWidget(codesHolder_);

    auto* filters = new QWidget;
    auto* filterColumn = design::flushColumn(filters);
    search_ = new design::NuvraSearchBox(
        {.hint = et("edu_search_students"), .onChanged = [this](const QString& text) { searchChanged(text); }});
    search_->setObjectName(QStringLiteral("students_search"));
    search_->setFixedWidth(280);
    filterColumn->addWidget(search_);
    // Chip ids carry the filter. The named ids are tested first, because what remains is taken as
    // a stage number. Stage, study type and link state are independent, so stage 2 and MORNING can
    // both apply to one load.
    filterChips_ = new ChoiceChipRow(QStringLiteral("students_filter"), [this](const QString& id) {
        if (id == u"unlinked") {
            // The link filter is either unset or false, meaning unlinked students; this chip never
            // sets it to true.
            linkFilter_ = linkFilter_ ? std::nullopt : std::optional<bool>(false);
        } else if (id == u"MORNING" || id == u"EVENING") {
            studyFilter_ = toggled(studyFilter_, id);
        } else {
            stageFilter_ = toggled(stageFilter_, id.toInt());
        }
        renderFilters();
        start(load(), QStringLiteral("students filter"));
    });
    for (int n = 1; n <= kAcademicStageCount; ++n) filterChips_->addChip(QString::number(n), stageLabel(n));
    filterChips_->addChip(QStringLiteral("MORNING"), et("edu_acad_morning"));
    filterChips_->addChip(QStringLiteral("EVENING"), et("edu_acad_evening"));
    filterChips_->addChip(QStringLiteral("unlinked"), et("edu_unlinked_only"));
    filterColumn->addWidget(filterChips_);
    auto* filterCard = new design::NuvraCard(filters);
    filterCard->setObjectName(QStringLiteral("students_filters"));
    column->addWidget(filterCard);

    toolbarHolder_ = holder(QStringLiteral("students_toolbar"));
    column->addWidget(toolbarHolder_);

    design::NuvraEmptyStateParams emptyText{.title = et("edu_students_empty"), .message = et("edu_drop_excel_hint")};
    emptyText.icon = QStringLiteral("people");
    auto* empty = new design::NuvraEmptyState(std::move(emptyText));
    empty->setObjectName(QStringLiteral("students_empty"));
    listViews_.append(empty);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("students_table"));
    // Both views share one model, so a single setStudents call updates the table and the rows
    // alike.
    table_->setModel(model_);
    table_->setItemDelegate(new StudentTableDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const design::ControlTheme theme = design::controlThemeFor(this);
    table_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; padding: 6px; border: none; }")
            .arg(theme.tableHeaderBackground.name()));
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // selectStudent takes the record by value. The reference from studentAt points into the
        // model's list, which can change while the coroutine waits.
        if (index.isValid()) start(selectStudent(model_->studentAt(index.row())), QStringLiteral("select student"));
    });
    listViews_.append(new design::NuvraCard(table_));
    rows_ = new QListView;
    rows_->setObjectName(QStringLiteral("students_rows"));
    rows_->setModel(model_);
    lineDelegate_ = new StudentLineDelegate(6, rows_);
    rows_->setItemDelegate(lineDelegate_);
    // Lets the view measure one row for the whole list, which holds because StudentLineDelegate
    // gives the same height for each index.
    rows_->setUniformItemSizes(true);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(rows_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) start(selectStudent(model_->studentAt(index.row())), QStringLiteral("select student"));
    });
    listViews_.append(new design::NuvraCard(rows_));
    // One shown at a time, each at its own height.
    for (QWidget* view : std::as_const(listViews_)) column->addWidget(view);
    column->addStretch();

    auto* scroll = design::makeFlatScrollArea(nullptr, QStringLiteral("students_scroll"));
    scroll->setWidget(content_);
    dropZone_ = new design::NuvraFileDropZone(scroll, {});
    dropZone_->setObjectName(QStringLiteral("students_drop_zone"));
    stack_->addWidget(dropZone_);
    // setBusy skips drawing while content_ is null, so the present flag is applied once the
    // widgets are there. This also gives the drop zone its handlers.
    setBusy(busy_);
}

void DepartmentStudentsPage::renderGroups() {
    if (groups_.isEmpty()) {
        replaceIn(groupsHolder_, nullptr);
        return;
    }
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    column->addWidget(plainLabel(et("edu_acad_groups"), {}, true));
    auto* chips = new ChoiceChipRow(QStringLiteral("students_group"), [this](const QString& id) { chooseGroupChip(id); });
    // The count is of every loaded student, whatever the group filter hides.
    chips->addChip(kAllGroups, et("edu_filter_all") + QStringLiteral(" (") + QString::number(students_.size()) + u')');
    for (const AcademicGroup& group : groups_)
        chips->addChip(group.id, groupChipLabel(group),
                       isEveningStudy(group.studyType) ? QStringLiteral("dark_mode") : QStringLiteral("light_mode"));
    // An unset groupFilter_ equals no group id, so with no filter just the first chip is marked.
    chips->showSelected([this](const QString& id) { return id.isEmpty() ? !groupFilter_ : groupFilter_ == id; });
    column->addWidget(chips);
    replaceIn(groupsHolder_, box);
}

// Changes the filter and, for a real group, the import target. No load is needed: the students are
// already here and visible() narrows them.
void DepartmentStudentsPage::chooseGroupChip(const QString& id) {
    if (id.isEmpty()) {
        groupFilter_.reset();
    } else {
        // Choosing the chosen group clears the filter; the import stays aimed at it.
        groupFilter_ = toggled(groupFilter_, id);
        importTarget_ = id;
    }
    // The chips are redrawn for the new mark, the import card for the new dropdown value and the
    // list for the new filter. The chip row that made this call is replaced on the way, so id is
    // not read after this point.
    renderGroups();
    renderImportCard();
    renderList();
}

// Rebuilds the whole card from groups_, importTarget_, busy_ and importProgress_. A caller has to
// set those members first and then call this, directly or through setBusy.
void DepartmentStudentsPage::renderImportCard() {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(design::iconPixmap(QStringLiteral("upload"), 24, theme.primary));
    header->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->addWidget(plainLabel(et("edu_acad_import_students"), {}, true));
    titles->addWidget(plainLabel(et("edu_drop_excel_hint"), theme.muted));
    header->addLayout(titles, 1);
    column->addLayout(header);
    auto* controls = new QWidget;
    auto* flow = new design::FlowLayout(controls);
    // Without groups there is nothing to aim at, so the dropdown is left out; importBytes then
    // finds no target and asks for a group.
    if (!groups_.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const AcademicGroup& group : groups_) options.push_back({group.id, groupLabel(group)});
        auto* target = new design::NuvraDropdown<QString>({.value = importTarget_,
                                                           .options = std::move(options),
                                                           .onChanged = [this](const QString& id) { importTarget_ = id; },
                                                           .style = design::NuvraDropdownStyle::filter,
                                                           .minWidth = 180,
                                                           .maxWidth = 280},
                                                          [](const QString& id) { return id; });
        target->setObjectName(QStringLiteral("students_import_target"));
        flow->addWidget(target);
    }
    struct Entry {
        const char* name;
        const char* key;
        design::NuvraButtonVariant variant;
        const char* icon;
        std::function<QCoro::Task<>()> run;
    };
    const Entry entries[] = {
        {"students_import", "edu_acad_import_students", design::NuvraButtonVariant::primary, "upload",
         [this] { return pickExcel(); }},
        {"students_add", "edu_acad_add_student", design::NuvraButtonVariant::secondary, "person_add",
         [this] { return addStudentManual(); }},
        {"students_template", "edu_acad_download_template", design::NuvraButtonVariant::secondary, "download",
         [this] { return downloadTemplate(); }},
        {"students_export", "edu_export_excel", design::NuvraButtonVariant::secondary, "table_chart",
         [this] { return exportStudents(); }},
    };
    for (const Entry& entry : entries) {
        // A button without a handler is disabled, and stays so when restyled.
        std::function<void()> pressed;
        // The handler copies the function and the name because entries is a local array, gone by
        // the time of a click. The button name also serves as the task's label.
        if (!busy_) pressed = [this, run = entry.run, name = QString::fromLatin1(entry.name)] { start(run(), name); };
        auto* button = new design::NuvraButton({.label = et(entry.key),
                                                .onPressed = std::move(pressed),
                                                .variant = entry.variant,
                                                .icon = QString::fromLatin1(entry.icon)});
        button->setObjectName(QString::fromLatin1(entry.name));
        flow->addWidget(button);
    }
    column->addWidget(controls);
    // The text being set is what shows the bar, so clearing importProgress_ and redrawing removes
    // both.
    if (importProgress_) {
        auto* bar = new design::NuvraProgressBar;
        bar->setObjectName(QStringLiteral("students_import_progress"));
        column->addWidget(bar);
        auto* said = plainLabel(*importProgress_, theme.muted);
        said->setObjectName(QStringLiteral("students_import_progress_text"));
        said->setWordWrap(true);
        column->addWidget(said);
    }
    auto* card = new design::NuvraCard(box);
    card->setObjectName(QStringLiteral("students_import_card"));
    replaceIn(importHolder_, card);
}

void DepartmentStudentsPage::renderCodes() {
    // The holder is null until the content is built, so a call before that does nothing.
    if (!codesHolder_) return;
    replaceIn(codesHolder_, lastImport_ ? buildClaimCodesCard(*lastImport_, [this] { copyClaimCodes(); }) : nullptr);
}

void DepartmentStudentsPage::renderFilters() {
    filterChips_->showSelected([this](const QString& id) {
        // Comparing an optional with false is true only when it holds false. An unset filter
        // leaves the chip unmarked.
        if (id == u"unlinked") return linkFilter_ == false;
        if (id == u"MORNING" || id == u"EVENING") return studyFilter_ == id;
        return stageFilter_ == id.toInt();
    });
}

// Runs on each change of the text and starts a load every time. There is no delay here: the
// generation counter in load() discards the overtaken answers. The text is stored as typed and
// trimmed when the request is made.
void DepartmentStudentsPage::searchChanged(const QString& text) {
    searchText_ = text;
    // The clear button is offered only while there is text to clear.
    design::NuvraSearchBoxParams params{.hint = et("edu_search_students"),
                                        .onChanged = [this](const QString& typed) { searchChanged(typed); }};
    if (!text.isEmpty()) {
        params.onClear = [this] {
            search_->lineEdit()->clear();
            // Goes through the same path with empty text, which reloads without a search and sets
            // parameters that have no clear button.
            searchChanged({});
        };
    }
    search_->setParams(std::move(params));
    start(load(), QStringLiteral("students search"));
}

// Replaces the toolbar so it shows the present sort and view modes. Its handlers store the new
// mode before redrawing, as both redraws read the members.
void DepartmentStudentsPage::renderToolbar() {
    auto* toolbar = new RosterViewToolbar({.sortMode = sortMode_,
                                           .onSortChanged =
                                               [this](RosterSortMode mode) {
                                                   sortMode_ = mode;
                                                   renderToolbar();
                                                   renderList();
                                               },
                                           .viewMode = viewMode_,
                                           .onViewModeChanged =
                                               [this](RosterViewMode mode) {
                                                   viewMode_ = mode;
                                                   renderToolbar();
                                                   renderList();
                                               },
                                           .showStatusSort = false});
    toolbar->setObjectName(QStringLiteral("students_roster_toolbar"));
    replaceIn(toolbarHolder_, toolbar);
}

// Fills the model first, then shows the view in use, sizes it and restores the selection. The
// order matters: heights are measured from the model's rows, and fitHeight asks whether the scroll
// bar is visible, which it can't be in a hidden view.
void DepartmentStudentsPage::renderList() {
    const QList<FacilityStudent> shown = visible();
    model_->setStudents(shown);
    if (shown.isEmpty()) {
        showListView(emptyList);
        return;
    }
    if (viewMode_ == RosterViewMode::table) {
        showListView(tableList);
        table_->resizeColumnsToContents();
        table_->resizeRowsToContents();
        // The vertical header is hidden, yet its length is still the sum of the row heights.
        fitHeight(table_, table_->horizontalHeader()->height() + table_->verticalHeader()->length());
    } else {
        const design::ControlTheme theme = design::controlThemeFor(this);
        lineDelegate_->setVerticalPadding(viewMode_ == RosterViewMode::compactSheet ? 6 : int(theme.spacing.sm));
        showListView(rowsList);
        // A changed padding does not reach the view by itself, so the layout is redone before the
        // row height is read.
        rows_->doItemsLayout();
        // Ten rows of 40 ask for 400 and are shown whole; thirty ask for 1200 and are cut to 560
        // by fitHeight.
        fitHeight(rows_, rows_->sizeHintForRow(0) * int(shown.size()));
    }
    // The selection is found by student id, since filters and sorting change the row numbers. A
    // selected student who is filtered out gives -1: the highlight goes, but selected_ and the
    // drawer stay.
    const int row = selected_ ? model_->rowOf(selected_->id) : -1;
    if (row >= 0) {
        const QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        // Both views are marked, so switching between them keeps the highlight. Selecting this way
        // does not emit clicked, so the courses are not read again.
        table_->selectionModel()->select(model_->index(row, 0), flags);
        rows_->selectionModel()->select(model_->index(row, 0), flags);
    } else {
        table_->clearSelection();
        rows_->clearSelection();
    }
}

void DepartmentStudentsPage::showListView(int which) {
    for (int i = 0; i < int(listViews_.size()); ++i) listViews_[i]->setVisible(i == which);
}

// Replaces the drawer with one built from the members. Nothing is updated in place, so a change to
// selected_, courses_, shownClaimCode_ or busy_ shows after the next call.
void DepartmentStudentsPage::renderDrawer() {
    if (drawer_) {
        // Deletion waits for the event loop, because the drawer's own buttons can lead here.
        // Hiding it first keeps the old and the new panel from showing side by side until then.
        drawer_->hide();
        drawer_->deleteLater();
    }
    // While the spinner page is up the drawer stays away too; showState draws it again once the
    // load has ended well.
    if (!selected_ || (!contentShown_ && loading_)) return;
    drawer_ =
        buildStudentDrawer({.student = *selected_,
                            .groups = groups_,
                            .courses = courses_,
                            .coursesLoading = coursesLoading_,
                            .shownClaimCode = shownClaimCode_,
                            .busy = busy_,
                            .onClose =
                                [this] {
                                    selected_.reset();
                                    // Overtakes a course read still under way, so its answer can't
                                    // reopen the closed drawer.
                                    ++selection_;
                                    renderDrawer();
                                    renderList();
                                },
                            .onTransfer = [this](const QString& id) { start(transferSelected(id), QStringLiteral("transfer")); },
                            .onReissue = [this] { start(reissueClaimCode(), QStringLiteral("claim code")); },
                            .onDelete = [this] { start(deleteSelected(), QStringLiteral("delete student")); }});
    drawerColumn_->addWidget(drawer_);
}

// Stores the flag and redraws the parts that depend on it: the import card's buttons, the drawer
// and the drop zone. Members those parts show have to be set before the call, so that one redraw
// carries both changes.
void DepartmentStudentsPage::setBusy(bool busy) {
    busy_ = busy;
    if (!content_) return;
    renderImportCard();
    renderDrawer();
    // One import at a time: a drop would start one like a chosen file.
    dropZone_->setParams({.onFilesDropped =
                              [this](const std::vector<design::DroppedFile>& files) {
                                  if (files.empty()) return;
                                  start(importBytes(files.front().bytes, files.front().name), QStringLiteral("dropped import"));
                              },
                          .onAttach = [this] { start(pickExcel(), QStringLiteral("attach import")); },
                          .enabled = !busy_,
                          .dropHint = et("edu_drop_excel_hint"),
                          .pasteLabel = et("edu_acad_import_students"),
                          .attachLabel = et("edu_acad_import_students")});
}

// The stored error may be any exception; turning it into text is left to toastEducationError.
void DepartmentStudentsPage::toastError(std::exception_ptr error) { toastEducationError(this, std::move(error)); }

void DepartmentStudentsPage::toastSuccess(const QString& text) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, text);
}

// Shows the drawer at once with its courses marked as loading, then fills them in when the service
// answers. A failed read leaves the list empty and still ends the loading state.
QCoro::Task<> DepartmentStudentsPage::selectStudent(FacilityStudent student) {
    QPointer<DepartmentStudentsPage> self(this);
    // The number tells apart two clicks on the same student. With A as 3, B as 4 and A again as 5,
    // the first answer for A matches by id but not by number, and is dropped.
    const quint64 selection = ++selection_;
    selected_ = student;
    // Starts from the code in the student's record; reissueClaimCode replaces it later with a new
    // one.
    shownClaimCode_ = student.claimCode;
    courses_.clear();
    coursesLoading_ = true;
    renderDrawer();
    renderList();
    if (!runtime_) co_return;
    // The optional separates a failed read from a successful one without courses.
    std::optional<QList<StudentCourseAttendance>> answer;
    try {
        auto reading = runtime_->service.studentCourseAttendance(*args_.facilityId, student.id);
        answer = co_await std::move(reading);
    } catch (...) {
        // The drawer then shows its empty text; no message.
    }
    // An answer for a student no longer selected is dropped.
    if (!self || selection != selection_ || !selected_ || selected_->id != student.id) co_return;
    if (answer) courses_ = *answer;
    coursesLoading_ = false;
    renderDrawer();
    emit coursesSettled();
}

// Shared path for adding, transferring and deleting: mark busy, write, reload. On true the page is
// still busy, and the caller has to call setBusy(false) and emit actionFinished() once its own
// members are set. After a failed write both are done here and the answer is false.
QCoro::Task<bool> DepartmentStudentsPage::runWrite(std::function<QCoro::Task<>(DepartmentService&)> call) {
    QPointer<DepartmentStudentsPage> self(this);
    if (!runtime_) co_return false;
    setBusy(true);
    std::exception_ptr failure;
    auto writing = awaitWrite(this, runtime_, std::move(call), failure);
    // A false answer leaves without touching a member. A failure of the write itself comes
    // separately through failure, so both need their own test.
    if (!co_await std::move(writing)) co_return false;
    if (failure) {
        toastError(failure);
        setBusy(false);
        emit actionFinished();
        co_return false;
    }
    // busy_ stays true during the reload, so the import card that showState redraws keeps its
    // buttons disabled.
    auto reloading = load();
    co_await std::move(reloading);
    co_return bool(self);
}

QCoro::Task<> DepartmentStudentsPage::addStudentManual() {
    QPointer<DepartmentStudentsPage> self(this);
    auto asking = DepartmentAcademicDialogs::showAddStudentDialog(this, groups_, groupFilter_);
    const std::optional<NewStudentInput> input = co_await std::move(asking);
    // A dialog closed without input ends here, before the page is marked busy or a request is
    // made.
    if (!self || !input) co_return;
    // The write callback returns no value, so the created student comes back through this shared
    // pointer, which the callback and this coroutine both hold.
    auto made = std::make_shared<FacilityStudent>();
    auto writing = runWrite([facility = *args_.facilityId, in = *input, made](DepartmentService& service) -> QCoro::Task<> {
        auto creating = service.createFacilityStudent(facility, in.studentNumber, in.fullName, in.academicGroupId, in.email);
        *made = co_await std::move(creating);
    });
    const bool written = co_await std::move(writing);
    if (!self || !written) co_return;
    // Opens the new student after the reload, so renderList can find the row if the filters let it
    // through. The page stays busy until the course read has ended too.
    auto selecting = selectStudent(*made);
    co_await std::move(selecting);
    if (!self) co_return;
    setBusy(false);
    emit actionFinished();
}

// Takes the group id by value, because the drawer holding the chooser is rebuilt by setBusy while
// the write runs.
QCoro::Task<> DepartmentStudentsPage::transferSelected(QString groupId) {
    QPointer<DepartmentStudentsPage> self(this);
    if (!selected_ || groupId.isEmpty()) co_return;
    // Fixes the student before the wait; the user may select another one meanwhile, and the result
    // then leaves that selection alone.
    const QString id = selected_->id;
    auto moved = std::make_shared<FacilityStudent>();
    auto writing = runWrite([facility = *args_.facilityId, id, groupId, moved](DepartmentService& service) -> QCoro::Task<> {
        auto transferring = service.transferFacilityStudent(facility, id, groupId);
        *moved = co_await std::move(transferring);
    });
    const bool written = co_await std::move(writing);
    if (!self || !written) co_return;
    // The course list and the shown code stay as they were.
    if (selected_ && selected_->id == id) selected_ = *moved;
    // Comes after selected_ has its new record, as this call rebuilds the drawer from it.
    setBusy(false);
    renderList();
    emit actionFinished();
}

// Copies the student first, so the question, the request and the later comparison concern the same
// one even if the selection changes while the dialog is open.
QCoro::Task<> DepartmentStudentsPage::deleteSelected() {
    QPointer<DepartmentStudentsPage> self(this);
    if (!selected_) co_return;
    const FacilityStudent student = *selected_;
    const design::NuvraConfirmationOptions danger{.icon = QStringLiteral("delete"), .isDanger = true};
    auto asking = design::NuvraConfirmationDialog::show(
        this, et("edu_delete"), et("edu_confirm_delete_msg", {{QStringLiteral("name"), student.fullName}}), et("edu_delete"),
        et("edu_cancel"), danger);
    const std::optional<bool> answer = co_await std::move(asking);
    // An optional differs from true both when it is empty and when it holds false, so a dismissed
    // dialog counts as a refusal.
    if (!self || answer != true) co_return;
    auto writing = runWrite([facility = *args_.facilityId, id = student.id](DepartmentService& service) {
        return service.deleteFacilityStudent(facility, id);
    });
    const bool written = co_await std::move(writing);
    if (!self || !written) co_return;
    // Clears the selection only if it is still the deleted student. The raised counter drops a
    // course read on its way, and the setBusy call below then removes the drawer.
    if (selected_ && selected_->id == student.id) {
        selected_.reset();
        ++selection_;
    }
    setBusy(false);
    renderList();
    emit actionFinished();
}

// Asks for a new code, copies it and shows it in the drawer. It does not go through runWrite,
// since the lists on the page need no reload for it.
QCoro::Task<> DepartmentStudentsPage::reissueClaimCode() {
    QPointer<DepartmentStudentsPage> self(this);
    if (!selected_ || !runtime_) co_return;
    // A copy of the shared pointer keeps the service alive through the wait, even if the page goes
    // away or a reload replaces runtime_.
    std::shared_ptr<DepartmentRuntime> runtime = runtime_;
    const QString id = selected_->id;
    setBusy(true);
    std::exception_ptr failure;
    QString code;
    // The throw for an empty code is caught below with the service's own errors, so both end in
    // the same message and leave the clipboard and the shown code untouched.
    try {
        auto issuing = runtime->service.regenerateStudentClaimCode(*args_.facilityId, id);
        code = co_await std::move(issuing);
        // An empty code would overwrite the clipboard with nothing.
        if (code.isEmpty()) throw std::runtime_error("The server gave no claim code");
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        toastError(failure);
    } else {
        Clipboard::current().setSecretText(code);
        shownClaimCode_ = code;
        toastSuccess(et("edu_acad_codes_copied"));
    }
    setBusy(false);
    emit actionFinished();
}

void DepartmentStudentsPage::copyClaimCodes() {
    if (!lastImport_) return;
    // One-time credentials: kept out of clipboard managers' histories.
    Clipboard::current().setSecretText(copiedClaimCodes(lastImport_->students));
    toastSuccess(et("edu_acad_codes_copied"));
}

QCoro::Task<> DepartmentStudentsPage::exportStudents() { return saveWorkbook(true); }

QCoro::Task<> DepartmentStudentsPage::downloadTemplate() { return saveWorkbook(false); }

// Serves the export and the template alike; they differ in the read, the file name and the success
// text.
QCoro::Task<> DepartmentStudentsPage::saveWorkbook(bool exporting) {
    if (!runtime_) co_return;
    std::shared_ptr<DepartmentRuntime> runtime = runtime_;
    const QString facility = *args_.facilityId;
    setBusy(true);
    WorkbookRead read;
    if (exporting) {
        // Only the stage and study type narrow the export.
        read = [runtime, facility, stage = stageFilter_, study = studyFilter_] {
            return runtime->service.exportFacilityStudents(facility, stage, study);
        };
    } else {
        read = [runtime, facility] { return runtime->service.downloadStudentTemplate(facility); };
    }
    auto saving = saveDepartmentWorkbook(
        this, this, std::move(read),
        exporting ? QStringLiteral("department_students.xlsx") : QStringLiteral("students_import_template.xlsx"),
        exporting ? QStringLiteral("edu_acad_saved") : QStringLiteral("edu_acad_template_saved"));
    // On false nothing more is done with the page, not even releasing it, so no member may be used
    // before this test.
    if (!co_await std::move(saving)) co_return;
    setBusy(false);
    emit actionFinished();
}

// Lets the user choose a workbook and hands its bytes to importBytes. The dialog allows several
// files but the first is the one imported, as with dropped files. An empty choice or an empty file
// ends quietly.
QCoro::Task<> DepartmentStudentsPage::pickExcel() {
    QPointer<DepartmentStudentsPage> self(this);
    auto choosing = args_.files->openFiles(
        {.title = QStringLiteral("Select File"), .extensions = {QStringLiteral("xlsx")}, .multiple = true, .withBytes = true});
    const std::vector<PickedFile> files = co_await std::move(choosing);
    if (!self || files.empty() || files.front().bytes.isEmpty()) co_return;
    auto importing = importBytes(files.front().bytes, files.front().name);
    co_await std::move(importing);
}

// Imports in two requests: the first lists the workbook's sheets, the second imports the chosen
// sheet into the target group. Errors from both, and from the sheet dialog, end in one handler, so
// the progress text and the busy flag are cleared in one place.
QCoro::Task<> DepartmentStudentsPage::importBytes(QByteArray bytes, QString fileName) {
    QPointer<DepartmentStudentsPage> self(this);
    // The file dialog does not mark the page busy, so an import may have begun while it was open;
    // this test stops a second one.
    if (!runtime_ || busy_) co_return;
    // Copied now, so choosing another group in the dropdown while the import runs does not
    // redirect it.
    const std::optional<QString> target = importTarget_;
    if (!target || target->isEmpty()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, et("edu_select_group_first"));
        co_return;
    }
    std::shared_ptr<DepartmentRuntime> runtime = runtime_;
    const QString facility = *args_.facilityId;
    // Set before setBusy, which redraws the card and so shows the bar together with the disabled
    // buttons.
    importProgress_ = et("edu_acad_import_reading");
    setBusy(true);
    std::exception_ptr failure;
    std::optional<StudentImportResult> result;
    try {
        auto previewing = runtime->service.previewStudentExcel(facility, bytes, fileName);
        QList<ExcelSheetPreview> sheets = co_await std::move(previewing);
        if (!self) co_return;
        // The dialog takes the list by move, so a copy is kept for looking up the row count. QList
        // shares its data, which makes the copy cheap.
        const QList<ExcelSheetPreview> previews = sheets;
        auto picking = DepartmentExcelSheetDialog::pickSheet(this, fileName, std::move(sheets));
        const std::optional<QString> sheet = co_await std::move(picking);
        if (!self) co_return;
        // Cancelling the dialog leaves both result and failure empty. The code below then shows no
        // message and just clears the progress and the busy state.
        if (sheet) {
            qint64 rows = 0;
            for (const ExcelSheetPreview& preview : previews)
                if (preview.name == *sheet) rows = preview.rowCount;
            importProgress_ = et("edu_acad_import_running", {{QStringLiteral("rows"), QString::number(rows)}});
            // The page is already busy, so redrawing the card is enough to bring up the new text.
            renderImportCard();
            auto importing = runtime->service.importGroupStudentsExcel(facility, *target, bytes, fileName, *sheet);
            result = co_await std::move(importing);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        toastError(failure);
    } else if (result) {
        // The import is finished by now; the reload brings the new students into the list before
        // the message appears.
        auto reloading = load();
        co_await std::move(reloading);
        if (!self) co_return;
        lastImport_ = result;
        // load() has already drawn the page with the previous import's codes, so the new ones need
        // their own redraw.
        renderCodes();
        toastSuccess(result->repeated
                         ? et("edu_acad_import_repeated")
                         : et("edu_acad_import_ok", {{QStringLiteral("created"), QString::number(result->createdStudents)},
                                                     {QStringLiteral("enrolled"), QString::number(result->enrolledStudents)}}));
    }
    // Cleared before setBusy(false), whose redraw of the card then drops the bar and enables the
    // buttons in one step.
    importProgress_.reset();
    setBusy(false);
    emit actionFinished();
}

}  // namespace nuvra::attendance
