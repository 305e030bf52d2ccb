/*
 * Drives the scanner dialog from opening to result against a scripted camera and a scripted
 * backend. The fixture's open() runs the dialog in the background and keeps a pointer to it in
 * `scanner`; a test then pushes frames or types text and waits for the outcome to be done. Camera
 * calls and resolve requests append to one shared `log`, so comparing a single list checks their
 * relative order. Switches such as startFailure and holdStart are copied into a source when it is
 * made, so they must be set before the open or restart they are meant for.
 */
#include "platform/identifications/presentation/platform_universal_scanner_modal.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_qr_codec.h"
#include "platform/identifications/presentation/barcode_scanner_controller.h"
#include "platform/identifications/presentation/document_verification_result_dialog.h"
#include "platform/identifications/presentation/identification_widget_test_support.h"
#include "platform/identifications/presentation/scanner_camera_box.h"
#include "platform/identifications/presentation/scripted_frame_source.h"
#include "platform/identifications/services/identification_navigation_registry.h"
#include "platform/localization/localization_extension.h"

#include <QCoro/QCoroTimer>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace nuvra::identifications {
namespace {

using nuvra::testing::RecordedRequest;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using namespace std::chrono_literals;

// The closing slash matters: the fixture's handler cuts off exactly this many characters to get at
// the token.
const QString kResolve = QStringLiteral("/api/v1/identifications/resolve/");

// The fixed values come back in the expectations: SMP-1 and laboratory.sample in the toast,
// laboratory.sample.view as the key an opener registers for.
Json sampleAnswer(const std::string& token) {
    return {{"resolved_kind", "ENTITY"},
            {"token", token},
            {"navigation_key", "laboratory.sample.view"},
            {"entity_type_code", "laboratory.sample"},
            {"entity_uuid", "u-1"},
            {"display_code", "SMP-1"}};
}

// Carries no entity type, which is why a case with a set of allowed types expects it to be
// refused.
Json documentAnswer() {
    return {{"resolved_kind", "DOCUMENT_VERIFICATION"},
            {"token", "DOC"},
            {"status", "REVOKED"},
            {"document_number", "OFF-7"},
            {"version", 2}};
}

// The 300 px code sits centred in the frame (170 + 300 + 170 = 640, 90 + 300 + 90 = 480), leaving
// a white margin on all sides.
QImage qrFrame(const QString& payloadToken) {
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    QrPainter(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(payloadToken))).paint(painter, QRectF(170, 90, 300, 300));
    return frame;
}

// Unlike qrFrame(), this encodes the text as given, without going through PlatformQrCodec, so both
// a wrapped and a bare token are covered. The 400 x 120 bars are centred as well.
QImage barcodeFrame(const QString& text) {
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    Code128VisualPainter(text).paint(painter, QRectF(120, 180, 400, 120));
    return frame;
}

class ScannerTest : public testing::IdentificationWidgetTest {
protected:
    void SetUp() override {
        IdentificationWidgetTest::SetUp();
        // The registry is one instance for the whole process, so a handler left by another test
        // would replace the toast expected here.
        IdentificationNavigationRegistry::instance().resetForTesting();
        // The route is kept so that a test can hold and release its answers later.
        answers = &backend.onMatch(QStringLiteral("GET"), QRegularExpression(kResolve + QStringLiteral(".+")));
        // `answer` is read when the request arrives, so a test may replace it at any moment before
        // that.
        answers->handle([this](const RecordedRequest& request) {
            // For .../resolve/TOK1/ the prefix is cut to leave "TOK1/", and chopped(1) drops the
            // slash, which logs "resolve TOK1".
            log << QStringLiteral("resolve ") + request.decodedPath.mid(kResolve.size()).chopped(1);
            return answer;
        });
    }
    void TearDown() override {
        // Handlers may capture locals of the test by reference, so they must not outlive it.
        IdentificationNavigationRegistry::instance().resetForTesting();
        IdentificationWidgetTest::TearDown();
    }

