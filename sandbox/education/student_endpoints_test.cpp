/*
 * Exercises the student's endpoints through a listening server, partly with the real client
 * services and partly with hand-built JSON over HTTP. StudentEndpoints starts the server and reads
 * the open session's secrets, from which the tests make valid tokens and codes. JudgeReasons adds
 * a registered key and keeps its own copy of the evidence chain, so that event, signedWire and
 * upload can send evidence that breaks a chosen rule. Because the server checks counter and
 * previous hash, linked events have to be uploaded in the order they were signed.
 */
#include "sandbox/education/student_endpoints.h"

#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"
#include "platform/errors/nuvra_api_exception.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/gateway_receipts.h"
#include "sandbox/education/student_client_test_support.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_test_support.h"

#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;
using nuvra::testing::runTask;
namespace att = nuvra::attendance;

const QString kRoot = QString::fromLatin1(kAttendanceRoot);

// The secrets of the demo's open session, as the teacher's kit holds them.
struct SessionSecrets {
    // Both are raw bytes here, decoded from the Base64 held in the database. The seed signs QR
    // tokens; the slot secret gives each slot's nonce and code.
    QByteArray seed;
    QByteArray slotSecret;
};

// Each test gets its own server on its own port, so devices, records and session changes do not
// carry over from one test to the next.
class StudentEndpoints : public ::testing::Test {
protected:
    // The education family is registered before anything else because the statements below need
    // the demo's open session to exist. Moving its opening back 3600 s puts 240 slots of 15 s
    // behind the current one, so an event can name an earlier slot without falling before the
    // opening.
    StudentEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
        http.setPort(port);
        // Opened an hour ago, so older slots of it exist.
        server.database().run("UPDATE edu_sessions SET opened_at = ? WHERE id = ?",
                              {SandboxDatabase::timestamp(QDateTime::currentDateTimeUtc().addSecs(-3600)), openSessionId});
        QSqlQuery q = server.database().run("SELECT seed, slot_secret FROM edu_sessions WHERE id = ?", {openSessionId});
        q.next();
        secrets = {QByteArray::fromBase64(q.value(0).toByteArray()), QByteArray::fromBase64(q.value(1).toByteArray())};
    }
    // Sets the identity for the raw HTTP calls only; it holds until the next call, so a test that
    // acts as the teacher has to sign the student in again. StudentClient carries its own token.
    void signInAs(const QString& userId) {
        http.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        http.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }
    // Builds what the teacher's screen would show for a slot: the slot's nonce inside a body
    // signed with the session's seed. The time passed is 30 s after the slot begins: slot 100
    // begins at second 1500, so it is 1530.
    QString token(qint64 slot) const {
        const QString nonce = QString::fromLatin1(att::slotNonce(secrets.slotSecret, slot).toBase64());
        return att::signQrToken(secrets.seed, att::qrTokenBody(openSessionId, slot, nonce, slot * 15 + 30, std::nullopt));
    }
    // The 15 has to equal the slot length of the demo's open session, or the nonces and codes made
    // here would belong to other slots than the server expects.
    static qint64 slotAt(const QDateTime& time) { return att::slotFor(time, 15); }

    SandboxServer server;
    quint16 port = 0;
    testsupport::HttpClient http;
    SessionSecrets secrets;
};

