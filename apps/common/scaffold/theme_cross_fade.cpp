/*
 * Lays a picture of the host over it and drives the picture's opacity from 1 to 0 while the new
 * look is built underneath. The overlay pointer is the state: it is set when a fade begins and
 * cleared in `end`, which both the animation's natural finish and a cut-short fade go through. An
 * event filter on the host keeps the picture on top and at the host's size.
 */
#include "apps/common/scaffold/theme_cross_fade.h"

#include "platform/theme/provider/theme_transition.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace nuvra {

// Paints the picture of the old look at the fade's opacity; clicks and keys
// go to the new look underneath.
class CrossFadeOverlay final : public QWidget {
public:
    CrossFadeOverlay(QPixmap picture, QWidget* host) : QWidget(host), picture_(std::move(picture)) {
        setObjectName(QStringLiteral("nuvra_theme_cross_fade"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(host->rect());
    }

    void setPicture(QPixmap picture) {
        picture_ = std::move(picture);
        update();
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        update();
    }

protected:
    // The picture is drawn unscaled from the top left corner, so a host that grows during a fade
    // shows the new look in the added area.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(opacity_);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    double opacity_ = 1.0;
};

ThemeCrossFade::ThemeCrossFade(QWidget* host) : QObject(host), host_(host) {
    animation_.setDuration(int(theme::ThemeTransition::kDuration.count()));
    animation_.setStartValue(1.0);
    animation_.setEndValue(0.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (overlay_) overlay_->setOpacity(value.toDouble());
    });
    connect(&animation_, &QVariantAnimation::finished, this, &ThemeCrossFade::end);
    host_->installEventFilter(this);
}

// Asks for the overlay, not the animation's state, so a paused fade still counts as running.
bool ThemeCrossFade::isRunning() const { return overlay_ != nullptr; }

QWidget* ThemeCrossFade::overlay() const { return overlay_; }

void ThemeCrossFade::beginChange(bool animated) {
    if (!animated || !host_->isVisible()) {
        if (isRunning()) {
            // Stopping by hand does not emit the animation's `finished`, so `end` has to be called
            // here to remove the picture and tell listeners.
            animation_.stop();
            end();
        }
        return;
    }
    // While a fade runs the picture holds the overlay too: what is on screen.
    QPixmap picture = host_->grab();
    // Starting an animation that already runs does nothing; stopping first makes it begin again at
    // 0 ms.
    animation_.stop();
    if (overlay_) {
        overlay_->setPicture(std::move(picture));
    } else {
        overlay_ = new CrossFadeOverlay(std::move(picture), host_);
    }
    // A fade cut at half opacity has that mix in its new picture already, so drawing it at 0.5
    // again would make the screen jump.
    overlay_->setOpacity(1.0);
    overlay_->raise();
    overlay_->show();
    animation_.start();
}

// deleteLater keeps the overlay alive until the event loop runs, so it is hidden at once. The
// pointer is cleared before the signal, so listeners see no fade running and may begin another.
void ThemeCrossFade::end() {
    if (overlay_) {
        overlay_->hide();
        overlay_->deleteLater();
        overlay_ = nullptr;
    }
    emit finished();
}

// The screens made anew under the picture must not cover it, and it keeps
// the host's size.
bool ThemeCrossFade::eventFilter(QObject* watched, QEvent* event) {
    // The overlay's own arrival passes by, since the pointer is still null while it is
    // constructed. Returning false lets the host handle the event as usual.
    if (overlay_ && watched == host_) {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child() != overlay_) {
            overlay_->raise();
        } else if (event->type() == QEvent::Resize) {
            overlay_->setGeometry(host_->rect());
        }
    }
    return false;
}

}  // namespace nuvra
