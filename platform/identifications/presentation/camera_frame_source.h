#pragma once

#include "platform/identifications/presentation/barcode_frame_source.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace nuvra::identifications {

// The device camera through Qt Multimedia; frames come from a video sink,
// never from a video widget.
class CameraFrameSource : public BarcodeFrameSource {
    Q_OBJECT
public:
    explicit CameraFrameSource(CameraFacing facing, QObject* parent = nullptr);
    ~CameraFrameSource() override;

    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;
    void switchCamera() override;
    void toggleTorch() override;

private:
    void useDevice(CameraFacing facing);

    CameraFacing facing_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    QVideoSink* sink_;
};

// The source the settings choose ("NUVRA_SCANNER_SOURCE": "camera", the
// default, "screen", or "file:" followed by an image path).
std::unique_ptr<BarcodeFrameSource> makeConfiguredFrameSource(CameraFacing facing);

}  // namespace nuvra::identifications
