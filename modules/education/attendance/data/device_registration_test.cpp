/*
 * Runs the registration service against a scripted back end and checks both sides of it: the
 * requests it sends and what is left in the secret store. The happy path rebuilds the proof from
 * the posted body, as a server would, and verifies the signature over it. The other tests walk
 * through revoking, registering again, failed answers, partly stored registrations and reading the
 * device list. Each StudentFixture has its own back end and store, so a test that needs a fresh
 * state makes a second one.
 */
#include "modules/education/attendance/data/device_registration.h"

#include "modules/education/attendance/data/student_test_support.h"
#include "platform/common/canonical_json.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using namespace testing;
using nuvra::testing::runTask;

// For values expected to be present; tests for an absent value read the store directly and check
// isFound().
QString stored(StudentFixture& f, QLatin1StringView key) { return runTask(f.secrets().read(key)).value(); }

// The payload sits under "data", while registerDevice() reads "challenge" at the top level of what
// the API returns. The student uuid is fixed to "stu-9", which the rebuilt proof must repeat. The
// challenge is Json so a test can serve a text or a number.
void serveChallenge(StudentFixture& f, Json challenge) {
    f.route("POST", QStringLiteral("/devices/challenge/"))
        .reply(200, Json{{"success", true}, {"data", {{"challenge", challenge}, {"student_uuid", "stu-9"}}}});
}

TEST(DeviceRegistration, ProofBytesAndBody) {
    StudentFixture f;
    serveChallenge(f, "c-123");
    f.route("POST", QStringLiteral("/devices/")).reply(201, Json{{"success", true}, {"data", {{"id", "dev-7"}}}});
    const RegisteredDevice device = runTask(f.registration->registerDevice());
    EXPECT_EQ(device.id, "dev-7");
    EXPECT_EQ(stored(f, kDeviceIdKey), "dev-7");
    const QString installation = stored(f, kInstallationIdKey);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(installation).hasMatch())
        << installation.toStdString();

    const auto posts = f.backend.requestsTo(QStringLiteral("POST"), kApiRoot + QStringLiteral("/devices/"));
    // ASSERT, because posts[0] below needs the request to exist.
    ASSERT_EQ(posts.size(), 1u);
    const Json body = posts[0].json();
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    // The comparison covers order as well as names: the body keeps the order in which
    // registerDevice() lists its members.
    EXPECT_EQ(keys, (std::vector<std::string>{"public_key", "platform", "installation_id", "attestation", "proof_signature",
                                              "challenge"}));
    EXPECT_EQ(body["platform"], "ANDROID");
    EXPECT_EQ(body["attestation"], (Json{{"hardware_backed", false}}));
    const QByteArray spki = QByteArray::fromBase64(QByteArray::fromStdString(body["public_key"].get<std::string>()));
    // An uncompressed P-256 key in SubjectPublicKeyInfo form takes 91 bytes: 26 of DER header and
    // a 65-byte point.
    EXPECT_EQ(spki.size(), 91);
    // The server's side: rebuild the proof and check the signature.
    const QByteArray proof = canonicalJsonBytes(registrationProof("c-123", installation, spki, "stu-9"));
    // Spelled out by hand so that a change in canonicalJsonBytes() or registrationProof() cannot
    // pass unnoticed by altering both sides alike. The members are in alphabetical order with no
    // spaces.
    const QByteArray expected = "{\"challenge\":\"c-123\",\"installation_id\":\"" + installation.toLatin1() +
                                "\",\"public_key_sha256\":\"" + crypto::sha256(spki).toHex() +
                                "\",\"purpose\":\"device-registration\",\"student_uuid\":\"stu-9\"}";
    EXPECT_EQ(proof, expected);
    const QByteArray signature = QByteArray::fromBase64(QByteArray::fromStdString(body["proof_signature"].get<std::string>()));
    // Verifies with the key taken from the request itself, so the posted key, the proof and the
    // signature must all belong together.
    EXPECT_TRUE(crypto::ecdsaP256VerifySha256(spki, proof, signature));
    EXPECT_TRUE(runTask(f.registration->current()).has_value());
}

