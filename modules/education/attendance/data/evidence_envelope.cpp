/*
 * Turns a signed event into its two JSON forms and reads the stored one back. The stored form
 * keeps the body nested beside the local state, while the wire form spreads the body's entries at
 * the top level and leaves out `synced`, `result` and the event hash. Reading is strict about
 * body, signature and hash, since a thrown FormatError tells the caller that the entry cannot be
 * used.
 */
#include "modules/education/attendance/data/evidence_envelope.h"

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/common/crypto.h"

namespace nuvra::attendance {

namespace {

// A missing key and an explicit null both give nullopt, so the nulls that toJson writes for absent
// values read back as absent.
std::optional<Json> optionalObject(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) throw FormatError(std::string("Evidence ") + key + " is not an object");
    return *it;
}

Json orNull(const std::optional<Json>& value) { return value ? *value : Json(nullptr); }

}  // namespace

QString eventHashOf(const QByteArray& bodyBytes, const QByteArray& signatureDer) {
    return QString::fromLatin1(crypto::sha256(bodyBytes + signatureDer).toHex());
}

QString EvidenceEnvelope::eventUuid() const { return readString(body, "event_uuid"); }

qint64 EvidenceEnvelope::counter() const { return readInt(body, "device_counter", 0); }

Json EvidenceEnvelope::toJson() const {
    Json json = Json::object();
    json["body"] = body;
    json["signature"] = toStdString(QString::fromLatin1(signature.toBase64()));
    json["event_hash"] = toStdString(eventHash);
    json["synced"] = synced;
    json["result"] = orNull(result);
    json["receipt"] = orNull(receipt);
    json["countersig"] = countersig ? Json(toStdString(*countersig)) : Json(nullptr);
    return json;
}

Json EvidenceEnvelope::toWire() const {
    // Starts from a copy of the body, so a body entry with the same name as one of the keys set
    // below would be replaced.
    Json wire = body;
    wire["signature"] = toStdString(QString::fromLatin1(signature.toBase64()));
    if (receipt) wire["receipt"] = *receipt;
    if (countersig) wire["countersig"] = toStdString(*countersig);
    return wire;
}

EvidenceEnvelope EvidenceEnvelope::fromJson(const Json& json) {
    if (!json.is_object()) throw FormatError("Evidence entry is not an object");
    EvidenceEnvelope envelope;
    const auto body = json.find("body");
    if (body == json.end() || !body->is_object()) throw FormatError("Evidence body is not an object");
    envelope.body = *body;
    const auto signature = json.find("signature");
    if (signature == json.end() || !signature->is_string()) throw FormatError("Evidence signature is not a text");
    // By default Qt skips characters that are not base64 and would return other bytes than were
    // stored; with this option such a text is refused.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(signature->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw FormatError("Evidence signature is not base64");
    envelope.signature = *decoded;
    const auto hash = json.find("event_hash");
    if (hash == json.end() || !hash->is_string()) throw FormatError("Evidence event_hash is not a text");
    envelope.eventHash = toQString(hash->get<std::string>());
    // A missing flag or one that is not a boolean reads as false instead of throwing, so the event
    // counts as still to be sent.
    const auto synced = json.find("synced");
    envelope.synced = synced != json.end() && synced->is_boolean() && synced->get<bool>();
    envelope.result = optionalObject(json, "result");
    envelope.receipt = optionalObject(json, "receipt");
    const auto countersig = json.find("countersig");
    // Null means no countersignature, as toJson writes it; any other value that is not a text
    // throws.
    if (countersig != json.end() && !countersig->is_null()) {
        if (!countersig->is_string()) throw FormatError("Evidence countersig is not a text");
        envelope.countersig = toQString(countersig->get<std::string>());
    }
    return envelope;
}

}  // namespace nuvra::attendance