    UniversalScannerServices services() {
        // Runs once for every source the dialog asks for, so a restart picks up the switches as
        // they stand at that moment.
        return {.makeSource =
                    [this](CameraFacing) {
                        auto source = std::make_unique<ScriptedFrameSource>(&log);
                        source->startFailure = startFailure;
                        source->holdStart = holdStart;
                        source->failStop = failStop;
                        source->failDispose = failDispose;
                        // Only a plain pointer stays here; ownership moves to the caller on
                        // return. Use it only while the dialog still holds that source.
                        sources.push_back(source.get());
                        return std::unique_ptr<BarcodeFrameSource>(std::move(source));
                    },
                .requestPermission = permission,
                .client = client()};
    }

    using Outcome = nuvra::testing::detail::Outcome<std::optional<UniversalResolveResultDTO>>;
    // The outcome's value wraps the optional that show() returns. An empty inner optional means
    // the dialog closed without a result, which is what the cancelling tests look for.
    std::shared_ptr<Outcome> open(UniversalScannerOptions options = {}) {
        auto outcome = runInBackground(PlatformUniversalScannerModal::show(&window, std::move(options), services()));
        scanner = openDialog<PlatformUniversalScannerModal>();
        return outcome;
    }

    // Sends a real Return key to the inner line edit, so the field's own key handling is part of
    // what is tested.
    void typeAndEnter(const QString& text) {
        auto* field = scanner->findChild<design::NuvraTextField*>(QStringLiteral("idv_scanner_manual"));
        field->lineEdit()->setText(text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }

    void waitUntilRunning() {
        ASSERT_TRUE(waitUntil([&] { return scanner->controller()->state() == ScannerState::running; }));
        // With no minimum interval, a frame pushed straight after this is not held back by the
        // decode throttle.
        scanner->controller()->setMinDecodeInterval(0);
    }

    ScriptedResponse answer = ScriptedResponse::json(200, sampleAnswer("TOK1"));
    nuvra::testing::Route* answers = nullptr;
    std::optional<BarcodeScannerErrorCode> startFailure;
    bool holdStart = false, failStop = false, failDispose = false;
    std::function<QCoro::Task<CameraPermissionResult>()> permission;
    // One entry per source made, oldest first, so back() belongs to the current controller.
    std::vector<ScriptedFrameSource*> sources;
    PlatformUniversalScannerModal* scanner = nullptr;
};

// Both kinds of code must take the same path to the same token. The camera has to be released and
// the close step finished before the callback runs.
TEST_F(ScannerTest, AScannedQrOrBarcodeResolvesTheTokenAndOnResultRunsAfterClosing) {
    struct Case {
        const char* name;
        QImage frame;
    };
    for (const Case& c : {Case{"qr", qrFrame(QStringLiteral("TOK1"))}, Case{"code128", barcodeFrame(QStringLiteral("TOK1"))}}) {
        // The loop opens a second dialog on the same fixture, so entries from the first round
        // would spoil the exact comparison below.
        log.clear();
        sources.clear();
        std::optional<QString> seenByCallback;
        auto outcome = open({.onResult = [&](const UniversalResolveResultDTO& result) {
            log << QStringLiteral("onResult ") + result.token;
            seenByCallback = result.displayCode;
        }});
        // Connected only after open(), when the dialog exists. The step it reports comes at
        // closing, so nothing is missed.
        QObject::connect(scanner, &PlatformUniversalScannerModal::closeStepFinished, [&] { log << QStringLiteral("closed"); });
        waitUntilRunning();
        sources.back()->pushFrame(c.frame);
        ASSERT_TRUE(waitUntil([&] { return outcome->done; })) << c.name;
        // Checks the outer optional before the inner one, as the next line dereferences both.
        ASSERT_TRUE(outcome->value && *outcome->value) << c.name;
        EXPECT_EQ((*outcome->value)->token, QStringLiteral("TOK1"));
        // The order is the point: the request is answered before the camera stops, stop comes
        // before dispose, and onResult is last.
        EXPECT_EQ(log, (QStringList{QStringLiteral("start"), QStringLiteral("resolve TOK1"), QStringLiteral("stop"),
                                    QStringLiteral("dispose"), QStringLiteral("closed"), QStringLiteral("onResult TOK1")}))
            << c.name;
        EXPECT_EQ(seenByCallback, QStringLiteral("SMP-1"));
        // Passing onResult takes the place of the default navigation, so no toast may appear even
        // though autoNavigate was left alone.
        EXPECT_EQ(toastText(), QString());
    }
}

// Each case types the same text and differs in the backend's answer and the options. The expected
// end is either an error with the dialog still open, or a close with a result.
TEST_F(ScannerTest, ResolveOutcomes) {
    struct Case {
        const char* name;
        ScriptedResponse response;
        UniversalScannerOptions options;
        // Without a key the case must close with a result, and the toast and verification checks
        // apply.
        std::optional<QString> errorKey;  // stays open with this error
        QString toast;
        bool verificationDialog = false;
    };
    std::vector<Case> cases;
    cases.push_back({"unknown", ScriptedResponse::json(404, {{"code", "NOT_FOUND"}}), {}, "idv_scanner_not_found", {}});
    // A dropped connection must show the same message as a 404.
    cases.push_back({"unreachable", ScriptedResponse::closeWithoutAnswer(), {}, "idv_scanner_not_found", {}});
    cases.push_back({"wrong entity",
                     ScriptedResponse::json(200, sampleAnswer("TOK1")),
                     {.allowedEntityTypes = {QStringLiteral("laboratory.request")}},
                     "idv_scanner_wrong_entity",
                     {}});
    // A document has no entity type to match, so any restriction on types rules it out.
    cases.push_back({"document against an allowed set",
                     ScriptedResponse::json(200, documentAnswer()),
                     {.allowedEntityTypes = {QStringLiteral("laboratory.request")}},
                     "idv_scanner_wrong_entity",
                     {}});
    // The result is still returned; only the toast is left out.
    cases.push_back(
        {"auto navigate off", ScriptedResponse::json(200, sampleAnswer("TOK1")), {.autoNavigate = false}, std::nullopt, {}});
    cases.push_back({"entity toast",
                     ScriptedResponse::json(200, sampleAnswer("TOK1")),
                     {},
                     std::nullopt,
                     QStringLiteral("Resolved: SMP-1 (laboratory.sample)")});
    // Without a display code the toast falls back to the token, and without a type the part in
    // brackets disappears: "Resolved: TOK1".
    Json noType = sampleAnswer("TOK1");
    noType.erase("entity_type_code");
    noType.erase("display_code");
    cases.push_back(
        {"entity without type or code", ScriptedResponse::json(200, noType), {}, std::nullopt, QStringLiteral("Resolved: TOK1")});
    cases.push_back({"allowed entity",
                     ScriptedResponse::json(200, sampleAnswer("TOK1")),
                     {.allowedEntityTypes = {QStringLiteral("laboratory.sample")}},
                     std::nullopt,
                     QStringLiteral("Resolved: SMP-1 (laboratory.sample)")});
    cases.push_back({"document", ScriptedResponse::json(200, documentAnswer()), {}, std::nullopt, {}, true});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the toast of the case before, which toastText() could otherwise still report.
        toasts->hideCurrent();
        answer = c.response;
        auto outcome = open(c.options);
        waitUntilRunning();
        // Spaces around the text and the prefixed form must both be accepted. The handler answers
        // whatever the token is, so this test checks the outcome and not the token sent.
        typeAndEnter(QStringLiteral("  nuvra-idv:1:TOK1 "));
        if (c.errorKey) {
            ASSERT_TRUE(waitUntil([&] { return scanner->errorText().has_value(); }));
            EXPECT_EQ(scanner->errorText(), *c.errorKey);
            EXPECT_FALSE(scanner->isResolving());
            EXPECT_TRUE(scanner->isVisible());
            // The camera keeps running after an error, so the user can scan again without a
            // restart.
            EXPECT_EQ(scanner->controller()->state(), ScannerState::running);
            auto* shown = scanner->findChild<QLabel*>(QStringLiteral("idv_scanner_error_text"));
            // errorText() holds a translation key, while the label shows the translated text.
            EXPECT_EQ(shown->text(), nuvra::tr(*c.errorKey));
            // A failed attempt leaves no result behind, so cancelling afterwards must return an
            // empty one.
            scanner->findChild<design::NuvraButton*>(QStringLiteral("idv_scanner_cancel"))->click();
            ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
            EXPECT_FALSE(outcome->value->has_value());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        ASSERT_TRUE(outcome->value->has_value());
        EXPECT_EQ(toastText(), c.toast);
        if (c.verificationDialog) {
            // Looked up only after the outcome is done, as this dialog follows the scanner instead
            // of opening on top of it.
            auto* dialog = openDialog<DocumentVerificationResultDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->verification().isRevoked());
            EXPECT_EQ(dialog->verification().documentNumber, QStringLiteral("OFF-7"));
            dialog->reject();
            // Waits until the dialog is really gone from the window, not just hidden, so nothing
            // is left over for a later lookup.
            ASSERT_TRUE(waitUntil([&] { return window.findChild<DocumentVerificationResultDialog*>() == nullptr; }));
        } else {
            // Lets queued work run first, so that a dialog opened a moment late would still be
            // caught.
            QCoreApplication::processEvents();
            EXPECT_EQ(window.findChild<DocumentVerificationResultDialog*>(), nullptr);
        }
    }
}

