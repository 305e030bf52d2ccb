#include "sandbox/laboratory/laboratory_request_attachments.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QStringList>

namespace nuvra::sandbox::laboratory {
namespace {

// The file an attachment entry names, as the request form sends it.
QString fileIdOf(const Json& attachment) {
    for (const char* key : {"id", "uuid", "file_uuid"}) {
        const QString id = readString(attachment, key);
        if (!id.isEmpty()) return id;
    }
    return {};
}

// A server without the files family keeps no files: each one named is unknown.
bool keepsFiles(SandboxServer& server) {
    return server.database()
        .run(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'file_attachments'"))
        .next();
}

[[noreturn]] void unknownFile() {
    throw ApiError::badRequest(QStringLiteral("FILE_NOT_FOUND"), QStringLiteral("The file is not in the file store."));
}

}  // namespace

void requireOwnAttachments(SandboxServer& server, const Caller& caller, const Json& attachments, const Json& held) {
    if (!attachments.is_array() || attachments.empty()) return;
    const bool stored = keepsFiles(server);
    QStringList kept;
    if (held.is_array()) {
        for (const Json& attachment : held) kept << fileIdOf(attachment);
    }
    for (const Json& attachment : attachments) {
        // An entry naming no file (one whose upload failed) is only a note.
        const QString id = fileIdOf(attachment);
        if (id.isEmpty() || kept.contains(id)) continue;
        if (!stored) unknownFile();
        QSqlQuery file = server.database().run(QStringLiteral("SELECT created_by FROM file_attachments WHERE uuid = ?"), {id});
        if (!file.next()) unknownFile();
        if (file.value(0).toString() != caller.user.id) {
            throw ApiError::forbidden(QStringLiteral("Only the file's owner may attach it."));
        }
    }
}

}  // namespace nuvra::sandbox::laboratory
