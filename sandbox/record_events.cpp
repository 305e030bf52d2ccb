#include "sandbox/record_events.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

void recordEventOf(SandboxServer& server, const QString& collection, const EventSubject& subject, const QString& type,
                   const Json& payload) {
    ResourceRow event;
    event.collection = collection;
    event.tenant = subject.tenant;
    event.organization = subject.organization;
    event.facility = subject.facility;
    event.parent = subject.id;
    event.document = Json{
        {"event_type", toStdString(type)}, {"created_at", toStdString(server.resources().timestampNow())}, {"payload", payload}};
    server.resources().insert(event);
}

}  // namespace nuvra::sandbox