TEST_F(ScannerTest, ARegisteredOpenerReplacesTheToast) {
    QStringList opened;
    // The key equals navigation_key in sampleAnswer(), which is how the result finds this handler.
    IdentificationNavigationRegistry::instance().registerHandler(QStringLiteral("laboratory.sample.view"),
                                                                 [&](QWidget* context, const UniversalResolveResultDTO& result) {
                                                                     // The opener receives the window that was passed to
                                                                     // show(), not the scanner dialog.
                                                                     EXPECT_EQ(context, &window);
                                                                     opened << result.token;
                                                                 });
    auto outcome = open();
    // Typed there is no wait for the camera: manual entry has to work whatever state it is in.
    typeAndEnter(QStringLiteral("TOK1"));
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(opened, QStringList{QStringLiteral("TOK1")});
    EXPECT_EQ(toastText(), QString());
}

TEST_F(ScannerTest, BlankTextDoesNothingAndTwoEntersSendOneRequest) {
    auto outcome = open({.autoNavigate = false});
    waitUntilRunning();
    typeAndEnter(QStringLiteral("   "));
    // Gives a wrongly started resolve the chance to show itself before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(scanner->isResolving());
    // With the answer held back, the dialog stays in its resolving state while the next inputs
    // arrive.
    answers->hold();
    typeAndEnter(QStringLiteral("TOK1"));
    typeAndEnter(QStringLiteral("TOK1"));
    // The button is a third way to submit and has to respect the same guard as the Return key.
    scanner->findChild<design::NuvraButton*>(QStringLiteral("idv_scanner_manual_submit"))->click();
    EXPECT_TRUE(scanner->isResolving());
    // A detection while resolving is dropped too.
    sources.back()->pushFrame(qrFrame(QStringLiteral("OTHER")));
    ASSERT_TRUE(waitUntil([&] { return answers->heldCount() == 1; }));
    answers->release();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    // Two Returns, one click and one frame add up to a single request.
    EXPECT_EQ(backend.requestCount(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("resolve")), QStringList{QStringLiteral("resolve TOK1")});
}

