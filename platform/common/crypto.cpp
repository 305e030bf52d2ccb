/*
 * Implements hashing, HMAC, random bytes, Ed25519, P-256 ECDSA and AES-256-GCM on top of OpenSSL.
 * Inputs arrive as byte views, lengths are checked where a primitive needs a fixed size, and
 * results go back as new byte arrays. Temporary OpenSSL objects sit in unique_ptr aliases, so a
 * throw midway still frees them. Signing, encryption and conversion throw CryptoError on failure,
 * while the two verify functions return false and clear the OpenSSL error queue.
 */
#include "platform/common/crypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace nuvra::crypto {

namespace {

// Adds the newest entry of this thread's OpenSSL error queue to the message, then empties the
// queue so that a stale entry is not attached to a later, unrelated failure. With an empty queue
// the message is just the given text.
[[noreturn]] void fail(const char* what) {
    std::string message = what;
    const unsigned long code = ERR_peek_last_error();
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        message += " (";
        message += buffer;
        message += ')';
    }
    ERR_clear_error();
    throw CryptoError(message);
}

// Throws directly instead of through fail, because a wrong length is found before OpenSSL is
// called and has no queue entry to report.
void requireSize(QByteArrayView data, qsizetype size, const char* what) {
    if (data.size() != size) throw CryptoError(what);
}

// The cipher update calls take int lengths, so a larger view must be refused before the cast would
// cut its size.
int intSize(QByteArrayView data) {
    if (data.size() > INT_MAX) throw CryptoError("Input too large");
    return static_cast<int>(data.size());
}

// OpenSSL wants a valid pointer even for empty input.
const unsigned char* bytes(QByteArrayView data) {
    // Static, so the address stays valid after the return. It goes out together with a length of
    // 0, so the byte itself is not data.
    static const unsigned char empty = 0;
    return data.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(data.data());
}

// The non-const data() detaches a shared array first, so writes through this pointer do not reach
// other copies. The pointer is good only until the array is resized.
unsigned char* bytes(QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); }

// Algorithms are fetched once for the process.
struct Provider {
    // A fetch that fails leaves a null pointer here, which get() turns into an exception.
    EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_CIPHER* aesGcm = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    ~Provider() {
        EVP_MD_free(sha256);
        EVP_MAC_free(hmac);
        EVP_CIPHER_free(aesGcm);
    }
    static const Provider& get() {
        // Built on first use, and the language makes that thread-safe. The null check runs on each
        // call, so a failed fetch is reported every time but not retried.
        static const Provider provider;
        if (!provider.sha256 || !provider.hmac || !provider.aesGcm) fail("OpenSSL algorithms are unavailable");
        return provider;
    }
};

// The free function is a template argument, so the deleter stores nothing. unique_ptr skips it for
// null. Bignum is bound to BN_clear_free, which wipes the number before release, since it may hold
// a private scalar.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using MacCtx = std::unique_ptr<EVP_MAC_CTX, Deleter<EVP_MAC_CTX, EVP_MAC_CTX_free>>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using Pkey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using Bignum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_clear_free>>;
using BnCtx = std::unique_ptr<BN_CTX, Deleter<BN_CTX, BN_CTX_free>>;
using Group = std::unique_ptr<EC_GROUP, Deleter<EC_GROUP, EC_GROUP_free>>;
using Point = std::unique_ptr<EC_POINT, Deleter<EC_POINT, EC_POINT_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
using EcdsaSig = std::unique_ptr<ECDSA_SIG, Deleter<ECDSA_SIG, ECDSA_SIG_free>>;

Group p256Group() {
    Group group(EC_GROUP_new_by_curve_name_ex(nullptr, nullptr, NID_X9_62_prime256v1));
    if (!group) fail("P-256 is unavailable");
    return group;
}

// id-ecPublicKey with the prime256v1 curve, followed by the BIT STRING header.
constexpr unsigned char kP256SpkiHeader[] = {0x30, 0x59, 0x30, 0x13, 0x06, 0x07, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01,
                                             0x06, 0x08, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07, 0x03, 0x42, 0x00};

