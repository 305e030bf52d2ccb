/*
 * Compares the hand-written DER encoders with fixed vectors and with OpenSSL, in both directions:
 * keys are encoded by each side and compared, and signatures are encoded here and decoded by the
 * crypto library. The same known key and signature serve the byte comparisons and a real
 * verification, so an encoding that merely looks right would still be caught. The other tests aim
 * at the edges of the format, namely short, zero and high-bit values and wrong lengths.
 */
#include "platform/attendance_crypto/p256_der.h"

#include "platform/common/crypto.h"

#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace nuvra::attendance {
namespace {

// The private key of RFC 6979 appendix A.2.5 and its public point.
const QByteArray kD = QByteArray::fromHex("c9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
const QByteArray kX = QByteArray::fromHex("60fed4ba255a9d31c961eb74c6356d68c049b8923b61fa6ce669622e60f29fb6");
const QByteArray kY = QByteArray::fromHex("7903fe1008b8bc99a41ae9e95628bc64f2f1b20c2d7e9f5177a3c294d4462299");
const QByteArray kSpkiBase64 =
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEYP7UuiVanTHJYet0xjVtaMBJuJI7Yfps5mliLmDyn7Z5A/4QCLi8maQa6elWKLxk8vGyDC1+"
    "n1F3o8KU1EYimQ==";
// Its deterministic signature of "sample" with SHA-256.
const QByteArray kR = QByteArray::fromHex("efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716");
// Both kR and kS begin with a byte above 7f, so together they give the longest possible encoding.
const QByteArray kS = QByteArray::fromHex("f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");

// OpenSSL's own SubjectPublicKeyInfo encoding of an uncompressed point.
QByteArray opensslSpki(const QByteArray& point) {
    // The builder keeps a pointer to the point's bytes until OSSL_PARAM_BLD_to_param copies them,
    // so the point has to stay alive up to there.
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_utf8_string(builder, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0);
    OSSL_PARAM_BLD_push_octet_string(builder, OSSL_PKEY_PARAM_PUB_KEY, point.constData(), size_t(point.size()));
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* pkey = nullptr;
    QByteArray der;
    if (EVP_PKEY_fromdata_init(ctx) == 1 && EVP_PKEY_fromdata(ctx, &pkey, EVP_PKEY_PUBLIC_KEY, params) == 1) {
        // With a null output pointer, i2d_PUBKEY allocates the buffer itself. The bytes are copied
        // into the result before that buffer is freed; if a step fails, the result stays empty and
        // the caller's comparison fails.
        unsigned char* out = nullptr;
        const int length = i2d_PUBKEY(pkey, &out);
        if (length > 0) der = QByteArray(reinterpret_cast<const char*>(out), length);
        OPENSSL_free(out);
    }
    EVP_PKEY_free(pkey);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    return der;
}

TEST(P256PublicKeyDer, MatchesTheKnownKeyAndOpenSsl) {
    const QByteArray der = p256PublicKeyDer(kX, kY);
    EXPECT_EQ(der.size(), 91);
    EXPECT_EQ(der.toBase64(), kSpkiBase64);
    EXPECT_EQ(der.left(27).toHex(), QByteArray("3059301306072a8648ce3d020106082a8648ce3d03010703420004"));
    EXPECT_EQ(crypto::sha256(der).toHex(), QByteArray("5a7a78cca4a0f420d9bc62bb669c3c2759e39f723d3ae10dcbe0f0815a07ecd4"));
    // This side starts from the private scalar and not from kX and kY, so it also confirms that
    // the coordinates belong to kD.
    EXPECT_EQ(der.toHex(), opensslSpki(crypto::P256Key::fromScalar(kD).publicPoint()).toHex());
}

TEST(P256PublicKeyDer, PadsShortCoordinatesAndRefusesLongOnes) {
    // After the 27 header bytes x fills bytes 27 to 58 and y bytes 59 to 90, with the padding
    // zeros in front of the value.
    const QByteArray der = p256PublicKeyDer(QByteArray::fromHex("01"), QByteArray::fromHex("0203"));
    EXPECT_EQ(der.size(), 91);
    EXPECT_EQ(der.mid(27, 32), QByteArray(31, '\0') + '\x01');
    EXPECT_EQ(der.mid(59, 32), QByteArray(30, '\0') + QByteArray::fromHex("0203"));
    EXPECT_THROW(p256PublicKeyDer(QByteArray(33, '\x01'), kY), std::invalid_argument);
}

TEST(EcdsaRawToDer, EncodesBothIntegersMinimally) {
    struct Case {
        const char* name;
        QByteArray raw;
        QByteArray der;
    };
    const QByteArray one = QByteArray(31, '\0') + '\x01';
    // Dropping the two leading zeros leaves 30 bytes, hence the length 1e. Since 7f has its top
    // bit clear, no sign byte is added, and the zeros at the end are part of the value and stay.
    // The sequence then holds 2 + 30 + 3 = 35 bytes, or 23 in hex.
    const QByteArray shortR = QByteArray::fromHex("00007f") + QByteArray(29, '\0');
    const Case cases[] = {
        {"r = s = 1, the shortest form", one + one, QByteArray::fromHex("3006020101020101")},
        {"top bits set, the longest form", kR + kS, QByteArray::fromHex("3046022100") + kR + QByteArray::fromHex("022100") + kS},
        {"leading zero bytes dropped", shortR + one,
         QByteArray::fromHex("3023021e7f") + QByteArray(29, '\0') + QByteArray::fromHex("020101")},
        {"zero stays one byte", QByteArray(64, '\0'), QByteArray::fromHex("3006020100020100")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray der = ecdsaRawToDer(c.raw);
        EXPECT_EQ(der.toHex(), c.der.toHex());
        EXPECT_GE(der.size(), 8);
        EXPECT_LE(der.size(), 72);
    }
    EXPECT_EQ(ecdsaRawToDer(kR + kS).size(), 72);
}

TEST(EcdsaRawToDer, KnownSignatureVerifiesAgainstTheKnownKey) {
    const QByteArray spki = p256PublicKeyDer(kX, kY);
    EXPECT_TRUE(crypto::ecdsaP256VerifySha256(spki, "sample", ecdsaRawToDer(kR + kS)));
    EXPECT_FALSE(crypto::ecdsaP256VerifySha256(spki, "samplf", ecdsaRawToDer(kR + kS)));
}

TEST(EcdsaRawToDer, AgreesWithOpenSslOnRandomSignatures) {
    // The raw bytes need not be a real signature, because only the encoding is tested: a round
    // trip through DER must restore the dropped zeros and remove the added sign bytes.
    for (int i = 0; i < 64; ++i) {
        QByteArray raw = crypto::randomBytes(64);
        // Exercise short and high-bit integers on both halves.
        if (i % 4 == 1) raw[0] = '\0';
        // Byte 32 is the first of s, so this forces the case that needs a sign byte.
        if (i % 4 == 2) raw[32] = '\x80';
        // Skips a half made up of 32 zero bytes; the zero encoding has its own row in the table
        // test above.
        if (raw.left(32).count('\0') == 32 || raw.mid(32).count('\0') == 32) continue;
        EXPECT_EQ(crypto::ecdsaDerToRaw(ecdsaRawToDer(raw)).toHex(), raw.toHex());
    }
}

TEST(EcdsaRawToDer, RefusesAnyOtherLength) {
    // Lengths just below and above 64 catch a check that tests only one side.
    for (const int size : {0, 63, 65}) {
        SCOPED_TRACE(size);
        try {
            ecdsaRawToDer(QByteArray(size, '\x01'));
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Expected 64 raw signature bytes");
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance
