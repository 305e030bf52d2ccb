#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::document_registry {

// The next value of the named counter, from 1: stored in the same statement
// sequence as the caller's other writes, so a transaction that rolls back
// takes its value back with it and a restart goes on where it stopped.
qint64 nextInSequence(SandboxServer& server, const QString& name);

// Demo data only: a new counter whose next value follows `last`.
void startSequenceAfter(SandboxServer& server, const QString& name, qint64 last);

}  // namespace nuvra::sandbox::document_registry
