/*
 * Turns a queued item into one JSON request and waits for the answer, whose content is dropped;
 * failures pass through to the caller.
 */
#include "platform/sync/sync_item_sender.h"

#include "platform/network/json_request.h"

namespace nuvra {

// The item is copied into the coroutine, but `client` is a reference and must outlive the task.
QCoro::Task<> sendSyncItem(PlatformApiClient& client, SyncItem item) {
    RequestArgs args;
    // A null payload leaves the request without data.
    if (!item.payload.is_null()) args.data = item.payload;
    if (item.headers.is_object()) {
        for (auto it = item.headers.begin(); it != item.headers.end(); ++it) {
            // Header values that are not text are skipped.
            if (it.value().is_string()) args.headers.set(toQString(it.key()), toQString(it.value().get<std::string>()));
        }
    }
    auto sending = requestJson(client, item.endpoint, std::move(args), false);
    co_await std::move(sending);
}

}  // namespace nuvra
