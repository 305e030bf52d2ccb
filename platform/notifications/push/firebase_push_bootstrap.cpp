/*
 * Gives start-up a push hook that completes at once.
 */
#include "platform/notifications/push/firebase_push_bootstrap.h"

namespace nuvra {

QCoro::Task<> FirebasePushBootstrap::initialize() { co_return; }

}  // namespace nuvra
