#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace nuvra {

// A sink for usage events of the registry screens.
class TelemetryProvider {
public:
    virtual ~TelemetryProvider() = default;
    virtual void trackScreen(const QString& screenName) = 0;
    virtual void trackSearch(const QString& scope, const QString& query) = 0;
    virtual void trackBulkAction(const QString& scope, const QString& action, int count) = 0;
    virtual void trackExport(const QString& scope, const QString& format, int count) = 0;
};

// Writes each event as one info line of the log.
class ConsoleTelemetryProvider final : public TelemetryProvider {
public:
    void trackScreen(const QString& screenName) override;
    void trackSearch(const QString& scope, const QString& query) override;
    void trackBulkAction(const QString& scope, const QString& action, int count) override;
    void trackExport(const QString& scope, const QString& format, int count) override;
};

// Hands every event to each provider in order; never fails the caller.
class TelemetryService {
public:
    static TelemetryService& instance();

    void trackScreen(const QString& screenName);
    void trackSearch(const QString& scope, const QString& query);
    void trackBulkAction(const QString& scope, const QString& action, int count);
    void trackExport(const QString& scope, const QString& format, int count);

    void addProvider(std::shared_ptr<TelemetryProvider> provider);
    // Back to the console provider alone.
    void resetForTesting();

private:
    TelemetryService();
    template <typename Event>
    void dispatch(Event event);

    std::vector<std::shared_ptr<TelemetryProvider>> providers_;
};

}  // namespace nuvra
