#pragma once

#include "platform/common/json.h"

#include <QString>

class QUrl;

namespace nuvra {

inline constexpr char kMaskedValue[] = "***";

// Whether a key or parameter name names a secret: it contains password,
// token, secret, credential, cookie, session, seed, private, claim_code or
// authorization, in any letter case.
bool isSensitiveKey(QStringView name);
bool isSensitiveKey(std::string_view name);

// Copies with the values of sensitive keys replaced by "***".
QUrl maskUrl(const QUrl& url);
QString maskUrlText(const QUrl& url);
Json maskJson(const Json& json);

}  // namespace nuvra
