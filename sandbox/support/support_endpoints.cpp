/*
 * Connects the support desk's HTTP routes to one ticket store. A submission is parsed from its
 * multipart form into fields and files and passed to the store with the caller's user and the
 * server's time; the administration routes turn query values, path ids and JSON bodies into store
 * calls. The store is created and seeded before the routes that use it are added, and the handlers
 * share it.
 */
#include "sandbox/support/support_endpoints.h"

#include "sandbox/multipart_form.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/support/support_demo_tickets.h"
#include "sandbox/support/support_ticket_store.h"

#include <memory>

namespace nuvra::sandbox {
namespace {

using support::SupportTicketStore;

HttpReply fileTicket(SupportTicketStore& store, const SandboxRequest& request, const Caller& caller, const QDateTime& now) {
    const MultipartForm form = parseMultipartForm(request.header("content-type"), request.body);
    // A missing field becomes a null string, which leaves it to the store to refuse the ticket.
    // client_meta skips this step, so a missing one can still be told from an empty one.
    const auto text = [&](const char* name) { return form.field(QString::fromLatin1(name)).value_or(QString()); };
    support::TicketFields fields{text("ticket_type"), text("severity"),   text("title"),
                                 text("description"), text("page_route"), form.field(QStringLiteral("client_meta"))};
    std::vector<support::UploadedFile> files;
    for (const FormPart& part : form.parts) {
        // An "attachments" part without a file name is passed over as plain form text. The files
        // keep the order of the form.
        if (part.name == QLatin1String("attachments") && part.fileName)
            files.push_back({*part.fileName, part.data, part.contentType});
    }
    return HttpReply::json(store.create(caller.user, fields, files, now), 201);
}

support::TicketFilter filterOf(const SandboxRequest& request) {
    // An absent filter and an empty one compare equal, so "?status=" asks for the same as no
    // status.
    const auto value = [&](const char* name) { return request.queryValue(QString::fromLatin1(name)).value_or(QString()); };
    return {value("status"), value("type"), value("search")};
}

}  // namespace

void registerSupportEndpoints(SandboxServer& server) {
    // Each handler using the store holds its own shared pointer, which keeps the store alive after
    // this function returns.
    auto store = std::make_shared<SupportTicketStore>(server);
    support::seedDemoTickets(server, *store);
    security::installRightCheck(server);
    SandboxServer* s = &server;
    auto& routes = server.routes();
    // Any signed-in person files tickets; the reporter is the token's user.
    routes.addHandler(QStringLiteral("POST"), support::ticketsPath, ScopeRule::userOnly(),
                      [store, s](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          // The clock is read at each request; a value taken at registration would
                          // date every ticket alike.
                          return fileTicket(*store, request, caller, s->database().now());
                      });
    // Opened without credentials: the signature is the access check.
    routes.addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/support/attachments/{id}/content/"), ScopeRule::open(),
                      [store](const SandboxRequest& request, const Caller&, const PathParams& params) {
                          return store->content(request, params.value(QStringLiteral("id")));
                      });

    // The platform administrator's desk over every ticket of the platform.
    const QString ticketPath = support::adminTicketsPath + QStringLiteral("{id}/");
    // The desk's handlers ignore the caller, so who may use them has to be settled before they
    // run.
    routes.addHandler(QStringLiteral("GET"), support::adminTicketsPath, ScopeRule::organizationWide(),
                      [store](const SandboxRequest& request, const Caller&, const PathParams&) {
                          return HttpReply::json(store->list(filterOf(request)));
                      });
    routes.addHandler(
        QStringLiteral("GET"), support::adminStatsPath, ScopeRule::organizationWide(),
        [store](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::json(store->stats()); });
    routes.addHandler(QStringLiteral("PATCH"), ticketPath, ScopeRule::organizationWide(),
                      [store](const SandboxRequest& request, const Caller&, const PathParams& params) {
                          return HttpReply::json(store->update(params.value(QStringLiteral("id")), request.jsonObjectBody()));
                      });
    routes.addHandler(QStringLiteral("DELETE"), ticketPath, ScopeRule::organizationWide(),
                      [store](const SandboxRequest&, const Caller&, const PathParams& params) {
                          store->remove(params.value(QStringLiteral("id")));
                          // Reached only when remove returns normally; an unknown id is answered
                          // with 404 instead.
                          return HttpReply::empty(204);
                      });
}

}  // namespace nuvra::sandbox
