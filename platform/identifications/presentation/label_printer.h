#pragma once

#include "platform/identifications/presentation/label_sheet.h"

#include <QCoro/QCoroTask>

#include <QSizeF>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace nuvra::identifications {

// Where a checked label sheet goes: the user picks a printer, then every
// label is printed on its own page of the sheet's size.
class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;
    // False when the user cancelled the choice.
    virtual QCoro::Task<bool> choosePrinter(QWidget* parent, QSizeF pageMm) = 0;
    // Throws when the job cannot be printed.
    virtual QCoro::Task<> print(const LabelSheet& sheet) = 0;
};

// Qt Print Support: a W x H mm page without margins, one label per page.
class QtLabelPrinter final : public LabelPrinter {
public:
    // The system's print dialog picks the printer.
    QtLabelPrinter();
    // No dialog: the sheet is written as a PDF file at `path`.
    static std::unique_ptr<QtLabelPrinter> toPdfFile(const QString& path);
    ~QtLabelPrinter() override;

    QCoro::Task<bool> choosePrinter(QWidget* parent, QSizeF pageMm) override;
    QCoro::Task<> print(const LabelSheet& sheet) override;

private:
    std::unique_ptr<QPrinter> printer_;
    bool interactive_ = true;
};

}  // namespace nuvra::identifications