// Writes tag 02, a length byte and the value. Leading zeros are dropped but the last byte is kept,
// so zero still encodes as 02 01 00. The input must not be empty.
void appendDerInteger(QByteArray& out, QByteArrayView unsignedBigEndian) {
    qsizetype start = 0;
    while (start < unsignedBigEndian.size() - 1 && unsignedBigEndian[start] == 0) ++start;
    QByteArray value(unsignedBigEndian.data() + start, unsignedBigEndian.size() - start);
    // DER integers are signed, so a set top bit would read as negative: the value 80 is written as
    // 02 02 00 80.
    if (static_cast<unsigned char>(value[0]) & 0x80) value.prepend('\0');
    out.append('\x02');
    // One length byte covers values up to 127 bytes; the 32-byte halves passed in give at most 33.
    out.append(static_cast<char>(value.size()));
    out.append(value);
}

}  // namespace

QByteArray sha256(QByteArrayView data) {
    const auto& provider = Provider::get();
    QByteArray out(kSha256Size, '\0');
    unsigned int length = 0;
    if (EVP_Digest(bytes(data), static_cast<size_t>(data.size()), bytes(out), &length, provider.sha256, nullptr) != 1 ||
        length != kSha256Size) {
        fail("SHA-256 failed");
    }
    return out;
}

QByteArray hmacSha256(QByteArrayView key, QByteArrayView message) {
    const auto& provider = Provider::get();
    MacCtx ctx(EVP_MAC_CTX_new(provider.hmac));
    if (!ctx) fail("HMAC context failed");
    // The parameter constructor takes a non-const char pointer, hence a local array. The parameter
    // only points at it, so it must live until EVP_MAC_init returns. The size 0 asks for the
    // string's own length.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    // EVP_MAC_init reads a null key as no key given, so an empty key must go in as the non-null
    // pointer from bytes() with length 0.
    if (EVP_MAC_init(ctx.get(), bytes(key), static_cast<size_t>(key.size()), params) != 1) fail("HMAC init failed");
    // An empty message needs no update; init followed by final already gives its HMAC.
    if (!message.isEmpty() && EVP_MAC_update(ctx.get(), bytes(message), static_cast<size_t>(message.size())) != 1) {
        fail("HMAC update failed");
    }
    QByteArray out(kSha256Size, '\0');
    size_t length = 0;
    if (EVP_MAC_final(ctx.get(), bytes(out), &length, static_cast<size_t>(out.size())) != 1 || length != kSha256Size) {
        fail("HMAC final failed");
    }
    return out;
}

QByteArray randomBytes(qsizetype count) {
    if (count < 0 || count > INT_MAX) throw CryptoError("Invalid random byte count");
    QByteArray out(count, '\0');
    // A count of 0 returns an empty array without asking the generator.
    if (count > 0 && RAND_bytes_ex(nullptr, bytes(out), static_cast<size_t>(count), 0) != 1) fail("Random generator failed");
    return out;
}

QByteArray privateRandomBytes(qsizetype count) {
    if (count < 0 || count > INT_MAX) throw CryptoError("Invalid random byte count");
    QByteArray out(count, '\0');
    // Draws from OpenSSL's separate private generator, so bytes published through randomBytes come
    // from a different generator state than keys do.
    if (count > 0 && RAND_priv_bytes_ex(nullptr, bytes(out), static_cast<size_t>(count), 0) != 1) {
        fail("Random generator failed");
    }
    return out;
}

bool constantTimeEquals(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    // CRYPTO_memcmp goes through all bytes wherever the first difference lies. Empty views return
    // early, which keeps a possibly null data pointer out of the call.
    return a.isEmpty() || CRYPTO_memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
}

// --- Ed25519 ---------------------------------------------------------------

namespace {

Pkey ed25519PrivateKey(QByteArrayView seed) {
    requireSize(seed, kEd25519SeedSize, "Expected a 32-byte Ed25519 seed");
    Pkey key(EVP_PKEY_new_raw_private_key_ex(nullptr, "ED25519", nullptr, bytes(seed), kEd25519SeedSize));
    if (!key) fail("Ed25519 key failed");
    return key;
}

}  // namespace

Ed25519KeyPair ed25519Generate() {
    Ed25519KeyPair pair;
    pair.seed = privateRandomBytes(kEd25519SeedSize);
    // Deriving the public key from the stored seed keeps the pair consistent, and the seed alone
    // is enough to sign later.
    pair.publicKey = ed25519PublicKey(pair.seed);
    return pair;
}