// Follows one student through the whole life of a device: register, fetch the bundle, scan and
// type a code, sync, ask for an excuse, revoke. Later steps build on the state the earlier ones
// leave.
TEST_F(StudentEndpoints, CheckInRoundTrip) {
    StudentClient student(server, studentUserId, port);
    const att::RegisteredDevice device = runTask(student.registration->registerDevice());
    const auto devices = runTask(student.registration->listDevices());
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].id, device.id);
    EXPECT_EQ(devices[0].platform, "ANDROID");

    const att::CachedBundle bundle = runTask(student.bundles->refresh());
    ASSERT_NE(bundle.find(openSessionId), nullptr);
    // Client and server run on the same machine, so the offset is little more than the time since
    // the client's manual clock was set. Five seconds leaves room for a slow run.
    EXPECT_LT(std::abs(bundle.offset.count()), 5000);

    const qint64 slot = slotAt(student.clock.now());
    // No gateway confirms the scan here, hence false. The scan is stored all the same, as the two
    // items after the flush show.
    EXPECT_FALSE(runTask(student.service->recordScan(token(slot))).gatewayOk);
    runTask(student.service->recordCode(openSessionId, att::slotCode(secrets.slotSecret, slot), student.clock.now()));
    // Nothing remaining means that each stored item has got its verdict, so the results can be
    // dereferenced below.
    EXPECT_EQ(runTask(student.sync->flush()).remaining, 0);
    const auto items = student.log.store->items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ((*items[0].result)["outcome"], "ACCEPTED");
    EXPECT_EQ((*items[0].result)["record_status"], "PRESENT");
    EXPECT_EQ((*items[1].result)["reasons"], Json::array({"CODE_ONLY"}));
    EXPECT_EQ((*items[1].result)["record_status"], "PRESENT");  // the best status is the record

    // A repeat upload gets the stored verdicts.
    const auto again = runTask(student.api->syncEvidence({items[0].toWire()}));
    // Judged afresh, a nonce already used would be refused as NONCE_REUSED. Equality with the
    // first result shows that the stored verdict came back.
    EXPECT_EQ(again[0], *items[0].result);

    const att::ExcuseRequestItem excuse = runTask(student.bundles->submitExcuse({}, QStringLiteral("مريض"), sectionIds[0]));
    EXPECT_EQ(excuse.status, "PENDING");
    // The failure after the call is reached only if nothing is thrown; without it the test would
    // pass when the server accepts the excuse. The same pattern is used in DeviceRules.
    try {
        runTask(student.bundles->submitExcuse({}, QStringLiteral("x"), sectionIds[1]));  // not enrolled
        ADD_FAILURE();
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().statusCode, 403);
    }

    runTask(student.registration->revoke(device.id));
    // Revoking has to show on both sides: the server lists no device any more, and the client no
    // longer holds a current registration.
    EXPECT_TRUE(runTask(student.registration->listDevices()).isEmpty());
    EXPECT_FALSE(runTask(student.registration->current()));
}

TEST_F(StudentEndpoints, DeviceRules) {
    // Three active devices at most.
    std::vector<std::unique_ptr<StudentClient>> devices;
    // Every StudentClient has its own secrets and so its own key, which makes these three separate
    // devices of one account.
    for (int i = 0; i < 3; ++i) {
        devices.push_back(std::make_unique<StudentClient>(server, studentUserId, port));
        runTask(devices.back()->registration->registerDevice());
    }
    StudentClient fourth(server, studentUserId, port);
    try {
        runTask(fourth.registration->registerDevice());
        ADD_FAILURE();
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().code, "DEVICE_LIMIT");
    }
    // Another student may not use a key that is active, nor revoke another's device.
    server.database().run("UPDATE edu_students SET user_id = ? WHERE student_number = 'CE1'", {newStudentUserId});
    // The update above links the second account to a student record first; without that link the
    // registration below would not get as far as the key check.
    const QString mine = runTask(devices[0]->registration->current())->id;
    StudentClient other(server, newStudentUserId, port);
    // The client's own key is removed and the first device's private scalar is stored in its
    // place, so both clients now sign with the same key. The signature is then valid, and only the
    // ownership of the key can refuse the registration.
    runTask(other.keys.deleteKey());
    const QString stolenScalar = runTask(devices[0]->log.secrets.read(att::kDeviceKeySecretKey)).value();
    runTask(other.log.secrets.writeProtected(att::kDeviceKeySecretKey, stolenScalar));
    try {
        runTask(other.registration->registerDevice());
        ADD_FAILURE();
    } catch (const NuvraApiException& error) {
        EXPECT_EQ(error.error().code, "DEVICE_KEY_IN_USE");
    }
    try {
        runTask(other.registration->revoke(mine));
        ADD_FAILURE();
    } catch (const NuvraApiException& error) {
        // Another student's device answers 404 rather than 403, so the reply does not tell that it
        // exists.
        EXPECT_EQ(error.error().statusCode, 404);
    }

    // A challenge is used up by its first registration; a bad signature is refused.
    signInAs(studentUserId);
    const Json challenge = http.send("POST", kRoot + QStringLiteral("devices/challenge/"), "{}").json()["data"];
    const crypto::P256Key key = crypto::P256Key::generate();
    // The signature is well formed and made with the matching key, but over other bytes than the
    // proof the server expects, so only the signature check can fail.
    Json body{{"public_key", key.publicKeySpki().toBase64().toStdString()},
              {"platform", "ANDROID"},
              {"installation_id", "0123"},
              {"attestation", {{"hardware_backed", false}}},
              {"proof_signature", key.signSha256Der("other bytes").toBase64().toStdString()},
              {"challenge", challenge["challenge"]}};
    auto answer = http.send("POST", kRoot + QStringLiteral("devices/"), QByteArray::fromStdString(body.dump()));
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.json()["code"], "SIGNATURE_INVALID");
    // The same body again now fails on the challenge, not on the signature: a failed attempt uses
    // the challenge up as well.
    answer = http.send("POST", kRoot + QStringLiteral("devices/"), QByteArray::fromStdString(body.dump()));
    EXPECT_EQ(answer.json()["code"], "CHALLENGE_INVALID");
    // A teacher's account has no student record, so it is refused before a challenge is given.
    signInAs(teacherId);
    EXPECT_EQ(http.send("POST", kRoot + QStringLiteral("devices/challenge/"), "{}").json()["code"], "NOT_A_STUDENT");
}

