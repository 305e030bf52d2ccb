/*
 * Two timer-driven frame sources that need no camera: one repeats an image loaded at start, the
 * other grabs the primary screen on each tick. The timers are children of their source and run
 * from start() until stop() or dispose(). A start that cannot work throws before its timer runs.
 */
#include "platform/identifications/presentation/still_frame_sources.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace nuvra::identifications {
namespace {

constexpr int kStillIntervalMs = 500;

}  // namespace

FileFrameSource::FileFrameSource(QString path, QObject* parent)
    : BarcodeFrameSource(parent), path_(std::move(path)), timer_(new QTimer(this)) {
    timer_->setInterval(kStillIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { emit frameReady(image_); });
}

QCoro::Task<> FileFrameSource::start() {
    image_ = QImage(path_);
    if (image_.isNull()) {
        throw BarcodeScannerException(BarcodeScannerErrorCode::cameraNotFound,
                                      QStringLiteral("The scanner image cannot be read"));
    }
    timer_->start();
    // The first timeout comes only after a full interval, so one frame is queued for the next
    // event loop pass. The isActive() test drops it if stop() ran in between.
    QTimer::singleShot(0, this, [this] {
        if (timer_->isActive()) emit frameReady(image_);
    });
    co_return;
}

QCoro::Task<> FileFrameSource::stop() {
    timer_->stop();
    co_return;
}

QCoro::Task<> FileFrameSource::dispose() {
    timer_->stop();
    // Releases the pixels; start() reads the file again, so it does not depend on them.
    image_ = QImage();
    co_return;
}

ScreenGrabFrameSource::ScreenGrabFrameSource(QObject* parent) : BarcodeFrameSource(parent), timer_(new QTimer(this)) {
    timer_->setInterval(kStillIntervalMs);
    connect(timer_, &QTimer::timeout, this, &ScreenGrabFrameSource::grab);
}

void ScreenGrabFrameSource::grab() {
    // The screen is looked up on every tick, so a tick without a primary screen emits nothing.
    if (QScreen* screen = QGuiApplication::primaryScreen()) emit frameReady(screen->grabWindow(0).toImage());
}

QCoro::Task<> ScreenGrabFrameSource::start() {
    if (QGuiApplication::primaryScreen() == nullptr) {
        throw BarcodeScannerException(BarcodeScannerErrorCode::unsupported, QStringLiteral("No screen to grab"));
    }
    timer_->start();
    co_return;
}

QCoro::Task<> ScreenGrabFrameSource::stop() {
    timer_->stop();
    co_return;
}

QCoro::Task<> ScreenGrabFrameSource::dispose() {
    timer_->stop();
    co_return;
}

}  // namespace nuvra::identifications
