#pragma once

#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/identifications/presentation/barcode_frame_source.h"

#include <QCoro/QCoroTask>

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::identifications {

enum class ScannerState { idle, starting, running, failed, stopped, disposed };

// Drives one frame source: decodes its frames, downscaled and at most ten a
// second, and reports a code only when it differs from the last report.
class BarcodeScannerController : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxDecodeWidth = 960;
    static constexpr qint64 kMinDecodeIntervalMs = 100;

    BarcodeScannerController(std::unique_ptr<BarcodeFrameSource> source, CameraFacing facing, QObject* parent = nullptr);
    ~BarcodeScannerController() override;

    ScannerState state() const { return state_; }
    CameraFacing facing() const { return facing_; }
    std::optional<BarcodeScannerErrorCode> errorCode() const { return errorCode_; }
    const QImage& lastFrame() const { return lastFrame_; }
    BarcodeFrameSource* source() const { return source_.get(); }

    // Completes when running or failed (never throws).
    QCoro::Task<> start();
    // Throw the source's failures.
    QCoro::Task<> stop();
    QCoro::Task<> dispose();
    void switchCamera();
    void toggleTorch();
    // Frames closer together than this are shown but not decoded.
    void setMinDecodeInterval(qint64 ms) { minDecodeIntervalMs_ = ms; }

signals:
    void stateChanged();
    void frameShown();
    void detected(const QStringList& codes);

private:
    void takeFrame(const QImage& frame);
    void fail(BarcodeScannerErrorCode code);

    std::unique_ptr<BarcodeFrameSource> source_;
    CameraFacing facing_;
    ScannerState state_ = ScannerState::idle;
    std::optional<BarcodeScannerErrorCode> errorCode_;
    QImage lastFrame_;
    QString lastReported_;
    QElapsedTimer sinceDecode_;
    qint64 minDecodeIntervalMs_ = kMinDecodeIntervalMs;
};

}  // namespace nuvra::identifications
