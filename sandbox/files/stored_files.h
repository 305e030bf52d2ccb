#pragma once

#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox {

// One file of the file store, as its download serves it.
struct StoredFile {
    QString uuid;
    QString tenant;
    QString organization;
    QString category;
    QString fileName;
    QByteArray content;
    QString createdBy;
    QString facility;  // empty: none
};

// The file store's table, made or brought up to date.
void ensureFileTable(SandboxDatabase& db);
// Adds the file, its media type sniffed from the content.
void insertStoredFile(SandboxDatabase& db, const StoredFile& file);
// The bytes of a stored file, empty when there is none (or no store yet).
QByteArray storedFileContent(SandboxDatabase& db, const QString& uuid);

}  // namespace nuvra::sandbox
