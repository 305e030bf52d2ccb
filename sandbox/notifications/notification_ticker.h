#pragma once

#include "sandbox/sandbox_forward.h"

#include <QTimer>

#include <memory>

namespace nuvra::sandbox::notifications {

// Adds one unread notification, the `sequence`-th, to the inbox of every demo
// user; gives how many were added.
int addNotificationForEveryDemoUser(SandboxServer& server, int sequence);

// Adds one for every demo user each `seconds`, for as long as the timer lives,
// so a client's unread polling has something new to find.
std::unique_ptr<QTimer> startNotificationTicker(SandboxServer& server, int seconds);

}  // namespace nuvra::sandbox::notifications
