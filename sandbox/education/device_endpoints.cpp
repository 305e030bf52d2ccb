/*
 * Lets a student register signing keys as attendance devices, list them and revoke them.
 * Registration takes two requests: the first hands out a random challenge, the second returns it
 * with a public key and a signature over a proof that names both. The signature is checked before
 * a device row is written. The handlers first resolve the caller to a linked student, then work on
 * that student's devices. Between requests the state lives in the challenge and device tables
 * alone.
 */
#include "sandbox/education/attendance_routes.h"
#include "sandbox/education/student_endpoints.h"

#include "platform/attendance_crypto/attendance_protocol.h"
#include "platform/attendance_crypto/p256_der.h"
#include "platform/common/canonical_json.h"
#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/education/education_access.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>
#include <QUuid>

namespace nuvra::sandbox::education {

namespace {

// Counts ACTIVE devices only: with three of them a fourth is refused until one is revoked.
constexpr int kDeviceLimit = 3;
// A challenge issued at 10:00:00 gets 10:05:00 as its expires_at.
constexpr int kChallengeSeconds = 300;

// A missing member, a value that is not a string and an empty string all give the same 400. Text
// made of spaces passes.
QString requiredText(const Json& body, const char* key) {
    const Json* value = findMember(body, key);
    // The order matters: the pointer is tested before it is used, and get_ref may only ask for a
    // string once is_string has agreed.
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("%1 is required.").arg(QLatin1String(key)));
    }
    return toQString(value->get<std::string>());
}

// Takes the standard base64 alphabet, not the URL form in which the challenge is issued. A
// character outside Latin-1 becomes '?' in toLatin1, which is no base64 character, so it is
// refused as well.
QByteArray base64Field(const Json& body, const char* key) {
    // Without the abort option Qt skips illegal characters and decodes the rest, so a damaged
    // field would pass as other bytes.
    const auto bytes =
        QByteArray::fromBase64Encoding(requiredText(body, key).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("%1 is not base64.").arg(QLatin1String(key)));
    return *bytes;
}

// A DER SubjectPublicKeyInfo of a P-256 point: the fixed 26-byte header of
// that form, then an uncompressed point.
bool isP256Spki(const QByteArray& spki) {
    // The 27th byte is the marker of an uncompressed point, so 27 + 32 + 32 gives the 91 bytes
    // tested below. The sample coordinates lie past the cut and never reach the comparison.
    static const QByteArray header = attendance::p256PublicKeyDer(QByteArray(32, '\1'), QByteArray(32, '\1')).left(27);
    return spki.size() == 91 && spki.startsWith(header);
}

// Shared by registration and listing, so both answer with the same shape. The integrity_flags
// array is empty for every device.
Json deviceJson(const QString& id, const QString& platform) {
    return Json{{"id", toStdString(id)}, {"platform", toStdString(platform)}, {"integrity_flags", Json::array()}};
}

// The challenge, which must have been issued to this caller, unused and
// unexpired; used up by this call whatever follows.
Json takeChallenge(SandboxDatabase& db, const QString& userId, const Json& challenge) {
    if (!challenge.is_string())
        throw ApiError::badRequest(QStringLiteral("CHALLENGE_INVALID"), QStringLiteral("Unknown challenge."));
    const QString text = toQString(challenge.get<std::string>());
    // Filtering by user makes another account's challenge look the same as one that never existed.
    QSqlQuery q =
        db.run("SELECT expires_at FROM edu_device_challenges WHERE challenge = ? AND user_id = ? AND used = 0", {text, userId});
    // The times are compared as text, which works only while timestamp() writes a form that sorts
    // in time order. A challenge is still accepted at the very moment it expires.
    if (!q.next() || q.value(0).toString() < SandboxDatabase::timestamp(db.now())) {
        throw ApiError::badRequest(QStringLiteral("CHALLENGE_INVALID"),
                                   QStringLiteral("The challenge is unknown, used or expired."));
    }
    db.run("UPDATE edu_device_challenges SET used = 1 WHERE challenge = ?", {text});
    return challenge;
}

}  // namespace

