/*
 * Turns the previews of a workbook's sheets into the name of one sheet, asking the user only when
 * there is a choice to make or a blocked sheet to explain. pickSheet settles the simple cases
 * itself; otherwise it opens the dialog and waits for it to finish. Inside the dialog a chip press
 * leads to select, the one place that brings heading, table, problem lines and import button in
 * step with selected_. The list of sheets is not changed after construction, so a position in it
 * serves as the chip's id.
 */
#include "modules/education/attendance/presentation/department/department_excel_sheet_dialog.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

// With four headers, a row of two cells gains two empty ones and a row of six keeps its first
// four. With no headers the result is empty.
QStringList previewCells(const QStringList& row, qsizetype headerCount) {
    QStringList cells = row.mid(0, headerCount);
    while (cells.size() < headerCount) cells.append(QString());
    return cells;
}

QStringList sheetProblemLines(const ExcelSheetPreview& sheet) {
    QStringList lines;
    if (!sheet.missingColumns.isEmpty()) {
        QStringList names;
        // Any column other than full_name is labelled as the student number, so a further required
        // column needs its own case here.
        for (const QString& column : sheet.missingColumns)
            names << et(column == u"full_name" ? "edu_excel_column_full_name" : "edu_excel_column_student_number");
        lines << et("edu_excel_missing_columns", {{QStringLiteral("columns"), names.join(QStringLiteral(", "))}});
    }
    for (const ExcelRowProblem& problem : sheet.problems) {
        // A code that is neither of the two named ones falls through to the missing number text.
        // The row, number and first row values are passed whichever text is picked.
        const char* key = problem.code == u"DUPLICATE_STUDENT_NUMBER" ? "edu_excel_row_duplicate"
                          : problem.code == u"MISSING_FULL_NAME"      ? "edu_excel_row_no_name"
                                                                      : "edu_excel_row_no_number";
        lines << et(key, {{QStringLiteral("row"), QString::number(problem.row)},
                          {QStringLiteral("number"), problem.studentNumber},
                          {QStringLiteral("first"), QString::number(problem.firstRow)}});
    }
    // Sums up the problems that were counted but not listed, so that a shortened list does not
    // look complete.
    if (const qint64 more = sheet.unlistedProblems(); more > 0)
        lines << et("edu_excel_more_problems", {{QStringLiteral("count"), QString::number(more)}});
    return lines;
}

