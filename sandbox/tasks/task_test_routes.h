#pragma once

// Routes the task stand-in's tests call.

#include <QString>

namespace nuvra::sandbox::tasktest {

// The root of the task routes.
inline const QString kTasks = QStringLiteral("/api/v1/assignments/tasks/");

}  // namespace nuvra::sandbox::tasktest
