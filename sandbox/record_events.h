#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// The record an event happened to: its scope, which the event shares, and
// its id, under which the event is kept.
struct EventSubject {
    QString tenant;
    QString organization;
    QString facility;
    QString id;
};

// Keeps one event of a record's history in `collection`: its type, the time
// it happened and what changed (the invitation, membership and role audits).
void recordEventOf(SandboxServer& server, const QString& collection, const EventSubject& subject, const QString& type,
                   const Json& payload);

}  // namespace nuvra::sandbox