DepartmentExcelSheetDialog::DepartmentExcelSheetDialog(const QString& fileName, QList<ExcelSheetPreview> sheets, QWidget* parent)
    : QDialog(parent), sheets_(std::move(sheets)) {
    setObjectName(QStringLiteral("excel_sheet_dialog"));
    setWindowTitle(et("edu_excel_pick_sheet_title"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(plainLabel(et("edu_excel_pick_sheet_title"), {}, true));
    auto* body = new QWidget;
    auto* content = design::flushColumn(body);
    content->addWidget(plainLabel(et("edu_excel_pick_sheet_desc", {{QStringLiteral("file"), fileName},
                                                                   {QStringLiteral("count"), QString::number(sheets_.size())}}),
                                  theme.muted));
    // Chip ids are positions written as text: the third sheet gets "2", which toInt turns back
    // into 2 for select. Two sheets with the same name therefore stay apart.
    chips_ = new ChoiceChipRow(QStringLiteral("excel_sheet_chip"), [this](const QString& id) { select(id.toInt()); });
    for (int i = 0; i < sheets_.size(); ++i) {
        chips_->addChip(QString::number(i),
                        sheets_[i].name + QStringLiteral(" (") + QString::number(sheets_[i].rowCount) + QLatin1Char(')'),
                        QStringLiteral("table_chart"));
    }
    content->addWidget(chips_);
    heading_ = plainLabel({}, {}, true);
    heading_->setObjectName(QStringLiteral("excel_preview_heading"));
    content->addWidget(heading_);
    // The view does not take ownership of its model, so the dialog is made the model's parent.
    model_ = new QStandardItemModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("excel_preview_table"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; }").arg(theme.tableHeaderBackground.name()));
    content->addWidget(table_);
    empty_ = plainLabel(et("edu_empty"), theme.muted);
    empty_->setObjectName(QStringLiteral("excel_preview_empty"));
    content->addWidget(empty_);
    problems_ = plainLabel({}, theme.danger);
    problems_->setObjectName(QStringLiteral("excel_preview_problems"));
    problems_->setWordWrap(true);
    content->addWidget(problems_);
    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    QHBoxLayout* actions = dialogActionsRow(this, design::NuvraButtonVariant::secondary, QStringLiteral("excel_cancel"));
    import_ = new design::NuvraButton(
        {.label = et("edu_excel_confirm_import"), .onPressed = [this] { accept(); }, .icon = QStringLiteral("upload")}, this);
    import_->setObjectName(QStringLiteral("excel_import"));
    actions->addWidget(import_);
    column->addLayout(actions);
    setFixedWidth(620);
    resize(620, 520);
    // Must stay last, because select writes to the chips, labels, table, model and import button
    // created above. It also replaces the button's initial press handler with one that depends on
    // the sheet.
    select(0);
}

// An index outside the list leaves the current selection and display as they were. selected() has
// no such check and relies on the list not being empty, which pickSheet ensures before it builds
// the dialog.
void DepartmentExcelSheetDialog::select(int index) {
    if (index < 0 || index >= sheets_.size()) return;
    selected_ = index;
    const ExcelSheetPreview& sheet = sheets_[index];
    chips_->showSelected([index](const QString& id) { return id.toInt() == index; });
    heading_->setText(et("edu_excel_preview_label",
                         {{QStringLiteral("sheet"), sheet.name}, {QStringLiteral("rows"), QString::number(sheet.rowCount)}}));
    // clear() drops the headers and columns along with the rows, so both are set again before the
    // new rows go in. appendRow hands the items over to the model.
    model_->clear();
    model_->setColumnCount(sheet.headers.size());
    model_->setHorizontalHeaderLabels(sheet.headers);
    for (const QStringList& row : sheet.sampleRows) {
        QList<QStandardItem*> items;
        for (const QString& cell : previewCells(row, sheet.headers.size())) items.append(new QStandardItem(cell));
        model_->appendRow(items);
    }
    // Judged by headers, not rows: a sheet with headers but no sample rows still shows its table
    // with the column names.
    table_->setVisible(!sheet.headers.isEmpty());
    empty_->setVisible(sheet.headers.isEmpty());
    const QStringList problems = sheetProblemLines(sheet);
    problems_->setText(problems.join(u'\n'));
    problems_->setVisible(!problems.isEmpty());
    // Through the button's own rule, which its restyling re-applies.
    std::function<void()> onImport;
    // onImport stays empty for a sheet without rows or one that is blocked, so the button then has
    // no handler that could accept the dialog.
    if (sheet.rowCount != 0 && !sheet.blocked()) onImport = [this] { accept(); };
    import_->setParams(import_->params().copyWith({.onPressed = onImport}));
}

QCoro::Task<std::optional<QString>> DepartmentExcelSheetDialog::pickSheet(QWidget* context, QString fileName,
                                                                          QList<ExcelSheetPreview> sheets) {
    if (sheets.isEmpty()) co_return std::nullopt;
    // A single blocked sheet goes on to the dialog, where its problem lines can be read.
    if (sheets.size() == 1 && !sheets.first().blocked()) co_return sheets.first().name;
    auto* dialog = new DepartmentExcelSheetDialog(fileName, std::move(sheets), context ? context->window() : nullptr);
    // The parent is the context's window, so the direction is read from the context itself, which
    // may differ from it. Without a context the application's direction applies.
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    auto chosen = std::make_shared<QString>();
    // The name is copied while the dialog is finishing, so nothing has to read the dialog after
    // the wait. This runs on cancel too; the result code below discards the name in that case.
    connect(dialog, &QDialog::finished, dialog, [chosen, dialog](int) { *chosen = dialog->selected().name; });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return *chosen;
}

}  // namespace nuvra::attendance
