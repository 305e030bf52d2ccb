// The transport refuses a server whose certificate the system does not trust.

#include "platform/network/platform_api_client.h"

#include "platform/network/client_test_support.h"
#include "testing/run_task.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

// The server's identity as PEM text, the form in which it passes from OpenSSL to Qt's certificate
// and key classes.
struct SelfSigned {
    QByteArray certificatePem;
    QByteArray keyPem;
};

// BIO_get_mem_data hands out a pointer into the BIO's own buffer; the QByteArray copies the bytes,
// so the BIO can be freed afterwards.
QByteArray drain(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

// A certificate for 127.0.0.1 that no trust store knows.
SelfSigned makeSelfSigned() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so the dates give no reason for a refusal
    // and the missing trust remains.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // Points into the certificate, which owns the name; it is filled in place and not freed
    // separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Subject and issuer are the same and the certificate's own key signs it, which makes it
    // self-signed. Signing comes last because the signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());

    SelfSigned result;
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    result.certificatePem = drain(certBio);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    result.keyPem = drain(keyBio);
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return result;
}

// Runs a real TLS server on the loopback address and lets the client call it. The call must end as
// a network error, with no request data at the server and no retry.
TEST(TlsValidationTest, UntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    const SelfSigned identity = makeSelfSigned();
    QSslConfiguration serverTls = QSslConfiguration::defaultConfiguration();
    serverTls.setLocalCertificate(QSslCertificate(identity.certificatePem, QSsl::Pem));
    serverTls.setPrivateKey(QSslKey(identity.keyPem, QSsl::Ec, QSsl::Pem));
    // The server asks for no client certificate, so a refusal can come from the client's side
    // only.
    serverTls.setPeerVerifyMode(QSslSocket::VerifyNone);

    QSslServer server;
    server.setSslConfiguration(serverTls);
    int handshakes = 0;
    QByteArray received;
    QObject::connect(&server, &QSslServer::startedEncryptionHandshake, [&](QSslSocket*) { ++handshakes; });
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Collects decrypted application data; handshake bytes do not show up here.
            QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] { received += socket->readAll(); });
        }
    });
    // Port 0 lets the system choose a free port, which is read back for the base URL below.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    QUrl base;
    base.setScheme("https");
    base.setHost("127.0.0.1");
    base.setPort(server.serverPort());
    PlatformApiClientOptions options;
    options.config = testing::configFor(base);
    std::vector<std::chrono::milliseconds> delays;
    // Records the waits asked for instead of sleeping, so a retry would leave an entry in
    // `delays`.
    options.retryDelay = testing::recordingDelay(&delays);
    PlatformApiClient client(std::move(options));
    try {
        nuvra::testing::runTask(client.request<Json>({"/api/v1/x/", HttpMethod::get, true, std::nullopt}));
        // Reached only if the call returns normally. FAIL() records the failure and returns from
        // the test; it does not throw into the handler below.
        FAIL() << "the untrusted server was accepted";
    } catch (const NuvraApiException& exception) {
        EXPECT_EQ(exception.error().code, "NETWORK_ERROR");
        // 0 because no HTTP response arrived to give a status.
        EXPECT_EQ(exception.error().statusCode, 0);
    }
    // Shows that the client got as far as TLS. Without it, an empty `received` could just mean
    // that no connection was made.
    EXPECT_GE(handshakes, 1);
    EXPECT_TRUE(received.isEmpty()) << received.constData();
    EXPECT_TRUE(delays.empty());  // a refused certificate is not retried
}

}  // namespace
}  // namespace nuvra
