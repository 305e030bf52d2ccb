#pragma once

#include <QCoro/QCoroTask>

namespace nuvra {

// The push start-up hook. No push service exists for this desktop, so it
// has nothing to set up.
class FirebasePushBootstrap {
public:
    static QCoro::Task<> initialize();
};

}  // namespace nuvra
