#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/resource_store.h"

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox {
class SandboxServer;
struct Caller;
}  // namespace nuvra::sandbox

namespace nuvra::sandbox::reporting {

// An active template the caller may see, else 404.
ResourceRow activeAssetFor(SandboxServer& server, const Caller& caller, const QString& reportUuid);

// A body's "parameters" object, else 400.
Json parametersOf(const Json& body);
// The period of "parameters": both bounds, readable, in order, else 400.
QueryWindow periodOf(const Json& parameters);
// "ar" or "en", else 400.
QString generationLanguageOf(const Json& body);

// A file kept for the facility's report readers; its new id.
QString storeReportFile(SandboxServer& server, const Caller& caller, const QString& name, const QByteArray& content);

// What one generation made: {"pdf": artifact, "docx": artifact}.
struct GeneratedReport {
    Json artifacts = Json::object();
    qint64 rowCount = 0;
    qint64 durationMs = 0;
};

// Runs the template's objects over the period of `parameters`, draws them
// as PDF and Word files and keeps both in the file store.
GeneratedReport generateReport(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const Json& parameters,
                               const QString& language);

}  // namespace nuvra::sandbox::reporting
