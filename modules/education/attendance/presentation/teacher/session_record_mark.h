#pragma once

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class TeacherRuntime;

// Gives one student's record of a session a new status, reloads `page`
// and reports it saved (or pending, when it waits for the server); a failure
// shows its text. True while the page is still there at the end.
QCoro::Task<bool> markSessionRecordOn(QPointer<QWidget> page, std::shared_ptr<TeacherRuntime> runtime, QString sessionId,
                                      QString studentId, QString status, std::function<QCoro::Task<>()> reload);

}  // namespace nuvra::attendance
