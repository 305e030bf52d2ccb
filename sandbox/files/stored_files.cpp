/*
 * Owns the file_attachments table: creates it, adds rows and reads back their bytes. Inserting
 * expects ensureFileTable to have run, while reading content runs it itself.
 */
#include "sandbox/files/stored_files.h"

#include "sandbox/files/media_sniffer.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox {

void ensureFileTable(SandboxDatabase& db) {
    // Leaves an existing table as it is, which is why the facility column is checked for
    // separately. Both steps can be repeated on each start.
    db.run(
        "CREATE TABLE IF NOT EXISTS file_attachments (uuid TEXT PRIMARY KEY, tenant TEXT NOT NULL, "
        "organization TEXT NOT NULL, category TEXT NOT NULL, filename TEXT NOT NULL, mime_type TEXT NOT NULL, "
        "size INTEGER NOT NULL, content BLOB NOT NULL, created_by TEXT, created_at TEXT NOT NULL, facility TEXT)");
    // Stores made before files could belong to a facility.
    if (!db.run("SELECT 1 FROM pragma_table_info('file_attachments') WHERE name = 'facility'").next()) {
        db.run("ALTER TABLE file_attachments ADD COLUMN facility TEXT");
    }
}

void insertStoredFile(SandboxDatabase& db, const StoredFile& file) {
    // The values follow the column list by position. Type and size are taken from the content
    // here, so they can't disagree with it, and an empty facility is stored as NULL.
    db.run(
        "INSERT INTO file_attachments (uuid, tenant, organization, category, filename, mime_type, size, content, "
        "created_by, created_at, facility) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {file.uuid, file.tenant, file.organization, file.category, file.fileName,
         QString::fromLatin1(sniffMediaType(file.content)), qint64(file.content.size()), file.content, file.createdBy,
         SandboxDatabase::timestamp(db.now()), file.facility.isEmpty() ? QVariant() : QVariant(file.facility)});
}

QByteArray storedFileContent(SandboxDatabase& db, const QString& uuid) {
    // Lets other code ask for a file before the endpoints have created the table.
    ensureFileTable(db);
    QSqlQuery q = db.run("SELECT content FROM file_attachments WHERE uuid = ?", {uuid});
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

}  // namespace nuvra::sandbox
