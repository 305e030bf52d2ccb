/*
 * Runs a modal dialog that turns a scanned or typed code into a resolved record. Camera detections
 * and typed text both go through resolveText(), which either shows an error and stays open or ends
 * the dialog through closeWith(). show() waits for that end, then passes the result to a callback
 * or navigates with it. The flags resolving_, restarting_ and closing_ keep the asynchronous steps
 * from overlapping, and render() copies the state to the widgets. The dialog may be deleted while
 * a step waits, so the member coroutines check a QPointer before touching members again.
 */
#include "platform/identifications/presentation/platform_universal_scanner_modal.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/identifications/presentation/barcode_scanner_controller.h"
#include "platform/identifications/presentation/camera_frame_source.h"
#include "platform/identifications/presentation/deferred_action.h"
#include "platform/identifications/presentation/document_verification_result_dialog.h"
#include "platform/identifications/presentation/scanner_camera_box.h"
#include "platform/identifications/presentation/scroll_page_column.h"
#include "platform/identifications/presentation/scroll_page_size.h"
#include "platform/identifications/services/identification_navigation_registry.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace nuvra::identifications {
namespace {

Q_LOGGING_CATEGORY(lcScanner, "nuvra.identifications.scanner")

// Stops, then disposes of a controller; failures are ignored.
QCoro::Task<> stopAndDispose(BarcodeScannerController* controller) {
    // There is no controller while restart() is replacing it, so a close at that moment has
    // nothing to wait for here.
    if (!controller) co_return;
    try {
        auto stopping = controller->stop();
        co_await std::move(stopping);
    } catch (const std::exception& error) {
        qCDebug(lcScanner) << "camera stop failed:" << error.what();
    }
    // A separate try block, so that a failed stop does not skip the disposal.
    try {
        auto disposing = controller->dispose();
        co_await std::move(disposing);
    } catch (const std::exception& error) {
        qCDebug(lcScanner) << "camera dispose failed:" << error.what();
    }
}

// Owns the controller for as long as the release runs, which lets it outlive the dialog.
// stopAndDispose() only borrows its pointer, so some caller has to keep the object alive.
QCoro::Task<> releaseController(std::unique_ptr<BarcodeScannerController> controller) {
    auto releasing = stopAndDispose(controller.get());
    co_await std::move(releasing);
}

QString resolvedToast(const UniversalResolveResultDTO& result) {
    const QString code = result.displayCode.value_or(result.token);
    if (!result.entityTypeCode) return QStringLiteral("Resolved: ") + code;
    // Both values go into one arg() call, so a "%2" inside the code is not taken for a
    // placeholder. Code "A-17" of type "sample" gives "Resolved: A-17 (sample)".
    return QStringLiteral("Resolved: %1 (%2)").arg(code, *result.entityTypeCode);
}

}  // namespace

QCoro::Task<CameraPermissionResult> requestCameraPermissionImpl() { co_return CameraPermissionResult::granted; }

