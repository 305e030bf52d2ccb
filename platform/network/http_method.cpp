/*
 * Maps HTTP verbs to their wire and stored spellings, and back from the stored one.
 */
#include "platform/network/http_method.h"

#include <array>

namespace nuvra {

namespace {
// The reverse lookup tries just these verbs: one left out would still have a stored name but could
// not be read back from it.
constexpr std::array<HttpMethod, 5> kMethods = {HttpMethod::get, HttpMethod::post, HttpMethod::put, HttpMethod::patch,
                                                HttpMethod::delete_};
}

QString httpMethodStoredName(HttpMethod method) {
    switch (method) {
    case HttpMethod::get: return QStringLiteral("get");
    case HttpMethod::post: return QStringLiteral("post");
    case HttpMethod::put: return QStringLiteral("put");
    case HttpMethod::patch: return QStringLiteral("patch");
    // Leaves the switch for the return below, which gives the function a result on every path,
    // out-of-range values included.
    case HttpMethod::delete_: break;
    }
    return QStringLiteral("delete");
}

QString httpMethodWireName(HttpMethod method) {
    switch (method) {
    case HttpMethod::get: return QStringLiteral("GET");
    case HttpMethod::post: return QStringLiteral("POST");
    case HttpMethod::put: return QStringLiteral("PUT");
    case HttpMethod::patch: return QStringLiteral("PATCH");
    case HttpMethod::delete_: break;
    }
    return QStringLiteral("DELETE");
}

// Compares against httpMethodStoredName, so both directions share one spelling. Case matters:
// "GET" gives nullopt.
std::optional<HttpMethod> httpMethodFromStoredName(const QString& name) {
    for (HttpMethod method : kMethods) {
        if (httpMethodStoredName(method) == name) return method;
    }
    return std::nullopt;
}

}  // namespace nuvra
