#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <stdexcept>

struct evp_pkey_st;

namespace nuvra::crypto {

// Any failure of a primitive: wrong input length, a refused key, a failed
// authentication check, or OpenSSL reporting an error.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr qsizetype kSha256Size = 32;
inline constexpr qsizetype kEd25519SeedSize = 32;
inline constexpr qsizetype kEd25519PublicKeySize = 32;
inline constexpr qsizetype kEd25519SignatureSize = 64;
inline constexpr qsizetype kP256ScalarSize = 32;
inline constexpr qsizetype kP256PointSize = 65;  // 0x04 || X || Y
inline constexpr qsizetype kP256SpkiSize = 91;
inline constexpr qsizetype kEcdsaP256RawSignatureSize = 64;  // r || s
inline constexpr qsizetype kAes256KeySize = 32;
inline constexpr qsizetype kGcmNonceSize = 12;
inline constexpr qsizetype kGcmTagSize = 16;

QByteArray sha256(QByteArrayView data);
QByteArray hmacSha256(QByteArrayView key, QByteArrayView message);

// Bytes from the OS-seeded DRBG: randomBytes for nonces and public values,
// privateRandomBytes for key material.
QByteArray randomBytes(qsizetype count);
QByteArray privateRandomBytes(qsizetype count);

// Constant-time comparison of equal-length secrets (false on length mismatch).
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

// Ed25519 with raw 32-byte seeds and public keys.
struct Ed25519KeyPair {
    QByteArray seed;
    QByteArray publicKey;
};
Ed25519KeyPair ed25519Generate();
QByteArray ed25519PublicKey(QByteArrayView seed);
QByteArray ed25519Sign(QByteArrayView seed, QByteArrayView message);
// False for any malformed key or signature.
bool ed25519Verify(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature);

// A P-256 key pair for ECDSA with SHA-256.
class P256Key {
public:
    static P256Key generate();
    // Big-endian private scalar of 1..32 bytes (shorter values are
    // left-padded); throws CryptoError unless 0 < d < n.
    static P256Key fromScalar(QByteArrayView scalar);

    P256Key(P256Key&& other) noexcept;
    P256Key& operator=(P256Key&& other) noexcept;
    P256Key(const P256Key&) = delete;
    P256Key& operator=(const P256Key&) = delete;
    ~P256Key();

    // 32 bytes, big-endian, left-padded with zeros.
    QByteArray scalar() const;
    // Uncompressed point, 65 bytes.
    QByteArray publicPoint() const;
    // SubjectPublicKeyInfo DER, 91 bytes.
    QByteArray publicKeySpki() const;
    // ECDSA over SHA-256(message): DER form, or raw r || s (64 bytes).
    QByteArray signSha256Der(QByteArrayView message) const;
    QByteArray signSha256Raw(QByteArrayView message) const;

private:
    explicit P256Key(evp_pkey_st* key);
    evp_pkey_st* key_ = nullptr;
};

// SPKI DER for an uncompressed P-256 point (throws on a malformed point).
QByteArray p256SpkiFromPoint(QByteArrayView point);
// Verifies an ECDSA P-256 / SHA-256 signature in DER form against a public
// key given as SPKI DER. False for anything malformed.
bool ecdsaP256VerifySha256(QByteArrayView spkiDer, QByteArrayView message, QByteArrayView derSignature);
// r || s (64 bytes) to DER and back; throws CryptoError on bad input.
QByteArray ecdsaRawToDer(QByteArrayView raw);
QByteArray ecdsaDerToRaw(QByteArrayView der);

// AES-256-GCM with a 12-byte nonce and the full 16-byte tag. encrypt gives
// ciphertext || tag; decrypt takes that and throws CryptoError when the tag
// does not match. Never reuse a nonce with the same key.
QByteArray aes256GcmEncrypt(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext, QByteArrayView aad = {});
QByteArray aes256GcmDecrypt(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertextAndTag, QByteArrayView aad = {});

}  // namespace nuvra::crypto
