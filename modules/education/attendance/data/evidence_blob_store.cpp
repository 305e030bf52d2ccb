/*
 * Keeps the evidence log as one file that is read whole and replaced whole. A missing file reads
 * as nothing, while an empty one reads as empty bytes.
 */
#include "modules/education/attendance/data/evidence_blob_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace nuvra::attendance {

FileEvidenceBlobStore::FileEvidenceBlobStore(QString path) : path_(std::move(path)) {}

std::optional<QByteArray> FileEvidenceBlobStore::read() {
    QFile file(path_);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        throw EvidenceStorageError("Cannot read the evidence log: " + file.errorString().toStdString());
    }
    return file.readAll();
}

void FileEvidenceBlobStore::write(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    // The old log stays in place until commit() renames the temporary file over it. A short write
    // stops before that.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw EvidenceStorageError("Cannot write the evidence log: " + file.errorString().toStdString());
    }
}

QString FileEvidenceBlobStore::moveAside(const QString& suffix) {
    const QString target = path_ + suffix;
    // QFile::rename() does not overwrite, so a suffix already in use ends in the exception.
    if (!QFile::rename(path_, target)) {
        throw EvidenceStorageError("Cannot move the unreadable evidence log aside");
    }
    return target;
}

}  // namespace nuvra::attendance