// Three close requests arrive in a row, and both camera calls throw. The dialog must still close
// once, with an empty result.
TEST_F(ScannerTest, TheCloseStepRunsOnceStopsThenDisposesAndIgnoresFailures) {
    failStop = true;
    failDispose = true;
    int closes = 0;
    auto outcome = open();
    QObject::connect(scanner, &PlatformUniversalScannerModal::closeStepFinished, [&] { ++closes; });
    waitUntilRunning();
    // Escape starts the closing; the button click and reject() that follow find it already under
    // way and must not start it again.
    QTest::keyClick(scanner, Qt::Key_Escape);
    scanner->findChild<design::NuvraButton*>(QStringLiteral("idv_scanner_close"))->click();
    scanner->reject();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_FALSE(outcome->value->has_value());
    EXPECT_EQ(closes, 1);
    // The source logs before it throws, so "dispose" in the list proves that a failing stop does
    // not prevent the disposal.
    EXPECT_EQ(log, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("dispose")}));
}

TEST_F(ScannerTest, EscapeWhileTheCameraStartsStopsItAndClosesWithoutResult) {
    // start() stays suspended because releaseStart() is never called in this test.
    holdStart = true;
    auto outcome = open();
    EXPECT_EQ(scanner->controller()->state(), ScannerState::starting);
    EXPECT_EQ(scanner->cameraBox()->view(), ScannerCameraBox::View::loading);
    QTest::keyClick(scanner, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_FALSE(outcome->value->has_value());
    // Stop and dispose are expected although the start never finished.
    EXPECT_EQ(log, (QStringList{QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("dispose")}));
}

// Walks through three sources: one without a camera, one that reports a refused permission, and
// one that starts well while the permission answer itself is a refusal.
TEST_F(ScannerTest, RestartAsksPermissionReplacesTheControllerAndShowsTheRightErrorView) {
    startFailure = BarcodeScannerErrorCode::cameraNotFound;
    // Each restart uses up one answer; opening the dialog uses none, so the first restart gets
    // `granted` and the second `denied`.
    std::vector<CameraPermissionResult> answersGiven{CameraPermissionResult::granted, CameraPermissionResult::denied};
    permission = [&answersGiven]() -> QCoro::Task<CameraPermissionResult> {
        // The delay keeps the request pending long enough for the requestingPermission view to be
        // observed.
        co_await QCoro::sleepFor(30ms);
        const auto next = answersGiven.front();
        answersGiven.erase(answersGiven.begin());
        co_return next;
    };
    auto outcome = open();
    auto* box = scanner->cameraBox();
    ASSERT_TRUE(waitUntil([&] { return box->view() == ScannerCameraBox::View::error; }));
    EXPECT_EQ(box->errorTitleKey(), QStringLiteral("idv_scanner_camera_not_found"));
    EXPECT_EQ(box->errorHelpKey(), QStringLiteral("idv_scanner_camera_help"));
    // A camera that failed to start keeps the scan frame; a refused permission answer hides it, as
    // checked at the end.
    EXPECT_TRUE(box->showsScanFrame());

    // Must be set before the click, because the restart makes the second source from it.
    startFailure = BarcodeScannerErrorCode::permissionDenied;
    box->findChild<design::NuvraButton*>(QStringLiteral("idv_scanner_request_permission"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(scanner->isRestarting());
    EXPECT_EQ(box->view(), ScannerCameraBox::View::requestingPermission);
    EXPECT_FALSE(box->showsScanFrame());
    ASSERT_TRUE(waitUntil([&] { return !scanner->isRestarting(); }));
    EXPECT_EQ(scanner->restartCount(), 1);
    // Permission was granted here, so the refusal shown below comes from the controller's error
    // code alone.
    EXPECT_EQ(scanner->permission(), CameraPermissionResult::granted);
    ASSERT_EQ(sources.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box->view() == ScannerCameraBox::View::error; }));
    EXPECT_EQ(box->errorTitleKey(), QStringLiteral("idv_scanner_camera_permission_denied_title"));
    EXPECT_EQ(box->errorHelpKey(), QStringLiteral("idv_scanner_camera_permission_help"));

    startFailure.reset();
    box->findChild<design::NuvraButton*>(QStringLiteral("idv_scanner_request_permission"))->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return !scanner->isRestarting(); }));
    EXPECT_EQ(scanner->restartCount(), 2);
    EXPECT_EQ(scanner->permission(), CameraPermissionResult::denied);
    // The third source starts without failure, yet the refused answer wins over the controller's
    // state and the error view stays.
    EXPECT_EQ(box->view(), ScannerCameraBox::View::error);
    EXPECT_FALSE(box->showsScanFrame());
    // Every old source is stopped and disposed before the next one starts, and a refusal does not
    // keep the third from starting.
    EXPECT_EQ(log, (QStringList{"start", "stop", "dispose", "start", "stop", "dispose", "start"}));
    scanner->reject();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
}

