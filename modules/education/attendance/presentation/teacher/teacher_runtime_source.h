#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class TeacherRuntime;

// Where the teacher pages get their runtime; empty means the process-wide one.
using TeacherRuntimeSource = std::function<QCoro::Task<std::shared_ptr<TeacherRuntime>>()>;

// The runtime of `source`, or the process-wide one when it is empty.
QCoro::Task<std::shared_ptr<TeacherRuntime>> teacherRuntimeFrom(TeacherRuntimeSource source);

}  // namespace nuvra::attendance
