/*
 * Validates declarations, passes them to the runtime registries and then records them in two maps
 * of its own. The runtime call comes first, so a conflict thrown there leaves the earlier
 * declaration in place. These maps hold the latest accepted declaration, while the runtime holds
 * the merged application or the first screen.
 */
#include "core/workspace/nuvra_application_sdk.h"

#include "core/workspace/application_runtime_registry.h"
#include "core/workspace/argument_error.h"
#include "core/workspace/screen_runtime_registry.h"
#include "platform/common/ordered_map.h"

#include <QRegularExpression>

namespace nuvra {

namespace {

OrderedMap<ApplicationContract>& registeredContracts() {
    static OrderedMap<ApplicationContract> contracts;
    return contracts;
}

OrderedMap<ScreenContract>& registeredScreenContracts() {
    static OrderedMap<ScreenContract> contracts;
    return contracts;
}

}  // namespace

// Collects problems instead of stopping at the first, so a caller sees them together. A blank code
// with no screens and version "x" yields three entries.
QStringList NuvraApplicationSDK::validateContractCompliance(const ApplicationContract& contract) {
    // Anchored at the start only: "1.0.0-beta" passes, "1.0" does not.
    static const QRegularExpression semanticVersion(QStringLiteral("^\\d+\\.\\d+\\.\\d+"));
    QStringList problems;
    if (contract.code.trimmed().isEmpty()) problems << QStringLiteral("Application code cannot be empty.");
    // Additional codes do not make up for missing screen codes here.
    if (contract.screenCodes.isEmpty()) problems << QStringLiteral("Application must define at least one screen code.");
    if (!semanticVersion.match(contract.version).hasMatch()) {
        problems << QStringLiteral("Version '") + contract.version +
                        QStringLiteral("' must follow semantic versioning (e.g. 1.0.0).");
    }
    return problems;
}

bool NuvraApplicationSDK::registerApplication(const ApplicationContract& contract) {
    const QStringList problems = validateContractCompliance(contract);
    if (!problems.isEmpty()) {
        throw ArgumentError(QStringLiteral("SDK Contract Validation Failed for ") + contract.code + QStringLiteral(": ") +
                            problems.join(QStringLiteral(", ")));
    }
    // The runtime may still refuse it; a refused contract is not kept here either.
    ApplicationRuntimeRegistry::registerApplication(contract);
    // Replaces the earlier declaration: after screens [a] and then [b], this map holds [b] while
    // the runtime holds [a, b].
    registeredContracts().set(contract.code, contract);
    return true;
}

bool NuvraApplicationSDK::registerScreen(const ScreenContract& contract) {
    if (contract.code.trimmed().isEmpty() || contract.appCode.trimmed().isEmpty()) {
        throw ArgumentError(QStringLiteral("Screen code and appCode must be non-empty."));
    }
    ScreenRuntimeRegistry::registerScreen(ScreenContractAdapter::toRuntimeContract(contract));
    // Also reached when the runtime ignored a repeat with the same title key, so a changed route
    // or builder shows up here but not in the runtime.
    registeredScreenContracts().set(contract.code, contract);
    return true;
}

std::optional<ApplicationContract> NuvraApplicationSDK::registeredContract(const QString& code) {
    const ApplicationContract* found = registeredContracts().find(code);
    // An unknown code is an ordinary result, not an error.
    if (found == nullptr) return std::nullopt;
    return *found;
}

std::optional<ScreenContract> NuvraApplicationSDK::registeredScreenContract(const QString& code) {
    const ScreenContract* found = registeredScreenContracts().find(code);
    if (found == nullptr) return std::nullopt;
    return *found;
}

void NuvraApplicationSDK::resetForTesting() {
    registeredContracts().clear();
    registeredScreenContracts().clear();
}

}  // namespace nuvra
