#pragma once

#include <QCoro/QCoroTask>

class QDialog;

namespace nuvra::design {

// Opens `dialog` with open() (never exec(), which nests an event loop) and
// completes with its result code; -1 when the dialog was destroyed first.
// The dialog is deleted after it finishes.
QCoro::Task<int> openDialog(QDialog* dialog);

}  // namespace nuvra::design