// facade_ is built from services_, not from the parameter, which has been moved from by then. This
// works because services_ is declared before facade_ in the class; keep that order.
PlatformUniversalScannerModal::PlatformUniversalScannerModal(UniversalScannerOptions options, UniversalScannerServices services,
                                                             QWidget* parent)
    : QDialog(parent),
      options_(std::move(options)),
      services_(std::move(services)),
      facade_(services_.client ? *services_.client : PlatformApiClient()) {
    // Empty seams get their defaults here, so makeController() and restart() can call them without
    // a check. This has to happen before makeController() runs below.
    if (!services_.makeSource) services_.makeSource = makeConfiguredFrameSource;
    if (!services_.requestPermission) services_.requestPermission = requestCameraPermissionImpl;
    setObjectName(QStringLiteral("idv_scanner"));
    setModal(true);
    setFixedWidth(480);

    page_ = new QWidget;
    auto* column = scrollPageColumn(this, page_, 12);

    auto* header = new QHBoxLayout;
    icon_ = new design::IconView;
    title_ = design::makePlainLabel({});
    title_->setObjectName(QStringLiteral("idv_scanner_title"));
    close_ = new design::NuvraButton({.onPressed = [this] { fireAndForget(closeWith(std::nullopt)); },
                                      .variant = design::NuvraButtonVariant::text,
                                      .icon = QStringLiteral("close"),
                                      .isIconOnly = true});
    close_->setObjectName(QStringLiteral("idv_scanner_close"));
    header->addWidget(icon_);
    header->addWidget(title_, 1);
    header->addWidget(close_);
    column->addLayout(header);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    cameraBox_ = new ScannerCameraBox(deferred(this, [this] { fireAndForget(restart(), QStringLiteral("camera restart")); }));
    column->addWidget(cameraBox_);
    instruction_ = design::makePlainLabel({});
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setWordWrap(true);
    error_ = design::makePlainLabel({});
    error_->setObjectName(QStringLiteral("idv_scanner_error_text"));
    error_->setAlignment(Qt::AlignCenter);
    error_->setWordWrap(true);
    column->addWidget(instruction_);
    column->addWidget(error_);

    manual_ = new design::NuvraTextField({.prefixIcon = QStringLiteral("keyboard"), .onSubmitted = [this](const QString& text) {
                                              fireAndForget(resolveText(text), QStringLiteral("scanner resolve"));
                                          }});
    manual_->setObjectName(QStringLiteral("idv_scanner_manual"));
    column->addWidget(manual_);

    auto* buttons = new QHBoxLayout;
    cancel_ = new design::NuvraButton();
    cancel_->setObjectName(QStringLiteral("idv_scanner_cancel"));
    submit_ = new design::NuvraButton();
    submit_->setObjectName(QStringLiteral("idv_scanner_manual_submit"));
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(submit_);
    column->addLayout(buttons);

    // The widgets must all exist by now: retranslate() fills the empty labels and ends in
    // render(), which also touches the camera box and the submit button. The controller comes
    // last, as startCamera() dereferences it.
    design::watchRestyle(this, [this] { restyle(); });
    retranslate();
    restyle();
    makeController();
    startCamera();
}

// The release may take longer than the destructor, so the controller is moved into a detached
// task. After a normal close the controller is still held, so it goes through stop and dispose
// again here.
PlatformUniversalScannerModal::~PlatformUniversalScannerModal() {
    closing_ = true;
    if (controller_) {
        // The camera box is a child widget and is destroyed only after this body, so it must let
        // go of the controller first.
        cameraBox_->bind(nullptr);
        fireAndForget(releaseController(std::move(controller_)), QStringLiteral("camera release"));
    }
}

// Builds a controller for the current facing_, connects it and binds it to the camera box. A
// controller that is being replaced must be unbound and released beforehand, as restart() does.
void PlatformUniversalScannerModal::makeController() {
    controller_ = std::make_unique<BarcodeScannerController>(services_.makeSource(facing_), facing_);
    connect(controller_.get(), &BarcodeScannerController::detected, this, [this](const QStringList& codes) {
        // Detections that arrive during a lookup are dropped, not queued. Only the first code of a
        // detection counts; if it is blank, the others are ignored too.
        if (resolving_ || codes.isEmpty() || codes.first().trimmed().isEmpty()) return;
        fireAndForget(resolveText(codes.first()), QStringLiteral("scanner resolve"));
    });
    connect(controller_.get(), &BarcodeScannerController::stateChanged, this, &PlatformUniversalScannerModal::render);
    cameraBox_->bind(controller_.get());
}

void PlatformUniversalScannerModal::startCamera() { fireAndForget(controller_->start(), QStringLiteral("camera start")); }

// Stores the translation key and not the text, so that render() can show the error in the new
// language after a language change.
void PlatformUniversalScannerModal::setErrorKey(std::optional<QString> key) {
    errorKey_ = std::move(key);
    render();
}

