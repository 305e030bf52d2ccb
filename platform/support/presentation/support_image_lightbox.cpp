/*
 * Shows one picture in a frameless, translucent dialog laid over a window. The constructor builds
 * the widgets and then starts loading(), which ends with the picture in the scene or with the
 * failure panel on show. The download and open buttons run opening(); both coroutines read and
 * replace address_, so an address renewed by one serves the other. The dialog's children are
 * placed by hand in resizeEvent(). Zooming and resizing end in fit(), which works out the view's
 * transform afresh from zoom_. After a wait the coroutines check a QPointer, since the dialog may
 * have been deleted meanwhile.
 */
#include "platform/support/presentation/support_image_lightbox.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/support/presentation/admin_desk_rules.h"
#include "platform/support/presentation/admin_desk_texts.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace nuvra {

SupportImageLightbox::SupportImageLightbox(QString address, QString fileName, std::shared_ptr<design::ImageLoader> images,
                                           std::shared_ptr<ExternalOpener> opener, QWidget* parent, AddressRenewal renew,
                                           OpenAddress openAddress)
    : QDialog(parent),
      address_(std::move(address)),
      fileName_(std::move(fileName)),
      renew_(std::move(renew)),
      openAddress_(std::move(openAddress)),
      opener_(std::move(opener)) {
    // Without a handler from the caller, the opener is wrapped in one of the same shape, so
    // opening() has a single path. The lambda holds the shared pointer itself and does not need
    // the dialog.
    if (!openAddress_) {
        openAddress_ = [opener = opener_](QString shown) -> QCoro::Task<QString> {
            opener->openUrl(QUrl(shown));
            co_return shown;
        };
    }
    setObjectName(QStringLiteral("support_image_lightbox"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setLayoutDirection(Qt::RightToLeft);

    view_ = new QGraphicsView(new QGraphicsScene(this), this);
    view_->setObjectName(QStringLiteral("support_lightbox_view"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setStyleSheet(QStringLiteral("background: transparent"));
    view_->setDragMode(QGraphicsView::ScrollHandDrag);
    view_->setRenderHint(QPainter::SmoothPixmapTransform);
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view_->setAlignment(Qt::AlignCenter);
    // Wheel events arrive at the viewport, not at the view, so the filter has to sit there to turn
    // them into zoom steps.
    view_->viewport()->installEventFilter(this);

    spinner_ = new design::NuvraSpinner(36, this);
    failure_ = new QWidget(this);
    failure_->setObjectName(QStringLiteral("support_lightbox_failure"));
    // A plain child widget draws its palette's window colour only with auto fill on; the dark
    // ground carries the white icon and text.
    failure_->setAutoFillBackground(true);
    QPalette dark = failure_->palette();
    dark.setColor(QPalette::Window, QColor(0x21, 0x21, 0x21));
    failure_->setPalette(dark);
    auto* column = design::paddedColumn(failure_, QMargins(24, 24, 24, 24));
    auto* icon = new design::IconView(failure_);
    icon->setIcon(QStringLiteral("broken_image"), 48, Qt::white);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    failureText_ = design::plainText(new QLabel(failure_));
    failureText_->setStyleSheet(QStringLiteral("color: white"));
    failureText_->setText(deskText(u"imageFailed") + fileName_);
    column->addWidget(failureText_, 0, Qt::AlignHCenter);
    failure_->hide();

    const auto button = [this](const char* name, const QString& label, const QString& icon, design::NuvraButtonVariant variant,
                               std::function<void()> pressed, bool iconOnly = false) {
        auto* made = new design::NuvraButton(
            {.label = label, .onPressed = std::move(pressed), .variant = variant, .icon = icon, .isIconOnly = iconOnly}, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    close_ = button(
        "btn_support_lightbox_close", deskText(u"closeTip"), QStringLiteral("close"), design::NuvraButtonVariant::primary,
        [this] { reject(); }, true);
    download_ = button("btn_support_lightbox_download", deskText(u"download"), QStringLiteral("download"),
                       design::NuvraButtonVariant::primary,
                       [this] { fireAndForget(opening(true), QStringLiteral("support lightbox download")); });
    open_ = button("btn_support_lightbox_open", deskText(u"openNew"), QStringLiteral("open_in_new"),
                   design::NuvraButtonVariant::secondary,
                   [this] { fireAndForget(opening(false), QStringLiteral("support lightbox open")); });
    // Must stay last: a QCoro task runs at once up to its first suspension, and loading() may
    // already touch the spinner, the failure panel and the three buttons.
    fireAndForget(loading(std::move(images)), QStringLiteral("support lightbox picture"));
}

SupportImageLightbox* SupportImageLightbox::show(QWidget* context, const QString& address, const QString& fileName,
                                                 std::shared_ptr<design::ImageLoader> images,
                                                 std::shared_ptr<ExternalOpener> opener, AddressRenewal renew,
                                                 OpenAddress openAddress) {
    // The context may be a widget deep inside the window; the dialog is parented to its top-level
    // window and covers that whole window.
    QWidget* window = context->window();
    auto* box = new SupportImageLightbox(address, fileName, std::move(images), std::move(opener), window, std::move(renew),
                                         std::move(openAddress));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is a window of its own, so it needs screen coordinates. A window whose content
    // starts at (200, 100) and measures 1280 by 800 gives exactly that rectangle.
    box->setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    // open() returns at once, while the dialog stays up. It deletes itself on closing, so a caller
    // that keeps the returned pointer needs a QPointer.
    box->open();
    return box;
}

QCoro::Task<> SupportImageLightbox::opening(bool download) {
    QPointer<SupportImageLightbox> self(this);
    // The copy lives in the coroutine's frame, so the handler and what it captured survive the
    // wait even if the dialog is destroyed.
    const OpenAddress open = openAddress_;
    auto handing = open(download ? admin_desk::downloadAddress(address_) : address_);
    const QString opened = co_await std::move(handing);
    // An empty answer leaves address_ as it was.
    if (!self || opened.isEmpty()) co_return;
    // A renewed address serves the next click too, in its view form.
    QString view = opened;
    // The download mark is taken off again, or the next plain open would download:
    // "pic?x=1&download=1" is kept as "pic?x=1", and "pic?download=1" as "pic".
    if (download) {
        for (const QLatin1String suffix : {QLatin1String("&download=1"), QLatin1String("?download=1")}) {
            if (view.endsWith(suffix)) view.chop(suffix.size());
        }
    }
    address_ = view;
}

// The loader is taken by value as a shared pointer, so the frame keeps it alive through both loads
// whatever happens to the dialog.
QCoro::Task<> SupportImageLightbox::loading(std::shared_ptr<design::ImageLoader> images) {
    QPointer<SupportImageLightbox> self(this);
    auto load = images->load(QUrl(address_));
    std::optional<QImage> image = co_await std::move(load);
    if (!self) co_return;
    if ((!image || image->isNull()) && renew_) {
        // The address may have expired: once more under a fresh one.
        const AddressRenewal renew = std::exchange(renew_, {});
        auto renewing = renew();
        const QString fresh = co_await std::move(renewing);
        if (!self) co_return;
        if (!fresh.isEmpty()) {
            // Stored before the second load, so the buttons use the fresh address even if that
            // load fails too.
            address_ = fresh;
            auto again = images->load(QUrl(address_));
            image = co_await std::move(again);
            if (!self) co_return;
        }
    }
    loading_ = false;
    spinner_->hide();
    if (!image || image->isNull()) {
        failed_ = true;
        failure_->show();
        // Places the failure panel by its size hint now that it is shown. There is no real event,
        // hence the null that resizeEvent() checks for.
        resizeEvent(nullptr);
        co_return;
    }
    // Softened corners, in proportion to the picture.
    QImage rounded(image->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels; the corners outside the clip would show them.
    rounded.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is converted to a pixmap.
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        // The radius is 3% of the shorter side and at least 6: a 1000 by 600 picture gets 18, a
        // 150 by 100 one gets 6 instead of 3.
        const double radius = std::max(6.0, std::min(image->width(), image->height()) * 0.03);
        outline.addRoundedRect(QRectF(rounded.rect()), radius, radius);
        painter.setClipPath(outline);
        painter.drawImage(0, 0, *image);
    }
    // The scene takes ownership of the item.
    view_->scene()->addItem(new QGraphicsPixmapItem(QPixmap::fromImage(rounded)));
    fit();
}

QRect SupportImageLightbox::frameRect() const { return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge); }

void SupportImageLightbox::zoomBy(double factor) {
    // Starting from 4.5, a step of 1.25 would give 5.625 and stops at 5; from 1.1, a step of 0.8
    // would give 0.88 and stops at 1.
    zoom_ = std::clamp(zoom_ * factor, 1.0, kMaxZoom);
    fit();
}

// Zoom 1 is the picture fitted inside the frame, never enlarged.
void SupportImageLightbox::fit() {
    const QRectF picture = view_->scene()->itemsBoundingRect();
    // The scene is empty while loading and after a failure; returning here also avoids dividing by
    // a zero size.
    if (picture.isEmpty()) return;
    // The view's own size: its viewport is resized only once it is shown.
    const double scale = std::min({1.0, view_->width() / picture.width(), view_->height() / picture.height()});
    // scale() multiplies onto the present transform, so without the reset repeated calls would
    // compound.
    view_->resetTransform();
    view_->scale(scale * zoom_, scale * zoom_);
}

bool SupportImageLightbox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // The two factors are reciprocals, so a step in and a step out cancel unless a limit was
        // hit. The event is consumed either way, which keeps the view from scrolling.
        if (steps != 0) zoomBy(steps > 0 ? 1.25 : 0.8);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SupportImageLightbox::resizeEvent(QResizeEvent* event) {
    if (event) QDialog::resizeEvent(event);
    const QRect frame = frameRect();
    view_->setGeometry(frame);
    spinner_->setGeometry(QRect(frame.center() - QPoint(18, 18), QSize(36, 36)));
    const QSize failureSize = failure_->sizeHint().expandedTo(QSize(320, 160));
    failure_->setGeometry(QRect(frame.center() - QPoint(failureSize.width() / 2, failureSize.height() / 2), failureSize));
    const QSize closeSize = close_->sizeHint();
    // Coordinates set by hand are not mirrored by the right-to-left direction: closing sits at the
    // right, download and open at the left.
    close_->setGeometry(frame.right() - 8 - closeSize.width(), frame.top() + 8, closeSize.width(), closeSize.height());
    const QSize downloadSize = download_->sizeHint();
    download_->setGeometry(frame.left() + 8, frame.top() + 8, downloadSize.width(), downloadSize.height());
    const QSize openSize = open_->sizeHint();
    open_->setGeometry(download_->geometry().right() + 8, frame.top() + 8, openSize.width(), openSize.height());
    // The buttons overlap the view and have to lie above it to be seen and pressed.
    for (QWidget* above : {static_cast<QWidget*>(close_), static_cast<QWidget*>(download_), static_cast<QWidget*>(open_)})
        above->raise();
    fit();
}

// A tap beside the picture's frame closes the lightbox.
void SupportImageLightbox::mousePressEvent(QMouseEvent* event) {
    if (!frameRect().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void SupportImageLightbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The translucent window has no ground of its own, so the dimming is painted here, and a
    // second dark layer marks the frame.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(QRectF(frameRect()), 12, 12);
}

}  // namespace nuvra
