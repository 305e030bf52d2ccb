#pragma once

#include "platform/common/json.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox::laboratory {

inline constexpr char kSamples[] = "laboratory_samples";
inline constexpr char kTests[] = "laboratory_tests";
inline constexpr char kResultSets[] = "laboratory_result_sets";
inline constexpr char kDocuments[] = "laboratory_documents";
inline constexpr char kTemplates[] = "laboratory_report_templates";

// 403 unless the caller holds `right` at `facility`, one of the organization's.
void requireRight(SandboxServer& server, const Caller& caller, const QString& facility, const char* right);
// The 403 for a missing right, naming it as the route table's own refusal does.
ApiError missingRight(const char* right);
// The header facility, which the query or body must repeat when they name one (403 otherwise).
QString facilityOf(const SandboxRequest& request, const Caller& caller, const Json& body = Json::object());
ResourceScope facilityScope(const Caller& caller, const QString& facility);

// The row of `collection` inside the scope, else 404 with `what`.
ResourceRow rowIn(SandboxServer& server, const char* collection, const QString& id, const ResourceScope& scope, const char* what);
std::vector<ResourceRow> rowsIn(SandboxServer& server, const char* collection, const ResourceScope& scope);
ResourceRow insertRow(SandboxServer& server, const char* collection, const Caller& caller, const QString& facility,
                      const Json& document);

// Appends a custody entry whose entry_hash is SHA-256 (hex) of the previous
// entry's hash followed by the entry's compact JSON without its hash.
void appendCustody(Json& sample, const QString& action, const QString& actorId, const QString& actorName,
                   const QString& timestamp, const Json& extra = Json::object());
QString custodyHash(const QString& previousHash, const Json& entryWithoutHash);

// Writes a changed sample or test into the copy its request carries.
void mirrorIntoRequest(SandboxServer& server, const QString& requestId, const char* listKey, const Json& document);
// Sets the request's processing status.
void setProcessingStatus(SandboxServer& server, const QString& requestId, const QString& status);

// A test past its due time that is neither completed nor cancelled.
bool isOverdueAt(const Json& test, const QDateTime& now);

QString newUuid();

}  // namespace nuvra::sandbox::laboratory
