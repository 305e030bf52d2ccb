/*
 * Shows one section's attendance history, as student cards, a summary table or a matrix of
 * sessions, with filters, an Excel export and a way into each student. load() stores the history
 * or the error, then either refreshes the summary and students in place or calls rebuild() for the
 * whole content. The search field and the table card outlive a rebuild by being parked on the
 * page, and a null studentsHolder_ means that no list is up. A press on a matrix cell changes that
 * record and reloads; flags keep a second export or cell change from starting while one runs.
 */
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/course_history_tables.h"
#include "modules/education/attendance/presentation/teacher/session_record_mark.h"
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/external/platform_file_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

namespace nuvra::attendance {

namespace {

using edutext::et;
QString countPart(const char* key, qint64 count) {
    return QStringLiteral("· ") + et(key) + QStringLiteral(": ") + QString::number(count);
}

}  // namespace

TeacherCourseHistoryPage::TeacherCourseHistoryPage(std::shared_ptr<TeacherRuntime> runtime, QString sectionId,
                                                   QString sectionLabel, QWidget* parent)
    : TeacherPage(parent),
      runtime_(std::move(runtime)),
      sectionId_(std::move(sectionId)),
      sectionLabel_(std::move(sectionLabel)),
      levelFilter_(QString::fromLatin1(kLevelAll)) {
    setObjectName(QStringLiteral("teacher_course_history_page"));
    // rebuild() uses the bar, the scroll area and the search field unchecked, so all three are
    // made before it.
    std::tie(topBar_, scroll_) = topBarOver<ContentScrollArea>();
    search_ = new design::NuvraTextField({.label = et("edu_search_student"),
                                          .onChanged = [this](const QString&) { rebuildStudents(); },
                                          .prefixIcon = QStringLiteral("search")});
    search_->setObjectName(QStringLiteral("student_search"));
    rebuild();
    tasks_.start(load(), QStringLiteral("course history load"));
}

void TeacherCourseHistoryPage::close() {
    // The pushed page closes by going away.
    deleteLater();
}

QList<CourseStudentHistory> TeacherCourseHistoryPage::filteredStudents() const {
    if (!history_) return {};
    // The namespace is spelled out because the method's own name hides the free function.
    return attendance::filteredStudents(history_->students, levelFilter_, search_ ? search_->text() : QString(), sortMode_);
}

void TeacherCourseHistoryPage::setShowMatrix(bool show) {
    showMatrix_ = show;
    // The switch button's label and the toolbar's view choice depend on the mode, so everything is
    // built again.
    rebuild();
}

// Filter and order change the shown students in place: the typed search,
// the scroll and the table stay.
void TeacherCourseHistoryPage::setLevelFilter(const QString& level) {
    levelFilter_ = level;
    // Under a spinner or an error panel there is no list to update, so the content is rebuilt and
    // the filter waits in levelFilter_.
    if (!studentsHolder_) return rebuild();
    showFilterChoices();
    rebuildStudents();
}

void TeacherCourseHistoryPage::setSortMode(RosterSortMode mode) {
    sortMode_ = mode;
    if (!studentsHolder_) return rebuild();
    showFilterChoices();
    rebuildStudents();
}

void TeacherCourseHistoryPage::showFilterChoices() {
    if (!filters_) return;
    for (auto* chip : filters_->findChildren<design::NuvraChip*>()) {
        const QString name = chip->objectName();
        // mid(6) cuts off the six characters of level_ and leaves the level. The prefix test
        // passes over chips of other controls inside the filters.
        if (name.startsWith(QLatin1String("level_"))) chip->setSelected(name.mid(6) == levelFilter_);
    }
    if (auto* toolbar = filters_->findChild<RosterViewToolbar*>()) toolbar->showSortMode(sortMode_);
}

void TeacherCourseHistoryPage::setViewMode(RosterViewMode mode) {
    viewMode_ = mode;
    // The toolbar is built with the view mode, so the filters are made anew along with the list.
    rebuild();
}

void TeacherCourseHistoryPage::rebuild() {
    topBar_->setParams(
        {.canGoBack = true,
         .onBack = [this] { close(); },
         .breadcrumbs = {{et("edu_course_history_title"), QStringLiteral("analytics_outlined"), [this] { close(); }},
                         {.label = sectionLabel_, .isActive = true}},
         .onRefresh = [this] { tasks_.start(load(), QStringLiteral("course history refresh")); },
         .userMenu = new EducationUserMenu()});
    // The search field and the table move into the new content before the old one goes.
    search_->hide();
    search_->setParent(this);
    // If the new content has no list, the card stays hidden on the page and can serve the next
    // one.
    if (tableCard_) {
        tableCard_->hide();
        tableCard_->setParent(this);
    }
    // Its caption follows the language; the typed text stays.
    if (const QString label = et("edu_search_student"); search_->params().label != label) {
        design::NuvraTextFieldParams params = search_->params();
        params.label = label;
        search_->setParams(std::move(params));
    }
    studentsHolder_ = nullptr;
    QWidget* content = nullptr;
    // A reload over a good history falls through to the full content; the spinner is for a first
    // load or a retry after an error.
    if (loading_ && (!history_ || loadError_)) {
        content = centredBox(new design::NuvraSpinner(32));
    } else if (loadError_) {
        content = errorPanel(loadError_, [this] { tasks_.start(load(), QStringLiteral("course history retry")); });
    } else {
        content = new QWidget;
        auto* list = paddedColumn(content);
        // buildSummaryCard() reads history_ unchecked, so a history must be loaded by the time
        // this branch is taken.
        summaryCard_ = buildSummaryCard();
        list->addWidget(summaryCard_);
        list->addWidget(search_);
        search_->show();
        filters_ = buildFilters();
        list->addWidget(filters_);
        auto* holder = new QWidget;
        design::flushColumn(holder);
        studentsHolder_ = holder;
        list->addWidget(holder);
        list->addStretch();
        rebuildStudents();
    }
    scroll_->setContent(content);
}

void TeacherCourseHistoryPage::rebuildStudents() {
    if (!studentsHolder_) return;
    QLayout* layout = studentsHolder_->layout();
    const bool tableShown = showMatrix_ || viewMode_ == RosterViewMode::table;
    // The table is kept only if it is of the kind now wanted. tableIsMatrix_ thereby vouches for
    // the model casts below, which are not checked.
    const bool keepTable = tableShown && table_ && tableIsMatrix_ == showMatrix_;
    while (QLayoutItem* item = layout->takeAt(0)) {
        // The table card is only taken out of the layout, as it may go back in. Other widgets are
        // hidden at once, since deleteLater() would leave them visible until the event loop runs,
        // and deleting the item does not delete its widget.
        if (QWidget* old = item->widget(); old && old != tableCard_) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // A switch to cards or to the other kind of table drops the card. Both pointers are cleared so
    // that nothing later takes the dying table for a usable one.
    if (tableCard_ && !keepTable) {
        tableCard_->hide();
        tableCard_->deleteLater();
        tableCard_ = nullptr;
        table_ = nullptr;
    }
    if (keepTable) {
        // New rows go into the existing model, so the table widget itself stays.
        const QList<CourseStudentHistory> students = filteredStudents();
        if (showMatrix_) {
            static_cast<CourseMatrixModel*>(table_->model())->setContent(history_->sessions, students);
        } else {
            static_cast<CourseSummaryModel*>(table_->model())->setStudents(students);
        }
        layout->addWidget(tableCard_);
        // rebuild() may have hidden the card while moving it, so it is shown again.
        tableCard_->show();
        return;
    }
    layout->addWidget(buildStudents());
}

void TeacherCourseHistoryPage::refreshSummary() {
    if (!summaryCard_ || !summaryCard_->parentWidget()) return;
    auto* list = qobject_cast<QBoxLayout*>(summaryCard_->parentWidget()->layout());
    if (!list) return;
    QWidget* fresh = buildSummaryCard();
    // replaceWidget() hands back the old layout item, which the caller must delete; the old card
    // itself is untouched and goes below.
    delete list->replaceWidget(summaryCard_, fresh);
    summaryCard_->hide();
    // The card can hold the very export button whose press led here, so it must survive until that
    // press has been handled.
    summaryCard_->deleteLater();
    summaryCard_ = fresh;
}

QWidget* TeacherCourseHistoryPage::buildSummaryCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const CourseHistory& h = *history_;
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    column->addWidget(plainLabel(h.courseCode + QStringLiteral(" · ") + h.courseName, {}, true));
    auto* figures = plainLabel(et("edu_course_summary", {{QStringLiteral("sessions"), QString::number(h.sessions.size())},
                                                         {QStringLiteral("students"), QString::number(h.students.size())},
                                                         {QStringLiteral("warn"), QString::number(h.absenceWarningPct)},
                                                         {QStringLiteral("crit"), QString::number(h.absenceCriticalPct)}}),
                               theme.muted);
    figures->setObjectName(QStringLiteral("course_summary"));
    column->addWidget(figures);
    // Avoids adding an empty badge layout when none of the counts is above zero.
    if (h.theoryLecturesCount > 0 || h.practicalLecturesCount > 0 || h.makeupLecturesCount > 0) {
        auto* badges = new design::FlowLayout;
        const std::tuple<const char*, qint64, const char*> counts[] = {{"edu_tt_theory", h.theoryLecturesCount, "INFO"},
                                                                       {"edu_tt_practical", h.practicalLecturesCount, "SUCCESS"},
                                                                       {"edu_makeup_short", h.makeupLecturesCount, "WARNING"}};
        for (const auto& [key, count, type] : counts) {
            if (count > 0) {
                addStatusBadge(badges, QString::fromLatin1(type), et(key) + QStringLiteral(": ") + QString::number(count));
            }
        }
        column->addLayout(badges);
    }
    auto* buttons = new design::FlowLayout;
    auto* exportButton =
        new design::NuvraButton({.label = et("edu_export_course_excel"),
                                 .onPressed = exporting_ ? std::function<void()>() : std::function<void()>([this] {
                                     tasks_.start(exportExcel(), QStringLiteral("course export"));
                                 }),
                                 .icon = QStringLiteral("download"),
                                 .isLoading = exporting_,
                                 .isCompact = true});
    exportButton->setObjectName(QStringLiteral("export_course"));
    buttons->addWidget(exportButton);
    // The label and icon name the view the press leads to, not the current one.
    auto* matrixButton = new design::NuvraButton({.label = et(showMatrix_ ? "edu_view_students" : "edu_view_matrix"),
                                                  .onPressed = [this] { setShowMatrix(!showMatrix_); },
                                                  .variant = design::NuvraButtonVariant::secondary,
                                                  .icon = showMatrix_ ? QStringLiteral("people") : QStringLiteral("grid_on"),
                                                  .isCompact = true});
    matrixButton->setObjectName(QStringLiteral("matrix_switch"));
    buttons->addWidget(matrixButton);
    column->addLayout(buttons);
    return raisedCard(body);
}

QWidget* TeacherCourseHistoryPage::buildFilters() {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    auto* levels = new design::FlowLayout;
    const std::pair<const char*, const char*> chips[] = {
        {kLevelAll, "edu_filter_all"}, {kLevelWarning, "edu_filter_warning"}, {kLevelCritical, "edu_filter_critical"}};
    for (const auto& [level, key] : chips) {
        auto* chip = new design::NuvraChip(et(key), design::NuvraChipKind::choice);
        const QString value = QString::fromLatin1(level);
        chip->setObjectName(QStringLiteral("level_") + value);
        chip->setSelected(levelFilter_ == value);
        connect(chip, &QAbstractButton::clicked, this, [this, value] { setLevelFilter(value); });
        levels->addWidget(chip);
    }
    column->addLayout(levels);
    RosterViewToolbarInputs inputs{.sortMode = sortMode_, .onSortChanged = [this](RosterSortMode mode) { setSortMode(mode); }};
    // The matrix takes precedence over the view mode in buildStudents(), so no view choice is
    // offered while it is up.
    if (!showMatrix_) {
        inputs.viewMode = viewMode_;
        inputs.onViewModeChanged = [this](RosterViewMode mode) { setViewMode(mode); };
    }
    auto* toolbar = new RosterViewToolbar(inputs);
    toolbar->setObjectName(QStringLiteral("roster_toolbar"));
    column->addWidget(toolbar);
    return box;
}

QWidget* TeacherCourseHistoryPage::buildStudents() {
    const QList<CourseStudentHistory> students = filteredStudents();
    if (showMatrix_) return buildMatrix(students);
    if (viewMode_ == RosterViewMode::table) return buildSummaryTable(students);
    auto* box = new QWidget;
    auto* list = design::flushColumn(box, viewMode_ == RosterViewMode::compactSheet ? 4 : 8);
    // Numbers follow the shown order, so the third student after filtering and sorting is 3
    // whatever their place in the history.
    for (int i = 0; i < students.size(); ++i) list->addWidget(buildStudentCard(students.at(i), i + 1));
    return box;
}

QWidget* TeacherCourseHistoryPage::buildStudentCard(const CourseStudentHistory& student, int number) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool compact = viewMode_ == RosterViewMode::compactSheet;
    auto* body = new QWidget;
    auto* row = design::paddedRow(body, QMargins(0, compact ? 0 : 4, 0, compact ? 0 : 4));
    auto* place = plainLabel(QString::number(number), theme.textSecondary, true);
    // A fixed width lines up the names whether the number has one digit or two.
    place->setFixedWidth(30);
    row->addWidget(place, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    auto* name = plainLabel(displayNameOf(student), {}, true);
    name->setObjectName(QStringLiteral("student_name"));
    nameRow->addWidget(name);
    auto* chevron = new design::IconView;
    // The arrow points toward the end of the line, so it turns in right-to-left languages.
    chevron->setIcon(layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), 18,
                     theme.muted);
    nameRow->addWidget(chevron);
    nameRow->addStretch();
    texts->addLayout(nameRow);
    auto* parts = new design::FlowLayout;
    parts->addWidget(plainLabel(student.studentNumber, theme.muted));
    parts->addWidget(plainLabel(countPart("edu_stu_status_present", student.presentCount), theme.muted));
    // Present and absent counts are shown even at zero, the excused count only above it.
    if (student.excusedCount > 0) {
        auto* excused = plainLabel(countPart("edu_status_excused", student.excusedCount), theme.primary);
        excused->setObjectName(QStringLiteral("excused_part"));
        parts->addWidget(excused);
    }
    parts->addWidget(plainLabel(countPart("edu_stu_status_absent", student.absentCount), theme.muted));
    texts->addLayout(parts);
    row->addLayout(texts, 1);
    const WarningBadge warning = warningBadgeOf(student);
    row->addWidget(new design::NuvraStatusBadge(warning.type, warning.text), 0, Qt::AlignVCenter);
    // Captured by value because a reload replaces history_ while the card may still be up.
    auto* card = raisedCard(body, [this, student] { startOpenStudent(student); });
    card->setObjectName(QStringLiteral("student_card"));
    // The cards share one object name, so the id is what tells them apart.
    card->setProperty("studentId", student.studentId);
    return card;
}

