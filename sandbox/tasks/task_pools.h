#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox::tasks {

// The work groups and queues whose tasks the user may take: the groups where
// they hold an active membership, and the active queues open to them (a queue
// naming an eligibility group is open to that group's members only).
QStringList poolsOf(SandboxServer& server, const QString& tenant, const QString& userId);

// The accounts a task given to the work group or queue reaches: the active
// members with an account of the group (of a queue: its eligibility group).
// A queue open to everyone at its place names nobody in particular: empty.
QStringList poolAccounts(SandboxServer& server, const QString& tenant, const QString& type, const QString& uuid);

// Whether a task given to `type` `uuid` reaches the pool member: only work
// groups and queues are pools.
bool inPool(const QString& type, const QString& uuid, const QStringList& pools);

}  // namespace nuvra::sandbox::tasks
