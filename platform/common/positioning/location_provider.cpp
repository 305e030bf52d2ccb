/*
 * Keeps the process-wide provider in one static slot, shared by the static methods, and implements
 * the test double.
 */
#include "platform/common/positioning/location_provider.h"

#include "platform/common/positioning/qt_location_provider.h"

namespace nuvra {

namespace {

std::shared_ptr<LocationProvider>& slot() {
    static std::shared_ptr<LocationProvider> provider;
    return provider;
}

}  // namespace

std::shared_ptr<LocationProvider> LocationProvider::current() {
    // Created on first use, and again after a reset or after setCurrent was given null.
    if (!slot()) slot() = std::make_shared<QtLocationProvider>();
    return slot();
}

void LocationProvider::setCurrent(std::shared_ptr<LocationProvider> provider) { slot() = std::move(provider); }

void LocationProvider::resetForTesting() { slot().reset(); }

QCoro::Task<GeoPosition> FunctionLocationProvider::currentPosition(std::chrono::milliseconds timeLimit) {
    // Counted before the answer is asked for, so requests that fail count too.
    ++requests;
    lastTimeLimit = timeLimit;
    auto answering = answer_(timeLimit);
    co_return co_await std::move(answering);
}

}  // namespace nuvra
