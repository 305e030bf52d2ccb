/*
 * Shows one of four views in a fixed-height box and paints the picture, scan frame, veil and
 * spinner itself. view() works out the current view from state_ and the bound controller;
 * refresh() and paintEvent() both ask it, so child widgets and painting agree. Changes of state,
 * controller or language therefore end in refresh(), while a new camera frame only asks for a
 * repaint. The spinner animation feeds phase_, which paintEvent() reads.
 */
#include "platform/identifications/presentation/scanner_camera_box.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/spinner_painter.h"
#include "platform/identifications/presentation/barcode_scanner_controller.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::identifications {
namespace {

const QColor kLightGrey(0xbd, 0xbd, 0xbd);
const QColor kNearBlack(0x12, 0x12, 0x12);
const QColor kAmber(0xff, 0xc1, 0x07);

// The source rectangle that covers `target` when scaled (the rest is cut).
QRectF coverSource(const QSizeF& image, const QSizeF& target) {
    // The larger ratio wins, so no side is left uncovered. A 640 x 480 image in a 432 x 200 box
    // gives max(0.675, 0.417) = 0.675, so 640 x 296.3 source pixels are shown, starting about 91.9
    // from the top. The image must not be empty, as its size is a divisor.
    const double scale = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2), shown);
}

}  // namespace

ScannerCameraBox::ScannerCameraBox(std::function<void()> onRestart, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("idv_scanner_camera_box"));
    setFixedHeight(200);
    setMinimumWidth(280);

    // loading_ and error_ belong to no layout of the box; resizeEvent() stretches each over the
    // whole area and refresh() decides which is visible.
    loading_ = new QWidget(this);
    auto* loadingColumn = new QVBoxLayout(loading_);
    auto* cameraIcon = new design::IconView;
    cameraIcon->setIcon(QStringLiteral("camera_alt"), 36, kLightGrey);
    loadingText_ = design::makePlainLabel({});
    loadingText_->setObjectName(QStringLiteral("idv_scanner_camera_loading"));
    loadingText_->setAlignment(Qt::AlignCenter);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(cameraIcon, 0, Qt::AlignHCenter);
    loadingColumn->addWidget(loadingText_);
    loadingColumn->addStretch(1);

    error_ = new QWidget(this);
    auto* errorColumn = new QVBoxLayout(error_);
    errorIcon_ = new design::IconView;
    errorIcon_->setIcon(QStringLiteral("videocam_off"), 32, kAmber);
    errorTitle_ = design::makePlainLabel({});
    errorTitle_->setObjectName(QStringLiteral("idv_scanner_error_title"));
    errorHelp_ = design::makePlainLabel({});
    errorHelp_->setObjectName(QStringLiteral("idv_scanner_error_help"));
    errorHelp_->setWordWrap(true);
    for (QLabel* label : {errorTitle_, errorHelp_}) label->setAlignment(Qt::AlignCenter);
    // The box only passes the click on. Its own view changes when the owner calls setState() with
    // `restarting` set.
    restart_ = new design::NuvraButton({.onPressed = std::move(onRestart),
                                        .variant = design::NuvraButtonVariant::secondary,
                                        .icon = QStringLiteral("refresh"),
                                        .isCompact = true});
    restart_->setObjectName(QStringLiteral("idv_scanner_request_permission"));
    requesting_ = design::makePlainLabel({});
    requesting_->setObjectName(QStringLiteral("idv_scanner_requesting_permission"));
    requesting_->setAlignment(Qt::AlignCenter);
    errorColumn->addStretch(1);
    errorColumn->addWidget(errorIcon_, 0, Qt::AlignHCenter);
    errorColumn->addWidget(errorTitle_);
    errorColumn->addWidget(errorHelp_);
    errorColumn->addWidget(restart_, 0, Qt::AlignHCenter);
    // Shares the column with the error widgets. refresh() shows either this label or the others,
    // never both.
    errorColumn->addWidget(requesting_);
    errorColumn->addStretch(1);

    // Built straight on the box, since resizeEvent() places these buttons by hand. A radius of 16
    // on 32 px makes them round.
    const auto cornerButton = [this](const char* icon, const char* name) {
        auto* button = new design::GlyphButton({.icon = QString::fromLatin1(icon),
                                                .iconSize = 20,
                                                .minimumSize = {32, 32},
                                                .color = Qt::white,
                                                .fill = QColor(0, 0, 0, 110),
                                                .radius = 16},
                                               this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    // Neither button has a press handler until bind() sets one.
    torch_ = cornerButton("flash_on", "idv_scanner_toggle_torch");
    switch_ = cornerButton("cameraswitch", "idv_scanner_switch_camera");
    // Only stores the phase and repaints; refresh() starts and stops the animation.
    spin_ = design::makeSpinnerAnimation(this, [this](double phase) {
        phase_ = phase;
        update();
    });
    // The labels were created empty and get their first texts here.
    retranslate();
    refresh();
}

void ScannerCameraBox::bind(BarcodeScannerController* controller) {
    // Cuts every connection from the old controller to this box, so a late signal from it cannot
    // redraw the new view.
    if (controller_) disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller) {
        connect(controller, &BarcodeScannerController::stateChanged, this, &ScannerCameraBox::refresh);
        // QWidget::update has several overloads, so the one without arguments must be picked by
        // name.
        connect(controller, &BarcodeScannerController::frameShown, this, qOverload<>(&QWidget::update));
    }
    // The parameters are read, changed and set back, which keeps the icon and tooltip of the
    // button.
    auto torch = torch_->params();
    torch.onPressed = [this] {
        // Looks at controller_ at the time of the click. It is a QPointer and turns null when the
        // controller is destroyed, so a late click does nothing.
        if (controller_) controller_->toggleTorch();
    };
    torch_->setParams(torch);
    auto turn = switch_->params();
    turn.onPressed = [this] {
        if (controller_) controller_->switchCamera();
    };
    switch_->setParams(turn);
    // The controller may have changed state before it was connected, so its present state is read
    // now.
    refresh();
}

