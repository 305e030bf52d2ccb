/*
 * Stands in for a camera in tests: its camera calls are noted in a log owned by the test, and
 * switches make start, stop or dispose wait or fail.
 */
#include "platform/identifications/presentation/scripted_frame_source.h"

#include <QCoro/QCoroSignal>

namespace nuvra::identifications {

ScriptedFrameSource::ScriptedFrameSource(QStringList* log, QObject* parent) : BarcodeFrameSource(parent), log_(log) {}

void ScriptedFrameSource::note(const QString& entry) {
    if (log_) log_->append(entry);
}

QCoro::Task<> ScriptedFrameSource::start() {
    note(QStringLiteral("start"));
    // Suspends until releaseStart() emits the signal. startFailure is read afterwards, so a held
    // start can still fail.
    if (holdStart) co_await qCoro(this, &ScriptedFrameSource::startReleased);
    if (startFailure) throw BarcodeScannerException(*startFailure, QStringLiteral("scripted start failure"));
}

void ScriptedFrameSource::releaseStart() {
    // Cleared first, so a later start() does not wait again.
    holdStart = false;
    emit startReleased();
}

QCoro::Task<> ScriptedFrameSource::stop() {
    // Noted before the throw, so a failing stop still appears in the log.
    note(QStringLiteral("stop"));
    if (failStop) throw BarcodeScannerException(BarcodeScannerErrorCode::genericError, QStringLiteral("stop failed"));
    co_return;
}

QCoro::Task<> ScriptedFrameSource::dispose() {
    note(QStringLiteral("dispose"));
    if (failDispose) {
        throw BarcodeScannerException(BarcodeScannerErrorCode::genericError, QStringLiteral("dispose failed"));
    }
    co_return;
}

void ScriptedFrameSource::switchCamera() { note(QStringLiteral("switchCamera")); }

void ScriptedFrameSource::toggleTorch() { note(QStringLiteral("toggleTorch")); }

}  // namespace nuvra::identifications