QByteArray ed25519PublicKey(QByteArrayView seed) {
    const Pkey key = ed25519PrivateKey(seed);
    QByteArray out(kEd25519PublicKeySize, '\0');
    // Goes in as the buffer's capacity and comes back as the bytes written, which is why it is
    // checked again after the call.
    size_t length = static_cast<size_t>(out.size());
    if (EVP_PKEY_get_raw_public_key(key.get(), bytes(out), &length) != 1 || length != kEd25519PublicKeySize) {
        fail("Ed25519 public key failed");
    }
    return out;
}

QByteArray ed25519Sign(QByteArrayView seed, QByteArrayView message) {
    const Pkey key = ed25519PrivateKey(seed);
    MdCtx ctx(EVP_MD_CTX_new());
    // The digest name stays null because Ed25519 does its own hashing; naming a digest would make
    // the init fail.
    if (!ctx || EVP_DigestSignInit_ex(ctx.get(), nullptr, nullptr, nullptr, nullptr, key.get(), nullptr) != 1) {
        fail("Ed25519 sign init failed");
    }
    QByteArray out(kEd25519SignatureSize, '\0');
    size_t length = static_cast<size_t>(out.size());
    // Ed25519 passes over the message twice, so it is signed in one call with the whole message
    // instead of through updates.
    if (EVP_DigestSign(ctx.get(), bytes(out), &length, bytes(message), static_cast<size_t>(message.size())) != 1 ||
        length != kEd25519SignatureSize) {
        fail("Ed25519 sign failed");
    }
    return out;
}

bool ed25519Verify(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature) {
    // A wrong length is an ordinary negative answer here, not an exception. The check also
    // guarantees that the constant sizes passed below match the views.
    if (publicKey.size() != kEd25519PublicKeySize || signature.size() != kEd25519SignatureSize) return false;
    Pkey key(EVP_PKEY_new_raw_public_key_ex(nullptr, "ED25519", nullptr, bytes(publicKey), kEd25519PublicKeySize));
    MdCtx ctx(EVP_MD_CTX_new());
    // The chain stops at the first null or failed step, so nothing later sees a null key or
    // context. Verification can return a negative value on error, hence the comparison with 1
    // instead of a plain truth test.
    bool ok = key && ctx && EVP_DigestVerifyInit_ex(ctx.get(), nullptr, nullptr, nullptr, nullptr, key.get(), nullptr) == 1 &&
              EVP_DigestVerify(ctx.get(), bytes(signature), kEd25519SignatureSize, bytes(message),
                               static_cast<size_t>(message.size())) == 1;
    // A rejected signature may leave queue entries that a later fail() would otherwise report as
    // its own cause.
    ERR_clear_error();
    return ok;
}

// --- P-256 -----------------------------------------------------------------

P256Key::P256Key(evp_pkey_st* key) : key_(key) {}

