#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// Saves documents for the user and opens PDFs in the system's viewer, through
// PlatformFileEnvironment::current().
class PlatformFileViewer {
public:
    // The saved file's path; the file name when the chosen location is not a
    // local file; nothing when the user cancelled. The MIME type plays no part
    // on the desktop.
    static QCoro::Task<std::optional<QString>> download(QByteArray bytes, QString fileName, QString mimeType = {});
    // Opens the PDF, else offers to save it; throws StateError when neither
    // a viewer nor the save dialog took it.
    static QCoro::Task<> viewPdf(QByteArray bytes, QString fileName);
    // Runs of \ / : * ? " < > | and control characters become one "_"; blank
    // names, "." and ".." give the fallback.
    static QString sanitizeFilename(const QString& name, const QString& fallback);
};

// The steps under the viewer; `fileName` is already sanitized.
QCoro::Task<std::optional<QString>> downloadFileBytes(QByteArray bytes, QString fileName);
QCoro::Task<> viewPdfBytes(QByteArray bytes, QString fileName);

}  // namespace nuvra
