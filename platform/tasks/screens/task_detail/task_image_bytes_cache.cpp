/*
 * Keeps one entry per file and fills it from an asynchronous download, then emits finished so that
 * views can ask again. An entry goes from pending to ready or failed and is not fetched again.
 */
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"

#include "platform/common/async.h"

#include <QPointer>

namespace nuvra {

TaskImageBytesCache::TaskImageBytesCache(Download download, QObject* parent) : QObject(parent), download_(std::move(download)) {}

const TaskImageBytesCache::Entry& TaskImageBytesCache::request(const QString& fileUuid, const QString& downloadPath) {
    if (auto found = entries_.constFind(fileUuid); found != entries_.constEnd()) return *found;
    Entry& entry = entries_[fileUuid];
    if (!download_ || downloadPath.isEmpty()) {
        entry.state = State::failed;
        return entry;
    }
    ++downloadsStarted_;
    fireAndForget(fetch(fileUuid, downloadPath), QStringLiteral("conversation image preview"));
    // Looked up again because fetch starts at once and may already have emitted finished, whose
    // handlers can add entries and move the hash's storage. The returned reference is likewise
    // good only until the hash changes.
    return entries_[fileUuid];
}

QCoro::Task<> TaskImageBytesCache::fetch(QString fileUuid, QString downloadPath) {
    QPointer<TaskImageBytesCache> self(this);
    Entry result;
    try {
        auto downloading = download_(downloadPath);
        result.bytes = co_await std::move(downloading);
        result.state = result.bytes.isEmpty() ? State::failed : State::ready;
    } catch (const std::exception&) {
        result.state = State::failed;
    }
    if (!self) co_return;
    entries_[fileUuid] = std::move(result);
    emit finished(fileUuid);
}

}  // namespace nuvra