namespace {

TableTones tonesOf(const design::ControlTheme& theme) { return {theme.success, theme.primary, theme.warning, theme.danger}; }

}  // namespace

QWidget* TeacherCourseHistoryPage::buildSummaryTable(const QList<CourseStudentHistory>& students) {
    auto* model = new CourseSummaryModel(students, tonesOf(design::controlThemeFor(this)));
    auto* table = new HistoryTable(model, false, [this, model](const QModelIndex& index) {
        // The student is looked up at the press, not captured, because a kept table gets new rows
        // through setStudents().
        if (index.column() == CourseSummaryModel::kNameColumn) startOpenStudent(model->studentAt(index.row()));
    });
    table->setObjectName(QStringLiteral("summary_table"));
    table_ = table;
    // Must agree with the model made above: rebuildStudents() picks its cast by this flag.
    tableIsMatrix_ = false;
    tableCard_ = raisedCard(table);
    return tableCard_;
}

QWidget* TeacherCourseHistoryPage::buildMatrix(const QList<CourseStudentHistory>& students) {
    auto* model = new CourseMatrixModel(history_->sessions, students, tonesOf(design::controlThemeFor(this)));
    auto* table = new HistoryTable(model, true, [this, model](const QModelIndex& index) {
        // Column 0 opens the student. Any other cell changes the record if the student has an
        // entry for that session; a cell without one does nothing.
        if (index.column() == 0) {
            startOpenStudent(model->studentAt(index.row()));
        } else if (const std::optional<StudentSessionEntry> entry = model->entryAt(index)) {
            tasks_.start(cycleMatrixCell(model->studentAt(index.row()), *entry), QStringLiteral("course matrix cell"));
        }
    });
    table->setObjectName(QStringLiteral("attendance_matrix"));
    table_ = table;
    tableIsMatrix_ = true;
    tableCard_ = raisedCard(table);
    return tableCard_;
}