// Events signed by one registered key, with the chain kept by the test.
class JudgeReasons : public StudentEndpoints {
protected:
    // Registers the key over plain HTTP, without the client services, so that the test holds the
    // private key and can sign bodies no real client would send.
    JudgeReasons() {
        signInAs(studentUserId);
        const Json challenge = http.send("POST", kRoot + QStringLiteral("devices/challenge/"), "{}").json()["data"];
        studentUuid = challenge["student_uuid"];
        // The server signs nothing here; it has to arrive at the same canonical bytes to verify
        // the proof. The installation id and challenge therefore have to be the same in the proof
        // and in the body below, and the key's hash has to be that of the public key sent.
        const Json proof{{"challenge", challenge["challenge"]},
                         {"installation_id", "0123"},
                         {"public_key_sha256", crypto::sha256(key.publicKeySpki()).toHex().toStdString()},
                         {"purpose", "device-registration"},
                         {"student_uuid", challenge["student_uuid"]}};
        const Json body{{"public_key", key.publicKeySpki().toBase64().toStdString()},
                        {"platform", "ANDROID"},
                        {"installation_id", "0123"},
                        {"attestation", {{"hardware_backed", false}}},
                        {"proof_signature", key.signSha256Der(nuvra::canonicalJsonBytes(proof)).toBase64().toStdString()},
                        {"challenge", challenge["challenge"]}};
        deviceId =
            http.send("POST", kRoot + QStringLiteral("devices/"), QByteArray::fromStdString(body.dump())).json()["data"]["id"];
    }

