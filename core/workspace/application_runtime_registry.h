#pragma once

#include "core/workspace/application_contract.h"

#include <QList>

namespace nuvra {

// Process-wide registry of applications, keyed by code, in order of first
// registration. Entries are only added or merged.
class ApplicationRuntimeRegistry {
public:
    // Adds the contract, or merges it into the one already registered under
    // its code. Throws ArgumentError when title key or icon disagree.
    static void registerApplication(const ApplicationContract& contract);
    // The five system applications, registered directly (no SDK validation).
    static void seedSystemApplications();
    static QList<ApplicationContract> getAllRegisteredApplications();

    // Tests only: forgets every registration.
    static void resetForTesting();
};

}  // namespace nuvra
