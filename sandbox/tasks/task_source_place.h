#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::tasks {

// The facility of the record a task is made for: a record's task belongs
// where its record lives, whatever facility the call names. None for a kind of
// record the stand-in keeps no rows of; 404 when the kind is kept and the
// tenant holds no such record.
std::optional<QString> sourceRecordFacility(SandboxServer& server, const QString& tenant, const QString& resource,
                                            const QString& uuid);

}  // namespace nuvra::sandbox::tasks
