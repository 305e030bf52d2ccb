/*
 * Fans each telemetry event out to a list of providers, the first of which writes it to the log.
 * The track methods wrap their arguments in a lambda and leave the loop and the error handling to
 * dispatch(). Providers run one after another on the caller's thread, in the order they were
 * added.
 */
#include "platform/services/telemetry_service.h"

#include "platform/logging/nuvra_logger.h"

namespace nuvra {

void ConsoleTelemetryProvider::trackScreen(const QString& screenName) {
    NuvraLogger::info(QStringLiteral("[TELEMETRY:CONSOLE] Screen Viewed [Screen: ") + screenName + QLatin1Char(']'));
}

void ConsoleTelemetryProvider::trackSearch(const QString& scope, const QString& query) {
    NuvraLogger::info(QStringLiteral("[TELEMETRY:CONSOLE] Search Executed [Scope: ") + scope + QStringLiteral(", Query: ") +
                      query + QLatin1Char(']'));
}

void ConsoleTelemetryProvider::trackBulkAction(const QString& scope, const QString& action, int count) {
    NuvraLogger::info(QStringLiteral("[TELEMETRY:CONSOLE] Bulk Action [Scope: ") + scope + QStringLiteral(", Action: ") + action +
                      QStringLiteral(", Count: ") + QString::number(count) + QLatin1Char(']'));
}

void ConsoleTelemetryProvider::trackExport(const QString& scope, const QString& format, int count) {
    NuvraLogger::info(QStringLiteral("[TELEMETRY:CONSOLE] Data Exported [Scope: ") + scope + QStringLiteral(", Format: ") +
                      format + QStringLiteral(", Count: ") + QString::number(count) + QLatin1Char(']'));
}

// Starting through the reset puts the console provider in the list before any other can be added.
TelemetryService::TelemetryService() { resetForTesting(); }

TelemetryService& TelemetryService::instance() {
    static TelemetryService service;
    return service;
}

// The event is called before dispatch() returns, which is why the lambdas may capture their
// arguments by reference. It runs while providers_ is being iterated, so a provider must not reset
// the list from inside a track call.
template <typename Event>
void TelemetryService::dispatch(Event event) {
    for (const auto& provider : providers_) {
        try {
            event(*provider);
        } catch (...) {
            // One failing sink neither stops the others nor the caller.
        }
    }
}

void TelemetryService::trackScreen(const QString& screenName) {
    dispatch([&](TelemetryProvider& p) { p.trackScreen(screenName); });
}

void TelemetryService::trackSearch(const QString& scope, const QString& query) {
    dispatch([&](TelemetryProvider& p) { p.trackSearch(scope, query); });
}

void TelemetryService::trackBulkAction(const QString& scope, const QString& action, int count) {
    dispatch([&](TelemetryProvider& p) { p.trackBulkAction(scope, action, count); });
}

void TelemetryService::trackExport(const QString& scope, const QString& format, int count) {
    dispatch([&](TelemetryProvider& p) { p.trackExport(scope, format, count); });
}

// A null provider is ignored, because dispatch() dereferences each entry without checking it.
void TelemetryService::addProvider(std::shared_ptr<TelemetryProvider> provider) {
    if (provider) providers_.push_back(std::move(provider));
}

// Returns to the starting state, not to an empty list: added providers are dropped and a new
// console provider takes their place.
void TelemetryService::resetForTesting() {
    providers_.clear();
    providers_.push_back(std::make_shared<ConsoleTelemetryProvider>());
}

}  // namespace nuvra