// The text is taken by value because the coroutine can outlive the caller's string. Success ends
// in closeWith(); the other outcomes clear resolving_ and set an error key, so the user can try
// again.
QCoro::Task<> PlatformUniversalScannerModal::resolveText(QString text) {
    const QString trimmed = text.trimmed();
    // Covers typed and scanned text alike: " AB12 " is looked up as "AB12", while blank text or a
    // second submit during a lookup does nothing.
    if (trimmed.isEmpty() || resolving_ || closing_) co_return;
    QPointer<PlatformUniversalScannerModal> self(this);
    resolving_ = true;
    errorKey_.reset();
    render();
    try {
        auto resolving = facade_.resolve(trimmed);
        const std::optional<UniversalResolveResultDTO> result = co_await std::move(resolving);
        // self is tested first, since closing_ cannot be read once the dialog is gone. An answer
        // that arrives after the close began is dropped.
        if (!self || closing_) co_return;
        resolving_ = false;
        if (!result) {
            setErrorKey(QStringLiteral("idv_scanner_not_found"));
            co_return;
        }
        // An empty set allows every result. With {"sample"} allowed, a result of type "order" is
        // refused, and so is one without a type.
        if (!options_.allowedEntityTypes.isEmpty() &&
            (!result->entityTypeCode || !options_.allowedEntityTypes.contains(*result->entityTypeCode))) {
            setErrorKey(QStringLiteral("idv_scanner_wrong_entity"));
            co_return;
        }
        auto closing = closeWith(result);
        co_await std::move(closing);
    } catch (const std::exception& error) {
        qCDebug(lcScanner) << "resolve failed:" << error.what();
        // The exception may arrive after the dialog was deleted or began to close, so the same
        // check is needed before any member is written.
        if (self && !closing_) {
            resolving_ = false;
            setErrorKey(QStringLiteral("idv_scanner_error"));
        }
    }
}

// Releases the camera first and ends the dialog afterwards. The first call wins: pressing cancel
// while a found result is waiting for the camera to stop does not discard that result.
QCoro::Task<> PlatformUniversalScannerModal::closeWith(std::optional<UniversalResolveResultDTO> result) {
    if (closing_) co_return;
    // Set before the first wait, so that later calls and pending lookups already see it.
    closing_ = true;
    QPointer<PlatformUniversalScannerModal> self(this);
    render();
    auto releasing = stopAndDispose(controller_.get());
    co_await std::move(releasing);
    if (!self) co_return;
    // Must be stored before done(), because show() reads it once the dialog has ended.
    result_ = std::move(result);
    emit closeStepFinished();
    // done() is called directly because the overridden reject() returns at once while closing_ is
    // set.
    done(result_ ? QDialog::Accepted : QDialog::Rejected);
}

// The base class is not called, so the dialog stays open until closeWith() has released the camera
// and calls done().
void PlatformUniversalScannerModal::reject() {
    if (closing_) return;
    fireAndForget(closeWith(std::nullopt), QStringLiteral("scanner close"));
}

// Asks for permission, releases the old controller completely and only then builds and starts a
// new one. The answer does not stop the restart; it only changes what render() tells the camera
// box. If the request throws, permission_ keeps its earlier value.
QCoro::Task<> PlatformUniversalScannerModal::restart() {
    if (restarting_ || closing_) co_return;
    QPointer<PlatformUniversalScannerModal> self(this);
    restarting_ = true;
    render();
    try {
        auto asking = services_.requestPermission();
        const CameraPermissionResult answer = co_await std::move(asking);
        if (!self) co_return;
        permission_ = answer;
    } catch (const std::exception& error) {
        qCDebug(lcScanner) << "camera permission request failed:" << error.what();
    }
    // Repeated outside the try block because a failed request also ends up here, possibly after
    // the dialog was deleted.
    if (!self) co_return;
    // Moved into the coroutine, so the old controller stays alive until its release has ended even
    // if the dialog is deleted meanwhile. controller_ is null until makeController() runs.
    std::unique_ptr<BarcodeScannerController> old = std::move(controller_);
    cameraBox_->bind(nullptr);
    auto releasing = stopAndDispose(old.get());
    co_await std::move(releasing);
    if (!self) co_return;
    // A close may have begun during the release; starting a new camera then would leave it running
    // behind a closing dialog.
    if (!closing_) {
        facing_ = CameraFacing::back;
        makeController();
        ++restartCount_;
        startCamera();
    }
    restarting_ = false;
    render();
}

void PlatformUniversalScannerModal::render() {
    // Both denied and insecureContext count as refused. The initial value unknown does not, so no
    // refusal is shown before anyone has asked.
    cameraBox_->setState({.resolving = resolving_,
                          .restarting = restarting_,
                          .permissionDenied = permission_ == CameraPermissionResult::denied ||
                                              permission_ == CameraPermissionResult::insecureContext});
    error_->setVisible(errorKey_.has_value());
    error_->setText(errorKey_ ? nuvra::tr(*errorKey_) : QString());
    // Starts from the button's current parameters, so the label and icon set by retranslate() are
    // kept. The text field is read when the button is pressed, not now.
    auto submit = submit_->params();
    submit.isLoading = resolving_;
    submit.onPressed = deferred(this, [this] { fireAndForget(resolveText(manual_->text()), QStringLiteral("scanner resolve")); });
    submit_->setParams(submit);
}

