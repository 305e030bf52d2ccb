/*
 * Stores one event of a record's history as a row of its own, stamped with the store's clock.
 */
#include "sandbox/record_events.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

void recordEventOf(SandboxServer& server, const QString& collection, const EventSubject& subject, const QString& type,
                   const Json& payload) {
    // The subject's id goes into `parent`, which ties the event to its record; the row's own id is
    // left unset here.
    server.resources().insert(ResourceRow{
        .collection = collection,
        .tenant = subject.tenant,
        .organization = subject.organization,
        .facility = subject.facility,
        .parent = subject.id,
        .document = Json{{"event_type", toStdString(type)},
                         {"created_at", toStdString(server.resources().timestampNow())},
                         {"payload", payload}},
    });
}

}  // namespace nuvra::sandbox
