/*
 * Checks token signing, verification and the unverified reading of the session id against one
 * fixed token and many hand-made ones. Well-formed tokens come from signQrToken; odd bodies go
 * through tokenOver, which gives any bytes a genuine signature, so a rejection there must come
 * from the body checks and not from the signature. Verification runs through the coroutine
 * verifyQr, driven to its end by runTask.
 */
#include "platform/attendance_crypto/qr_token.h"

#include "platform/attendance_crypto/crypto_test_values.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using cryptotest::kSeed;
using cryptotest::kSessionId;

// The public half of kSeed, as the first test proves. It is the default key in verify(), so a
// token signed with kSeed passes unless a case names another key.
const QByteArray kPublicKey = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
// The nonce travels as text and keeps its own "=" padding inside the JSON. The finished token
// still has no "=", because the whole body is encoded again.
const QString kNonce = QStringLiteral("AAECAwQFBgcICQoLDA0ODw==");

// The full token for slot 113333333, expiry 1700000010 and no gateway service. Ed25519 signatures
// are deterministic, so the signer's output can be compared with it character by character.
const QString kToken = QStringLiteral(
    "eyJleHAiOjE3MDAwMDAwMTAsIm5vbmNlIjoiQUFFQ0F3UUZCZ2NJQ1FvTERBME9Edz09Iiwic2lkIjoiMTIzZTQ1NjctZTg5Yi0xMmQzLWE0"
    "NTYtNDI2NjE0MTc0MDAwIiwic2xvdCI6MTEzMzMzMzMzLCJzdmMiOm51bGwsInYiOjF9."
    "DnfU49v0rXJtAAwO_Nxyv4d0Y4tHxgglaBpYh_aUt_zASZFlp_IaQYK_WdKDSKtwPysPsVwGWIfHKXLy5FybCg");

// Both flags matter: the URL alphabet replaces "+" and "/", and the padding is dropped. Decoding
// by hand further down has to put the padding back.
constexpr auto kUrl = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString part(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64(kUrl)); }

// A token over any body bytes, signed with `seed`.
QString tokenOver(const QByteArray& body, const QByteArray& seed = kSeed) {
    // The signature covers the raw body bytes, not their base64url text. Signing the encoded text
    // instead would make every token built here fail for the wrong reason.
    return part(body) + u'.' + part(crypto::ed25519Sign(seed, body));
}

std::optional<ScannedChallenge> verify(const QString& token, const QByteArray& key = kPublicKey) {
    return testing::runTask(verifyQr(token, key));
}

TEST(Ed25519, MatchesRfc8032Test1) {
    // Ties kSeed to kPublicKey and pins the signature of an empty message. If this fails, the
    // token tests below fail as a consequence.
    EXPECT_EQ(crypto::ed25519PublicKey(kSeed).toHex(), kPublicKey.toHex());
    EXPECT_EQ(crypto::ed25519Sign(kSeed, {}).toHex(),
              QByteArray("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46"
                         "bd25bf5f0595bbe24655141438e7a100b"));
}

TEST(QrToken, BodyAndTokenOfAKnownSession) {
    const Json body = qrTokenBody(kSessionId, 113333333, kNonce, 1700000010, std::nullopt);
    const QByteArray bytes = canonicalJsonBytes(body);
    // Canonical form means sorted keys, no spaces, and a missing service written as null. One
    // changed byte here changes the signature too.
    EXPECT_EQ(bytes, QByteArray(R"({"exp":1700000010,"nonce":"AAECAwQFBgcICQoLDA0ODw==",)"
                                R"("sid":"123e4567-e89b-12d3-a456-426614174000","slot":113333333,"svc":null,"v":1})"));
    EXPECT_EQ(bytes.size(), 132);

    const QString token = signQrToken(kSeed, body);
    // 132 body bytes encode to 176 characters, the 64-byte signature to 86 without padding, and
    // the dot adds one: 176 + 1 + 86 = 263.
    EXPECT_EQ(token.size(), 263);
    EXPECT_EQ(token, kToken);
    EXPECT_FALSE(token.contains(u'='));
    // 86 characters are two short of a multiple of four, hence the "==" added before decoding.
    EXPECT_EQ(QByteArray::fromBase64(token.section(u'.', 1).toLatin1() + "==", QByteArray::Base64UrlEncoding).toHex(),
              QByteArray("0e77d4e3dbf4ad726d000c0efcdc72bf8774638b47c60825681a5887f694b7fcc0499165a7f21a4182bf59d28348"
                         "ab703f2b0fb15c065887c72972f2e45c9b0a"));
}

TEST(QrToken, SignRefusesABadSeed) {
    const Json body = qrTokenBody(kSessionId, 1, kNonce, 15, std::nullopt);
    // The body is valid, so the 31-byte seed is the only possible cause of the exception.
    EXPECT_THROW(signQrToken(kSeed.left(31), body), crypto::CryptoError);
}

TEST(VerifyQr, AcceptsTheKnownToken) {
    const auto scanned = verify(kToken);
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(*scanned, (ScannedChallenge{113333333, kNonce, std::nullopt}));
}