    // Builds the unsigned body of the next event in the chain, with the counter one above the last
    // linked event. The fresh UUID makes the server judge it anew instead of answering with a
    // stored verdict. Callers change a field before signing to break a rule, or after signing to
    // break the signature.
    Json event(const QString& method, qint64 slot, const QDateTime& localTime) {
        Json body{{"event_uuid", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                  {"session_id", openSessionId.toStdString()},
                  {"method", method.toStdString()},
                  {"slot", slot},
                  {"device_id", deviceId},
                  {"device_counter", counter + 1},
                  {"prev_hash", prevHash.toStdString()},
                  {"local_time", localTime.toString(Qt::ISODateWithMs).toStdString()},
                  {"signals", Json::object()}};
        // Only a typed code carries "code"; qr and wifi_local both prove the slot by its nonce.
        if (method == u"code") {
            body["code"] = att::slotCode(secrets.slotSecret, slot).toStdString();
        } else {
            body["nonce"] = QString::fromLatin1(att::slotNonce(secrets.slotSecret, slot).toBase64()).toStdString();
        }
        return body;
    }
    // Signs the body; `link` moves the test's copy of the chain.
    Json signedWire(Json body, bool link = true) {
        // The signature covers the canonical bytes of the body as it stands before the signature
        // is added. Fields added afterwards, such as a receipt, are outside it.
        const QByteArray bytes = nuvra::canonicalJsonBytes(body);
        const QByteArray signature = key.signSha256Der(bytes);
        // The next previous hash is SHA-256 over the signed bytes followed by the signature. Pass
        // false for an event the server does not take into its chain, such as one with a bad
        // signature or a counter gap. If the counter is 5 and event 6 is refused that way, the
        // next event has to be 6 again; a linked one would arrive as 7 and be a gap.
        if (link) {
            counter = body["device_counter"].get<qint64>();
            prevHash = QString::fromLatin1(crypto::sha256(bytes + signature).toHex());
        }
        body["signature"] = signature.toBase64().toStdString();
        return body;
    }
    // Sends one event per request, so its verdict is the first result. A request refused as a
    // whole has no results to index.
    Json upload(const Json& wire) {
        const Json request{{"events", Json::array({wire})}};
        return http.send("POST", kRoot + QStringLiteral("sync/evidence/"), QByteArray::fromStdString(request.dump()))
            .json()["data"]["results"][0];
    }

    // The demo student's record id, which the registration answered with.
    Json deviceStudent() const { return studentUuid; }

    crypto::P256Key key = crypto::P256Key::generate();
    Json studentUuid;
    Json deviceId;
    // State before the first event: event() gives the first body counter 1 and the starting hash
    // below.
    qint64 counter = 0;
    QString prevHash = QString(64, u'0');
};

TEST_F(JudgeReasons, EveryReason) {
    // The time and slot are read once, so all cases are built around the same moment even if the
    // run crosses a slot boundary.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 slot = slotAt(now);
    struct Case {
        const char* name;
        // Called only when the case's turn comes. Bodies built in advance would all carry the same
        // counter and previous hash, and the second one would already break the chain.
        std::function<Json()> wire;
        const char* reason;  // "" accepted
        const char* status;
    };
    // The order matters: the second case needs the nonce the first one used up. For the cases
    // outside the session, slot and local time move together so that CLOCK_DRIFT does not answer
    // first: 400 slots of 15 s are 6000 s, beyond the 3600 s since the opening, and 4000 slots are
    // 60000 s.
    const Case cases[] = {
        {"qr of the current slot", [&] { return signedWire(event(QStringLiteral("qr"), slot, now)); }, "", "PRESENT"},
        {"the same qr nonce again", [&] { return signedWire(event(QStringLiteral("qr"), slot, now)); }, "NONCE_REUSED", nullptr},
        {"code of the neighbour slot",
         [&] {
             // The event names the current slot but carries the code of the one before. One slot
             // of difference is accepted; the three of the next case are not.
             Json e = event(QStringLiteral("code"), slot, now);
             e["code"] = att::slotCode(secrets.slotSecret, slot - 1).toStdString();
             return signedWire(e);
         },
         "", "PRESENT"},
        {"code of an older slot",
         [&] {
             Json e = event(QStringLiteral("code"), slot, now);
             e["code"] = att::slotCode(secrets.slotSecret, slot - 3).toStdString();
             return signedWire(e);
         },
         "NONCE_EXPIRED", nullptr},
        {"code of no slot",
         [&] {
             // The slot's real code could happen to be "000000"; "000001" is then used, so that
             // the code sent is not the current slot's.
             Json e = event(QStringLiteral("code"), slot, now);
             e["code"] = "000000";
             if (att::slotCode(secrets.slotSecret, slot) == u"000000") e["code"] = "000001";
             return signedWire(e);
         },
         "NONCE_INVALID", nullptr},
        {"wrong nonce",
         [&] {
             // Valid Base64 of 16 bytes, so it is refused because it does not match the slot and
             // not because it cannot be decoded.
             Json e = event(QStringLiteral("qr"), slot + 1, now);
             e["nonce"] = QByteArray(16, 'x').toBase64().toStdString();
             return signedWire(e);
         },
         "NONCE_INVALID", nullptr},
        {"slot far from the local time", [&] { return signedWire(event(QStringLiteral("qr"), slot + 1, now.addSecs(-900))); },
         "CLOCK_DRIFT", nullptr},
        {"a device clock 40 s behind with the server's slot",
         [&] { return signedWire(event(QStringLiteral("code"), slot, now.addSecs(-40))); }, "", "PRESENT"},
        {"a code typed across a slot boundary, sent two slots later",
         [&] { return signedWire(event(QStringLiteral("code"), slot - 2, now)); }, "", "PRESENT"},
        {"a wrong code for a slot far in the future",
         [&] {
             // The code is wrong too, but the answer is about the slot: the session's window is
             // checked before the code.
             Json e = event(QStringLiteral("code"), slot + 1'000'000'000'000, now);
             e["code"] = "000000";
             return signedWire(e);
         },
         "SESSION_CLOSED_LATE", nullptr},
        {"slot before the session opened",
         [&] { return signedWire(event(QStringLiteral("qr"), slot - 400, now.addSecs(-6000))); }, "SESSION_CLOSED", nullptr},
        {"slot after it ends", [&] { return signedWire(event(QStringLiteral("qr"), slot + 4000, now.addSecs(60000))); },
         "SESSION_CLOSED_LATE", nullptr},
        {"wifi_local not allowed", [&] { return signedWire(event(QStringLiteral("wifi_local"), slot, now)); },
         "METHOD_NOT_ALLOWED", nullptr},
        {"unknown session",
         [&] {
             Json e = event(QStringLiteral("qr"), slot, now);
             e["session_id"] = "6f1c2a10-0000-4000-8000-00000000beef";
             return signedWire(e);
         },
         "SESSION_NOT_FOUND", nullptr},
        {"a closed session of a section the student does not take",
         [&] {
             // The session exists and is closed, so NOT_ENROLLED shows that enrolment is judged
             // before the session's time window.
             QSqlQuery q = server.database().run("SELECT id FROM edu_sessions WHERE section_id = ? LIMIT 1", {sectionIds[1]});
             q.next();
             Json e = event(QStringLiteral("qr"), slot, now);
             e["session_id"] = q.value(0).toString().toStdString();
             return signedWire(e);
         },
         "NOT_ENROLLED", nullptr},
        {"a bad signature",
         [&] {
             // Changed after signing, so the bytes the server verifies differ from those signed.
             // It is not linked, and the next case uses the same counter.
             Json wire = signedWire(event(QStringLiteral("qr"), slot, now), false);
             wire["slot"] = slot + 1;
             return wire;
         },
         "SIGNATURE_INVALID", nullptr},
        {"a counter that skips one",
         [&] {
             // Skips one number: after event n the server expects n + 1 and gets n + 2. The
             // signature is made over the changed counter and stays valid, so the gap is the only
             // fault.
             Json e = event(QStringLiteral("qr"), slot, now);
             e["device_counter"] = counter + 2;
             return signedWire(e, false);
         },
         "CHAIN_GAP", nullptr},
        {"a wrong previous hash",
         [&] {
             // The counter is the expected one and only the hash is wrong, which tells a fork
             // apart from a gap.
             Json e = event(QStringLiteral("qr"), slot, now);
             e["prev_hash"] = std::string(64, 'a');
             return signedWire(e, false);
         },
         "CHAIN_FORK", nullptr},
        {"an unknown device",
         [&] {
             Json e = event(QStringLiteral("qr"), slot, now);
             e["device_id"] = "6f1c2a10-0000-4000-8000-00000000dead";
             return signedWire(e, false);
         },
         "DEVICE_UNREGISTERED", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json result = upload(c.wire());
        // Only the outcome is compared for accepted events, since a code can be accepted and still
        // carry a reason such as CODE_ONLY.
        if (QByteArray(c.reason).isEmpty()) {
            EXPECT_EQ(result["outcome"], "ACCEPTED") << result.dump();
        } else {
            EXPECT_EQ(result["outcome"], "REJECTED");
            // Compares the whole array, so a second reason beside the expected one fails the case.
            EXPECT_EQ(result["reasons"], Json::array({c.reason})) << result.dump();
        }
        if (c.status != nullptr) {
            EXPECT_EQ(result["record_status"], c.status);
        } else {
            // A rejected event reports no record status, even though the first case has already
            // made the student present.
            EXPECT_TRUE(result["record_status"].is_null());
        }
    }

    // wifi_local needs a matching receipt once the session allows it.
    server.database().run("UPDATE edu_sessions SET methods = 'qr,code,wifi_local' WHERE id = ?", {openSessionId});
    // Signing has just moved prevHash to this event's own hash. That is why the receipts below
    // take prevHash as their event_hash.
    Json local = signedWire(event(QStringLiteral("wifi_local"), slot, now));
    EXPECT_EQ(upload(local)["reasons"], Json::array({"RECEIPT_REQUIRED"}));
    local = signedWire(event(QStringLiteral("wifi_local"), slot - 1, now));
    local["receipt"] = {{"event_hash", prevHash.toStdString()}, {"session_id", "other"}};
    EXPECT_EQ(upload(local)["reasons"], Json::array({"RECEIPT_INVALID"}));
    // A receipt anyone can compute from the event is no proof; the gateway's own is.
    local = signedWire(event(QStringLiteral("wifi_local"), slot + 1, now));
    // Names the right event and session but has no gateway signature, so the matching fields alone
    // do not make it valid.
    local["receipt"] = {{"event_hash", prevHash.toStdString()}, {"session_id", openSessionId.toStdString()}};
    EXPECT_EQ(upload(local)["reasons"], Json::array({"RECEIPT_INVALID"}));
    Json forged = signedReceipt(server.database(), prevHash, openSessionId);
    // Changed after the gateway's signature was made, so the signature no longer covers the
    // receipt's content.
    forged["received_at"] = "2020-01-01T00:00:00.000Z";
    local = signedWire(event(QStringLiteral("wifi_local"), slot + 1, now));
    local["receipt"] = forged;
    EXPECT_EQ(upload(local)["reasons"], Json::array({"RECEIPT_INVALID"}));
    // Each try needs a new event because the chain has moved on. The slot can be the same as in
    // the refused tries: a rejected event does not use up its nonce.
    local = signedWire(event(QStringLiteral("wifi_local"), slot + 1, now));
    local["receipt"] = signedReceipt(server.database(), prevHash, openSessionId);
    EXPECT_EQ(upload(local)["outcome"], "ACCEPTED");

    // A revoked device's evidence.
    http.send("DELETE", kRoot + QStringLiteral("devices/") + toQString(deviceId.get<std::string>()) + u'/');
    // Signature, counter and hash are all correct, so the revocation is the only thing left to
    // refuse it.
    EXPECT_EQ(upload(signedWire(event(QStringLiteral("qr"), slot, now)))["reasons"], Json::array({"DEVICE_REVOKED"}));
}

// A garbled copy of an event sent first does not stand in for the real one.
TEST_F(JudgeReasons, AGarbledUploadDoesNotBlockTheGenuineEvent) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const Json genuine = signedWire(event(QStringLiteral("qr"), slotAt(now), now));
    Json garbled = genuine;
    // Changed after signing, with the event's UUID, counter and previous hash left as they are. If
    // the server stored the refusal under that UUID or moved its chain, the genuine event after it
    // would fail.
    garbled["slot"] = genuine["slot"].get<qint64>() + 1;
    EXPECT_EQ(upload(garbled)["reasons"], Json::array({"SIGNATURE_INVALID"}));
    const Json result = upload(genuine);
    EXPECT_EQ(result["outcome"], "ACCEPTED") << result.dump();
    EXPECT_EQ(result["record_status"], "PRESENT");
}

// Once the teacher closes the session, its window ends.
TEST_F(JudgeReasons, EvidenceAfterTheCloseIsLate) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    signInAs(teacherId);
    ASSERT_EQ(http.send("POST", kRoot + QStringLiteral("sessions/%1/close/").arg(openSessionId), "{}").status, 200);
    signInAs(studentUserId);
    // Two slots of 15 s match the 30 s added to the local time, so the event is consistent in
    // itself and lies clearly after the close, even if closing took a moment.
    const Json later = upload(signedWire(event(QStringLiteral("qr"), slotAt(now) + 2, now.addSecs(30))));
    EXPECT_EQ(later["reasons"], Json::array({"SESSION_CLOSED_LATE"})) << later.dump();
    QSqlQuery record = server.database().run("SELECT 1 FROM edu_records WHERE session_id = ? AND student_id = ?",
                                             {openSessionId, toQString(deviceStudent().get<std::string>())});
    // Late evidence must leave no trace in the records; otherwise the student would appear in the
    // history with a status.
    EXPECT_FALSE(record.next());
}

