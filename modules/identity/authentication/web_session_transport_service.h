#pragma once

#include <QCoro/QCoroTask>

namespace nuvra {

// Carries a new or restored session to an embedding web page where there is
// one. The desktop has none: syncSession completes at once.
class WebSessionTransportService {
public:
    QCoro::Task<> syncSession();
};

}  // namespace nuvra
