#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace nuvra::google {

// The unreserved characters of RFC 3986, from which verifiers and states are drawn.
inline constexpr QStringView kPkceAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Draws a whole number from 0 to bound - 1.
using RandomIndex = std::function<int(int bound)>;

// Uniform draws from the OpenSSL generator (rejection sampling, no modulo bias).
int secureRandomIndex(int bound);

// A text of `length` characters of kPkceAlphabet.
QString randomString(int length, const RandomIndex& random = secureRandomIndex);

// S256: base64url(SHA-256(ASCII of the verifier)) without padding.
QString codeChallengeFor(const QString& verifier);

}  // namespace nuvra::google
