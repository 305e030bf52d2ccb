#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra::attendance {

class DeviceKeyService;
class EvidenceStore;

// "YYYY-MM-DDTHH:MM:SS.mmmZ" in UTC.
QString evidenceLocalTime(const QDateTime& moment);

// Builds, signs and appends one check-in event for one registered device.
// The key service and store must outlive it.
class EvidenceBuilder {
public:
    using Now = std::function<QDateTime()>;
    using NewUuid = std::function<QString()>;

    EvidenceBuilder(QString deviceId, DeviceKeyService& keys, EvidenceStore& store, Now now = {}, NewUuid newUuid = {});

    // `extra` holds "nonce" or "code" and may replace any earlier member.
    QCoro::Task<EvidenceEnvelope> record(QMap<QString, QString> extra, QString method, QString sessionId, qint64 slot);

private:
    QString deviceId_;
    DeviceKeyService& keys_;
    EvidenceStore& store_;
    Now now_;
    NewUuid newUuid_;
};

}  // namespace nuvra::attendance
