#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::attendance {

using WorkbookRead = std::function<QCoro::Task<QByteArray>()>;

// Reads a workbook and offers it to be saved as `fileName`. A failure shows
// its toast on `toastOn` and a written file `savedKey`'s; a cancelled save
// shows nothing. True while the page is still shown at the end.
QCoro::Task<bool> saveDepartmentWorkbook(QPointer<QWidget> page, QWidget* toastOn, WorkbookRead read, QString fileName,
                                         QString savedKey);

}  // namespace nuvra::attendance
