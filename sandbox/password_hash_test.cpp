/*
 * Checks the password hashing against published vectors, then its round trip, its refusal of
 * malformed texts and the shape of random tokens. The hashes are made with 1000 or 2000 rounds
 * instead of the default, which keeps the tests quick.
 */
#include "sandbox/password_hash.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// 64 bytes are two SHA-256 blocks, so output beyond the 32 bytes that password hashes use is
// covered too.
TEST(PasswordHash, Pbkdf2MatchesPublishedVectors) {
    // RFC 7914, section 11.
    EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(PasswordHash, VerifiesOnlyTheRightPassword) {
    const QString stored = hashPassword(QStringLiteral("s3cret-كلمة"), 2000);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2_sha256$2000$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("s3cret-كلمة"), stored));
    // Only the last letter differs, a heh for the similar teh marbuta, and that must be enough to
    // fail.
    EXPECT_FALSE(verifyPassword(QStringLiteral("s3cret-كلمه"), stored));
    EXPECT_FALSE(verifyPassword(QString(), stored));
    // A fresh salt each time.
    EXPECT_NE(hashPassword(QStringLiteral("same"), 1000), hashPassword(QStringLiteral("same"), 1000));
}

TEST(PasswordHash, RefusesMalformedStoredForms) {
    const QString good = hashPassword(QStringLiteral("pw"), 1000);
    const QStringList parts = good.split(u'$');
    // From the third entry on, each spoils one part of a good hash and keeps the rest. "AAAA" is
    // valid Base64 but decodes to 3 bytes instead of 32, and "$extra" makes a fifth part.
    const QStringList bad = {
        QString(),
        QStringLiteral("pw"),
        QStringLiteral("md5$1000$") + parts[2] + u'$' + parts[3],
        QStringLiteral("pbkdf2_sha256$0$") + parts[2] + u'$' + parts[3],
        QStringLiteral("pbkdf2_sha256$abc$") + parts[2] + u'$' + parts[3],
        QStringLiteral("pbkdf2_sha256$99999999999$") + parts[2] + u'$' + parts[3],
        QStringLiteral("pbkdf2_sha256$1000$!!!$") + parts[3],
        QStringLiteral("pbkdf2_sha256$1000$") + parts[2] + QStringLiteral("$AAAA"),
        good + QStringLiteral("$extra"),
    };
    for (const QString& stored : bad) {
        EXPECT_FALSE(verifyPassword(QStringLiteral("pw"), stored)) << stored.toStdString();
    }
    // Shows that the refusals above come from the spoiled parts and not from the password.
    EXPECT_TRUE(verifyPassword(QStringLiteral("pw"), good));
}

TEST(PasswordHash, RandomTokensAreUrlSafeAndDistinct) {
    const QString a = randomToken(32);
    const QString b = randomToken(32);
    EXPECT_NE(a, b);
    // Ten groups of 3 bytes give 40 characters and the last 2 bytes give 3 more.
    EXPECT_EQ(a.size(), 43);
    for (const QChar c : a) EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << int(c.unicode());
}

}  // namespace
}  // namespace nuvra::sandbox
