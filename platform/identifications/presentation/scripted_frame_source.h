#pragma once

#include "platform/identifications/presentation/barcode_frame_source.h"

#include <QStringList>

#include <optional>

namespace nuvra::identifications {

// A frame source run by a script: tests and demos push the frames, choose
// how each step ends, and read the log of the calls it got.
class ScriptedFrameSource : public BarcodeFrameSource {
    Q_OBJECT
public:
    explicit ScriptedFrameSource(QStringList* log = nullptr, QObject* parent = nullptr);

    // How the steps end: none succeeds; a code fails start; a flag fails stop/dispose.
    std::optional<BarcodeScannerErrorCode> startFailure;
    bool holdStart = false;  // start waits for releaseStart()
    bool failStop = false;
    bool failDispose = false;

    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;
    void switchCamera() override;
    void toggleTorch() override;

    void releaseStart();
    void pushFrame(const QImage& frame) { emit frameReady(frame); }
    void failNow(BarcodeScannerErrorCode code) { emit failed(code, QStringLiteral("scripted failure")); }

signals:
    void startReleased();

private:
    void note(const QString& entry);
    QStringList* log_;
};

}  // namespace nuvra::identifications
