/*
 * Remembers started threads through weak pointers and waits for them in a routine that the
 * QCoreApplication destructor runs.
 */
#include "platform/common/worker_thread.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace nuvra {

namespace {

QList<QPointer<QThread>>& runningWorkers() {
    static QList<QPointer<QThread>> workers;
    return workers;
}

void waitForRunningWorkers() {
    // Takes the list out, leaving it empty, so a later application object's first worker registers
    // the routine again.
    const QList<QPointer<QThread>> workers = std::exchange(runningWorkers(), {});
    for (const QPointer<QThread>& worker : workers) {
        if (worker) worker->wait();
    }
}

}  // namespace

void waitForBeforeTheApplicationEnds(QThread* thread) {
    QList<QPointer<QThread>>& workers = runningWorkers();
    // Finished threads delete themselves, which nulls their pointers.
    workers.removeIf([](const QPointer<QThread>& worker) { return worker.isNull(); });
    // Registered once per application object: its destructor runs and then clears the routines.
    if (workers.isEmpty()) qAddPostRoutine(waitForRunningWorkers);
    workers.append(thread);
}

}  // namespace nuvra