// Leaves the source null, so just one object frees the key. The source may then be destroyed or
// assigned to, as EVP_PKEY_free ignores null.
P256Key::P256Key(P256Key&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

P256Key& P256Key::operator=(P256Key&& other) noexcept {
    // Without this test, self-assignment would free the key and then store the dangling pointer
    // back.
    if (this != &other) {
        EVP_PKEY_free(key_);
        key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
}

P256Key::~P256Key() { EVP_PKEY_free(key_); }

P256Key P256Key::generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (key == nullptr) fail("P-256 key generation failed");
    return P256Key(key);
}

// Parses d, checks its range, computes the public point d * G, then imports both halves as one key
// pair.
P256Key P256Key::fromScalar(QByteArrayView scalar) {
    if (scalar.isEmpty() || scalar.size() > kP256ScalarSize) throw CryptoError("Expected a P-256 scalar of 1 to 32 bytes");
    const Group group = p256Group();
    BnCtx bnCtx(BN_CTX_new());
    // Read as a big-endian number, so the single byte 01 and 31 zeros followed by 01 give the same
    // d.
    Bignum d(BN_bin2bn(bytes(scalar), static_cast<int>(scalar.size()), nullptr));
    if (!bnCtx || !d) fail("P-256 scalar failed");
    // Zero would give the point at infinity, and a d at or above the order would duplicate a
    // smaller scalar. The order is borrowed from the group and must not be freed.
    if (BN_is_zero(d.get()) || BN_cmp(d.get(), EC_GROUP_get0_order(group.get())) >= 0) {
        throw CryptoError("P-256 scalar out of range");
    }
    // The public point is computed here rather than left to OpenSSL.
    Point q(EC_POINT_new(group.get()));
    unsigned char point[kP256PointSize];
    // The scalar sits in the generator's slot and the other point and scalar are null, so this
    // computes d * G. EC_POINT_point2oct returns the bytes written, which must be all 65.
    if (!q || EC_POINT_mul(group.get(), q.get(), d.get(), nullptr, nullptr, bnCtx.get()) != 1 ||
        EC_POINT_point2oct(group.get(), q.get(), POINT_CONVERSION_UNCOMPRESSED, point, sizeof point, bnCtx.get()) !=
            sizeof point) {
        fail("P-256 public point failed");
    }
    ParamBuilder builder(OSSL_PARAM_BLD_new());
    // The builder keeps references to d and point until OSSL_PARAM_BLD_to_param copies them, so
    // both must stay alive and unchanged until then.
    if (!builder || OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PRIV_KEY, d.get()) != 1 ||
        OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point) != 1) {
        fail("P-256 parameters failed");
    }
    Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* key = nullptr;
    // EVP_PKEY_KEYPAIR selects the private and the public part together. The new key belongs to
    // this function until it is handed to the returned P256Key.
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_KEYPAIR, params.get()) != 1 || key == nullptr) {
        fail("P-256 key import failed");
    }
    OPENSSL_cleanse(point, sizeof point);
    return P256Key(key);
}

QByteArray P256Key::scalar() const {
    BIGNUM* raw = nullptr;
    // A null BIGNUM pointer makes OpenSSL allocate the number. The caller then owns it, and Bignum
    // wipes it on release.
    if (EVP_PKEY_get_bn_param(key_, OSSL_PKEY_PARAM_PRIV_KEY, &raw) != 1 || raw == nullptr) fail("P-256 scalar export failed");
    Bignum d(raw);
    QByteArray out(kP256ScalarSize, '\0');
    // Pads on the left to 32 bytes, so d = 1 comes out as 31 zeros and 01. An unpadded export
    // would shorten the result whenever the top byte is zero.
    if (BN_bn2binpad(d.get(), bytes(out), kP256ScalarSize) != kP256ScalarSize) fail("P-256 scalar export failed");
    return out;
}

QByteArray P256Key::publicPoint() const {
    QByteArray out(kP256PointSize, '\0');
    size_t length = 0;
    // The size and tag checks refuse a compressed point, which would be 33 bytes starting with 02
    // or 03.
    if (EVP_PKEY_get_octet_string_param(key_, OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, bytes(out), static_cast<size_t>(out.size()),
                                        &length) != 1 ||
        length != kP256PointSize || out[0] != '\x04') {
        fail("P-256 public point export failed");
    }
    return out;
}

QByteArray P256Key::publicKeySpki() const { return p256SpkiFromPoint(publicPoint()); }

QByteArray P256Key::signSha256Der(QByteArrayView message) const {
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestSignInit_ex(ctx.get(), nullptr, "SHA256", nullptr, nullptr, key_, nullptr) != 1) {
        fail("ECDSA sign init failed");
    }
    size_t length = 0;
    // With a null output this only reports the largest possible size. For P-256 that is 72 bytes:
    // 2 for the sequence header and 2 + 33 for each integer.
    if (EVP_DigestSign(ctx.get(), nullptr, &length, bytes(message), static_cast<size_t>(message.size())) != 1) {
        fail("ECDSA sign failed");
    }
    QByteArray out(static_cast<qsizetype>(length), '\0');
    if (EVP_DigestSign(ctx.get(), bytes(out), &length, bytes(message), static_cast<size_t>(message.size())) != 1) {
        fail("ECDSA sign failed");
    }
    // The real signature can be shorter than that maximum, because r and s lose leading zeros in
    // DER; spare bytes at the end would make it malformed.
    out.resize(static_cast<qsizetype>(length));
    return out;
}

QByteArray P256Key::signSha256Raw(QByteArrayView message) const { return ecdsaDerToRaw(signSha256Der(message)); }

