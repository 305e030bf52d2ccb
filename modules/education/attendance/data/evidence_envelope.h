#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra::attendance {

// Hash of the chain link before the first event.
inline const QString kGenesisPrevHash = QString(64, u'0');

// The device counter and event hash of the last event in the log.
struct ChainState {
    qint64 counter = 0;
    QString prevHash = kGenesisPrevHash;

    bool operator==(const ChainState&) const = default;
};

// SHA-256 over the body bytes followed by the signature's DER bytes, as
// 64 lower-case hexadecimal digits.
QString eventHashOf(const QByteArray& bodyBytes, const QByteArray& signatureDer);

// One signed event of the log with what the server and a gateway said of it.
struct EvidenceEnvelope {
    Json body = Json::object();
    QByteArray signature;  // DER
    QString eventHash;
    bool synced = false;
    std::optional<Json> result;
    std::optional<Json> receipt;
    std::optional<QString> countersig;

    QString eventUuid() const;
    qint64 counter() const;

    // All seven keys, absent values as null.
    Json toJson() const;
    // The body's entries, then "signature", then "receipt" and "countersig"
    // when present.
    Json toWire() const;
    // Throws FormatError for a stored form that does not read.
    static EvidenceEnvelope fromJson(const Json& json);
};

}  // namespace nuvra::attendance
