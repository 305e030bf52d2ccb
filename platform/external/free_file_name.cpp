#include "platform/external/free_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace nuvra {

namespace {
constexpr int kMaximumAttempts = 10000;

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
}  // namespace

FileNameParts splitFileName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0) return {name, {}};
    return {name.left(dot), name.mid(dot)};
}

std::unique_ptr<QFile> createFreeFile(const QString& folder, const FileNameParts& name) {
    const QDir dir(folder);
    for (int counter = 0; counter < kMaximumAttempts; ++counter) {
        const QString candidate = counter == 0
                                      ? name.base + name.extension
                                      : name.base + QStringLiteral(" (") + QString::number(counter) + u')' + name.extension;
        auto file = std::make_unique<QFile>(dir.filePath(candidate));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
        if (!isTaken(file->fileName())) {
            throw std::runtime_error("Cannot create the file: " + file->errorString().toStdString());
        }
    }
    throw std::runtime_error("Cannot find a free file name");
}

QString writeFreeFile(const QString& folder, const FileNameParts& name, const QByteArray& bytes) {
    auto file = createFreeFile(folder, name);
    const bool written = file->write(bytes) == bytes.size() && file->flush();
    if (!written) {
        const QString reason = file->errorString();
        file->close();
        file->remove();
        throw std::runtime_error("Cannot write the file: " + reason.toStdString());
    }
    file->close();
    return file->fileName();
}

}  // namespace nuvra
