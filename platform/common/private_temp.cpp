/*
 * Makes files for other programs inside a per-user temporary folder. writePrivateTempFile() calls
 * createPrivateTempFile(), which checks the folder anew on each call, cleans the suggested name
 * and opens a file that did not exist before. Failures are thrown as std::runtime_error.
 */
#include "platform/common/private_temp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace nuvra {

QString privateTempFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The user id keeps accounts that share one temporary folder apart.
    const QString path = base + QStringLiteral("/nuvra-") + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("Cannot create the private temporary folder");
    }
    // Someone else may have made it first: it must be ours, a real folder and closed to others.
    struct stat info {};
    // lstat() looks at the path itself, so a symbolic link is refused even if it leads to a folder
    // of ours.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        throw std::runtime_error("The private temporary folder is not safe to use");
    }
    // Any bit for the group or others is cleared; the owner check above comes first.
    if ((info.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        throw std::runtime_error("The private temporary folder is not safe to use");
    }
    return path;
}

QString safeFileName(const QString& suggestedName) {
    QString name = suggestedName;
    // With one kind of separator, the last section is the base name: "C:\docs\a.txt" gives
    // "a.txt".
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    QString cleaned;
    cleaned.reserve(name.size());
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|' ||
            c.unicode() == 0x7f) {
            cleaned += u'_';
        } else {
            cleaned += c;
        }
    }
    while (cleaned.startsWith(u'.')) cleaned.remove(0, 1);
    cleaned = cleaned.trimmed();
    if (cleaned.size() > 120) {
        const QString suffix = QFileInfo(cleaned).completeSuffix().right(16);
        cleaned = cleaned.left(120 - suffix.size() - 1) + (suffix.isEmpty() ? QString() : u'.' + suffix);
    }
    return cleaned.isEmpty() ? QStringLiteral("file") : cleaned;
}

std::unique_ptr<QFile> createPrivateTempFile(const QString& suggestedName) {
    const QString folder = privateTempFolder();
    const QString name = safeFileName(suggestedName);
    const QFileInfo info(name);
    const QString stem = info.completeBaseName().isEmpty() ? name : info.completeBaseName();
    const QString suffix =
        info.suffix().isEmpty() || info.completeBaseName().isEmpty() ? QString() : u'.' + info.completeSuffix();
    // If "report.pdf" is taken, the next attempt is "report (1).pdf".
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString candidate = attempt == 0 ? name : stem + QStringLiteral(" (") + QString::number(attempt) + u')' + suffix;
        auto file = std::make_unique<QFile>(folder + u'/' + candidate);
        // NewOnly: O_EXCL, so an existing file or link is never reused.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return file;
        }
        // Nothing exists under this name, so the failure is not a clash and another number would
        // not help.
        if (!file->exists()) throw std::runtime_error("Cannot create a temporary file");
    }
    throw std::runtime_error("Cannot create a temporary file");
}

QString writePrivateTempFile(const QString& suggestedName, const QByteArray& bytes) {
    auto file = createPrivateTempFile(suggestedName);
    // write() may only fill a buffer, so a full disk can first show up in flush(). The partial
    // file is then removed.
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        file->close();
        file->remove();
        throw std::runtime_error("Cannot write a temporary file");
    }
    // The file stays on disk after the QFile is destroyed; deleting it is left to the caller.
    file->close();
    return file->fileName();
}

}  // namespace nuvra
