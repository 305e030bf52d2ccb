#pragma once

// For tests of the enterprise administration calls: a REST client on a
// loopback back end with a fixed signed-in session and no retries.

#include "platform/network/client_test_support.h"

#include <QUrl>

namespace nuvra::enterprise_test {

using nuvra::testing::clientOn;
using nuvra::testing::FixedSession;

}  // namespace nuvra::enterprise_test