void TeacherCourseHistoryPage::startOpenStudent(const CourseStudentHistory& student) {
    tasks_.start(openStudent(student), QStringLiteral("course history student"));
}

QCoro::Task<> TeacherCourseHistoryPage::load() {
    QPointer<TeacherCourseHistoryPage> self(this);
    // The coroutine holds its own share of the runtime, so the service lives through the wait even
    // if the page goes.
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    // Each load takes a new number, and an answer is used only if its number is still the latest:
    // if load 2 starts while load 1 waits, load 1 ends without storing anything, whichever answers
    // first.
    const quint64 generation = ++loadGeneration_;
    // Set before the rebuild below, which shows the spinner by it.
    loading_ = true;
    // A reload keeps what is shown (and where the user is in it) until the answer.
    if (!history_ || loadError_) rebuild();
    try {
        auto reading = runtime->service.courseHistory(sectionId_);
        CourseHistory history = co_await std::move(reading);
        if (!self || generation != loadGeneration_) co_return;
        history_ = std::move(history);
        loadError_ = nullptr;
    } catch (...) {
        if (!self || generation != loadGeneration_) co_return;
        // An earlier history is kept, but the error panel takes its place until a load succeeds.
        loadError_ = std::current_exception();
    }
    loading_ = false;
    // studentsHolder_ is null after a spinner or an error panel, so a first answer builds the full
    // content. A failure rebuilds too, to show its panel.
    if (studentsHolder_ && !loadError_) {
        refreshSummary();
        rebuildStudents();
    } else {
        rebuild();
    }
    emit settled();
}

