/*
 * Answers administrators' requests about notification dispatches: a health summary, the list, and
 * the cancel and retry steps. Reads gather rows through listManaged and writes find theirs through
 * findManaged, both given the caller, and dispatchJson shapes each dispatch sent back. Cancel and
 * retry share transition, so the two routes differ just in the statuses they accept and the one
 * they set. Nothing here delivers: a retried dispatch becomes QUEUED and waits until
 * advanceDispatches takes it.
 */
#include "sandbox/notifications/administration_support.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSet>

namespace nuvra::sandbox::notifications {
namespace {

constexpr char kDispatches[] = "/api/v1/notifications/dispatches/";
// The limit itself still counts as healthy: a wait of 300 seconds passes, 301 raises the warning.
constexpr qint64 kHealthyPendingSeconds = 300;

// Works on a copy of the document and writes the row's own id and creation time over it, so fields
// of those names inside the document cannot mask the stored ones.
Json dispatchJson(const ResourceRow& row) {
    Json out = row.document;
    out["uuid"] = toStdString(row.id);
    out["created_at"] = toStdString(row.createdAt);
    return out;
}

// These two statuses make up the outbox count and are also the ones a cancel accepts, so a new
// waiting status needs adding in both places.
bool isPending(const QString& status) { return status == u"QUEUED" || status == u"PROCESSING"; }

// Counts by status, from the organization's dispatch table; the pending
// dispatches are the outbox.
Json summaryOf(SandboxServer& server, const Caller& caller) {
    const std::vector<ResourceRow> rows = listManaged(server, dispatchesCollection, caller, QStringLiteral("dispatch_code"));
    QHash<QString, qint64> byStatus;
    // A set, because several dispatches can belong to one request: eight dispatches over four
    // requests give 4.
    QSet<QString> requests;
    QString oldestPendingAt, lastWorkerAt;
    qint64 outbox = 0;
    for (const ResourceRow& row : rows) {
        const QString status = readString(row.document, "status");
        ++byStatus[status];
        if (isPending(status)) ++outbox;
        requests.insert(readString(row.document, "notification_request_uuid"));
        const QString queuedAt = readString(row.document, "queued_at", row.createdAt);
        // Timestamps are compared as text, which gives time order as long as they share one
        // format. A dispatch without queued_at is taken to wait since its row was created.
        if (isPending(status) && (oldestPendingAt.isEmpty() || queuedAt < oldestPendingAt)) oldestPendingAt = queuedAt;
        const QString handledAt = readString(row.document, "handled_at");
        if (handledAt > lastWorkerAt) lastWorkerAt = handledAt;
    }
    const QDateTime now = server.database().now();
    qint64 age = 0;
    // With nothing pending the age stays 0 and the pipeline is healthy. The same holds when the
    // oldest time cannot be parsed.
    if (!oldestPendingAt.isEmpty()) {
        const QDateTime oldest = QDateTime::fromString(oldestPendingAt, Qt::ISODateWithMs);
        // A queued_at later than the database clock would give a negative wait, so it is raised to
        // 0.
        if (oldest.isValid()) age = std::max<qint64>(0, oldest.secsTo(now));
    }
    const bool healthy = age <= kHealthyPendingSeconds;
    // A status that no row has reads as 0 from the hash. READ and CANCELLED have no counter here,
    // so the status counters can add up to less than "dispatches".
    Json out{{"requests", requests.size()},
             {"dispatches", qint64(rows.size())},
             {"queued", byStatus.value(QStringLiteral("QUEUED"))},
             {"processing", byStatus.value(QStringLiteral("PROCESSING"))},
             {"sent", byStatus.value(QStringLiteral("SENT"))},
             {"delivered", byStatus.value(QStringLiteral("DELIVERED"))},
             {"failed", byStatus.value(QStringLiteral("FAILED"))},
             {"dead_letter", byStatus.value(QStringLiteral("DEAD_LETTER"))},
             {"digest_pending", 0},
             {"outbox_pending", outbox},
             {"oldest_pending_age_seconds", age},
             {"oldest_pending_at", oldestPendingAt.isEmpty() ? Json(nullptr) : Json(toStdString(oldestPendingAt))},
             {"last_worker_dispatch_at", lastWorkerAt.isEmpty() ? Json(nullptr) : Json(toStdString(lastWorkerAt))},
             {"is_pipeline_healthy", healthy},
             {"pipeline_warning", nullptr}};
    if (!healthy) {
        out["pipeline_warning"] =
            toStdString(QStringLiteral("The oldest pending dispatch has waited %1 seconds; %2 outbox entries are pending.")
                            .arg(age)
                            .arg(outbox));
    }
    return out;
}

// Moves a dispatch to `target` when its status is one of `from`; 409 otherwise.
HttpReply transition(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid,
                     const QStringList& from, const char* target) {
    // The parsed body is not used. The call stands first, so a body it rejects ends the request
    // before a dispatch is looked up.
    request.jsonObjectBody();
    const ResourceRow row = findManaged(server, dispatchesCollection, uuid, caller);
    const QString status = readString(row.document, "status");
    // The check uses the status just read from the store and comes before the document is touched,
    // so a refused step writes nothing.
    if (!from.contains(status)) {
        throw conflict(QStringLiteral("INVALID_DISPATCH_STATUS"),
                       QStringLiteral("A %1 dispatch cannot become %2.").arg(status, QLatin1String(target)));
    }
    Json document = row.document;
    document["status"] = target;
    const QString now = server.resources().timestampNow();
    // Going back to QUEUED starts a new wait: queued_at moves to now, the old failure is cleared,
    // and retry_count goes from absent to 1, then 2. The delivery_attempts stay, which lets the
    // worker number its next attempt after them.
    if (QLatin1String(target) == QLatin1String("QUEUED")) {
        document["retry_count"] = readInt(document, "retry_count", 0) + 1;
        document["queued_at"] = toStdString(now);
        document.erase("processing_at");
        document["failure_code"] = "";
        document["failure_message_safe"] = "";
    } else {
        // A cancel ends the dispatch, so it is stamped as handled just as a finished attempt is.
        document["handled_at"] = toStdString(now);
    }
    return HttpReply::envelope(dispatchJson(server.resources().update(row, document)));
}

}  // namespace

void registerDispatchEndpoints(SandboxServer& server) {
    // The handlers run long after this function returns and keep this pointer, so the server must
    // outlive its routes.
    SandboxServer* s = &server;
    const QString base = QString::fromLatin1(kDispatches);
    addAdministrationRoute(
        server, QStringLiteral("GET"), QStringLiteral("/api/v1/notifications/operations/summary/"),
        [s](const SandboxRequest&, const Caller& c, const PathParams&) { return HttpReply::envelope(summaryOf(*s, c)); });
    addAdministrationRoute(server, QStringLiteral("GET"), base, [s](const SandboxRequest&, const Caller& c, const PathParams&) {
        Json results = Json::array();
        for (const ResourceRow& row : listManaged(*s, dispatchesCollection, c, QStringLiteral("dispatch_code")))
            results.push_back(dispatchJson(row));
        return HttpReply::envelope(Json{{"results", results}});
    });
    addAdministrationRoute(server, QStringLiteral("POST"), base + QStringLiteral("{uuid}/cancel/"),
                           [s](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                               // Cancelling works up to the end of an attempt: a SENT or DELIVERED
                               // dispatch answers 409.
                               return transition(*s, r, c, p.value(QStringLiteral("uuid")),
                                                 {QStringLiteral("QUEUED"), QStringLiteral("PROCESSING")}, "CANCELLED");
                           });
    addAdministrationRoute(server, QStringLiteral("POST"), base + QStringLiteral("{uuid}/retry/"),
                           [s](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                               // Retry is for attempts that ended badly. A CANCELLED dispatch is
                               // not in the list, so a cancel cannot be undone this way.
                               return transition(*s, r, c, p.value(QStringLiteral("uuid")),
                                                 {QStringLiteral("FAILED"), QStringLiteral("DEAD_LETTER")}, "QUEUED");
                           });
}

}  // namespace nuvra::sandbox::notifications
