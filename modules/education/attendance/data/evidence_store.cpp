/*
 * Holds the whole log in memory and rewrites the encrypted file on each change. Opening reads the
 * key, decrypts and parses the file, or moves an unreadable one aside and starts at the genesis
 * state. Changes first take the queue lock and then open the log, which takes its own lock, so the
 * order is queue before open. A change updates the envelopes, their serialised forms and, for an
 * append, the chain state together, because the write is put together from the last two. The
 * pending count follows after a write.
 */
#include "modules/education/attendance/data/evidence_store.h"

#include "modules/education/attendance/data/evidence_blob_store.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/crypto.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcEvidence, "nuvra.education.evidence")

constexpr qsizetype kMinimumLogSize = crypto::kGcmNonceSize + crypto::kGcmTagSize;

// Gives nullopt for text that is not strict base64 and for a decoded length other than the AES-256
// key size, so load never passes a key of the wrong size to the cipher.
std::optional<QByteArray> keyOf(const QString& stored) {
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto::kAes256KeySize) return std::nullopt;
    return *decoded;
}

QByteArray storedFormOf(const EvidenceEnvelope& envelope) { return QByteArray::fromStdString(envelope.toJson().dump()); }

}  // namespace

EvidenceStore::EvidenceStore(EvidenceBlobStore& blobs, SecretStore& secrets, QObject* parent)
    : QObject(parent), blobs_(blobs), secrets_(secrets) {}

QCoro::Task<EvidenceOpenResult> EvidenceStore::open() {
    // Callers that overlap the first open wait for it instead of reading twice.
    auto acquire = openLock_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(openLock_);
    if (opened_) co_return openResult_;
    auto loading = load();
    // If loading throws, `opened_` stays false and the next call tries again, for example once the
    // keyring answers.
    openResult_ = co_await std::move(loading);
    opened_ = true;
    updatePendingCount();
    co_return openResult_;
}

QCoro::Task<QByteArray> EvidenceStore::keyForNewLog() {
    QByteArray key = crypto::privateRandomBytes(crypto::kAes256KeySize);
    // A key kept only in memory would make the log unreadable after the next
    // start, so it goes to protected storage or the open fails.
    // Named before it is awaited: GCC 12 leaks the frame of a task awaited in an expression with temporaries.
    auto storing = secrets_.writeProtected(kEvidenceKeySecretKey, QString::fromLatin1(key.toBase64()));
    co_await std::move(storing);
    co_return key;
}

QCoro::Task<EvidenceOpenResult> EvidenceStore::load() {
    const std::optional<QByteArray> file = blobs_.read();
    const SecureRead stored = co_await secrets_.read(kEvidenceKeySecretKey);
    // A key that could not be read may still exist: the log stays as it is.
    if (stored.isFailed()) throw SecureStorageUnavailable();

    EvidenceOpenResult result;
    // An absent and a malformed key both end as nullopt here; the difference survives only in the
    // warning that moveAside logs.
    std::optional<QByteArray> key = stored.isFound() ? keyOf(stored.value()) : std::nullopt;
    if (file) {
        if (!key) {
            result = moveAside(stored.isAbsent() ? "its key is gone" : "its key is malformed");
        } else {
            try {
                // Has to come before the slicing below, which needs at least a nonce's worth of
                // bytes. The minimum is 12 + 16 = 28: a log of 27 bytes stops here, while one of
                // 28 holds an empty plaintext and fails later, in the parser.
                if (file->size() < kMinimumLogSize) throw FormatError("The evidence log is too short");
                const QByteArrayView bytes(*file);
                readPlaintext(
                    crypto::aes256GcmDecrypt(*key, bytes.first(crypto::kGcmNonceSize), bytes.sliced(crypto::kGcmNonceSize)));
                // Set only after the log was decrypted and parsed, so this path ends with a key
                // known to fit the file.
                key_ = *key;
                co_return result;
            } catch (const std::exception& error) {
                // A failed authentication tag, broken JSON and a malformed entry all arrive here
                // and are handled alike.
                qCWarning(lcEvidence) << "The evidence log does not read:" << error.what();
                result = moveAside("it cannot be decrypted or parsed");
            }
        }
    }
    // A well-formed key that did not open the log is kept and used for the new chain; a new one is
    // made only when the stored key is absent or malformed.
    if (!key) {
        auto creating = keyForNewLog();
        key = co_await std::move(creating);
    }
    key_ = *key;
    // A new or recovered log starts empty at genesis. Nothing is written yet: the file appears
    // with the first append.
    items_.clear();
    storedForms_.clear();
    chain_ = ChainState{};
    co_return result;
}

