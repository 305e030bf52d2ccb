/*
 * Delivers camera pictures as QImage frames through a capture session and a video sink, and picks
 * which kind of frame source the application uses. useDevice builds a camera for one facing and
 * attaches it to the session, and start and switchCamera then activate it. Errors leave either as
 * exceptions from start or through the failed signal.
 */
#include "platform/identifications/presentation/camera_frame_source.h"

#include "platform/identifications/presentation/still_frame_sources.h"

#include <QCoro/QCoroSignal>

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <chrono>

namespace nuvra::identifications {
namespace {

using namespace std::chrono_literals;

QCameraDevice deviceFor(CameraFacing facing) {
    const auto wanted = facing == CameraFacing::front ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice& device : devices) {
        if (device.position() == wanted) return device;
    }
    // With no camera at the wanted position, for example a webcam that reports none, the system
    // default is used. Without any camera the result is a null device.
    return devices.isEmpty() ? QCameraDevice() : QMediaDevices::defaultVideoInput();
}

}  // namespace

CameraFrameSource::CameraFrameSource(CameraFacing facing, QObject* parent)
    : BarcodeFrameSource(parent),
      facing_(facing),
      session_(std::make_unique<QMediaCaptureSession>()),
      sink_(new QVideoSink(this)) {
    session_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid()) emit frameReady(frame.toImage());
    });
}

CameraFrameSource::~CameraFrameSource() {
    if (camera_) camera_->stop();
}

// Replaces the camera without starting it, so callers must call start() on the new one. Assigning
// camera_ destroys the old camera and with it its error connection.
void CameraFrameSource::useDevice(CameraFacing facing) {
    if (camera_) camera_->stop();
    camera_ = std::make_unique<QCamera>(deviceFor(facing));
    connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
        if (error != QCamera::NoError) emit failed(BarcodeScannerErrorCode::genericError, text);
    });
    session_->setCamera(camera_.get());
    facing_ = facing;
}

QCoro::Task<> CameraFrameSource::start() {
    if (QMediaDevices::videoInputs().isEmpty()) {
        throw BarcodeScannerException(BarcodeScannerErrorCode::cameraNotFound, QStringLiteral("No camera found"));
    }
    useDevice(facing_);
    camera_->start();
    // Catches an error raised during start() itself. It may also have gone out through failed, in
    // which case the controller has already left starting and ignores this exception.
    if (camera_->error() != QCamera::NoError) {
        throw BarcodeScannerException(BarcodeScannerErrorCode::genericError, camera_->errorString());
    }
    if (!camera_->isActive()) {
        // The result is empty after five seconds without a change and false if the camera turned
        // inactive. Both count as a failed start.
        const auto activated = co_await qCoro(camera_.get(), &QCamera::activeChanged, 5s);
        if (!activated || !*activated) {
            throw BarcodeScannerException(BarcodeScannerErrorCode::genericError, camera_->errorString().isEmpty()
                                                                                     ? QStringLiteral("The camera did not start")
                                                                                     : camera_->errorString());
        }
    }
}

QCoro::Task<> CameraFrameSource::stop() {
    if (camera_) camera_->stop();
    co_return;
}

QCoro::Task<> CameraFrameSource::dispose() {
    if (camera_) camera_->stop();
    // The session lets go of the camera before the camera is destroyed.
    session_->setCamera(nullptr);
    camera_.reset();
    co_return;
}

void CameraFrameSource::switchCamera() {
    if (!camera_ || !camera_->isActive() || QMediaDevices::videoInputs().size() < 2) return;
    // useDevice stores the new facing, so a later start() opens the same side again.
    useDevice(facing_ == CameraFacing::back ? CameraFacing::front : CameraFacing::back);
    camera_->start();
}

void CameraFrameSource::toggleTorch() {
    if (!camera_ || !camera_->isActive() || !camera_->isTorchModeSupported(QCamera::TorchOn)) return;
    camera_->setTorchMode(camera_->torchMode() == QCamera::TorchOn ? QCamera::TorchOff : QCamera::TorchOn);
}

std::unique_ptr<BarcodeFrameSource> makeConfiguredFrameSource(CameraFacing facing) {
    // The match is case-sensitive after trimming: "file:/tmp/a.png" reads /tmp/a.png, while
    // "Screen", like an unset variable, gives the camera. The facing matters to the camera source
    // alone.
    const QString setting = qEnvironmentVariable("NUVRA_SCANNER_SOURCE").trimmed();
    if (setting.startsWith(QLatin1String("file:"))) return std::make_unique<FileFrameSource>(setting.mid(5));
    if (setting == QLatin1String("screen")) return std::make_unique<ScreenGrabFrameSource>();
    return std::make_unique<CameraFrameSource>(facing);
}

}  // namespace nuvra::identifications
