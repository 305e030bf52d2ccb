#pragma once

#include <QCoro/QCoroTask>

class QDialog;

namespace nuvra::design {

// What a press outside the dialog, on the window it belongs to, does.
enum class PressOutside {
    ignored,  // window-modal: the window does not take presses
    closes,   // the window is dimmed and a press on it rejects the dialog
};

// Opens `dialog` without a nested event loop (never exec()) and completes with
// its result code; -1 when the dialog was destroyed first. The dialog is
// deleted after it finishes.
QCoro::Task<int> openDialog(QDialog* dialog, PressOutside pressOutside = PressOutside::ignored);

}  // namespace nuvra::design