TEST_F(ScannerTest, CameraButtonsActOnlyWhileRunning) {
    holdStart = true;
    auto outcome = open();
    scanner->findChild<QWidget*>(QStringLiteral("idv_scanner_toggle_torch"));
    // Called on the controller directly while the start is held; neither call may reach the
    // source, so the log keeps its single entry.
    scanner->controller()->toggleTorch();
    scanner->controller()->switchCamera();
    EXPECT_EQ(log, QStringList{QStringLiteral("start")});
    // Lets the suspended start() finish, after which the same two actions must get through.
    sources.back()->releaseStart();
    waitUntilRunning();
    auto* torch = scanner->findChild<QAbstractButton*>(QStringLiteral("idv_scanner_toggle_torch"));
    auto* turn = scanner->findChild<QAbstractButton*>(QStringLiteral("idv_scanner_switch_camera"));
    ASSERT_TRUE(torch && turn);
    torch->click();
    turn->click();
    EXPECT_EQ(log, (QStringList{"start", "toggleTorch", "switchCamera"}));
    // The corner buttons must not set off a resolve or leave an error behind.
    EXPECT_FALSE(scanner->isResolving());
    EXPECT_FALSE(scanner->errorText().has_value());
    scanner->reject();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
}

TEST_F(ScannerTest, Screenshots) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        // Freezes the dialog in its loading view for the picture; it is cleared below and set
        // again for the next language.
        holdStart = true;
        auto loading = open();
        save(scanner, QStringLiteral("scanner_camera_loading_") + language);
        scanner->reject();
        // Each dialog has to be finished before the next open(), which reuses the `scanner`
        // pointer.
        ASSERT_TRUE(waitUntil([&] { return loading->done; }));

        holdStart = false;
        startFailure = BarcodeScannerErrorCode::cameraNotFound;
        auto failing = open();
        ASSERT_TRUE(waitUntil([&] { return scanner->cameraBox()->view() == ScannerCameraBox::View::error; }));
        save(scanner, QStringLiteral("scanner_camera_error_") + language);
        scanner->reject();
        ASSERT_TRUE(waitUntil([&] { return failing->done; }));

        // The third dialog needs a working camera, since its error comes from the backend's 404
        // and not from the start.
        startFailure.reset();
        answer = ScriptedResponse::json(404, {{"code", "NOT_FOUND"}});
        auto missing = open();
        waitUntilRunning();
        sources.back()->pushFrame(qrFrame(QStringLiteral("TOK1")));
        ASSERT_TRUE(waitUntil([&] { return scanner->errorText().has_value(); }));
        save(scanner, QStringLiteral("scanner_not_found_") + language);
        scanner->reject();
        ASSERT_TRUE(waitUntil([&] { return missing->done; }));
    }
}

}  // namespace
}  // namespace nuvra::identifications
