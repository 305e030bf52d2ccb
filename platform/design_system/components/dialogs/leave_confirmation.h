#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace nuvra::design {

// True at once when no unsaved work is open; otherwise asks whether to leave
// it (Esc or closing the question keeps the page).
QCoro::Task<bool> confirmLeavingUnsavedWork(QWidget* parent);

}  // namespace nuvra::design
