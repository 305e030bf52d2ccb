#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// One failed back-end call as callers see it.
struct ApiError {
    QString code;
    QString detail;               // never empty
    int statusCode = 0;           // 0 when there was no response
    std::optional<Json> details;  // the back end's structured details (an object)

    // Reads the back end's JSON error body.
    static ApiError fromJson(const Json& body, int statusCode);

    bool operator==(const ApiError&) const = default;
};

inline constexpr char kDefaultErrorCode[] = "API_ERROR";
inline constexpr char kDefaultErrorDetail[] = "An API error occurred";

}  // namespace nuvra
