/*
 * Drives the code dialog and the QR scan page through real widgets, with a clock and a camera
 * source that the tests control. The dialog tests move a ManualClock by hand, so the recorded
 * typing start can be compared exactly. The scan tests install a source factory that remembers the
 * newest scripted source in `scripted`; once a page has created its source, a test pushes drawn
 * frames into it and checks the shared result. Deferred deletes are flushed by hand where a test
 * needs a closed dialog or page to be gone.
 */
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/code_entry_dialog.h"
#include "modules/education/attendance/presentation/student/qr_scan_page.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
#include "platform/identifications/presentation/scripted_frame_source.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace nuvra::attendance {
namespace {

using identifications::DecodedBarcode;
using nuvra::testing::runTask;

TEST(SessionCodeFilter, KeepsTheFirstSixAsciiDigits) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("12-34 56"), QStringLiteral("123456")},
        {QStringLiteral("ab1c2d3e4f5g6h"), QStringLiteral("123456")},
        {QStringLiteral("1234567890"), QStringLiteral("123456")},
        {QStringLiteral("١٢٣٤٥٦"), QString()},           // Arabic-Indic digits are not kept
        {QStringLiteral("۱2۲3"), QStringLiteral("23")},  // nor Persian ones
        {QStringLiteral("１２3"), QStringLiteral("3")},  // nor full-width ones
        {QString(), QString()},
    };
    // The input is streamed on failure because the loop has no per-case name to tell which pair
    // broke.
    for (const auto& [input, expected] : cases) EXPECT_EQ(filterSessionCode(input), expected) << input.toStdString();
}

class CodeEntryDialogTest : public EducationWidgetTest {};

TEST_F(CodeEntryDialogTest, FiltersEveryEditAndKeepsTheFirstTypingStart) {
    // The start value has odd seconds so that later steps are easy to tell apart: 10:00:14 here,
    // 10:00:19 after the first advance and 10:00:39 after the second.
    ManualClock clock(QDateTime(QDate(2026, 12, 19), QTime(10, 0, 14), Qt::UTC));
    const QDateTime first = clock.now();
    CodeEntryDialog dialog(clock);
    dialog.show();
    QLineEdit* edit = dialog.codeEdit();
    edit->setFocus();
    EXPECT_FALSE(dialog.submitButton()->isEnabled());
    EXPECT_FALSE(dialog.typingStart());

    // The rejected letter is already an edit, so it sets the typing start even though the filter
    // leaves the field empty.
    QTest::keyClicks(edit, QStringLiteral("a1"));
    EXPECT_EQ(edit->text(), "1");  // a typed letter never shows
    EXPECT_EQ(dialog.typingStart(), first);

    // A paste of ten digits keeps six, with the caret after the sixth.
    clock.advance(std::chrono::seconds(5));
    // With everything selected, insert replaces the "1" instead of adding to it, as a paste over a
    // selection does.
    edit->selectAll();
    edit->insert(QStringLiteral("9876543210"));
    EXPECT_EQ(edit->text(), "987654");
    EXPECT_EQ(edit->cursorPosition(), 6);
    EXPECT_TRUE(dialog.submitButton()->isEnabled());
    // Five digits remain, "98765", which is one short of a complete code.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.submitButton()->isEnabled());

    // Cleared and typed again after a slot boundary: the start stays the first change.
    edit->selectAll();
    // An empty field must not count as a fresh start, so typingStart has to survive this.
    QTest::keyClick(edit, Qt::Key_Delete);
    clock.advance(std::chrono::seconds(20));
    edit->insert(QStringLiteral("12 34-56"));
    EXPECT_TRUE(dialog.isComplete());
    EXPECT_EQ(dialog.result().code, "123456");
    EXPECT_EQ(dialog.result().startedAt, first);
    EXPECT_EQ(edit->layoutDirection(), Qt::LeftToRight);
}

TEST_F(CodeEntryDialogTest, ShowCompletesWithThePairOrNothing) {
    ManualClock clock;
    QWidget host;
    host.show();
    for (const bool submit : {true, false}) {
        // The task runs as far as its first suspension when it is called, so the dialog exists
        // before anything awaits the result and findChild can reach it through its parent.
        auto showing = CodeEntryDialog::show(&host, clock);
        auto* dialog = host.findChild<CodeEntryDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->codeEdit()->insert(QStringLiteral("654321"));
        if (submit) {
            dialog->submitButton()->click();
        } else {
            // Escape rejects a QDialog, which show reports as an empty optional.
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        const auto result = runTask(std::move(showing));
        EXPECT_EQ(result.has_value(), submit);
        if (result) {
            EXPECT_EQ(result->code, "654321");
        }
        // Flushes a pending deletion of this round's dialog; otherwise the second round's
        // findChild could return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CodeEntryDialogTest, Screenshots) {
    ManualClock clock;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        CodeEntryDialog dialog(clock);
        // The constructor leaves the direction alone and the static show sets it, so a dialog
        // built directly needs it set here.
        dialog.setLayoutDirection(QGuiApplication::layoutDirection());
        dialog.show();
        // Four of six digits capture the unfinished state, with the submit button disabled.
        dialog.codeEdit()->insert(QStringLiteral("1234"));
        dialog.resize(400, dialog.sizeHint().height());
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            nuvra::testing::saveScreenshot(&dialog, "education", QStringLiteral("student_code_dialog_") + language).isNull());
    }
}

