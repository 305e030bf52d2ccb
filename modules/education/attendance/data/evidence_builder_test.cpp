/*
 * Pins the exact bytes, hashes and key sets of evidence events, so that a change in format shows
 * up as a failing test. The builder test replaces signer, clock and uuid source with fixed ones,
 * which makes the event hash repeatable, and records two events to see the chain move on. The
 * envelope tests need no store: they compare the wire form with the stored form and feed the
 * reader damaged stored forms.
 */
#include "modules/education/attendance/data/evidence_builder.h"

#include "modules/education/attendance/data/evidence_test_support.h"
#include "platform/common/canonical_json.h"
#include "testing/run_task.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;

// The 72-byte RFC 6979 "sample" signature in DER.
const QByteArray kFixedDer = QByteArray::fromHex(
    "3046022100efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716"
    "022100f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");

// Names in the order the object holds them, so comparisons check order as well.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [name, value] : object.items()) keys.push_back(name);
    return keys;
}

TEST(EvidenceBuilderVectors, CodeAndQrBodiesAndHashes) {
    testing::EvidenceFixture fx;
    testing::FixedSigner signer(kFixedDer);
    QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QStringList uuids{QStringLiteral("2f1d9a7e-4c3b-4e5a-9f80-1b2c3d4e5f60"),
                            QStringLiteral("9a3c1b2d-0000-4e5a-9f80-1b2c3d4e5f61")};
    int nextUuid = 0;
    // The clock and uuid functions capture by reference: changing `now` below moves the builder's
    // time, and each event takes the next uuid. The list has two, enough for the two events here.
    EvidenceBuilder builder(
        QStringLiteral("dev-1"), signer, *fx.store, [&] { return now; }, [&] { return uuids[nextUuid++]; });
    const QString session = QStringLiteral("123e4567-e89b-12d3-a456-426614174000");

    // The code is passed as text, which keeps its leading zeros.
    const EvidenceEnvelope code =
        runTask(builder.record({{QStringLiteral("code"), QStringLiteral("000042")}}, QStringLiteral("code"), session, 113333333));
    const QByteArray expectedBody =
        QByteArray(
            R"({"code":"000042","device_counter":1,"device_id":"dev-1","event_uuid":"2f1d9a7e-4c3b-4e5a-9f80-1b2c3d4e5f60","local_time":"2023-11-14T22:13:20.000Z","method":"code","prev_hash":")") +
        QByteArray(64, '0') + R"(","session_id":"123e4567-e89b-12d3-a456-426614174000","signals":{},"slot":113333333})";
    EXPECT_EQ(canonicalJsonBytes(code.body), expectedBody);
    EXPECT_EQ(expectedBody.size(), 325);
    // The signer must have received exactly the canonical bytes, not another rendering of the same
    // body.
    EXPECT_EQ(signer.signed_.front(), expectedBody);
    EXPECT_EQ(code.eventHash, QStringLiteral("6fefb59c399b1e8a3e808194408eb4c68a51e73dc26f74d52a773fb2fd071011"));

    now = QDateTime::fromMSecsSinceEpoch(1700000005123, Qt::UTC);
    const EvidenceEnvelope qr = runTask(builder.record({{QStringLiteral("nonce"), QStringLiteral("AAECAwQFBgcICQoLDA0ODw==")}},
                                                       QStringLiteral("qr"), session, 113333333));
    // Parsed back from the canonical bytes to see their sorted order; qr.body itself still has the
    // order in which record() filled it.
    EXPECT_EQ(keysOf(Json::parse(canonicalJsonBytes(qr.body).toStdString())),
              (std::vector<std::string>{"device_counter", "device_id", "event_uuid", "local_time", "method", "nonce", "prev_hash",
                                        "session_id", "signals", "slot"}));
    // 5.123 seconds after the first event's 22:13:20.000, with the milliseconds kept.
    EXPECT_EQ(readString(qr.body, "local_time"), QStringLiteral("2023-11-14T22:13:25.123Z"));
    EXPECT_EQ(qr.counter(), 2);
    // This is the link of the chain: the second event carries the hash of the first.
    EXPECT_EQ(readString(qr.body, "prev_hash"), code.eventHash);
}

TEST(EvidenceEnvelopeForms, WireAndStoredKeys) {
    EvidenceEnvelope envelope;
    envelope.body = Json{{"event_uuid", "u"}, {"device_counter", 3}, {"slot", 9}};
    envelope.signature = kFixedDer;
    envelope.eventHash = QStringLiteral("h");
    // On the wire the body's members lie at the top level beside the signature. The event hash and
    // the local sync state are not sent, and an absent receipt or countersig is left out.
    EXPECT_EQ(keysOf(envelope.toWire()), (std::vector<std::string>{"event_uuid", "device_counter", "slot", "signature"}));
    EXPECT_EQ(envelope.toWire()["signature"], kFixedDer.toBase64().toStdString());
    // The stored form nests the body and lists every field, including those without a value.
    EXPECT_EQ(keysOf(envelope.toJson()),
              (std::vector<std::string>{"body", "signature", "event_hash", "synced", "result", "receipt", "countersig"}));
    envelope.receipt = Json{{"event_hash", "h"}};
    envelope.countersig = QStringLiteral("cs");
    EXPECT_EQ(keysOf(envelope.toWire()),
              (std::vector<std::string>{"event_uuid", "device_counter", "slot", "signature", "receipt", "countersig"}));
    // Compared through toJson(), so a field lost or altered in reading back would show.
    const EvidenceEnvelope back = EvidenceEnvelope::fromJson(envelope.toJson());
    EXPECT_EQ(back.toJson(), envelope.toJson());
    EXPECT_EQ(back.counter(), 3);
    EXPECT_EQ(back.eventUuid(), QStringLiteral("u"));
}

TEST(EvidenceEnvelopeForms, StoredFormsThatDoNotRead) {
    // Receipt and countersig are missing here and the result is null, yet this form must read: the
    // cases below then fail only because of the field they change.
    const Json good =
        Json{{"body", Json::object()}, {"signature", "MAYCAQECAQE="}, {"event_hash", "h"}, {"synced", 1}, {"result", nullptr}};
    EXPECT_FALSE(EvidenceEnvelope::fromJson(good).synced);  // only the literal true counts
    const std::vector<std::pair<const char*, Json>> broken{
        {"body", Json::array()}, {"signature", "not base64!"}, {"signature", 5}, {"event_hash", nullptr},
        {"result", "x"},         {"receipt", Json::array()},   {"countersig", 7}};
    for (const auto& [key, value] : broken) {
        SCOPED_TRACE(key);
        // A fresh copy for each case, so one broken field cannot hide behind an earlier one.
        Json json = good;
        json[key] = value;
        EXPECT_ANY_THROW(EvidenceEnvelope::fromJson(json));
    }
}

}  // namespace
}  // namespace nuvra::attendance
