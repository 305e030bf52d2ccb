#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// In declaration order; `delete_` stands for the DELETE verb.
enum class HttpMethod { get, post, put, patch, delete_ };

// "GET", "POST", ... as put on the wire.
QString httpMethodWireName(HttpMethod method);
// "get", "post", "put", "patch", "delete": the stored form.
QString httpMethodStoredName(HttpMethod method);
// Exact match on the stored names; nothing for any other text.
std::optional<HttpMethod> httpMethodFromStoredName(const QString& name);

}  // namespace nuvra
