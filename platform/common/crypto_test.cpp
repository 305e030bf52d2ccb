/*
 * Checks the crypto functions against known vectors, round trips and malformed input.
 * Deterministic results are compared byte for byte, while ECDSA signatures made here are checked
 * by verifying them. The negative cases mostly change one input at a time, and they pin down the
 * two error styles: verification answers false, the other functions throw CryptoError.
 */
#include "platform/common/crypto.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

using namespace nuvra::crypto;

namespace {

// fromHex skips characters that are not hex digits, so a typo in a vector shows up as a wrong
// length or value, not as an error.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
QByteArray repeat(char byte, int count) { return QByteArray(count, byte); }
// The upper bound is excluded: range(1, 26) gives the 25 bytes 01 to 19 in hex.
QByteArray range(int from, int to) {
    QByteArray out;
    for (int i = from; i < to; ++i) out.append(static_cast<char>(i));
    return out;
}

const char* kEdSeed1 = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
const char* kEdPublic1 = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
// Signature over the empty message, made with kEdSeed1; it does not verify for other text.
const char* kEdSignature1 =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
    "24655141438e7a100b";

const char* kP256Scalar = "c9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721";
// The uncompressed public point that belongs to kP256Scalar: tag 04, then X and Y.
const char* kP256Point =
    "0460fed4ba255a9d31c961eb74c6356d68c049b8923b61fa6ce669622e60f29fb67903fe1008b8bc99a41ae9e95628bc64f2f1b20c2d7e9f51"
    "77a3c294d4462299";
// Signature over the text "sample" by the same key. Both integers have their top bit set, so each
// takes 33 bytes, and the length byte is 46 hex, or 2 * (2 + 33) = 70.
const char* kSampleDer =
    "3046022100efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716022100f7cb1c942d657c41d436c7a1b6e29f65"
    "f3e900dbb9aff4064dc4ab2f843acda8";

}  // namespace

