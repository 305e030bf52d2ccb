#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

class SandboxServer;

namespace reporting {

// How many status reads of a conversion task answer "RUNNING" before its
// result is given.
inline constexpr int kConversionRunningPolls = 3;

// A PDF drawing the paragraphs of the body, right to left when one of them
// is Arabic.
QByteArray paragraphsPdf(const QStringList& paragraphs);

}  // namespace reporting

// POST /api/v1/reporting/document-studio/convert/ turns a Word document
// (within the template upload's caps) into a PDF of its paragraphs, at once
// or, with "async", as a task read through GET .../tasks/{id}/ by the one
// who started it.
void registerDocumentConversionEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
