#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox::reporting {

// An active template the caller may see, else 404.
ResourceRow activeAssetFor(SandboxServer& server, const Caller& caller, const QString& reportUuid);

// A body's "parameters" object, else 400.
Json parametersOf(const Json& body);
// The period of "parameters": both bounds, readable, in order, else 400.
QueryWindow periodOf(const Json& parameters);
// "ar" or "en", else 400.
QString generationLanguageOf(const Json& body);
// The studio names its interface language ("ar", "en", "ku" or "tr", else
// 400), which chooses only messages: the report is drawn in that language
// when it is one reports are written in ("ar", "en") and the template's name
// map holds it, else in the template's own first language (Arabic, then
// English).
QString studioDocumentLanguageOf(const Json& body, const Json& names);

// A file kept for the facility's report readers; its new id.
QString storeReportFile(SandboxServer& server, const Caller& caller, const QString& name, const QByteArray& content);

// What one generation made: {"pdf": artifact, "docx": artifact}, and the
// report they draw (reportDocumentJson).
struct GeneratedReport {
    Json artifacts = Json::object();
    Json document = Json::object();
    qint64 rowCount = 0;
    qint64 durationMs = 0;
};

// Runs the template's objects over the period of `parameters`, draws them
// as PDF and Word files and keeps both in the file store.
GeneratedReport generateReport(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const Json& parameters,
                               const QString& language);

}  // namespace nuvra::sandbox::reporting
