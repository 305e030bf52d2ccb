#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"
#include "platform/common/async_lock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <utility>

namespace nuvra::attendance {

class EvidenceBlobStore;
class SecretStore;

// Secret-store key of the log's AES-256 key (standard base64).
inline constexpr QLatin1StringView kEvidenceKeySecretKey{"education.evidence.key"};

// What opening the log found.
struct EvidenceOpenResult {
    // The log could not be read (or its key is gone) and was moved aside to
    // `movedAsidePath`: this device starts a new chain, so its registration
    // must be forgotten before the server ever sees the new one.
    bool recovered = false;
    QString movedAsidePath;
};

// The device's append-only, hash-chained evidence log, encrypted in one
// file. Every change runs one at a time, so counters and previous hashes
// always form one chain and the file always holds a complete log. One store
// per file; the blob and secret stores must outlive it.
class EvidenceStore : public QObject {
    Q_OBJECT
public:
    using Build = std::function<QCoro::Task<EvidenceEnvelope>(ChainState)>;

    EvidenceStore(EvidenceBlobStore& blobs, SecretStore& secrets, QObject* parent = nullptr);

    // Loads the log once; later calls return at once with the first answer.
    // Throws SecureStorageUnavailable while the key cannot be read or a new
    // key cannot be kept in protected storage (the file is left alone).
    QCoro::Task<EvidenceOpenResult> open();

    // Appends what `build` makes from the chain state current in the queue;
    // a failed build or write leaves memory and file as they were.
    QCoro::Task<EvidenceEnvelope> appendSigned(Build build);
    // Unknown uuids, and results equal to the stored one, write nothing.
    QCoro::Task<> markSynced(QString eventUuid, Json result);
    // The verdicts of one server answer, kept with one write; a failed write
    // leaves every envelope as it was.
    QCoro::Task<> markSyncedAll(QList<std::pair<QString, Json>> verdicts);
    QCoro::Task<> attachReceipt(QString eventUuid, Json receipt);

    QList<EvidenceEnvelope> pending() const;
    QList<EvidenceEnvelope> items() const { return items_; }
    ChainState chain() const { return chain_; }
    int pendingCount() const { return pendingCount_; }
    bool isOpened() const { return opened_; }

signals:
    void pendingCountChanged(int count);

private:
    QCoro::Task<QByteArray> keyForNewLog();
    QCoro::Task<EvidenceOpenResult> load();
    EvidenceOpenResult moveAside(const char* why);
    void readPlaintext(const QByteArray& plaintext);
    void persist();
    void updatePendingCount();
    qsizetype find(const QString& eventUuid) const;
    // Under the queue lock, once the log is open: applies `change` to the
    // envelope of `eventUuid` (if any) and writes the log when it says it
    // changed something.
    QCoro::Task<> editEnvelope(QString eventUuid, std::function<bool(EvidenceEnvelope&)> change);

    EvidenceBlobStore& blobs_;
    SecretStore& secrets_;
    AsyncLock queue_;
    AsyncLock openLock_;
    QByteArray key_;
    QList<EvidenceEnvelope> items_;
    // The stored JSON of each envelope, kept in step with items_ so that a
    // write re-serialises only what changed.
    QList<QByteArray> storedForms_;
    ChainState chain_;
    EvidenceOpenResult openResult_;
    bool opened_ = false;
    int pendingCount_ = 0;
};

}  // namespace nuvra::attendance