// Draws a camera-sized picture holding one QR code for `text`. The 300 pixel square is centred, as
// 170 + 300 + 170 = 640 and 90 + 300 + 90 = 480, and the white around it sets the code off from
// the frame's edge.
QImage frameWithQr(const QString& text) {
    QImage frame(QSize(640, 480), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    identifications::QrPainter(std::make_shared<identifications::QrMatrix>(identifications::generateQrMatrix(text.toUtf8())))
        .paint(painter, QRectF(170, 90, 300, 300));
    return frame;
}

// Fixture that replaces the page's camera with a scripted source. `startFailure` is copied into a
// source when the factory makes it, so a test must set it before it builds the page.
class QrScanPageTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        QrScanPage::setSourceFactory([this] {
            auto source = std::make_unique<identifications::ScriptedFrameSource>(&log);
            source->startFailure = startFailure;
            // Ownership goes to the caller with the returned pointer; the QPointer only observes
            // and turns null when the source is destroyed.
            scripted = source.get();
            return source;
        });
    }
    void TearDown() override {
        // The factory is static and captures this fixture, so it must be cleared before the
        // fixture is destroyed.
        QrScanPage::setSourceFactory({});
        EducationWidgetTest::TearDown();
    }
    QStringList log;
    std::optional<identifications::BarcodeScannerErrorCode> startFailure;
    QPointer<identifications::ScriptedFrameSource> scripted;
};

TEST_F(QrScanPageTest, TheFirstReadCodeClosesThePageOnce) {
    auto result = std::make_shared<std::optional<QString>>();
    // The page deletes itself after closing, so it is made with new and watched through a
    // QPointer.
    QPointer<QrScanPage> page = new QrScanPage(result);
    page->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->cameraDenied());
    // An empty first value gives way to the second; the text is returned untrimmed.
    page->onDetect({DecodedBarcode{identifications::BarcodeSymbology::qrCode, {}},
                    DecodedBarcode{identifications::BarcodeSymbology::qrCode, QStringLiteral(" tok.sig ")}});
    // The page object still exists here because its deletion is deferred, so this checks that a
    // late detection cannot overwrite the first result.
    page->onDetect({DecodedBarcode{identifications::BarcodeSymbology::qrCode, QStringLiteral("later")}});
    EXPECT_EQ(*result, " tok.sig ");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());

    // Frames of the source are read for codes.
    auto second = std::make_shared<std::optional<QString>>();
    page = new QrScanPage(second);
    // The page is not shown this time; a round of events is enough for it to have its source.
    QCoreApplication::processEvents();
    ASSERT_TRUE(scripted);
    scripted->pushFrame(frameWithQr(QStringLiteral("first-token")));
    // No events are processed after pushFrame, so the frame has to be decoded within that call.
    EXPECT_EQ(*second, "first-token");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

TEST_F(QrScanPageTest, CameraThatCannotStartAndGoingBack) {
    startFailure = identifications::BarcodeScannerErrorCode::permissionDenied;
    auto result = std::make_shared<std::optional<QString>>();
    QPointer<QrScanPage> page = new QrScanPage(result);
    page->resize(480, 640);
    page->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->cameraDenied());
    const auto* denied = page->findChild<QLabel*>(QStringLiteral("camera_denied"));
    ASSERT_NE(denied, nullptr);
    EXPECT_EQ(denied->text(), EducationText::et(QStringLiteral("edu_camera_denied")));
    page->goBack();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    // Going back leaves the optional empty, which tells a cancelled scan apart from a code that
    // was read.
    EXPECT_FALSE(result->has_value());
}

TEST_F(QrScanPageTest, ScanThroughThePagePusher) {
    QWidget host;
    // Stands in for the real page navigation. Its task must not finish before the page has closed,
    // as that is how the wait for a scan is modelled here.
    PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
        page->show();
        // The teacher's code comes into view once the page is up.
        QTimer::singleShot(0, page, [this] { scripted->pushFrame(frameWithQr(QStringLiteral("tok"))); });
        // Until the page deletes itself (runTask's processEvents leaves deleteLater to us).
        for (QPointer<QWidget> guard(page); guard;) {
            // The sleep hands control to the event loop, so the timer above can fire between two
            // checks of the guard.
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    EXPECT_EQ(runTask(QrScanPage::scan(&host)), "tok");
    // The pusher is static and captures the fixture, so it may not outlive this test.
    PlatformRoutingService::resetForTesting();
}

TEST_F(QrScanPageTest, Screenshots) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        auto result = std::make_shared<std::optional<QString>>();
        // A page on the stack works here because it stays open; one that reads a code would delete
        // itself.
        QrScanPage page(result);
        page.resize(480, 640);
        page.show();
        QCoreApplication::processEvents();
        // A classroom picture without a code keeps the page open.
        QImage frame(QSize(640, 480), QImage::Format_RGB32);
        frame.fill(QColor(70, 80, 90));
        QPainter(&frame).fillRect(QRect(200, 120, 240, 240), QColor(200, 200, 190));
        scripted->pushFrame(frame);
        EXPECT_FALSE(nuvra::testing::saveScreenshot(&page, "education", QStringLiteral("student_qr_scan_") + language).isNull());
    }
}

}  // namespace
}  // namespace nuvra::attendance
