#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

class QLabel;
class QStandardItemModel;
class QTableView;

namespace nuvra::attendance {

class ChoiceChipRow;

// A sample row shown under the headers: padded with empty cells or cut to
// as many cells as there are headers.
QStringList previewCells(const QStringList& row, qsizetype headerCount);

// Why the server will not import the sheet, one line per missing column set
// and per faulty row, in the sheet's order; empty when nothing stops it.
QStringList sheetProblemLines(const ExcelSheetPreview& sheet);

// Lets the user choose which sheet of an uploaded workbook to import.
class DepartmentExcelSheetDialog : public QDialog {
    Q_OBJECT
public:
    DepartmentExcelSheetDialog(const QString& fileName, QList<ExcelSheetPreview> sheets, QWidget* parent = nullptr);

    // None for no sheets, the only sheet's name without asking (unless the
    // server would refuse it, which the dialog then shows), else the sheet
    // chosen with the import button; none when cancelled.
    static QCoro::Task<std::optional<QString>> pickSheet(QWidget* context, QString fileName, QList<ExcelSheetPreview> sheets);

    const ExcelSheetPreview& selected() const { return sheets_[selected_]; }
    void select(int index);
    design::NuvraButton* importButton() const { return import_; }
    QStandardItemModel* previewModel() const { return model_; }

private:
    QList<ExcelSheetPreview> sheets_;
    int selected_ = 0;
    ChoiceChipRow* chips_;
    QLabel* heading_;
    QTableView* table_;
    QLabel* empty_;
    QLabel* problems_;
    QStandardItemModel* model_;
    design::NuvraButton* import_;
};

}  // namespace nuvra::attendance
