/*
 * Shows one toast at a time over a window and takes it away on a timer, the close button or the
 * next toast. NuvraSnackBar finds the nearest host through a process-wide map, and the host
 * creates, places and removes the toast and holds its pending expiry. The toast paints its own
 * shadow, so its widget is larger than the visible body, and placing, margins and painting must
 * agree on that extra room.
 */
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/feedback/toast_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/shadow_painter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>

namespace nuvra::design {

namespace {

// Does not own the hosts: each adds itself at construction and removes itself in its destructor.
// The keys serve as addresses and are not dereferenced.
QHash<const QWidget*, NuvraToastHost*>& hosts() {
    static QHash<const QWidget*, NuvraToastHost*> map;
    return map;
}

QString typeIcon(NuvraSnackBarType type) {
    switch (type) {
    case NuvraSnackBarType::success: return QStringLiteral("check_circle_outline_rounded");
    case NuvraSnackBarType::error: return QStringLiteral("error_outline_rounded");
    case NuvraSnackBarType::warning: return QStringLiteral("warning_amber_rounded");
    case NuvraSnackBarType::info: return QStringLiteral("info_outline_rounded");
    }
    return {};
}

QColor typeAccent(const ControlTheme& theme, NuvraSnackBarType type) {
    switch (type) {
    case NuvraSnackBarType::success: return theme.success;
    case NuvraSnackBarType::error: return theme.danger;
    case NuvraSnackBarType::warning: return theme.warning;
    case NuvraSnackBarType::info: return theme.info;
    }
    return theme.info;
}

// Room for the elevation-4 shadow around the toast body.
constexpr int kShadowRoom = 6;

}  // namespace

NuvraToast::NuvraToast(NuvraSnackBarType type, const QString& message, const NuvraSnackBarOptions& options, QWidget* parent)
    : QWidget(parent), type_(type) {
    setObjectName(QStringLiteral("nuvra_snack_bar"));
    auto* row = new QHBoxLayout(this);
    auto* icon = new IconView;
    iconView_ = icon;
    message_ = new LineLimitedLabel;
    message_->setObjectName(QStringLiteral("nuvra_snack_bar_message"));
    message_->setText(message);
    message_->setMaxLines(options.maxLines);
    close_ = new GlyphButton;
    close_->setObjectName(QStringLiteral("nuvra_snack_bar_close"));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(message_, 1, Qt::AlignVCenter);
    // addWidget reparents the action to the toast, which then deletes it with its other children.
    if (options.action) row->addWidget(options.action, 0, Qt::AlignVCenter);
    row->addWidget(close_, 0, Qt::AlignVCenter);
    setAccessibleName(message);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

QString NuvraToast::message() const { return message_->text(); }

void NuvraToast::restyle() {
    const ControlTheme theme = controlThemeFor(parentWidget());
    accent_ = typeAccent(theme, type_);
    background_ = composite(withAlpha(accent_, 24), theme.surface);
    outline_ = withAlpha(accent_, 80);
    radius_ = theme.radius.lg;
    const int md = int(theme.spacing.md);
    const int sm = int(theme.spacing.sm);
    auto* row = static_cast<QHBoxLayout*>(layout());
    // The shadow room is added so the contents keep their spacing from the painted body, not from
    // the widget's edge.
    row->setContentsMargins(md + kShadowRoom, sm + kShadowRoom, md + kShadowRoom, sm + kShadowRoom);
    row->setSpacing(sm);
    static_cast<IconView*>(iconView_)->setIcon(typeIcon(type_), 22, accent_);
    message_->setFont(themeFont(theme, theme.type.bodyMedium));
    message_->setColor(theme.onSurface);
    GlyphButton::Params close =
        compactGlyph(QStringLiteral("close_rounded"), 20, 40, 20, theme.onSurfaceVariant.value_or(theme.onSurface));
    close.tooltip = translatePlatform(QStringLiteral("close"));
    close.onPressed = [this] {
        if (auto* host = NuvraToastHost::of(parentWidget())) host->hideCurrent();
    };
    close_->setParams(close);
    update();
}

void NuvraToast::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The body starts 3 below the top and ends 9 above the bottom, leaving more room for the
    // shadow beneath. The two still add up to 12, the height that place() allows for.
    const QRectF body = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom / 2.0, -kShadowRoom, -kShadowRoom * 1.5);
    paintElevationShadow(p, body, radius_, 4, QColor(0, 0, 0, 90));
    p.setPen(QPen(outline_, 1));
    p.setBrush(background_);
    // The half-pixel inset keeps the 1-wide outline, which is centred on its path, within the
    // body.
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

NuvraToastHost::NuvraToastHost(QWidget* window, Clock* clock)
    : QObject(window), window_(window), clock_(clock ? clock : &SystemClock::instance()) {
    hosts().insert(window, this);
    window->installEventFilter(this);
}

NuvraToastHost::~NuvraToastHost() {
    // Matched by value, not by window_, which Qt may already have cleared while the window
    // destroys its children. A newer host registered for the same window keeps its entry.
    for (auto it = hosts().begin(); it != hosts().end();) {
        if (it.value() == this)
            it = hosts().erase(it);
        else
            ++it;
    }
    if (hasExpiry_) clock_->cancelCall(expiry_);
}

NuvraToastHost* NuvraToastHost::of(const QWidget* context) {
    // Climbs from a window to the window of its parent, so a dialog without a host of its own uses
    // its owner's.
    for (const QWidget* w = context ? context->window() : nullptr; w;) {
        if (auto* host = hosts().value(w)) return host;
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    }
    return nullptr;
}

NuvraToast* NuvraToastHost::show(NuvraSnackBarType type, const QString& message, const NuvraSnackBarOptions& options) {
    if (!window_) return nullptr;
    // Comes first so the old toast's pending call is cancelled before expiry_ is overwritten.
    hideCurrent();
    auto* toast = new NuvraToast(type, message, options, window_);
    current_ = toast;
    // Placed before it is shown, so it does not appear at a default position first.
    place();
    toast->show();
    toast->raise();
    const auto duration = options.duration.value_or(NuvraSnackBar::kDefaultDuration);
    QPointer<NuvraToast> guard(toast);
    expiry_ = clock_->callAfter(duration, this, [this, guard] {
        // The call is already running, so the flag goes down first and hideCurrent has nothing to
        // cancel. The guard leaves a newer toast alone.
        hasExpiry_ = false;
        if (guard && guard == current_) hideCurrent();
    });
    hasExpiry_ = true;
    return toast;
}

void NuvraToastHost::hideCurrent() {
    if (hasExpiry_) {
        clock_->cancelCall(expiry_);
        hasExpiry_ = false;
    }
    if (current_) {
        current_->hide();
        // Deferred because the close button's handler runs inside this toast; deleting at once
        // would destroy the button while it is still handling the press.
        current_->deleteLater();
        current_ = nullptr;
    }
}

void NuvraToastHost::place() {
    if (!current_ || !window_) return;
    const QSize view = window_->size();
    // Just the width of the probe is used, since the height depends on how the message wraps at
    // that width. For a widget height of 60 the body is asked for at 48, and the 6 added on each
    // side makes up the 12.
    const QRect probe = toastGeometry(view, 0);
    const int width = probe.width() + 2 * kShadowRoom;
    const int height = current_->heightForWidth(width) > 0 ? current_->heightForWidth(width) : current_->sizeHint().height();
    QRect body = toastGeometry(view, height - 2 * kShadowRoom);
    current_->setGeometry(body.adjusted(-kShadowRoom, -kShadowRoom, kShadowRoom, kShadowRoom));
}

bool NuvraToastHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) place();
    return false;
}

NuvraToast* NuvraSnackBar::show(const QWidget* context, NuvraSnackBarType type, const QString& message,
                                const NuvraSnackBarOptions& options) {
    NuvraToastHost* host = NuvraToastHost::of(context);
    if (!host) {
        // No toast will exist to own the action, so it is deleted here; the caller must not use
        // the pointer afterwards.
        delete options.action;
        return nullptr;
    }
    return host->show(type, message, options);
}

void NuvraSnackBar::hide(const QWidget* context) {
    if (auto* host = NuvraToastHost::of(context)) host->hideCurrent();
}

}  // namespace nuvra::design