// A teacher's decision holds over later device evidence, open or closed.
TEST_F(JudgeReasons, ATeachersMarkHoldsOverALaterScan) {
    // The mark has to be stored before the scan is uploaded, because the test is about which of
    // the two wins when the teacher came first.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString student = toQString(deviceStudent().get<std::string>());
    signInAs(teacherId);
    const Json mark{{"session_id", openSessionId.toStdString()},
                    {"student_id", student.toStdString()},
                    {"status", "REJECTED"},
                    {"justification", "Not in the room"}};
    ASSERT_EQ(http.send("POST", kRoot + QStringLiteral("records/manual/"), QByteArray::fromStdString(mark.dump())).status, 200);
    signInAs(studentUserId);
    const Json scan = upload(signedWire(event(QStringLiteral("qr"), slotAt(now), now)));
    // The two values answer different questions: the evidence itself is valid, while the record
    // keeps the teacher's decision. A client must not read ACCEPTED as present.
    EXPECT_EQ(scan["outcome"], "ACCEPTED");
    EXPECT_EQ(scan["record_status"], "REJECTED");
    // Read from the table as well, to show that the scan changed neither the stored status nor the
    // teacher's justification.
    QSqlQuery record =
        server.database().run("SELECT status, justification, methods FROM edu_records WHERE session_id = ? AND student_id = ?",
                              {openSessionId, student});
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toString(), QStringLiteral("REJECTED"));
    EXPECT_EQ(record.value(1).toString(), QStringLiteral("Not in the room"));
    EXPECT_TRUE(record.value(2).toString().contains(u"qr"));  // the scan is shown beside the mark
}