QByteArray p256SpkiFromPoint(QByteArrayView point) {
    requireSize(point, kP256PointSize, "Expected a 65-byte uncompressed P-256 point");
    // The size alone is not enough, since hybrid points tagged 06 or 07 also take 65 bytes.
    if (point[0] != '\x04') throw CryptoError("Expected an uncompressed P-256 point");
    const Group group = p256Group();
    Point q(EC_POINT_new(group.get()));
    // EC_POINT_oct2point also checks the curve equation, so a well-formed pair of coordinates off
    // the curve is refused here.
    if (!q || EC_POINT_oct2point(group.get(), q.get(), bytes(point), static_cast<size_t>(point.size()), nullptr) != 1) {
        ERR_clear_error();
        throw CryptoError("Not a point on P-256");
    }
    // The header is constant because curve and point size are fixed: 26 bytes plus the 65-byte
    // point give 91.
    QByteArray out(reinterpret_cast<const char*>(kP256SpkiHeader), sizeof kP256SpkiHeader);
    out.append(point.data(), point.size());
    return out;
}

bool ecdsaP256VerifySha256(QByteArrayView spkiDer, QByteArrayView message, QByteArrayView derSignature) {
    // The limits keep oversized input away from the DER parsers and leave ample room for the
    // 91-byte key and the signature of at most 72 bytes.
    if (spkiDer.isEmpty() || derSignature.isEmpty() || spkiDer.size() > 1024 || derSignature.size() > 1024) return false;
    const unsigned char* p = bytes(spkiDer);
    Pkey key(d2i_PUBKEY_ex(nullptr, &p, static_cast<long>(spkiDer.size()), nullptr, nullptr));
    bool ok = false;
    // Parsing moves p past the bytes it used, so p must land exactly on the end; otherwise
    // trailing bytes would be accepted. The type check keeps out keys such as RSA.
    if (key && p == bytes(spkiDer) + spkiDer.size() && EVP_PKEY_is_a(key.get(), "EC")) {
        char group[64] = {};
        size_t groupLength = 0;
        MdCtx ctx(EVP_MD_CTX_new());
        // The order matters: the name is compared only once it has been read, and a key on another
        // curve is refused before any verification.
        ok = EVP_PKEY_get_utf8_string_param(key.get(), OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group, &groupLength) == 1 &&
             std::strcmp(group, "prime256v1") == 0 && ctx &&
             EVP_DigestVerifyInit_ex(ctx.get(), nullptr, "SHA256", nullptr, nullptr, key.get(), nullptr) == 1 &&
             EVP_DigestVerify(ctx.get(), bytes(derSignature), static_cast<size_t>(derSignature.size()), bytes(message),
                              static_cast<size_t>(message.size())) == 1;
    }
    ERR_clear_error();
    return ok;
}

QByteArray ecdsaRawToDer(QByteArrayView raw) {
    requireSize(raw, kEcdsaP256RawSignatureSize, "Expected 64 raw signature bytes");
    QByteArray body;
    appendDerInteger(body, raw.first(32));
    appendDerInteger(body, raw.sliced(32));
    QByteArray out;
    out.append('\x30');
    // Each integer takes at most 2 + 33 bytes, so the body is at most 70 and fits a single length
    // byte.
    out.append(static_cast<char>(body.size()));
    out.append(body);
    return out;
}

QByteArray ecdsaDerToRaw(QByteArrayView der) {
    if (der.isEmpty() || der.size() > 128) throw CryptoError("Malformed DER signature");
    const unsigned char* p = bytes(der);
    EcdsaSig sig(d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(der.size())));
    // As with the public key, p must reach the end, so a valid signature followed by extra bytes
    // is refused.
    if (!sig || p != bytes(der) + der.size()) {
        ERR_clear_error();
        throw CryptoError("Malformed DER signature");
    }
    const BIGNUM* r = nullptr;
    const BIGNUM* s = nullptr;
    // r and s stay owned by sig, so they are valid only while it lives and must not be freed here.
    ECDSA_SIG_get0(sig.get(), &r, &s);
    QByteArray out(kEcdsaP256RawSignatureSize, '\0');
    // BN_bn2binpad writes only the magnitude, so without the sign tests -1 would come out as 1. It
    // returns -1 when a value needs more than 32 bytes.
    if (BN_is_negative(r) || BN_is_negative(s) || BN_bn2binpad(r, bytes(out), 32) != 32 ||
        BN_bn2binpad(s, bytes(out) + 32, 32) != 32) {
        ERR_clear_error();
        throw CryptoError("Signature values too large for P-256");
    }
    return out;
}

