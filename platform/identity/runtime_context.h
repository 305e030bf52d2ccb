#pragma once

#include "platform/common/json.h"
#include "platform/identity/context_sections.h"
#include "platform/identity/runtime_environment.h"

#include <QHashFunctions>
#include <QString>

#include <vector>

namespace nuvra {

// An organization the person may switch to; equal by id.
struct OrgContextEntry {
    QString id;
    QString name;
    QString nameAr;  // read beside `name` for Arabic screens; not written back
    QString code;

    static OrgContextEntry fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const OrgContextEntry& other) const { return id == other.id; }
};

inline size_t qHash(const OrgContextEntry& entry, size_t seed = 0) { return qHash(entry.id, seed); }

// The back end's description of the signed-in person's situation.
struct RuntimeContext {
    QString schemaVersion = QStringLiteral("nuvra.runtime-context.v1.0");
    QString contextId = QStringLiteral("ctx-fallback");
    std::vector<OrgContextEntry> availableOrganizations;
    IdentityContextDTO identity;
    SessionContextDTO session;
    ExecutionLocationDTO execution;
    AuthorizationContextDTO authorization;
    RuntimeEnvironmentDTO runtime;

    // Bare, flat or nested under "runtime_context"; throws ContextFormatError
    // for a member of the wrong kind. Missing session times count from
    // `nowSeconds` (the wall clock when negative).
    static RuntimeContext fromJson(const Json& json, qint64 nowSeconds = -1);
    Json toJson() const;
};

}  // namespace nuvra
