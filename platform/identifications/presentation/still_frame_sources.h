#pragma once

#include "platform/identifications/presentation/barcode_frame_source.h"

#include <QString>

class QTimer;

namespace nuvra::identifications {

// Without a camera: the picture of an image file, offered twice a second.
class FileFrameSource : public BarcodeFrameSource {
    Q_OBJECT
public:
    explicit FileFrameSource(QString path, QObject* parent = nullptr);
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;

private:
    QString path_;
    QImage image_;
    QTimer* timer_;
};

// Without a camera: grabs of the primary screen, twice a second, so a code
// shown in another window can be read.
class ScreenGrabFrameSource : public BarcodeFrameSource {
    Q_OBJECT
public:
    explicit ScreenGrabFrameSource(QObject* parent = nullptr);
    QCoro::Task<> start() override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;

private:
    void grab();
    QTimer* timer_;
};

}  // namespace nuvra::identifications
