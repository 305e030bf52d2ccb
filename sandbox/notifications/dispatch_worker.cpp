/*
 * Moves dispatches through a simulated delivery, one status per step. A timer calls
 * advanceDispatches, which reads the waiting rows by status and writes each back with the document
 * that taken or finished returns. All progress lives in the stored documents, so a step needs no
 * memory of the one before, and tests can call it directly with a time of their own.
 */
#include "sandbox/notifications/dispatch_worker.h"

#include "platform/common/json.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

#include <QTimer>
#include <QUuid>

namespace nuvra::sandbox::notifications {
namespace {

// Sets no tenant or organization on the query, since one worker serves them all. Rows come ordered
// by queued_at, and those past the limit are left for a later step.
std::vector<ResourceRow> dispatchesIn(SandboxServer& server, const char* status) {
    ListQuery query;
    query.collection = QLatin1String(dispatchesCollection);
    query.conditions.push_back({QStringLiteral("$.status"), QLatin1String(status)});
    query.order = ListQuery::Order{QStringLiteral("$.queued_at")};
    query.limit = 100000;
    return server.resources().list(query).rows;
}

// Changes its own copy. The processing_at set here becomes the started_at of the attempt that
// finished records.
Json taken(Json dispatch, const QString& now) {
    dispatch["status"] = "PROCESSING";
    dispatch["processing_at"] = toStdString(now);
    return dispatch;
}

// The attempt's outcome: only the in-app channel has a provider here.
Json finished(Json dispatch, const QString& now) {
    const QString channel = readString(dispatch, "channel");
    const bool delivered = channel == QLatin1String("IN_APP");
    const char* failure = delivered ? "" : "PROVIDER_UNAVAILABLE";
    const std::string message =
        delivered ? std::string() : toStdString(QStringLiteral("No %1 provider is reachable from this back end.").arg(channel));
    // A missing or malformed list starts empty; an existing one is kept, so earlier attempts
    // survive a retry.
    Json attempts = dispatch.contains("delivery_attempts") && dispatch["delivery_attempts"].is_array()
                        ? dispatch["delivery_attempts"]
                        : Json::array();
    attempts.push_back(Json{{"uuid", toStdString(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                            {"attempt_number", qint64(attempts.size()) + 1},
                            {"provider_adapter", dispatch.value("provider_adapter", Json(""))},
                            {"status", delivered ? "DELIVERED" : "FAILED"},
                            {"provider_response_code", delivered ? "200" : ""},
                            {"provider_message_id", ""},
                            {"failure_code", failure},
                            {"failure_message_safe", message},
                            {"retryable", !delivered},
                            {"latency_ms", 0},
                            {"started_at", dispatch.value("processing_at", Json(toStdString(now)))},
                            {"finished_at", toStdString(now)}});
    dispatch["delivery_attempts"] = std::move(attempts);
    dispatch["status"] = delivered ? "DELIVERED" : "FAILED";
    // Written on success too, so a delivery leaves an empty code and message in place of an older
    // failure.
    dispatch["failure_code"] = failure;
    dispatch["failure_message_safe"] = message;
    dispatch["handled_at"] = toStdString(now);
    return dispatch;
}

}  // namespace

int advanceDispatches(SandboxServer& server, const QDateTime& now) {
    const QString at = SandboxDatabase::timestamp(now);
    int moved = 0;
    // Both passes share one transaction, and the finishing pass must stay first. With the order
    // swapped, a QUEUED dispatch would be taken and ended in the same call. With one PROCESSING
    // and two QUEUED rows a step returns 3, and the next returns 2.
    server.database().transaction([&] {
        // Ends what an earlier step took before taking more, so each dispatch
        // shows PROCESSING for one step.
        for (const ResourceRow& row : dispatchesIn(server, "PROCESSING")) {
            server.resources().update(row, finished(row.document, at));
            ++moved;
        }
        for (const ResourceRow& row : dispatchesIn(server, "QUEUED")) {
            server.resources().update(row, taken(row.document, at));
            ++moved;
        }
    });
    return moved;
}

std::unique_ptr<QTimer> startDispatchWorker(SandboxServer& server, std::chrono::milliseconds interval) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(interval);
    // The timer is also the connection's context, so destroying it ends the steps. The server is
    // captured by reference and must outlive the timer. The first step runs one interval after the
    // start, and needs a running event loop.
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [&server] { advanceDispatches(server, server.database().now()); });
    timer->start();
    return timer;
}

}  // namespace nuvra::sandbox::notifications
