#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace nuvra {

// Preview bytes of the conversation's pictures, one download per file for
// the life of the tab; a failed download stays failed.
class TaskImageBytesCache : public QObject {
    Q_OBJECT
public:
    using Download = std::function<QCoro::Task<QByteArray>(QString)>;
    enum class State { pending, ready, failed };
    struct Entry {
        State state = State::pending;
        QByteArray bytes;
    };

    explicit TaskImageBytesCache(Download download, QObject* parent = nullptr);

    // The entry of `fileUuid`, starting its download from `downloadPath` when
    // the file was never asked for.
    const Entry& request(const QString& fileUuid, const QString& downloadPath);
    int downloadsStarted() const { return downloadsStarted_; }

signals:
    void finished(const QString& fileUuid);

private:
    QCoro::Task<> fetch(QString fileUuid, QString downloadPath);

    Download download_;
    QHash<QString, Entry> entries_;
    int downloadsStarted_ = 0;
};

}  // namespace nuvra
