#include "platform/external/platform_file_viewer.h"

#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/external/free_file_name.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <stdexcept>

namespace nuvra {

namespace {

// Nothing when the folder cannot be found.
std::optional<QString> existingFolder(const std::function<QString()>& locate) {
    if (!locate) return std::nullopt;
    QString folder;
    try {
        folder = locate();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
    return folder;
}

// The local path of a chosen location; nothing when it is not a local file.
std::optional<QString> localPathOf(const QString& location) {
    if (location.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(location);
        if (url.isLocalFile()) return url.toLocalFile();
        return std::nullopt;
    }
    if (QDir::isAbsolutePath(location)) return location;
    const QUrl url(location);
    // One letter is a drive ("C:"), not a scheme.
    if (url.isValid() && url.scheme().size() > 1) return std::nullopt;
    return location;
}

// Always writes: a file dialog writes nothing itself, so a file already at
// the path says nothing about these bytes. Atomic, so a failure leaves the
// old file as it was.
void saveAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw std::runtime_error("Cannot save the file: " + reason.toStdString());
    }
}

QString saveToFallbackFolder(const PlatformFileEnvironment& environment, const QString& fileName, const QByteArray& bytes) {
    std::optional<QString> folder = existingFolder(environment.downloadsFolder);
    if (!folder) {
        const QString documents = environment.documentsFolder ? environment.documentsFolder() : QString();
        if (documents.isEmpty() || !QDir().mkpath(documents)) {
            throw std::runtime_error("Neither the Downloads nor the Documents folder is available");
        }
        folder = documents;
    }
    return writeFreeFile(*folder, splitFileName(fileName), bytes);
}

QString pdfTempName(const QString& fileName) {
    // The default handler is chosen by extension.
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return fileName;
    return fileName + QStringLiteral(".pdf");
}

}  // namespace

QString PlatformFileViewer::sanitizeFilename(const QString& name, const QString& fallback) {
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x{0}-\\x{1f}\\x{7f}]+"));
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return fallback;
    QString cleaned = trimmed;
    cleaned.replace(forbidden, QStringLiteral("_"));
    cleaned = cleaned.trimmed();
    // "." and ".." name folders, not files.
    if (cleaned.isEmpty() || cleaned == u'.' || cleaned == QStringLiteral("..")) return fallback;
    return cleaned;
}

// Named tasks: GCC 12 destroys the temporary arguments of a call awaited in place twice.
QCoro::Task<std::optional<QString>> PlatformFileViewer::download(QByteArray bytes, QString fileName, QString) {
    auto saving = downloadFileBytes(std::move(bytes), sanitizeFilename(fileName, QStringLiteral("download")));
    co_return co_await std::move(saving);
}

QCoro::Task<> PlatformFileViewer::viewPdf(QByteArray bytes, QString fileName) {
    auto viewing = viewPdfBytes(std::move(bytes), sanitizeFilename(fileName, QStringLiteral("report.pdf")));
    co_await std::move(viewing);
}

QCoro::Task<std::optional<QString>> downloadFileBytes(QByteArray bytes, QString fileName) {
    // A copy: the process-wide environment may be replaced while the dialog is open.
    const PlatformFileEnvironment environment = PlatformFileEnvironment::current();
    if (!environment.saveDialog) co_return saveToFallbackFolder(environment, fileName, bytes);

    SaveFileRequest request;
    request.suggestedName = fileName;
    if (auto downloads = existingFolder(environment.downloadsFolder)) {
        request.suggestedName = QDir(*downloads).filePath(fileName);
    }
    std::optional<QString> location;
    try {
        auto asking = environment.saveDialog->saveLocation(request);
        location = co_await std::move(asking);
    } catch (const SaveDialogUnavailableError&) {
        co_return saveToFallbackFolder(environment, fileName, bytes);
    }
    if (!location || location->isEmpty()) co_return std::nullopt;
    const std::optional<QString> path = localPathOf(*location);
    if (!path) co_return fileName;
    saveAtomically(*path, bytes);
    co_return *path;
}

QCoro::Task<> viewPdfBytes(QByteArray bytes, QString fileName) {
    const PlatformFileEnvironment environment = PlatformFileEnvironment::current();
    // A unique, exclusively created file in a folder only this user reads.
    const QString path = writeFreeFile(environment.privateFolder(), splitFileName(pdfTempName(fileName)), bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool opened = environment.opener && environment.opener->openFile(path);
    if (opened) co_return;
    auto saving = downloadFileBytes(std::move(bytes), fileName);
    const std::optional<QString> saved = co_await std::move(saving);
    if (!saved) throw StateError(QStringLiteral("No program could open the PDF file \"") + fileName + u'"');
}

}  // namespace nuvra
