#pragma once

#include <QLabel>
#include <QString>

namespace nuvra {

// What the sync queue holds for one task's completion: "pending" while a
// completion made without a connection waits to be sent, "refused" with the
// server's reason when its replay was refused, else nothing (hidden).
class TaskQueuedCompletionNote final : public QLabel {
    Q_OBJECT
public:
    explicit TaskQueuedCompletionNote(QString taskUuid, QWidget* parent = nullptr);

    // Reads the queue again (also after a language change).
    void refresh();
    // A completion of the task waits in the queue.
    bool isPending() const { return pending_; }

signals:
    void pendingChanged(bool pending);
    // The queued completion reached the server: the task shown is stale.
    void completionSent();

private:
    void setPending(bool pending);

    QString taskUuid_;
    bool pending_ = false;
};

}  // namespace nuvra
