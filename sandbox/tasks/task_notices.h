#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QTimer;

namespace nuvra::sandbox::tasks {

// The task now reaches its assignee (a person, or a group's or queue's
// members): each of them but the actor hears of it, as their preferences allow.
void noticeAssigned(SandboxServer& server, const Json& task, const QString& actorId);
// The people a delegation or a mention names hear of it.
void noticeDelegated(SandboxServer& server, const Json& task, const QString& delegateeId);
void noticeMentioned(SandboxServer& server, const Json& task, const QStringList& userIds, const QString& actorId);

// Every pending reminder whose moment has come is sent into its owner's inbox
// and marked SENT; gives how many fired.
int fireDueReminders(SandboxServer& server, const QDateTime& now);
// Fires due reminders every `interval` for as long as the timer lives.
std::unique_ptr<QTimer> startReminderSweep(SandboxServer& server, std::chrono::milliseconds interval);

}  // namespace nuvra::sandbox::tasks
