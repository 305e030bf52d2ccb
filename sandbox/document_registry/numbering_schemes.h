#pragma once

#include "platform/common/json.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::document_registry {

inline constexpr const char* schemesCollection = "document_numbering_schemes";

// Where a scheme lives: its tenant and the organization that made it. Each
// organization of a shared tenant keeps its own schemes.
struct SchemeOwner {
    QString tenant;
    QString organization;
};

// 400 VALIDATION_ERROR naming the field.
ApiError invalidField(const QString& field, const QString& message);

// The checked fields of a new scheme, as the create request carries them.
struct SchemeDraft {
    QString code;
    QString name;
    QString description;
    QString resetPolicy;
    QString pattern;
    QString prefix;
    QString suffix;
    qint64 padding = 5;
};

// Reads a create body; 400 for a blank code, name or pattern, an unknown
// reset policy, a pattern without a sequence token or padding outside 1-12.
SchemeDraft readSchemeDraft(const Json& body);

// Stores a scheme with version 1 as a draft; 409 when the organization
// already uses the code (ignoring case). `fixedId` only for demo data.
ResourceRow createScheme(SandboxServer& server, const SchemeOwner& owner, const SchemeDraft& draft, const QString& fixedId = {});
// Adds the next version as a draft (the pattern checked as on create).
ResourceRow addDraftVersion(SandboxServer& server, const ResourceRow& scheme, const QString& pattern, const QString& prefix);
// Publishes a draft version of the owner's schemes and retires the version
// published before it; 404 for a version of another owner, 409 unless the
// version is a draft. Answers the published version.
Json publishVersion(SandboxServer& server, const SchemeOwner& owner, const QString& versionId);

// A scheme as the client reads it: its versions with the active number and count.
Json schemeRecord(const ResourceRow& row);

}  // namespace nuvra::sandbox::document_registry
