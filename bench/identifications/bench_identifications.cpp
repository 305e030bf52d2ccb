// Reading one camera-sized frame that holds both codes of a label.
// Goal: decode_ms at most 30.

#include "bench/run_benchmarks.h"
#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QGuiApplication>
#include <QPainter>

#include <chrono>
#include <memory>

namespace {

using namespace nuvra::identifications;

// Draws a QR code and a Code 128 barcode of the same token on one grey frame, then times repeated
// decoding of it. The frame is built once, outside the timing, and is const, so each iteration
// decodes identical pixels.
QImage labelFrame() {
    const QString token = QStringLiteral("IDV-SMP-7Q2K9M4X");
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&frame);
    // The white panel leaves a light margin round both codes: 20 pixels left of and above the QR
    // square, and 60 between its right edge at 560 and the bars at 620.
    painter.fillRect(QRectF(180, 160, 920, 400), Qt::white);
    QrPainter(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token))).paint(painter, QRectF(200, 180, 360, 360));
    Code128VisualPainter(token).paint(painter, QRectF(620, 280, 440, 160));
    return frame;
}

void BM_DecodeFrameWithBothCodes(benchmark::State& state) {
    const QImage frame = labelFrame();
    // Checked before the loop, so a frame that is only partly read reports an error instead of a
    // misleading time.
    if (readBarcodes(frame).size() != 2) {
        state.SkipWithError("the frame's codes were not both read");
        return;
    }
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readBarcodes(frame));
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["decode_ms"] = totalMs / double(state.iterations());
}
BENCHMARK(BM_DecodeFrameWithBothCodes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QGuiApplication>(argc, argv); }
