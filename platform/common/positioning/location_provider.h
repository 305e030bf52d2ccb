#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace nuvra {

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

// Why no position came: switched off, refused, no answer in time, or the
// source's own failure. The text is for logs; screens show their own.
class LocationUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's current position, asked once with high accuracy.
class LocationProvider {
public:
    virtual ~LocationProvider() = default;
    // Throws LocationUnavailable.
    virtual QCoro::Task<GeoPosition> currentPosition(std::chrono::milliseconds timeLimit) = 0;

    // The process-wide provider: Qt Positioning unless replaced.
    static std::shared_ptr<LocationProvider> current();
    static void setCurrent(std::shared_ptr<LocationProvider> provider);
    static void resetForTesting();
};

// Test double: answers with `answer` and counts the requests.
class FunctionLocationProvider final : public LocationProvider {
public:
    using Answer = std::function<QCoro::Task<GeoPosition>(std::chrono::milliseconds)>;
    explicit FunctionLocationProvider(Answer answer) : answer_(std::move(answer)) {}

    QCoro::Task<GeoPosition> currentPosition(std::chrono::milliseconds timeLimit) override;

    int requests = 0;
    std::chrono::milliseconds lastTimeLimit{0};

private:
    Answer answer_;
};

}  // namespace nuvra