EvidenceOpenResult EvidenceStore::moveAside(const char* why) {
    // UTC down to the millisecond keeps the files of separate recoveries apart.
    const QString suffix =
        QStringLiteral(".unreadable-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzzZ"));
    EvidenceOpenResult result;
    result.recovered = true;
    result.movedAsidePath = blobs_.moveAside(suffix);
    qCWarning(lcEvidence) << "The evidence log was moved aside because" << why
                          << "- a new chain starts:" << result.movedAsidePath;
    return result;
}

void EvidenceStore::readPlaintext(const QByteArray& plaintext) {
    const Json json = Json::parse(plaintext.toStdString());  // rejects malformed UTF-8 too
    if (!json.is_object()) throw FormatError("The evidence log is not an object");
    const auto counter = json.find("counter");
    const auto prevHash = json.find("prev_hash");
    const auto items = json.find("items");
    if (counter == json.end() || !counter->is_number_integer()) throw FormatError("counter is not an integer");
    if (prevHash == json.end() || !prevHash->is_string()) throw FormatError("prev_hash is not a text");
    if (items == json.end() || !items->is_array()) throw FormatError("items is not a list");
    // Entries are collected in locals and moved into the members after the last one has been read,
    // so a bad entry halfway leaves the members untouched.
    QList<EvidenceEnvelope> read;
    QList<QByteArray> forms;
    for (const Json& item : *items) {
        read.append(EvidenceEnvelope::fromJson(item));
        // Serialised again from the parsed envelope, not copied from the file, so the kept form is
        // what toJson gives for the item.
        forms.append(storedFormOf(read.last()));
    }
    items_ = std::move(read);
    storedForms_ = std::move(forms);
    chain_ = ChainState{counter->get<qint64>(), toQString(prevHash->get<std::string>())};
}

QCoro::Task<EvidenceEnvelope> EvidenceStore::appendSigned(Build build) {
    auto acquire = queue_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(queue_);
    auto opening = open();
    co_await std::move(opening);
    // Runs with the queue lock held, so no other change can move the chain while the event is
    // being signed. If it throws, no member has been touched and there is nothing to undo.
    auto building = build(chain_);
    EvidenceEnvelope envelope = co_await std::move(building);
    const ChainState before = chain_;
    items_.append(envelope);
    storedForms_.append(storedFormOf(envelope));
    // Must move before the write, because persist puts `chain_` into the file. For the first event
    // it goes from counter 0 and the genesis hash to counter 1 and that event's hash.
    chain_ = ChainState{envelope.counter(), envelope.eventHash};
    try {
        persist();
    } catch (...) {
        // Takes back the entry, its form and the chain state, so the next append reuses the
        // counter. The pending count needs no repair, as persist updates it only after the write.
        items_.removeLast();
        storedForms_.removeLast();
        chain_ = before;
        throw;
    }
    co_return envelope;
}

// The arguments are taken by value because they must live in the coroutine's frame while it waits
// for the lock and for open.
QCoro::Task<> EvidenceStore::editEnvelope(QString eventUuid, std::function<bool(EvidenceEnvelope&)> change) {
    auto acquire = queue_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(queue_);
    auto opening = open();
    co_await std::move(opening);
    const qsizetype at = find(eventUuid);
    if (at < 0) co_return;
    if (!change(items_[at])) co_return;
    storedForms_[at] = storedFormOf(items_[at]);
    persist();
}

QCoro::Task<> EvidenceStore::markSynced(QString eventUuid, Json result) {
    // Not a coroutine itself: it hands on editEnvelope's task. The lambda may move its captured
    // result out because editEnvelope calls it at most once.
    return editEnvelope(std::move(eventUuid), [result = std::move(result)](EvidenceEnvelope& envelope) mutable {
        if (envelope.synced && envelope.result && *envelope.result == result) return false;
        envelope.synced = true;
        envelope.result = std::move(result);
        return true;
    });
}

