#pragma once

#include "sandbox/sandbox_forward.h"

#include <QDateTime>

#include <chrono>
#include <memory>

class QTimer;

namespace nuvra::sandbox::notifications {

// One step of the delivery worker over every organization's dispatches: a
// QUEUED dispatch is taken (PROCESSING), a PROCESSING one ends with its
// attempt recorded: an IN_APP dispatch is DELIVERED into the inbox; every
// other channel FAILS as PROVIDER_UNAVAILABLE, since the stand-in sends no
// mail, SMS, push or webhook. Gives how many dispatches moved.
int advanceDispatches(SandboxServer& server, const QDateTime& now);

// Runs a step every `interval` for as long as the timer lives.
std::unique_ptr<QTimer> startDispatchWorker(SandboxServer& server, std::chrono::milliseconds interval);

}  // namespace nuvra::sandbox::notifications
