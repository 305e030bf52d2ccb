#pragma once

#include "platform/network/platform_api_client.h"
#include "platform/sync/sync_item.h"

#include <QCoro/QCoroTask>

namespace nuvra {

// Sends a queued write through `client` as it was recorded: its endpoint,
// its payload and its headers. Fails as the client fails.
QCoro::Task<> sendSyncItem(PlatformApiClient& client, SyncItem item);

}  // namespace nuvra
