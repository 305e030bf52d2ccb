#pragma once

#include <QScrollArea>

namespace nuvra {

// The scroll area of a task form: no frame, and only vertical, its content
// kept to the area's width.
QScrollArea* taskFormScroll(QWidget* parent);

}  // namespace nuvra
