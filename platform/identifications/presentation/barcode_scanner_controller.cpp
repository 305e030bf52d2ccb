/*
 * Runs a frame source through start, stop and dispose and turns its frames into reports of decoded
 * text. Each of these three sets the state before awaiting the source, so whatever arrives during
 * the wait is judged by the new state. Frames enter through takeFrame and failures through fail,
 * and both check the state first.
 */
#include "platform/identifications/presentation/barcode_scanner_controller.h"

namespace nuvra::identifications {

BarcodeScannerController::BarcodeScannerController(std::unique_ptr<BarcodeFrameSource> source, CameraFacing facing,
                                                   QObject* parent)
    : QObject(parent), source_(std::move(source)), facing_(facing) {
    connect(source_.get(), &BarcodeFrameSource::frameReady, this, &BarcodeScannerController::takeFrame);
    connect(source_.get(), &BarcodeFrameSource::failed, this,
            [this](BarcodeScannerErrorCode code, const QString&) { fail(code); });
}

BarcodeScannerController::~BarcodeScannerController() = default;

QCoro::Task<> BarcodeScannerController::start() {
    // A failed controller does not restart directly: stop() must first bring it to stopped.
    if (state_ != ScannerState::idle && state_ != ScannerState::stopped) co_return;
    state_ = ScannerState::starting;
    emit stateChanged();
    try {
        auto starting = source_->start();
        co_await std::move(starting);
        // The state may also have become disposed or failed during the wait, and writing running
        // here would undo that.
        if (state_ != ScannerState::starting) co_return;  // stopped meanwhile
        state_ = ScannerState::running;
        emit stateChanged();
    } catch (const BarcodeScannerException& error) {
        if (state_ == ScannerState::starting) fail(error.code());
    } catch (const std::exception&) {
        if (state_ == ScannerState::starting) fail(BarcodeScannerErrorCode::genericError);
    }
}

QCoro::Task<> BarcodeScannerController::stop() {
    if (state_ == ScannerState::disposed) co_return;
    state_ = ScannerState::stopped;
    emit stateChanged();
    auto stopping = source_->stop();
    co_await std::move(stopping);
}

QCoro::Task<> BarcodeScannerController::dispose() {
    if (state_ == ScannerState::disposed) co_return;
    state_ = ScannerState::disposed;
    emit stateChanged();
    auto disposing = source_->dispose();
    co_await std::move(disposing);
}

void BarcodeScannerController::switchCamera() {
    if (state_ != ScannerState::running) return;
    source_->switchCamera();
}

void BarcodeScannerController::toggleTorch() {
    if (state_ != ScannerState::running) return;
    source_->toggleTorch();
}

void BarcodeScannerController::fail(BarcodeScannerErrorCode code) {
    if (state_ == ScannerState::disposed || state_ == ScannerState::stopped) return;
    state_ = ScannerState::failed;
    errorCode_ = code;
    emit stateChanged();
}

void BarcodeScannerController::takeFrame(const QImage& frame) {
    if (state_ != ScannerState::running || frame.isNull()) return;
    lastFrame_ = frame;
    emit frameShown();
    // The timer is invalid until the first decode, so the first frame is read at once. With the
    // default 100 ms, frames at 0, 40, 80 and 120 ms are decoded at 0 and 120.
    if (sinceDecode_.isValid() && sinceDecode_.elapsed() < minDecodeIntervalMs_) return;
    sinceDecode_.start();
    const QImage small = frame.width() > kMaxDecodeWidth ? frame.scaledToWidth(kMaxDecodeWidth, Qt::SmoothTransformation) : frame;
    const std::vector<DecodedBarcode> found = readBarcodes(small);
    if (found.empty()) return;
    QStringList codes;
    for (const auto& code : found) codes << code.text;
    // The first code alone decides, and frames without a code leave lastReported_ untouched, so a
    // code that leaves the view and returns is not reported twice in a row.
    if (codes.first() == lastReported_) return;
    lastReported_ = codes.first();
    emit detected(codes);
}

}  // namespace nuvra::identifications