void PlatformUniversalScannerModal::retranslate() {
    title_->setText(nuvra::tr("idv_scanner_title"));
    instruction_->setText(nuvra::tr("idv_scanner_instruction"));
    close_->setParams(close_->params().copyWith({.label = nuvra::tr("action_close")}));
    auto field = manual_->params();
    field.hint = nuvra::tr("idv_scanner_hint");
    // Carries over what the user has typed so far, so that a language change does not put an empty
    // value in the parameters.
    field.initialValue = manual_->text();
    manual_->setParams(std::move(field));
    cancel_->setParams({.label = nuvra::tr("action_cancel"),
                        .onPressed = [this] { fireAndForget(closeWith(std::nullopt)); },
                        .variant = design::NuvraButtonVariant::secondary});
    // These parameters have no onPressed and no loading state; the render() call at the end
    // supplies both.
    submit_->setParams({.label = nuvra::tr("idv_scanner_manual_submit"),
                        .variant = design::NuvraButtonVariant::primary,
                        .icon = QStringLiteral("search")});
    render();
}

void PlatformUniversalScannerModal::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    icon_->setIcon(QStringLiteral("qr_code_scanner"), 24, theme.primary);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    design::applyLabelStyle(instruction_, design::themeFont(theme, theme.type.bodyMedium), theme.muted);
    design::applyLabelStyle(error_, design::themeFont(theme, theme.type.bodyMedium, 600), theme.error);
    // The window colour shows only because automatic background filling is switched on below.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    setAutoFillBackground(true);
}

// Uses the same width, 480, that the constructor fixes for the dialog.
QSize PlatformUniversalScannerModal::sizeHint() const { return scrollPageSize(page_, 480); }

void PlatformUniversalScannerModal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// Acts on the result only after the dialog has ended, and returns it to the caller in either case.
// A dialog closed without a result skips the callback and the navigation.
QCoro::Task<std::optional<UniversalResolveResultDTO>> PlatformUniversalScannerModal::show(QWidget* context,
                                                                                          UniversalScannerOptions options,
                                                                                          UniversalScannerServices services) {
    // Becomes null if the calling widget is deleted while the dialog is open, which rules out
    // navigation later.
    QPointer<QWidget> screen(context);
    // Copied before services is moved into the dialog, because the verification dialog below needs
    // the same client.
    const std::optional<PlatformApiClient> client = services.client;
    auto* dialog = new PlatformUniversalScannerModal(options, std::move(services), context ? context->window() : nullptr);
    if (context) dialog->setLayoutDirection(context->layoutDirection());
    QPointer<PlatformUniversalScannerModal> guard(dialog);
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // The dialog may already be deleted here; that counts as closing without a result.
    const std::optional<UniversalResolveResultDTO> result = guard ? guard->result() : std::nullopt;
    if (!result) co_return std::nullopt;
    // The dialog has closed: hand the result over, or act on it.
    try {
        // A callback replaces navigation altogether and runs even if the calling widget is gone.
        // With no callback and autoNavigate off, the result is only returned.
        if (options.onResult) {
            options.onResult(*result);
        } else if (options.autoNavigate && screen) {
            if (result->isDocumentVerification() && result->documentVerification) {
                fireAndForget(DocumentVerificationResultDialog::show(screen, *result->documentVerification, client),
                              QStringLiteral("document verification"));
            } else if (!IdentificationNavigationRegistry::instance().navigate(screen, *result) && screen) {
                // Shown when the registry did not handle the result. The widget is checked again
                // because navigating may have deleted it.
                design::NuvraSnackBar::show(screen, design::NuvraSnackBarType::info, resolvedToast(*result));
            }
        }
    } catch (const std::exception& error) {
        // A failing callback or navigation is only logged, so the caller still receives the
        // result.
        qCWarning(lcScanner) << "acting on a scan failed:" << error.what();
    }
    co_return result;
}

}  // namespace nuvra::identifications