// Two registrations around a revoke: the installation id must survive it, while the key pair must
// be a new one.
TEST(DeviceRegistration, NumericChallengeAndReregistrationAfterRevoke) {
    StudentFixture f;
    serveChallenge(f, 42);
    f.route("POST", QStringLiteral("/devices/")).reply(201, Json{{"success", true}, {"data", {{"id", "dev-1"}}}});
    f.backend.onMatch(QStringLiteral("DELETE"), QRegularExpression(QStringLiteral(".*/devices/.*"))).replyEmpty(204);
    runTask(f.registration->registerDevice());
    runTask(f.registration->revoke(QStringLiteral("dev-1")));
    EXPECT_FALSE(runTask(f.secrets().read(kDeviceIdKey)).isFound());
    EXPECT_FALSE(runTask(f.keys.hasKey()));
    runTask(f.registration->registerDevice());
    const auto posts = f.backend.requestsTo(QStringLiteral("POST"), kApiRoot + QStringLiteral("/devices/"));
    ASSERT_EQ(posts.size(), 2u);
    // The challenge goes back as the number 42, not as the text "42".
    EXPECT_EQ(posts[0].json()["challenge"], 42);
    EXPECT_EQ(posts[0].json()["installation_id"], posts[1].json()["installation_id"]);
    // revoke() deleted the key, so ensureKey() had to make another for the second request.
    EXPECT_NE(posts[0].json()["public_key"], posts[1].json()["public_key"]);
}

TEST(DeviceRegistration, RevokeOfAnotherDeviceAndFailures) {
    StudentFixture f;
    f.registerLocally(QStringLiteral("dev-mine"));
    f.backend.onMatch(QStringLiteral("DELETE"), QRegularExpression(QStringLiteral(".*/devices/dev-other/"))).replyEmpty(204);
    f.backend.onMatch(QStringLiteral("DELETE"), QRegularExpression(QStringLiteral(".*/devices/dev-mine/")))
        .reply(500, Json{{"code", "SERVER_ERROR"}});
    // "dev-other" is not the stored id, so the server call succeeds and nothing local is
    // forgotten.
    runTask(f.registration->revoke(QStringLiteral("dev-other")));
    EXPECT_EQ(stored(f, kDeviceIdKey), "dev-mine");
    EXPECT_TRUE(runTask(f.keys.hasKey()));
    // A failed revoke changes nothing here.
    EXPECT_THROW(runTask(f.registration->revoke(QStringLiteral("dev-mine"))), NuvraApiException);
    EXPECT_EQ(stored(f, kDeviceIdKey), "dev-mine");

    // An answer without a text id stores nothing as the device id.
    StudentFixture g;
    serveChallenge(g, "c");
    g.route("POST", QStringLiteral("/devices/")).reply(201, Json{{"success", true}, {"data", {{"id", 5}}}});
    EXPECT_ANY_THROW(runTask(g.registration->registerDevice()));
    EXPECT_FALSE(runTask(g.secrets().read(kDeviceIdKey)).isFound());
    // The installation id is written before the request is posted, so it outlives the failed
    // registration and is reused by the next.
    EXPECT_TRUE(runTask(g.secrets().read(kInstallationIdKey)).isFound());
}

// Adds the stored pieces one at a time; current() must stay empty until the last is there.
TEST(DeviceRegistration, CurrentNeedsIdInstallationAndKey) {
    StudentFixture f;
    EXPECT_FALSE(runTask(f.registration->current()));
    runTask(f.secrets().write(kDeviceIdKey, QStringLiteral("dev-1")));
    EXPECT_FALSE(runTask(f.registration->current()));  // no installation id
    runTask(f.secrets().write(kInstallationIdKey, QStringLiteral("0123")));
    // An id without its key is cleared: the server would reject its evidence.
    EXPECT_FALSE(runTask(f.registration->current()));
    EXPECT_FALSE(runTask(f.secrets().read(kDeviceIdKey)).isFound());
    f.registerLocally();
    EXPECT_EQ(runTask(f.registration->current())->id, "dev-1");
}

TEST(DeviceRegistration, ListReadsRecords) {
    StudentFixture f;
    f.route("GET", QStringLiteral("/devices/"))
        .reply(200, Json{{"success", true},
                         {"data", Json::array({{{"id", "d1"}, {"platform", "ANDROID"}, {"integrity_flags", {"ROOTED"}}},
                                               {{"id", "d2"}, {"platform", nullptr}}})}});
    const auto devices = runTask(f.registration->listDevices());
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].integrityFlags, QStringList{"ROOTED"});
    // A null platform reads as an empty text, and a record without "integrity_flags" has an empty
    // list.
    EXPECT_EQ(devices[1].platform, "");
    EXPECT_TRUE(devices[1].integrityFlags.isEmpty());
    // The only record lacks an id, which makes the whole call throw rather than return a shorter
    // list.
    f.route("GET", QStringLiteral("/devices/")).reply(200, Json{{"success", true}, {"data", Json::array({{{"platform", "X"}}})}});
    EXPECT_ANY_THROW(runTask(f.registration->listDevices()));
}

}  // namespace
}  // namespace nuvra::attendance
