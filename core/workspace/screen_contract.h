#pragma once

#include "platform/navigation/view_builder.h"

#include <QString>

namespace nuvra {

// One screen as a module declares it.
struct ScreenContract {
    QString code;
    QString appCode;
    QString titleKey;
    QString titleAr;
    QString titleEn;
    QString route;
    ViewBuilder builder;
};

// Turns a declared screen into the form the runtime registry keeps.
class ScreenContractAdapter {
public:
    static ScreenContract toRuntimeContract(const ScreenContract& contract);
};

}  // namespace nuvra
