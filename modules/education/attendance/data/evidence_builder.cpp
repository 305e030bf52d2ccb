/*
 * Turns a check-in into a signed event linked to the one before it. record() hands the store a
 * build function instead of a finished event; the store calls it with the current chain state, and
 * it fills the body, signs its canonical bytes and hashes them with the signature. The builder
 * must stay alive until record() finishes, as the build function uses its members.
 */
#include "modules/education/attendance/data/evidence_builder.h"

#include "modules/education/attendance/data/evidence_store.h"
#include "platform/attendance_crypto/device_key.h"
#include "platform/common/canonical_json.h"

#include <QUuid>

namespace nuvra::attendance {

QString evidenceLocalTime(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

EvidenceBuilder::EvidenceBuilder(QString deviceId, DeviceKeyService& keys, EvidenceStore& store, Now now, NewUuid newUuid)
    : deviceId_(std::move(deviceId)),
      keys_(keys),
      store_(store),
      now_(now ? std::move(now) : Now([] { return QDateTime::currentDateTimeUtc(); })),
      newUuid_(newUuid ? std::move(newUuid) : NewUuid([] { return QUuid::createUuid().toString(QUuid::WithoutBraces); })) {}

QCoro::Task<EvidenceEnvelope> EvidenceBuilder::record(QMap<QString, QString> extra, QString method, QString sessionId,
                                                      qint64 slot) {
    // The body is made inside the store's queue, from the chain state of that moment.
    EvidenceStore::Build build = [this, extra, method, sessionId, slot](ChainState chain) -> QCoro::Task<EvidenceEnvelope> {
        Json body = Json::object();
        body["event_uuid"] = toStdString(newUuid_());
        body["session_id"] = toStdString(sessionId);
        body["method"] = toStdString(method);
        body["slot"] = slot;
        body["device_id"] = toStdString(deviceId_);
        // The first event after a chain counter of 0 gets 1, the next 2.
        body["device_counter"] = chain.counter + 1;
        body["prev_hash"] = toStdString(chain.prevHash);
        body["local_time"] = toStdString(evidenceLocalTime(now_()));
        body["signals"] = Json::object();
        // Runs last, so these entries win over members set above, and before the bytes are made,
        // so they are signed too.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) body[toStdString(it.key())] = toStdString(it.value());
        const QByteArray bodyBytes = canonicalJsonBytes(body);
        auto signing = keys_.sign(bodyBytes);
        EvidenceEnvelope envelope;
        envelope.signature = co_await std::move(signing);
        // The hash must cover the very bytes that were signed; changing the body after this point
        // would break both.
        envelope.eventHash = eventHashOf(bodyBytes, envelope.signature);
        envelope.body = std::move(body);
        co_return envelope;
    };
    auto appending = store_.appendSigned(std::move(build));
    EvidenceEnvelope envelope = co_await std::move(appending);
    co_return envelope;
}

}  // namespace nuvra::attendance