void ScannerCameraBox::setState(ScannerCameraBoxState state) {
    // Replaces all three flags at once; a caller has to pass those that should stay set.
    state_ = state;
    refresh();
}

ScannerCameraBox::View ScannerCameraBox::view() const {
    // The order is the priority. A restart hides everything else, and a refused permission beats
    // even a running controller.
    if (state_.restarting) return View::requestingPermission;
    if (state_.permissionDenied) return View::error;
    if (!controller_) return View::loading;
    switch (controller_->state()) {
    case ScannerState::running: return View::picture;
    case ScannerState::failed: return View::error;
    // Covers `starting` and any other state that is neither running nor failed.
    default: return View::loading;
    }
}

// Looks at the flags only, so the scan frame stays when the controller itself has failed.
bool ScannerCameraBox::showsScanFrame() const { return !state_.restarting && !state_.permissionDenied; }

QString ScannerCameraBox::errorTitleKey() const {
    // A refusal can come from the permission answer or from the controller's error code. Any other
    // error, genericError included, gets the "not found" title.
    const bool denied =
        state_.permissionDenied || (controller_ && controller_->errorCode() == BarcodeScannerErrorCode::permissionDenied);
    return denied ? QStringLiteral("idv_scanner_camera_permission_denied_title") : QStringLiteral("idv_scanner_camera_not_found");
}

QString ScannerCameraBox::errorHelpKey() const {
    // Derived from the title, so that title and help cannot contradict each other.
    return errorTitleKey() == QLatin1String("idv_scanner_camera_not_found")
               ? QStringLiteral("idv_scanner_camera_help")
               : QStringLiteral("idv_scanner_camera_permission_help");
}

void ScannerCameraBox::retranslate() {
    loadingText_->setText(nuvra::tr("idv_scanner_camera_loading"));
    requesting_->setText(nuvra::tr("idv_scanner_requesting_permission"));
    // copyWith() changes the label alone, so the restart callback is kept.
    restart_->setParams(restart_->params().copyWith({.label = nuvra::tr("idv_scanner_request_permission")}));
    auto torch = torch_->params();
    torch.tooltip = nuvra::tr("idv_scanner_toggle_torch");
    torch_->setParams(torch);
    auto turn = switch_->params();
    turn.tooltip = nuvra::tr("idv_scanner_switch_camera");
    switch_->setParams(turn);
    refresh();
}

