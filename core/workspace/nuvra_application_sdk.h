#pragma once

#include "core/workspace/application_contract.h"
#include "core/workspace/screen_contract.h"

#include <optional>

namespace nuvra {

// The one way modules declare applications and screens: validates them and
// hands them to the runtime registries.
class NuvraApplicationSDK {
public:
    // Throws ArgumentError "SDK Contract Validation Failed for <code>: <problems>".
    static bool registerApplication(const ApplicationContract& contract);
    // Problems in a fixed order; empty when the contract is valid.
    static QStringList validateContractCompliance(const ApplicationContract& contract);
    // Throws ArgumentError when the code or application code is blank.
    static bool registerScreen(const ScreenContract& contract);

    // The contracts as last declared.
    static std::optional<ApplicationContract> registeredContract(const QString& code);
    static std::optional<ScreenContract> registeredScreenContract(const QString& code);

    // Tests only: forgets every declaration (the runtime registries are separate).
    static void resetForTesting();
};

}  // namespace nuvra
