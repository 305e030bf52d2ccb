#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace nuvra::sandbox {

// A certificate with its private key, made for one test run.
struct TestIdentity {
    QSslCertificate certificate;
    QSslKey key;

    // The pin form: SHA-256 of the DER, 64 lower-case hexadecimal digits.
    QString fingerprint() const;
};

// A self-signed P-256 certificate for `commonName`.
TestIdentity makeSelfSignedIdentity(const QString& commonName);
// A test certificate authority (self-signed, CA:TRUE).
TestIdentity makeTestCa(const QString& commonName);
// A server certificate for 127.0.0.1 and localhost signed by `ca`.
TestIdentity issueServerIdentity(const TestIdentity& ca, const QString& commonName);

}  // namespace nuvra::sandbox
