/*
 * Checks the scanner controller against a scripted source and against picture files, from QR
 * frames painted in memory to the emitted signals. The tests keep a raw pointer to the scripted
 * source before moving it into the controller, then push frames or failures through it and read
 * the signal spies, the state and the error code. The controller owns the source, so that pointer
 * is usable just as long as the controller lives.
 */
#include "platform/identifications/presentation/barcode_scanner_controller.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_qr_codec.h"
#include "platform/identifications/presentation/scripted_frame_source.h"
#include "platform/identifications/presentation/still_frame_sources.h"
#include "testing/run_task.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

QImage frameWithQr(const QString& token, QSize size) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    // The code takes 60 percent of the height and is centred, which leaves a white margin around
    // it. In a 640x480 frame it is 288 pixels wide and starts at x 176, y 96.
    const double side = size.height() * 0.6;
    QrPainter(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token)))
        .paint(painter, QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side));
    return frame;
}

TEST(BarcodeScannerControllerTest, ReportsACodeOnlyWhenItDiffersFromTheLastReport) {
    QStringList log;
    auto source = std::make_unique<ScriptedFrameSource>(&log);
    auto* scripted = source.get();
    BarcodeScannerController controller(std::move(source), CameraFacing::back);
    // With an interval of 0 the elapsed time is never below it, so pushing frames back to back
    // does not skip a decode.
    controller.setMinDecodeInterval(0);
    QSignalSpy detected(&controller, &BarcodeScannerController::detected);
    // Frames before the start are not read.
    scripted->pushFrame(frameWithQr(QStringLiteral("A1"), {640, 480}));
    runTask(controller.start());
    ASSERT_EQ(controller.state(), ScannerState::running);
    // The second A1 repeats the last report and stays silent. The last A1 follows B2 and is
    // reported again, which makes three reports from four frames.
    for (const QString& token : {QStringLiteral("A1"), QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("A1")}) {
        // A wide frame is read downscaled.
        scripted->pushFrame(frameWithQr(token, {1920, 1080}));
    }
    ASSERT_EQ(detected.size(), 3);
    EXPECT_EQ(detected[0][0].toStringList(), QStringList{PlatformQrCodec::encodeToken(QStringLiteral("A1"))});
    EXPECT_EQ(detected[1][0].toStringList(), QStringList{PlatformQrCodec::encodeToken(QStringLiteral("B2"))});
    EXPECT_EQ(detected[2][0].toStringList(), QStringList{PlatformQrCodec::encodeToken(QStringLiteral("A1"))});
    // The kept frame has its full width, although decoding used a copy 960 pixels wide.
    EXPECT_EQ(controller.lastFrame().width(), 1920);
    runTask(controller.stop());
    scripted->pushFrame(frameWithQr(QStringLiteral("C3"), {640, 480}));
    EXPECT_EQ(detected.size(), 3);
    runTask(controller.dispose());
    // Disposing after a stop still reaches the source, since dispose() returns early only when
    // already disposed.
    EXPECT_EQ(log, (QStringList{"start", "stop", "dispose"}));
}

TEST(BarcodeScannerControllerTest, FramesCloserThanTheIntervalAreShownButNotRead) {
    auto source = std::make_unique<ScriptedFrameSource>();
    auto* scripted = source.get();
    BarcodeScannerController controller(std::move(source), CameraFacing::back);
    // A minute is far longer than the test runs, so B2 falls inside the interval that A1 opened.
    // frameShown is emitted before the interval check, hence two frames shown and one detected.
    controller.setMinDecodeInterval(60'000);
    QSignalSpy detected(&controller, &BarcodeScannerController::detected);
    QSignalSpy shown(&controller, &BarcodeScannerController::frameShown);
    runTask(controller.start());
    scripted->pushFrame(frameWithQr(QStringLiteral("A1"), {640, 480}));
    scripted->pushFrame(frameWithQr(QStringLiteral("B2"), {640, 480}));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(detected.size(), 1);
}

TEST(BarcodeScannerControllerTest, StartFailuresAndLaterFailuresSetTheErrorCode) {
    for (const auto code : {BarcodeScannerErrorCode::permissionDenied, BarcodeScannerErrorCode::cameraNotFound}) {
        auto source = std::make_unique<ScriptedFrameSource>();
        source->startFailure = code;
        BarcodeScannerController controller(std::move(source), CameraFacing::back);
        // start() completes normally even when the source fails, so the outcome is read from the
        // state and the error code.
        runTask(controller.start());
        EXPECT_EQ(controller.state(), ScannerState::failed);
        EXPECT_EQ(controller.errorCode(), code);
    }
    auto source = std::make_unique<ScriptedFrameSource>();
    auto* scripted = source.get();
    BarcodeScannerController controller(std::move(source), CameraFacing::back);
    runTask(controller.start());
    // Once start() has completed, a failure can reach the controller only through the source's
    // failed signal.
    scripted->failNow(BarcodeScannerErrorCode::genericError);
    EXPECT_EQ(controller.state(), ScannerState::failed);
    EXPECT_EQ(controller.errorCode(), BarcodeScannerErrorCode::genericError);
}

TEST(FileFrameSourceTest, OffersTheFilesPictureAndFailsWithoutOne) {
    // Declared first and so destroyed last: the folder outlives the controllers that read from it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("label.png"));
    ASSERT_TRUE(frameWithQr(QStringLiteral("FILE-1"), {800, 600}).save(path));
    BarcodeScannerController controller(std::make_unique<FileFrameSource>(path), CameraFacing::back);
    QSignalSpy detected(&controller, &BarcodeScannerController::detected);
    runTask(controller.start());
    ASSERT_EQ(controller.state(), ScannerState::running);
    // The picture may arrive after start() has completed, so the test waits for the report.
    ASSERT_TRUE(waitUntil([&] { return detected.size() == 1; }));
    EXPECT_EQ(PlatformQrCodec::decodeToken(detected[0][0].toStringList().first()), QStringLiteral("FILE-1"));
    runTask(controller.stop());
    runTask(controller.dispose());

    BarcodeScannerController missing(std::make_unique<FileFrameSource>(folder.filePath(QStringLiteral("none.png"))),
                                     CameraFacing::back);
    // A file that does not exist is reported with the same code as an absent camera.
    runTask(missing.start());
    EXPECT_EQ(missing.state(), ScannerState::failed);
    EXPECT_EQ(missing.errorCode(), BarcodeScannerErrorCode::cameraNotFound);
}

}  // namespace
}  // namespace nuvra::identifications
