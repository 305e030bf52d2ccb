/*
 * Shows live frames and closes on the first readable code. The scan pushes a page that shares a
 * result slot with the waiting coroutine; each frame from the source is both drawn and searched
 * for codes, and a hit fills the slot before the page deletes itself. Going back deletes the page
 * with the slot still empty. Both ways out pass through one done flag, so only the first of them
 * counts.
 */
#include "modules/education/attendance/presentation/student/qr_scan_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identifications/presentation/camera_frame_source.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

// One factory for the whole process, made on first use and empty until a caller sets one.
QrFrameSourceFactory& sourceFactory() {
    static QrFrameSourceFactory factory;
    return factory;
}

}  // namespace

void CoverFrameView::setFrame(const QImage& frame) {
    frame_ = frame;
    // Only asks for a repaint; when several frames arrive before it happens, the last one is
    // drawn.
    update();
}

void CoverFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    // Expanding makes the frame at least as large as the view, and the negative offset centres the
    // surplus outside it. A 640x480 frame in a 300x600 view scales to 800x600 and starts at x =
    // (300 - 800) / 2 = -250, losing 250 pixels on each side.
    const QSize scaled = frame_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

QrScanPage::QrScanPage(std::shared_ptr<std::optional<QString>> result, QWidget* parent)
    : QWidget(parent), result_(std::move(result)) {
    setObjectName(QStringLiteral("qr_scan_page"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(this, 0);

    auto* bar = new QWidget(this);
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    auto* back = new design::GlyphButton({.icon = QStringLiteral("arrow_back"),
                                          .iconSize = 22,
                                          .color = theme.textPrimary,
                                          .tooltip = EducationText::et(QStringLiteral("edu_back")),
                                          .onPressed = [this] { goBack(); }},
                                         bar);
    back->setObjectName(QStringLiteral("scan_back"));
    barRow->addWidget(back);
    auto* title = design::plainText(new QLabel(EducationText::et(QStringLiteral("edu_scan_title")), bar));
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    barRow->addWidget(title, 1);
    column->addWidget(bar);

    view_ = new CoverFrameView(this);
    view_->setObjectName(QStringLiteral("camera_view"));
    view_->setMinimumSize(240, 240);
    column->addWidget(view_, 1);
    // The layout sits on the camera view itself, so the message and the hint lie over the picture.
    auto* overlay = new QVBoxLayout(view_);
    denied_ = design::plainText(new QLabel(EducationText::et(QStringLiteral("edu_camera_denied")), view_));
    denied_->setObjectName(QStringLiteral("camera_denied"));
    denied_->setAlignment(Qt::AlignCenter);
    denied_->setWordWrap(true);
    denied_->setStyleSheet(QStringLiteral("color: white;"));
    denied_->hide();
    overlay->addWidget(denied_, 1);
    auto* hint = design::plainText(new QLabel(EducationText::et(QStringLiteral("edu_scan_hint")), view_));
    hint->setObjectName(QStringLiteral("scan_hint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1; padding: 16px;").arg(theme.onPrimary.name()));
    overlay->addWidget(hint, 0, Qt::AlignBottom);

    // The factory is consulted once, while the page is built; setting another one affects only
    // pages made later.
    source_ =
        sourceFactory() ? sourceFactory()() : identifications::makeConfiguredFrameSource(identifications::CameraFacing::back);
    // Connected before the source starts, so that no early frame is missed. Codes are searched in
    // the full frame, not the cropped picture, so one just outside the visible part can still be
    // read.
    connect(source_.get(), &identifications::BarcodeFrameSource::frameReady, this, [this](const QImage& frame) {
        view_->setFrame(frame);
        onDetect(identifications::readBarcodes(frame));
    });
    fireAndForget(startSource(), QStringLiteral("qr scan camera"));
}

QrScanPage::~QrScanPage() {
    // The device is released with the page; the source goes with it.
    if (source_) fireAndForget(source_->dispose(), QStringLiteral("qr scan camera release"));
}

void QrScanPage::setSourceFactory(QrFrameSourceFactory factory) { sourceFactory() = std::move(factory); }

QCoro::Task<> QrScanPage::startSource() {
    // The page may be closed while the camera is still starting; the guarded pointer tells whether
    // the label still exists when the failure arrives.
    QPointer<QrScanPage> self(this);
    try {
        auto starting = source_->start();
        co_await std::move(starting);
    } catch (const std::exception&) {
        // No permission, no camera or no scanning here: the page says so and stays.
        if (self) denied_->show();
    }
}

// Asks for the label's own hidden flag rather than its visibility, which would also be false while
// the page itself is not on screen.
bool QrScanPage::cameraDenied() const { return !denied_->isHidden(); }

void QrScanPage::onDetect(const std::vector<identifications::DecodedBarcode>& capture) {
    if (done_) return;
    for (const auto& code : capture) {
        // Codes without text are passed over: a capture of "", "A", "B" returns "A".
        if (code.text.isEmpty()) continue;
        // Deletion waits for the event loop, and frames can still arrive until then; the flag
        // keeps them from replacing the result.
        done_ = true;
        *result_ = code.text;
        // This runs inside a signal of the source the page owns, so deleting the page at once
        // would destroy the source while it is still emitting.
        deleteLater();
        return;
    }
}

void QrScanPage::goBack() {
    // Once a code has been taken, going back changes nothing and the code stands.
    if (done_) return;
    done_ = true;
    deleteLater();
}

QCoro::Task<std::optional<QString>> QrScanPage::scan(QWidget* origin) {
    // Shared because the page is gone by the time the result is read; the coroutine's own
    // reference keeps the slot alive.
    auto result = std::make_shared<std::optional<QString>>();
    auto pushing = PlatformRoutingService::pushPage(origin, new QrScanPage(result));
    co_await std::move(pushing);
    co_return *result;
}

}  // namespace nuvra::attendance
