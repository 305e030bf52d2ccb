#include "platform/common/secure_store.h"

#include "platform/common/session_bus.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <qt6keychain/keychain.h>

#include <coroutine>
#include <memory>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcKeychain, "nuvra.keychain")

// Marks an entry whose value is spread over "<key>#1" ... "<key>#N". A value
// that itself starts with the marker is always stored split, so reading is
// unambiguous.
const QString kChunkMarker = QStringLiteral("\u0001nuvra-chunks:");

QString chunkKey(const QString& key, int index) { return key + u'#' + QString::number(index); }

struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template <typename J>
using JobPtr = std::unique_ptr<J, JobDeleter>;

// Starts the job from the event loop once we are suspended, and resumes us on
// its finished signal (no nested event loop).
struct JobAwaiter {
    QKeychain::Job* job;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        QObject::connect(
            job, &QKeychain::Job::finished, job, [handle](QKeychain::Job*) { handle.resume(); }, Qt::SingleShotConnection);
        QMetaObject::invokeMethod(
            job, [j = job] { j->start(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

template <typename J>
JobPtr<J> makeJob(const QString& service, const QString& key) {
    JobPtr<J> job(new J(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

struct ReadOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString text;
};

QCoro::Task<ReadOutcome> readEntry(QString service, QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, key);
    co_await JobAwaiter{job.get()};
    co_return ReadOutcome{job->error(), job->error() == QKeychain::NoError ? job->textData() : QString()};
}

QCoro::Task<bool> writeEntry(QString service, QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service, key);
    job->setTextData(value);
    co_await JobAwaiter{job.get()};
    if (job->error() != QKeychain::NoError) {
        qCWarning(lcKeychain) << "Keychain write failed:" << job->errorString();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> deleteEntry(QString service, QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, key);
    co_await JobAwaiter{job.get()};
    const auto error = job->error();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
        qCWarning(lcKeychain) << "Keychain delete failed:" << job->errorString();
        co_return false;
    }
    co_return true;
}

int chunkCountOf(const QString& stored) {
    if (!stored.startsWith(kChunkMarker)) return 0;
    bool ok = false;
    const int count = stored.mid(kChunkMarker.size()).toInt(&ok);
    return ok && count > 0 ? count : -1;
}

}  // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : service_(std::move(service)) {}

// Without a session bus there is no keychain, and asking QtKeychain would
// launch a bus (and through it a keyring daemon): report the store
// unavailable at once instead.
QCoro::Task<SecureRead> KeychainSecureStore::read(QString key) {
    if (!sessionBusExists()) co_return SecureRead::failed();
    const ReadOutcome head = co_await readEntry(service_, key);
    if (head.error == QKeychain::EntryNotFound) co_return SecureRead::absent();
    if (head.error != QKeychain::NoError) {
        qCWarning(lcKeychain) << "Keychain read failed";
        co_return SecureRead::failed();
    }
    const int chunks = chunkCountOf(head.text);
    if (chunks == 0) co_return SecureRead::found(head.text);
    // A damaged marker or a missing part: the value is there but unreadable.
    if (chunks < 0) {
        qCWarning(lcKeychain) << "Keychain entry has a damaged chunk marker";
        co_return SecureRead::failed();
    }
    QString value;
    for (int i = 1; i <= chunks; ++i) {
        const ReadOutcome part = co_await readEntry(service_, chunkKey(key, i));
        if (part.error != QKeychain::NoError) {
            qCWarning(lcKeychain) << "Keychain read of a value part failed";
            co_return SecureRead::failed();
        }
        value += part.text;
    }
    co_return SecureRead::found(value);
}

QCoro::Task<bool> KeychainSecureStore::write(QString key, QString value) {
    if (!sessionBusExists()) co_return false;
    const QString service = service_;
    // Chunks of an older, longer value are removed after the new value is in place.
    const ReadOutcome previous = co_await readEntry(service, key);
    const int previousChunks = previous.error == QKeychain::NoError ? std::max(0, chunkCountOf(previous.text)) : 0;

    int chunks = 0;
    if (value.size() > kChunkChars || value.startsWith(kChunkMarker)) {
        qsizetype pos = 0;
        while (pos < value.size()) {
            qsizetype length = std::min(kChunkChars, value.size() - pos);
            // Never split a surrogate pair.
            if (pos + length < value.size() && value[pos + length - 1].isHighSurrogate()) --length;
            ++chunks;
            if (!co_await writeEntry(service, chunkKey(key, chunks), value.mid(pos, length))) co_return false;
            pos += length;
        }
        if (!co_await writeEntry(service, key, kChunkMarker + QString::number(chunks))) co_return false;
    } else {
        if (!co_await writeEntry(service, key, value)) co_return false;
    }
    for (int i = chunks + 1; i <= previousChunks; ++i) co_await deleteEntry(service, chunkKey(key, i));
    co_return true;
}

QCoro::Task<bool> KeychainSecureStore::remove(QString key) {
    if (!sessionBusExists()) co_return false;
    const QString service = service_;
    const ReadOutcome head = co_await readEntry(service, key);
    const int chunks = head.error == QKeychain::NoError ? std::max(0, chunkCountOf(head.text)) : 0;
    if (!co_await deleteEntry(service, key)) co_return false;
    bool ok = true;
    for (int i = 1; i <= chunks; ++i) ok = (co_await deleteEntry(service, chunkKey(key, i))) && ok;
    co_return ok;
}

QCoro::Task<bool> KeychainSecureStore::available() {
    // Only a real write tells: a Secret Service may answer reads while having
    // no collection to store into.
    if (!sessionBusExists()) co_return false;
    const QString service = service_;
    const QString probeKey = QStringLiteral("nuvra-availability-probe");
    if (!co_await writeEntry(service, probeKey, QStringLiteral("probe"))) co_return false;
    co_await deleteEntry(service, probeKey);
    co_return true;
}

}  // namespace nuvra