// --- AES-256-GCM -------------------------------------------------------------

QByteArray aes256GcmEncrypt(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext, QByteArrayView aad) {
    requireSize(key, kAes256KeySize, "Expected a 32-byte AES key");
    requireSize(nonce, kGcmNonceSize, "Expected a 12-byte GCM nonce");
    const int plainSize = intSize(plaintext);
    const int aadSize = intSize(aad);
    const auto& provider = Provider::get();
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // The 12-byte nonce is GCM's default length in OpenSSL, so key and nonce can be set together
    // without a separate length call.
    if (!ctx || EVP_EncryptInit_ex2(ctx.get(), provider.aesGcm, bytes(key), bytes(nonce), nullptr) != 1) {
        fail("AES-GCM init failed");
    }
    int length = 0;
    // A null output marks the data as associated data: it is authenticated but not encrypted, and
    // must go in before the plaintext.
    if (aadSize > 0 && EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(aad), aadSize) != 1) fail("AES-GCM AAD failed");
    // GCM keeps the length of the text, so 5 bytes of plaintext give 5 + 16 = 21 bytes. The sum is
    // done in qsizetype and cannot overflow int.
    QByteArray out(static_cast<qsizetype>(plainSize) + kGcmTagSize, '\0');
    int written = 0;
    if (plainSize > 0) {
        if (EVP_EncryptUpdate(ctx.get(), bytes(out), &length, bytes(plaintext), plainSize) != 1) fail("AES-GCM failed");
        written = length;
    }
    // Final adds no bytes for GCM but completes the tag, so it has to come before the tag is read.
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(out) + written, &length) != 1) fail("AES-GCM final failed");
    written += length;
    if (written != plainSize) fail("AES-GCM produced an unexpected length");
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, kGcmTagSize, bytes(out) + written) != 1) {
        fail("AES-GCM tag failed");
    }
    return out;
}

QByteArray aes256GcmDecrypt(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertextAndTag, QByteArrayView aad) {
    requireSize(key, kAes256KeySize, "Expected a 32-byte AES key");
    requireSize(nonce, kGcmNonceSize, "Expected a 12-byte GCM nonce");
    // Exactly 16 bytes is allowed and means an empty plaintext. The check also keeps the size
    // passed to first() from going negative.
    if (ciphertextAndTag.size() < kGcmTagSize) throw CryptoError("Ciphertext shorter than the GCM tag");
    const QByteArrayView ciphertext = ciphertextAndTag.first(ciphertextAndTag.size() - kGcmTagSize);
    // A copy, because the control call below takes a non-const pointer.
    QByteArray tag(ciphertextAndTag.last(kGcmTagSize).data(), kGcmTagSize);
    const int cipherSize = intSize(ciphertext);
    const int aadSize = intSize(aad);
    const auto& provider = Provider::get();
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex2(ctx.get(), provider.aesGcm, bytes(key), bytes(nonce), nullptr) != 1) {
        fail("AES-GCM init failed");
    }
    int length = 0;
    if (aadSize > 0 && EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(aad), aadSize) != 1) fail("AES-GCM AAD failed");
    QByteArray out(cipherSize, '\0');
    int written = 0;
    if (cipherSize > 0) {
        // The bytes written here are not authenticated yet; they must not leave the function until
        // final has accepted the tag.
        if (EVP_DecryptUpdate(ctx.get(), bytes(out), &length, bytes(ciphertext), cipherSize) != 1) fail("AES-GCM failed");
        written = length;
    }
    // The expected tag has to be set before final, which does the comparison.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, kGcmTagSize, bytes(tag)) != 1) fail("AES-GCM tag failed");
    if (EVP_DecryptFinal_ex(ctx.get(), bytes(out) + written, &length) <= 0) {
        ERR_clear_error();
        // Wipes the unverified plaintext before throwing, so it does not linger in freed memory.
        OPENSSL_cleanse(out.data(), static_cast<size_t>(out.size()));
        throw CryptoError("AES-GCM authentication failed");
    }
    written += length;
    if (written != cipherSize) fail("AES-GCM produced an unexpected length");
    return out;
}

}  // namespace nuvra::crypto
