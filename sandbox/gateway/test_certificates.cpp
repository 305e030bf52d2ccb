/*
 * Builds short-lived X.509 certificates with OpenSSL and hands them over as Qt certificate and key
 * objects. One routine does the work for self-signed, authority and issued certificates; a CA
 * pointer and a flag choose among them. PEM text is the bridge in both directions: a Qt identity
 * is read back into OpenSSL when it signs, and the finished pair is written out for Qt to parse.
 * The steps that are checked throw on failure.
 */
#include "sandbox/gateway/test_certificates.h"

#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace nuvra::sandbox {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

Key newKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    check(key != nullptr, "key generation");
    return key;
}

// Values use OpenSSL's configuration syntax, where a leading "critical," marks the extension
// critical. X509_add_ext stores a copy, so the extension made here is freed afterwards.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

QByteArray pemOf(X509* cert) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    check(PEM_write_bio_X509(bio.get(), cert) == 1, "certificate PEM");
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the bytes are copied into the QByteArray
    // before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray pemOf(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // No cipher and no password: the key is written unencrypted, and Qt can read it without a
    // passphrase.
    check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

TestIdentity make(const QString& commonName, const TestIdentity* ca, bool isCa) {
    // Counts up through the whole process, so two certificates from the same CA get different
    // serial numbers.
    static long serial = 1;
    Key key = newKey();
    Cert cert(X509_new(), &X509_free);
    // The field counts from zero: 2 means version 3, which extensions require.
    check(X509_set_version(cert.get(), 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
    // Valid from an hour ago until 24 hours ahead, a window of 25 hours that tolerates a slightly
    // slow clock.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);

    Key caKey(nullptr, &EVP_PKEY_free);
    Cert caCert(nullptr, &X509_free);
    if (ca != nullptr) {
        const QByteArray caPem = ca->certificate.toPem();
        const QByteArray caKeyPem = ca->key.toPem();
        // The BIO reads the PEM in place, so both byte arrays must outlive it.
        std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new_mem_buf(caPem.constData(), int(caPem.size())), &BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new_mem_buf(caKeyPem.constData(), int(caKeyPem.size())), &BIO_free);
        caCert.reset(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
        caKey.reset(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
        check(caCert && caKey, "reading the CA");
        X509_set_issuer_name(cert.get(), X509_get_subject_name(caCert.get()));
    } else {
        // The name is copied, so the CN must already have been added.
        X509_set_issuer_name(cert.get(), name);
    }
    X509* issuer = caCert ? caCert.get() : cert.get();
    if (isCa) {
        addExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        addExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers the fields and extensions set above. The
    // call returns the signature's length, hence the test for more than zero.
    check(X509_sign(cert.get(), caKey ? caKey.get() : key.get(), EVP_sha256()) > 0, "signing");

    TestIdentity identity;
    identity.certificate = QSslCertificate(pemOf(cert.get()), QSsl::Pem);
    identity.key = QSslKey(pemOf(key.get()), QSsl::Ec, QSsl::Pem);
    check(!identity.certificate.isNull() && !identity.key.isNull(), "Qt reading the PEM");
    return identity;
}

}  // namespace

QString TestIdentity::fingerprint() const { return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex()); }

TestIdentity makeSelfSignedIdentity(const QString& commonName) { return make(commonName, nullptr, false); }

TestIdentity makeTestCa(const QString& commonName) { return make(commonName, nullptr, true); }

TestIdentity issueServerIdentity(const TestIdentity& ca, const QString& commonName) { return make(commonName, &ca, false); }

}  // namespace nuvra::sandbox