// The client keeps one evidence chain across registrations of its installation.
TEST_F(StudentEndpoints, ARevokedAndReRegisteredDeviceChecksIn) {
    StudentClient student(server, studentUserId, port);
    const att::RegisteredDevice first = runTask(student.registration->registerDevice());
    runTask(student.service->recordScan(token(slotAt(student.clock.now()))));
    // The scan has to be uploaded before the device is revoked; afterwards its evidence would be
    // refused as DEVICE_REVOKED.
    EXPECT_EQ(runTask(student.sync->flush()).remaining, 0);
    runTask(student.registration->revoke(first.id));
    const att::RegisteredDevice second = runTask(student.registration->registerDevice());
    // Registering again gives a new device id even though the client and its store are the same.
    ASSERT_NE(second.id, first.id);
    runTask(student.bundles->refresh());
    // The manual clock has not moved, so this is the slot already scanned. A code after a scan in
    // one slot is accepted, as in CheckInRoundTrip.
    const qint64 slot = slotAt(student.clock.now());
    runTask(student.service->recordCode(openSessionId, att::slotCode(secrets.slotSecret, slot), student.clock.now()));
    EXPECT_EQ(runTask(student.sync->flush()).remaining, 0);
    const auto items = student.log.store->items();
    ASSERT_EQ(items.size(), 2);
    // The new event has to name the new device; with the old id it would be refused as revoked.
    // Its acceptance shows that the server lets the chain go on across the two registrations.
    EXPECT_EQ(items[1].body["device_id"], second.id.toStdString());
    EXPECT_EQ((*items[1].result)["outcome"], "ACCEPTED") << items[1].result->dump();
}

}  // namespace
}  // namespace nuvra::sandbox::education