void ScannerCameraBox::refresh() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const View shown = view();
    loading_->setVisible(shown == View::loading);
    // Both views live in the error_ column; the lines below choose which of its widgets appear.
    error_->setVisible(shown == View::error || shown == View::requestingPermission);
    const bool requesting = shown == View::requestingPermission;
    errorIcon_->setVisible(!requesting);
    errorTitle_->setVisible(!requesting);
    errorHelp_->setVisible(!requesting);
    restart_->setVisible(!requesting);
    requesting_->setVisible(requesting);
    // Set even while hidden, so the texts are already right when the view changes to error.
    errorTitle_->setText(nuvra::tr(errorTitleKey()));
    errorHelp_->setText(nuvra::tr(errorHelpKey()));
    design::applyLabelStyle(loadingText_, design::themeFont(theme, theme.type.bodySmall), kLightGrey);
    design::applyLabelStyle(errorTitle_, design::themeFont(theme, theme.type.titleSmall, 700), Qt::white);
    design::applyLabelStyle(errorHelp_, design::themeFont(theme, theme.type.bodySmall), kLightGrey);
    design::applyLabelStyle(requesting_, design::themeFont(theme, theme.type.bodySmall), Qt::white);
    const bool spinning = state_.resolving || requesting;
    // A running animation is left alone so the spinner does not jump. With reduced animations it
    // never starts, and the spinner is painted at the phase last stored.
    if (spinning && spin_->state() != QAbstractAnimation::Running && !theme.reduceAnimations) spin_->start();
    if (!spinning) spin_->stop();
    update();
}

void ScannerCameraBox::resizeEvent(QResizeEvent*) {
    loading_->setGeometry(rect());
    error_->setGeometry(rect());
    // The top right corner, 8 px in, whatever the reading direction.
    switch_->setGeometry(width() - 8 - 32, 8, 32, 32);
    // At a width of 432 the switch button starts at x = 392 and the torch at 352, leaving 8 px
    // between them.
    torch_->setGeometry(width() - 8 - 32 - 8 - 32, 8, 32, 32);
    // loading_ and error_ fill the whole box, so the buttons must lie above them to be seen and
    // clicked.
    torch_->raise();
    switch_->raise();
}

void ScannerCameraBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void ScannerCameraBox::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), theme.radius.md, theme.radius.md);
    // Everything painted after this, picture and veil included, is cut to the rounded corners.
    p.setClipPath(clip);
    const View shown = view();
    p.fillRect(rect(), shown == View::loading ? kNearBlack : QColor(Qt::black));
    // A running controller may not have delivered a frame yet; the box then stays black.
    if (shown == View::picture && controller_ && !controller_->lastFrame().isNull()) {
        const QImage& frame = controller_->lastFrame();
        p.drawImage(QRectF(rect()), frame, coverSource(frame.size(), size()));
    }
    if (showsScanFrame()) {
        // A 150 px square in the centre: in a box of 432 x 200 it starts at (141, 25).
        const QRectF frame(width() / 2.0 - 75, height() / 2.0 - 75, 150, 150);
        p.setPen(QPen(theme.primary, 2));
        p.setBrush(Qt::NoBrush);
        // Drawing in by 1 px keeps the whole 2 px line inside the square.
        p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), theme.radius.md, theme.radius.md);
    }
    // Independent of the view, so the veil also covers an error or loading view. Its alpha is 255
    // * 0.54, rounded to 138.
    if (state_.resolving) {
        p.fillRect(rect(), QColor(0, 0, 0, qRound(255 * 0.54)));
        design::paintSpinner(p, QRectF(width() / 2.0 - 14, height() / 2.0 - 14, 28, 28), Qt::white, 3, phase_);
    } else if (shown == View::requestingPermission) {
        // Sits above the middle, from y = 66 to 86 in a 200 px box, to leave the centre to the
        // requesting label.
        design::paintSpinner(p, QRectF(width() / 2.0 - 10, height() / 2.0 - 34, 20, 20), Qt::white, 2, phase_);
    }
}

}  // namespace nuvra::identifications
