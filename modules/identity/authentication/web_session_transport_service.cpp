/*
 * Gives syncSession a body that only returns, so awaiting it costs nothing.
 */
#include "modules/identity/authentication/web_session_transport_service.h"

namespace nuvra {

QCoro::Task<> WebSessionTransportService::syncSession() { co_return; }

}  // namespace nuvra
