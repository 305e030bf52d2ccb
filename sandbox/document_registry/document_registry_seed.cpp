#include "sandbox/document_registry/document_registry_seed.h"

#include "sandbox/demo_seed.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::document_registry {

namespace {

const QString kOutgoingId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d001");
const QString kIncomingId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d002");
const QString kMemoId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000d003");

QString firstDraftId(const ResourceRow& row) {
    for (const Json& version : readArray(row.document, "versions")) {
        if (readString(version, "status") == QLatin1String("DRAFT")) return readString(version, "id");
    }
    return {};
}

}  // namespace

void seedDocumentRegistryDemo(SandboxServer& server) {
    if (server.resources().find(QLatin1String(schemesCollection), kOutgoingId, {})) return;
    const SchemeOwner owner{demo::tenantId, demo::organizationId};

    ResourceRow outgoing = createScheme(server, owner,
                                        {QStringLiteral("SCH-OUT-LTR"),
                                         QStringLiteral("Outgoing letters"),
                                         QStringLiteral("Official outgoing correspondence"),
                                         QStringLiteral("YEARLY"),
                                         QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}"),
                                         QStringLiteral("OUT"),
                                         {},
                                         5},
                                        kOutgoingId);
    publishVersion(server, owner, firstDraftId(outgoing));
    outgoing = *server.resources().find(QLatin1String(schemesCollection), kOutgoingId, {});
    addDraftVersion(server, outgoing, QStringLiteral("{PREFIX}-{DOC_TYPE}/{YEAR}/{SEQ:6}"), QStringLiteral("OUT"));

    ResourceRow incoming = createScheme(server, owner,
                                        {QStringLiteral("SCH-IN-LTR"),
                                         QStringLiteral("Incoming mail"),
                                         {},
                                         QStringLiteral("MONTHLY"),
                                         QStringLiteral("IN/{YEAR}{MONTH}/{SEQ:4}"),
                                         QStringLiteral("IN"),
                                         {},
                                         4},
                                        kIncomingId);
    publishVersion(server, owner, firstDraftId(incoming));
    incoming = *server.resources().find(QLatin1String(schemesCollection), kIncomingId, {});
    incoming = addDraftVersion(server, incoming, QStringLiteral("IN-{SCOPE_CODE}/{YEAR}/{SEQ:4}"), QStringLiteral("IN"));
    publishVersion(server, owner, firstDraftId(incoming));
    // Rows written before versions named their scheme "scheme" carry "scheme_id".
    incoming = *server.resources().find(QLatin1String(schemesCollection), kIncomingId, {});
    Json document = incoming.document;
    for (Json& version : document["versions"]) {
        version["scheme_id"] = version["scheme"];
        version.erase("scheme");
    }
    server.resources().update(incoming, document);

    ResourceRow memo = createScheme(server, owner,
                                    {QStringLiteral("SCH-MEMO"),
                                     QStringLiteral("Internal memos (old)"),
                                     {},
                                     QStringLiteral("NEVER"),
                                     QStringLiteral("MEMO-{SEQ}"),
                                     QStringLiteral("MEMO"),
                                     {},
                                     5},
                                    kMemoId);
    publishVersion(server, owner, firstDraftId(memo));
    memo = *server.resources().find(QLatin1String(schemesCollection), kMemoId, {});
    document = memo.document;
    document["status"] = "DEPRECATED";
    server.resources().update(memo, document);
}

}  // namespace nuvra::sandbox::document_registry