QCoro::Task<> EvidenceStore::markSyncedAll(QList<std::pair<QString, Json>> verdicts) {
    auto acquire = queue_.acquire();
    co_await acquire;
    const AsyncLock::Guard guard(queue_);
    auto opening = open();
    co_await std::move(opening);
    // Built in one pass so that each verdict is a lookup instead of a scan of the whole log.
    QHash<QString, qsizetype> positions;
    positions.reserve(items_.size());
    for (qsizetype i = 0; i < items_.size(); ++i) positions.insert(items_[i].eventUuid(), i);
    QList<std::pair<qsizetype, EvidenceEnvelope>> before;
    for (auto& [uuid, result] : verdicts) {
        const auto at = positions.constFind(uuid);
        if (at == positions.cend()) continue;
        EvidenceEnvelope& envelope = items_[*at];
        // Comparing first means that a repeated server answer leaves `before` empty and causes no
        // write.
        if (envelope.synced && envelope.result && *envelope.result == result) continue;
        // The copy must be taken before the two assignments below, since the rollback restores
        // from it.
        before.append({*at, envelope});
        envelope.synced = true;
        envelope.result = std::move(result);
    }
    if (before.isEmpty()) co_return;
    // Done after all verdicts are applied, so an envelope named twice is stored with its last
    // result.
    for (const auto& [at, old] : before) storedForms_[at] = storedFormOf(items_[at]);
    try {
        persist();
    } catch (...) {
        // Oldest copy last, so an envelope named twice gets its first state back.
        for (auto it = before.crbegin(); it != before.crend(); ++it) {
            items_[it->first] = it->second;
            storedForms_[it->first] = storedFormOf(it->second);
        }
        updatePendingCount();
        throw;
    }
}

QCoro::Task<> EvidenceStore::attachReceipt(QString eventUuid, Json receipt) {
    return editEnvelope(std::move(eventUuid), [receipt = std::move(receipt)](EvidenceEnvelope& envelope) mutable {
        if (envelope.receipt && *envelope.receipt == receipt) return false;
        envelope.receipt = std::move(receipt);
        return true;
    });
}

QList<EvidenceEnvelope> EvidenceStore::pending() const {
    QList<EvidenceEnvelope> unsynced;
    for (const auto& envelope : items_) {
        if (!envelope.synced) unsynced.append(envelope);
    }
    return unsynced;
}

// Joins the kept forms as they are; the previous hash goes through the JSON writer to get its
// quotes and escaping.
void EvidenceStore::persist() {
    // {"counter":…,"prev_hash":…,"items":[…]} from the kept stored forms.
    QByteArray plaintext = "{\"counter\":" + QByteArray::number(chain_.counter) +
                           ",\"prev_hash\":" + QByteArray::fromStdString(Json(toStdString(chain_.prevHash)).dump()) +
                           ",\"items\":[" + storedForms_.join(',') + "]}";
    // GCM breaks down when a nonce repeats under the same key, so each write draws a new one. It
    // is put in front of the ciphertext, where load expects it.
    const QByteArray nonce = crypto::randomBytes(crypto::kGcmNonceSize);
    blobs_.write(nonce + crypto::aes256GcmEncrypt(key_, nonce, plaintext));
    updatePendingCount();
}

void EvidenceStore::updatePendingCount() {
    // Counts afresh instead of adjusting a number, so appends, verdicts and rollbacks share this
    // one routine. The member is set before the signal, so a slot that asks for pendingCount()
    // gets the new value. A receipt alone changes no count and emits nothing.
    const int count = int(std::count_if(items_.cbegin(), items_.cend(), [](const auto& e) { return !e.synced; }));
    if (count == pendingCount_) return;
    pendingCount_ = count;
    emit pendingCountChanged(count);
}

qsizetype EvidenceStore::find(const QString& eventUuid) const {
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_[i].eventUuid() == eventUuid) return i;
    }
    return -1;
}

}  // namespace nuvra::attendance