// The handlers run long after this function returns: they hold a reference to the server's
// database and their own share of the access object.
void registerDeviceEndpoints(SandboxServer& server, std::shared_ptr<EducationAccess> access) {
    SandboxDatabase& db = server.database();
    RouteTable& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();

    routes.addHandler(
        QStringLiteral("POST"), attendancePath("devices/challenge/"), scope,
        [&db, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
            // Comes first so that an account without a student gets its 403 before a challenge is
            // stored.
            const LinkedStudent student = access->linkedStudent(caller);
            // 32 random bytes become 43 characters of unpadded base64url.
            const QString challenge = QString::fromLatin1(
                crypto::randomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            // Clears expired rows of all users, used or not. A used row stays until its time is
            // up, and a deleted one is refused as unknown, so neither can be taken again.
            db.run("DELETE FROM edu_device_challenges WHERE expires_at < ?", {SandboxDatabase::timestamp(db.now())});
            // Values go in by column order, so a column added to this table breaks the insert. The
            // final 0 marks the challenge as unused.
            db.run("INSERT INTO edu_device_challenges VALUES (?, ?, ?, 0)",
                   {challenge, caller.user.id, SandboxDatabase::timestamp(db.now().addSecs(kChallengeSeconds))});
            return HttpReply::envelope(Json{{"challenge", toStdString(challenge)}, {"student_uuid", toStdString(student.id)}});
        });

    routes.addHandler(
        QStringLiteral("POST"), attendancePath("devices/"), scope,
        [&db, access](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const LinkedStudent student = access->linkedStudent(caller);
            const Json body = request.jsonObjectBody();
            const Json* challengeField = findMember(body, "challenge");
            Json challenge;
            // A missing field is passed on as JSON null, which takeChallenge refuses as
            // CHALLENGE_INVALID.
            challenge = takeChallenge(db, caller.user.id, challengeField ? *challengeField : Json());
            // Answered, not thrown, from here on: a thrown refusal would
            // roll back the use of the challenge.
            try {
                const QByteArray spki = base64Field(body, "public_key");
                const QByteArray signature = base64Field(body, "proof_signature");
                const QString installation = requiredText(body, "installation_id");
                const QString platform = readString(body, "platform");
                if (!isP256Spki(spki)) {
                    throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                               QStringLiteral("public_key is not a P-256 key."));
                }
                // The client must have signed the canonical bytes of these same five members. The
                // student id comes from the caller's account and the hash from the key just
                // received, so a proof made for another student or key does not verify.
                const Json proof{{"challenge", challenge},
                                 {"installation_id", toStdString(installation)},
                                 {"public_key_sha256", crypto::sha256(spki).toHex().toStdString()},
                                 {"purpose", std::string(attendance::protocol::kRegistrationPurpose.data(),
                                                         attendance::protocol::kRegistrationPurpose.size())},
                                 {"student_uuid", toStdString(student.id)}};
                if (!crypto::ecdsaP256VerifySha256(spki, nuvra::canonicalJsonBytes(proof), signature)) {
                    throw ApiError::badRequest(QStringLiteral("SIGNATURE_INVALID"),
                                               QStringLiteral("The proof signature does not verify."));
                }
                // Encoded again from the decoded bytes, so the lookup below compares one fixed
                // spelling of the key.
                const QString key = QString::fromLatin1(spki.toBase64());
                QString id;
                db.transaction([&] {
                    // Only ACTIVE rows count, so a revoked key can be registered again and then
                    // gets a new row and id.
                    QSqlQuery same = db.run(
                        "SELECT id, student_id, platform FROM edu_devices WHERE public_key = ? AND status = 'ACTIVE'", {key});
                    if (same.next()) {
                        if (same.value(1).toString() != student.id) {
                            throw ApiError(409, QStringLiteral("DEVICE_KEY_IN_USE"),
                                           QStringLiteral("This key belongs to another device."));
                        }
                        // Returning before the limit is checked lets a student who already has
                        // three devices repeat a registration.
                        id = same.value(0).toString();  // the same registration again
                        return;
                    }
                    QSqlQuery active =
                        db.run("SELECT COUNT(*) FROM edu_devices WHERE student_id = ? AND status = 'ACTIVE'", {student.id});
                    if (active.next() && active.value(0).toInt() >= kDeviceLimit) {
                        throw ApiError(409, QStringLiteral("DEVICE_LIMIT"),
                                       QStringLiteral("Revoke a device before adding another."));
                    }
                    // The installation keeps one evidence chain across its registrations.
                    QSqlQuery chain = db.run(
                        "SELECT last_counter, last_hash FROM edu_devices WHERE student_id = ? AND installation_id = ? "
                        "ORDER BY last_counter DESC LIMIT 1",
                        {student.id, installation});
                    const bool continues = chain.next();
                    id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    // A first registration starts at counter 0 with a hash of 64 zeros. If the
                    // installation's last row stood at counter 17, the new device starts at 17
                    // with that row's hash.
                    db.run("INSERT INTO edu_devices VALUES (?, ?, ?, ?, ?, 'ACTIVE', ?, ?)",
                           {id, student.id, key, installation, platform, continues ? chain.value(0).toLongLong() : 0,
                            continues ? chain.value(1).toString() : QString(64, u'0')});
                });
                // Read back because a repeated registration answers with the platform stored the
                // first time, not the one in this request.
                QSqlQuery row = db.run("SELECT platform FROM edu_devices WHERE id = ?", {id});
                row.next();
                return HttpReply::envelope(deviceJson(id, row.value(0).toString()), 201);
            } catch (const ApiError& refusal) {
                // Covers the 409 refusals thrown inside the transaction too. Exceptions of other
                // types still leave the handler.
                return HttpReply::error(refusal);
            }
        });

    routes.addHandler(QStringLiteral("GET"), attendancePath("devices/"), scope,
                      [&db, access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          const LinkedStudent student = access->linkedStudent(caller);
                          // Ordering by rowid lists the devices in the order they were added.
                          QSqlQuery q = db.run(
                              "SELECT id, platform FROM edu_devices WHERE student_id = ? AND status = 'ACTIVE' "
                              "ORDER BY rowid",
                              {student.id});
                          Json devices = Json::array();
                          while (q.next()) devices.push_back(deviceJson(q.value(0).toString(), q.value(1).toString()));
                          return HttpReply::envelope(devices);
                      });

    routes.addHandler(QStringLiteral("DELETE"), attendancePath("devices/{id}/"), scope,
                      [&db, access](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          const LinkedStudent student = access->linkedStudent(caller);
                          const QString id = params.value(QStringLiteral("id"));
                          EducationAccess::checkIdFormat(id);
                          // Kept as REVOKED: evidence it signed is still judged by it.
                          QSqlQuery q = db.run(
                              "UPDATE edu_devices SET status = 'REVOKED' WHERE id = ? AND student_id = ? AND status = 'ACTIVE'",
                              {id, student.id});
                          // An unknown id, another student's device and one already revoked all
                          // end here, so a second DELETE of the same device gives 404.
                          if (q.numRowsAffected() < 1) throw ApiError::notFound();
                          return HttpReply::empty(204);
                      });
}

}  // namespace nuvra::sandbox::education