TEST(VerifyQr, ReturnsTheGatewayService) {
    const QString service = QStringLiteral("192.168.1.20:8443|") + QString(64, u'a');
    const auto scanned = verify(signQrToken(kSeed, qrTokenBody(kSessionId, 7, kNonce, 120, service)));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->gatewayService, service);
    EXPECT_EQ(scanned->slot, 7);
}

TEST(VerifyQr, AcceptsABodyWithoutSvcAndIgnoresOtherKeys) {
    // A missing svc reads the same as null, and unknown keys are skipped even when they hold a
    // fraction. The body also lacks v, and its exp of 15 is long past: verifyQr needs exp to be
    // present but does not compare it with the clock.
    const auto scanned = verify(tokenOver(R"({"exp":15,"extra":[1.5],"nonce":"n","sid":"s","slot":0})"));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(*scanned, (ScannedChallenge{0, QStringLiteral("n"), std::nullopt}));
}

TEST(VerifyQr, RejectsEveryMalformedOrForeignToken) {
    const QString signature = kToken.section(u'.', 1);
    const QString body = kToken.section(u'.', 0, 0);
    const QByteArray otherSeed(32, '\x07');
    const QByteArray signatureBytes = QByteArray::fromBase64(signature.toLatin1() + "==", QByteArray::Base64UrlEncoding);
    struct Case {
        const char* name;
        QString token;
        // Only the cases about the key itself set this; the others are checked against the right
        // key, so their token must be at fault.
        QByteArray key = kPublicKey;
    };
    // Each case departs from a valid token in one respect. The signature lengths sit on both sides
    // of 64 bytes. A slot of 5.0 is refused although its value is whole, and 18446744073709551615
    // is refused because it exceeds the signed 64-bit maximum of 9223372036854775807.
    const Case cases[] = {
        {"signed by another session's key",
         tokenOver(QByteArray::fromBase64(body.toLatin1(), QByteArray::Base64UrlEncoding), otherSeed)},
        {"checked against another key", kToken, crypto::ed25519PublicKey(otherSeed)},
        {"three parts", kToken + QStringLiteral(".AAAA")},
        {"one part", body},
        {"a 63-byte signature", body + u'.' + part(signatureBytes.left(63))},
        {"a 65-byte signature", body + u'.' + part(signatureBytes + '\0')},
        {"a 31-byte public key", kToken, kPublicKey.left(31)},
        {"slot as text", tokenOver(R"({"exp":1,"nonce":"n","sid":"s","slot":"113333333","svc":null,"v":1})")},
        {"slot as a real number", tokenOver(R"({"exp":1,"nonce":"n","sid":"s","slot":5.0,"svc":null,"v":1})")},
        {"slot beyond 64 bits", tokenOver(R"({"exp":1,"nonce":"n","sid":"s","slot":18446744073709551615})")},
        {"exp missing", tokenOver(R"({"nonce":"n","sid":"s","slot":1})")},
        {"sid as a number", tokenOver(R"({"exp":1,"nonce":"n","sid":5,"slot":1})")},
        {"nonce missing", tokenOver(R"({"exp":1,"sid":"s","slot":1})")},
        {"svc as a number", tokenOver(R"({"exp":1,"nonce":"n","sid":"s","slot":1,"svc":3})")},
        {"body is a list", tokenOver(R"([1,2])")},
        {"body is not JSON", tokenOver("not json")},
        {"body is not UTF-8", tokenOver("{\"exp\":1,\"nonce\":\"\xff\",\"sid\":\"s\",\"slot\":1}")},
        {"signature not base64url", body + QStringLiteral(".!!!!")},
        {"non-Latin text", QStringLiteral("\u0645.\u0645")},
        {"empty", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(verify(c.token, c.key).has_value());
    }
}

TEST(UnverifiedSessionId, ReadsTheSidWithoutCheckingTheSignature) {
    struct Case {
        const char* name;
        QString token;
        std::optional<QString> sid;
    };
    const QString body = kToken.section(u'.', 0, 0);
    // Only the part before the first dot counts, so a lone body still yields its sid here while
    // verifyQr refuses it as "one part". Whatever cannot be decoded to an object with a text sid
    // gives nothing.
    const Case cases[] = {
        {"valid token", kToken, kSessionId},
        {"wrong signature", body + QStringLiteral(".AAAA"), kSessionId},
        {"no dot at all", body, kSessionId},
        {"first part not base64url", QStringLiteral("%%%.") + kToken.section(u'.', 1), std::nullopt},
        {"first part not a JSON object", part("[\"sid\"]") + QStringLiteral(".x"), std::nullopt},
        {"first part not JSON", part("sid") + QStringLiteral(".x"), std::nullopt},
        {"sid not a text", part(R"({"sid":12})") + QStringLiteral(".x"), std::nullopt},
        {"sid missing", part(R"({"slot":12})"), std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unverifiedSessionId(c.token), c.sid);
    }
}

}  // namespace
}  // namespace nuvra::attendance
