#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace nuvra {

// Settings of one REST client.
struct PlatformApiConfig {
    std::optional<QString> configuredBaseUrl;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds receiveTimeout{10000};
    std::chrono::milliseconds sendTimeout{10000};
    int maxRetries = 3;

    // The given base URL, else NuvraAppConfig::apiBaseUrl().
    QString baseUrl() const;
};

}  // namespace nuvra
