#pragma once

#include <QCoro/QCoroTask>

#include <QImage>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace nuvra::identifications {

enum class BarcodeScannerErrorCode { permissionDenied, unsupported, cameraNotFound, genericError };

// Why a frame source could not run.
class BarcodeScannerException : public std::runtime_error {
public:
    BarcodeScannerException(BarcodeScannerErrorCode code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code) {}
    BarcodeScannerErrorCode code() const { return code_; }

private:
    BarcodeScannerErrorCode code_;
};

enum class CameraFacing { back, front };

// Where the scanner's pictures come from: a camera, a file, the screen or a
// script. Frames arrive on the UI event loop through frameReady.
class BarcodeFrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Completes once frames flow; throws BarcodeScannerException otherwise.
    virtual QCoro::Task<> start() = 0;
    virtual QCoro::Task<> stop() = 0;
    // Releases the device; the source is not started again.
    virtual QCoro::Task<> dispose() = 0;
    // Act only while running and where the device allows; others ignore them.
    virtual void switchCamera() {}
    virtual void toggleTorch() {}

signals:
    void frameReady(const QImage& frame);
    // The device failed after it had started.
    void failed(nuvra::identifications::BarcodeScannerErrorCode code, const QString& message);
};

}  // namespace nuvra::identifications