// The student and entry are taken by value, since the coroutine goes on after the press and a
// reload replaces the model's rows.
QCoro::Task<> TeacherCourseHistoryPage::cycleMatrixCell(CourseStudentHistory student, StudentSessionEntry entry) {
    // Presses made while a change runs are dropped, not queued, so two changes never overlap.
    if (matrixBusy_) co_return;
    matrixBusy_ = true;
    auto marking = markSessionRecordOn(this, runtime_, entry.sessionId, student.studentId, nextMatrixStatus(entry.status),
                                       [this] { return load(); });
    // False means the page is gone, so not even the flag may be cleared.
    if (!co_await std::move(marking)) co_return;
    matrixBusy_ = false;
    emit settled();
}

QCoro::Task<> TeacherCourseHistoryPage::exportExcel() {
    if (exporting_) co_return;
    QPointer<TeacherCourseHistoryPage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    exporting_ = true;
    // Redraws the summary at once so that the button shows its loading state.
    refreshSummary();
    try {
        auto fetching = runtime->service.exportCourseExcel(sectionId_);
        QByteArray bytes = co_await std::move(fetching);
        // The download's sanitiser keeps the label from shaping the path.
        auto saving = PlatformFileViewer::download(
            std::move(bytes), QStringLiteral("course-") + sectionLabel_ + QStringLiteral(".xlsx"), kXlsxType);
        const std::optional<QString> path = co_await std::move(saving);
        if (!self) co_return;
        if (path) {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                        et("edu_export_saved", {{QStringLiteral("path"), *path}}));
        }
    } catch (...) {
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    // Reached after a save, a missing path and an error alike; otherwise the button would stay
    // disabled and later exports be refused.
    exporting_ = false;
    refreshSummary();
    emit settled();
}

QCoro::Task<> TeacherCourseHistoryPage::openStudent(CourseStudentHistory student) {
    // load() is handed over so that the detail page can bring this list up to date.
    auto opening = TeacherStudentDetailPage::pushOver(
        this, runtime_,
        {.sectionId = sectionId_, .sectionLabel = sectionLabel_, .studentId = student.studentId, .studentName = student.fullName},
        [this] { return load(); });
    co_await std::move(opening);
}

}  // namespace nuvra::attendance