TEST(Crypto, Sha256KnownAnswers) {
    EXPECT_EQ(sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256("").toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Crypto, HmacSha256Rfc4231) {
    struct Case {
        const char* name;
        QByteArray key;
        QByteArray data;
        const char* mac;
    };
    // The 131-byte keys are longer than SHA-256's 64-byte block, so HMAC hashes them first. The
    // last row covers an empty key together with the skipped update.
    const Case cases[] = {
        {"TC1", repeat('\x0b', 20), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"TC2", "Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"TC3", repeat('\xaa', 20), repeat('\xdd', 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"TC4", range(1, 26), repeat('\xcd', 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"TC6", repeat('\xaa', 131), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"TC7", repeat('\xaa', 131),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {"empty key and data", {}, {}, "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hmacSha256(c.key, c.data).toHex(), c.mac) << c.name;
    }
}

TEST(Crypto, RandomBytesHaveTheAskedLengthAndDiffer) {
    EXPECT_EQ(randomBytes(0).size(), 0);
    const QByteArray a = randomBytes(32);
    const QByteArray b = privateRandomBytes(32);
    EXPECT_EQ(a.size(), 32);
    EXPECT_EQ(b.size(), 32);
    // Two independent 32-byte draws match with a chance of 1 in 2^256, so this does not fail by
    // accident in practice.
    EXPECT_NE(a, randomBytes(32));
    EXPECT_NE(b, privateRandomBytes(32));
    EXPECT_THROW(randomBytes(-1), CryptoError);
}

TEST(Crypto, ConstantTimeEquals) {
    EXPECT_TRUE(constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(constantTimeEquals("abc", "abd"));
    // A shared prefix is not enough, since the lengths differ.
    EXPECT_FALSE(constantTimeEquals("abc", "abcd"));
    EXPECT_TRUE(constantTimeEquals("", ""));
}

TEST(Crypto, Ed25519Rfc8032Vectors) {
    EXPECT_EQ(ed25519PublicKey(hex(kEdSeed1)).toHex(), kEdPublic1);
    // Ed25519 signing is deterministic, so the exact bytes can be compared.
    EXPECT_EQ(ed25519Sign(hex(kEdSeed1), "").toHex(), kEdSignature1);
    EXPECT_TRUE(ed25519Verify(hex(kEdPublic1), "", hex(kEdSignature1)));

    // TEST 2: one-byte message 0x72.
    const QByteArray seed2 = hex("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
    EXPECT_EQ(ed25519PublicKey(seed2).toHex(), "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    EXPECT_EQ(ed25519Sign(seed2, "\x72").toHex(),
              "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2ea"
              "eb4302aeeb00d291612bb0c00");
}

TEST(Crypto, Ed25519RejectsWrongKeysMessagesAndLengths) {
    const QByteArray signature = hex(kEdSignature1);
    QByteArray flipped = signature;
    // Flips a single bit in the first half of the signature; the length stays right, so the
    // rejection must come from the verification itself.
    flipped[10] = static_cast<char>(flipped[10] ^ 0x01);
    const auto other = ed25519Generate();
    EXPECT_FALSE(ed25519Verify(hex(kEdPublic1), "x", signature));
    EXPECT_FALSE(ed25519Verify(hex(kEdPublic1), "", flipped));
    EXPECT_FALSE(ed25519Verify(other.publicKey, "", signature));
    // One byte short, so this and the next call are answered by the length check alone.
    EXPECT_FALSE(ed25519Verify(hex(kEdPublic1), "", signature.left(63)));
    EXPECT_FALSE(ed25519Verify(hex(kEdPublic1).left(31), "", signature));
    // The same kind of length mistake throws when signing or deriving a key, because there is no
    // negative answer to return.
    EXPECT_THROW(ed25519Sign(hex(kEdSeed1).left(31), "m"), CryptoError);
    EXPECT_THROW(ed25519PublicKey(QByteArray(33, 'a')), CryptoError);

    const QByteArray message = "generated key round trip";
    EXPECT_EQ(other.seed.size(), 32);
    EXPECT_TRUE(ed25519Verify(other.publicKey, message, ed25519Sign(other.seed, message)));
}

TEST(Crypto, P256FromScalarGivesKnownPublicKey) {
    const P256Key key = P256Key::fromScalar(hex(kP256Scalar));
    EXPECT_EQ(key.scalar().toHex(), kP256Scalar);
    EXPECT_EQ(key.publicPoint().toHex(), kP256Point);
    // Decodes to the fixed 26-byte header followed by kP256Point.
    EXPECT_EQ(key.publicKeySpki().toBase64(),
              "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEYP7UuiVanTHJYet0xjVtaMBJuJI7Yfps5mliLmDyn7Z5A/"
              "4QCLi8maQa6elWKLxk8vGyDC1+n1F3o8KU1EYimQ==");
    EXPECT_EQ(sha256(key.publicKeySpki()).toHex(), "5a7a78cca4a0f420d9bc62bb669c3c2759e39f723d3ae10dcbe0f0815a07ecd4");
}

TEST(Crypto, P256SpkiMatchesOpenSslEncoding) {
    const P256Key key = P256Key::generate();
    // Cross-check the hand-built SPKI with OpenSSL's own encoder.
    const QByteArray point = key.publicPoint();
    const QByteArray spki = key.publicKeySpki();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(spki.constData());
    EVP_PKEY* parsed = d2i_PUBKEY(nullptr, &p, static_cast<long>(spki.size()));
    // An assertion that stops the test, since the re-encoding below needs a parsed key.
    ASSERT_NE(parsed, nullptr);
    unsigned char* der = nullptr;
    // With a null output pointer OpenSSL allocates the buffer, which is why OPENSSL_free releases
    // it. Getting the same 91 bytes back shows that the fixed header is what OpenSSL itself
    // writes.
    const int length = i2d_PUBKEY(parsed, &der);
    ASSERT_EQ(length, 91);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(der), length), spki);
    OPENSSL_free(der);
    EVP_PKEY_free(parsed);
    EXPECT_EQ(spki.right(65), point);
}

TEST(Crypto, P256ScalarRangeAndShortForms) {
    // A short scalar is left-padded: d = 1 gives the generator point.
    const P256Key one = P256Key::fromScalar(hex("01"));
    EXPECT_EQ(one.scalar(), QByteArray(31, '\0') + hex("01"));
    // Skips the 04 tag and takes the 32 bytes of X.
    EXPECT_EQ(one.publicPoint().mid(1, 32).toHex(), "6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296");
    // The order n of the curve group, the smallest positive scalar that is too large.
    const QByteArray order = hex("ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551");
    EXPECT_THROW(P256Key::fromScalar(order), CryptoError);
    // The length is right here, so it is the value zero that gets refused; the next two calls fail
    // on length instead.
    EXPECT_THROW(P256Key::fromScalar(QByteArray(32, '\0')), CryptoError);
    EXPECT_THROW(P256Key::fromScalar({}), CryptoError);
    EXPECT_THROW(P256Key::fromScalar(QByteArray(33, '\x01')), CryptoError);
    QByteArray belowOrder = order;
    // The last byte of n is 51 hex, so 50 gives n - 1, the largest scalar allowed.
    belowOrder[31] = static_cast<char>(0x50);
    EXPECT_NO_THROW(P256Key::fromScalar(belowOrder));
}

TEST(Crypto, EcdsaSignVerifyRoundTrip) {
    const P256Key key = P256Key::generate();
    const QByteArray message = "registration proof";
    const QByteArray der = key.signSha256Der(message);
    EXPECT_TRUE(ecdsaP256VerifySha256(key.publicKeySpki(), message, der));
    EXPECT_FALSE(ecdsaP256VerifySha256(key.publicKeySpki(), "other message", der));
    EXPECT_FALSE(ecdsaP256VerifySha256(P256Key::generate().publicKeySpki(), message, der));
    // Without its last byte the signature no longer matches the length in its own DER header, so
    // parsing fails and the answer is false.
    EXPECT_FALSE(ecdsaP256VerifySha256(key.publicKeySpki(), message, der.left(der.size() - 1)));
    EXPECT_FALSE(ecdsaP256VerifySha256("not a key", message, der));

    // This signs the message anew instead of converting the signature above, and ECDSA normally
    // uses a fresh random value each time, so the result is verified, not compared with der.
    const QByteArray raw = key.signSha256Raw(message);
    EXPECT_EQ(raw.size(), 64);
    EXPECT_TRUE(ecdsaP256VerifySha256(key.publicKeySpki(), message, ecdsaRawToDer(raw)));

    // A key restored from its scalar verifies what the original signed.
    const P256Key restored = P256Key::fromScalar(key.scalar());
    // Only the scalar was carried over; the same point must come out of it again.
    EXPECT_EQ(restored.publicPoint(), key.publicPoint());
    EXPECT_TRUE(ecdsaP256VerifySha256(key.publicKeySpki(), message, restored.signSha256Der(message)));
}

TEST(Crypto, EcdsaRfc6979SampleSignatureVerifies) {
    const QByteArray spki = p256SpkiFromPoint(hex(kP256Point));
    EXPECT_TRUE(ecdsaP256VerifySha256(spki, "sample", hex(kSampleDer)));
    // One changed letter in the message must be enough to reject the signature.
    EXPECT_FALSE(ecdsaP256VerifySha256(spki, "samplf", hex(kSampleDer)));
}

TEST(Crypto, EcdsaRawDerConversions) {
    struct Case {
        const char* name;
        QByteArray raw;
        QByteArray der;
    };
    // In kSampleDer r starts at byte 5, after 30 46 02 21 00, and s at byte 40, after another 02
    // 21 00. In the last row r loses two zero bytes and keeps 30, so its length is 1e hex; 7f has
    // a clear top bit and needs no padding. The body is 2 + 30 + 3 = 35 bytes, or 23 hex.
    const Case cases[] = {
        {"r = s = 1", QByteArray(31, '\0') + hex("01") + QByteArray(31, '\0') + hex("01"), hex("3006020101020101")},
        {"high bits need a zero byte", hex(kSampleDer).mid(5, 32) + hex(kSampleDer).mid(40, 32), hex(kSampleDer)},
        {"leading zeros dropped", hex("00007f") + QByteArray(29, '\0') + QByteArray(31, '\0') + hex("01"),
         hex("3023021e7f") + QByteArray(29, '\0') + hex("020101")},
    };
    // Each row runs in both directions, so dropped zeros must be restored and added zeros removed.
    for (const auto& c : cases) {
        EXPECT_EQ(ecdsaRawToDer(c.raw).toHex(), c.der.toHex()) << c.name;
        EXPECT_EQ(ecdsaDerToRaw(c.der).toHex(), c.raw.toHex()) << c.name;
    }
    // Written with try and catch because the message text is checked as well as the type.
    try {
        ecdsaRawToDer(QByteArray(63, '\x01'));
        FAIL() << "63 bytes accepted";
    } catch (const CryptoError& e) {
        EXPECT_STREQ(e.what(), "Expected 64 raw signature bytes");
    }
    EXPECT_THROW(ecdsaDerToRaw("garbage"), CryptoError);
    // The signature in front is valid; only the extra byte after it makes this fail.
    EXPECT_THROW(ecdsaDerToRaw(hex(kSampleDer) + "x"), CryptoError);
    // r of 33 significant bytes does not fit P-256.
    EXPECT_THROW(ecdsaDerToRaw(hex("302502210101") + QByteArray(31, '\0') + hex("020101")), CryptoError);
}

TEST(Crypto, P256SpkiFromPointRejectsBadPoints) {
    EXPECT_THROW(p256SpkiFromPoint(hex(kP256Point).left(64)), CryptoError);
    QByteArray compressedTag = hex(kP256Point);
    // The length is still 65, so this gets past the size check and is refused for its tag.
    compressedTag[0] = '\x02';
    EXPECT_THROW(p256SpkiFromPoint(compressedTag), CryptoError);
    QByteArray offCurve = hex(kP256Point);
    // Changes the lowest bit of Y. Size and tag stay right, so only the curve check can catch it.
    offCurve[64] = static_cast<char>(offCurve[64] ^ 0x01);
    EXPECT_THROW(p256SpkiFromPoint(offCurve), CryptoError);
}

TEST(Crypto, AesGcmKnownAnswers) {
    const QByteArray key(32, '\0');
    const QByteArray nonce(12, '\0');
    // GCM test case 14: one zero block.
    EXPECT_EQ(aes256GcmEncrypt(key, nonce, QByteArray(16, '\0')).toHex(),
              "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    // Test case 13: empty plaintext gives the tag only.
    EXPECT_EQ(aes256GcmEncrypt(key, nonce, {}).toHex(), "530f8afbc74536b9a963b4f1c4cb738b");
    // The input is just the 16-byte tag, the shortest that decryption accepts.
    EXPECT_EQ(aes256GcmDecrypt(key, nonce, hex("530f8afbc74536b9a963b4f1c4cb738b")), QByteArray());
    // With associated data.
    EXPECT_EQ(aes256GcmEncrypt(range(0, 32), range(0, 12), "hello", "aad").toHex(), "2f67ba77aae321d4719670d8558f42fcccccdc4f50");
}

TEST(Crypto, AesGcmSealedFileVector) {
    // nonce || ciphertext || tag of a small JSON document under key 00..1f.
    const QByteArray plaintext = "{\"counter\":0,\"prev_hash\":\"" + QByteArray(64, '0') + "\",\"items\":[]}";
    // 103 bytes are six full AES blocks and 7 more, so the vector also covers a partial last
    // block.
    ASSERT_EQ(plaintext.size(), 103);
    // The result holds ciphertext and tag only, 103 + 16 = 119 bytes; the nonce is passed
    // separately and is not part of it.
    const QByteArray sealed = aes256GcmEncrypt(range(0, 32), hex("000102030405060708090a0b"), plaintext);
    EXPECT_EQ(sealed.toHex(),
              "3c20b574b08bb67eff63adbb9dcb081fe6a0d85c9108375e0245d5b52d59308231209ecc9ff122a844944fddb8b71808de6950bd"
              "6ae693ea0fa71a2928d3c5dec00cf64ae3e116512c649a5edfbf3ed808baf95246536358cdcdbce05a99cde8a68b7bdcff1cb5"
              "6091bb83699944dba461a4ac32e3e521");
}

TEST(Crypto, AesGcmRoundTripAndTamperDetection) {
    const QByteArray key = privateRandomBytes(32);
    const QByteArray nonce = randomBytes(12);
    const QByteArray plaintext = "{\"counter\":0,\"items\":[]}";
    const QByteArray sealed = aes256GcmEncrypt(key, nonce, plaintext, "header");
    // The associated data adds nothing to the output, so whoever decrypts must supply the same
    // header again.
    ASSERT_EQ(sealed.size(), plaintext.size() + 16);
    EXPECT_EQ(aes256GcmDecrypt(key, nonce, sealed, "header"), plaintext);

    // The first byte belongs to the ciphertext and the last to the tag, so both parts are shown to
    // be protected.
    for (qsizetype i : {qsizetype(0), sealed.size() - 1}) {
        QByteArray tampered = sealed;
        tampered[i] = static_cast<char>(tampered[i] ^ 0x01);
        EXPECT_THROW(aes256GcmDecrypt(key, nonce, tampered, "header"), CryptoError) << "byte " << i;
    }
    EXPECT_THROW(aes256GcmDecrypt(key, nonce, sealed, "other header"), CryptoError);
    EXPECT_THROW(aes256GcmDecrypt(privateRandomBytes(32), nonce, sealed, "header"), CryptoError);
    // One byte less than a tag, refused before any decryption starts.
    EXPECT_THROW(aes256GcmDecrypt(key, nonce, sealed.left(15)), CryptoError);
    EXPECT_THROW(aes256GcmEncrypt(key.left(31), nonce, plaintext), CryptoError);
    EXPECT_THROW(aes256GcmEncrypt(key, nonce.left(11), plaintext), CryptoError);
    // GCM in general permits other nonce lengths, but this interface accepts 12 bytes only.
    EXPECT_THROW(aes256GcmDecrypt(key, QByteArray(16, '\0'), sealed), CryptoError);
}
