#pragma once

#include <QByteArray>
#include <QString>

namespace nuvra::sandbox {

// PBKDF2-HMAC-SHA256 with a random 16-byte salt, stored as
// "pbkdf2_sha256$<iterations>$<salt base64>$<hash base64>".
QString hashPassword(const QString& password, int iterations = 600000);
// Constant-time comparison; false for anything not in the stored form.
bool verifyPassword(const QString& password, const QString& stored);
// The rounds a stored hash was made with; 0 when it is not in the stored form.
int passwordHashIterations(const QString& stored);
// A stored form no password matches, costing the same rounds to check: what
// a sign-in for an unknown account is checked against.
QString unmatchablePasswordHash(int iterations);
// How many PBKDF2 checks verifyPassword() has run in this process.
quint64 passwordVerificationCount();

// Raw PBKDF2-HMAC-SHA256; throws std::runtime_error when OpenSSL fails.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// Cryptographically random bytes from OpenSSL.
QByteArray randomBytes(int count);
// Random URL-safe text with the given number of random bytes behind it.
QString randomToken(int bytes = 32);

}  // namespace nuvra::sandbox
