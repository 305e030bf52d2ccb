/*
 * Keeps named counters in the resource store, one row for each name, with the name as its id and
 * the last value given out in its document; reading and raising a counter happen in one
 * transaction.
 */
#include "sandbox/document_registry/number_sequences.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::document_registry {

namespace {

const char kSequencesCollection[] = "number_sequences";

void insertCounter(SandboxServer& server, const QString& name, qint64 last) {
    ResourceRow created;
    created.collection = QLatin1String(kSequencesCollection);
    created.id = name;
    created.document = Json{{"last", last}};
    server.resources().insert(created);
}

}  // namespace

qint64 nextInSequence(SandboxServer& server, const QString& name) {
    qint64 next = 0;
    server.database().transaction([&] {
        const std::optional<ResourceRow> row = server.resources().find(QLatin1String(kSequencesCollection), name, {});
        // A row holding 25 gives 26. A missing row gives 1, which is stored as the last value, so
        // the next call gives 2.
        next = row ? readInt(row->document, "last", 0) + 1 : 1;
        if (row) {
            server.resources().update(*row, Json{{"last", next}});
            return;
        }
        insertCounter(server, name, next);
    });
    return next;
}

void startSequenceAfter(SandboxServer& server, const QString& name, qint64 last) {
    // A counter that exists keeps its value, so seeding again cannot set it back.
    if (!server.resources().find(QLatin1String(kSequencesCollection), name, {})) insertCounter(server, name, last);
}

}  // namespace nuvra::sandbox::document_registry
