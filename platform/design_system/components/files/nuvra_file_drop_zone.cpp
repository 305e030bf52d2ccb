/*
 * Wraps a child widget and opens a paste and attach menu on a right click anywhere inside it.
 * Presses arrive on two paths, through an event filter on the child and its descendants and
 * through the zone's own mousePressEvent, and both end in handlePress. Menu actions call back to
 * the owner: attach directly, paste through a coroutine that reads the clipboard. The zone also
 * keeps a hint overlay stretched over its content.
 */
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"

#include "platform/common/async.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// Shown while files hover over the zone: a tint, a border and a hint pill.
class DropOverlay : public QWidget {
public:
    DropOverlay(const QString& hint, QWidget* parent) : QWidget(parent), hint_(hint) {
        setObjectName(QStringLiteral("file_drop_overlay"));
        // The overlay covers the whole zone, so without this attribute it would take the clicks
        // meant for the content under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void setHint(const QString& hint) {
        hint_ = hint;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ControlTheme theme = controlThemeFor(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double border = theme.spacing.xs / 2;
        // A pen is centred on its path, so the box is inset by half the border to keep the stroke
        // inside the widget. With xs at 4 the border is 2 and the inset 1.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        p.setPen(QPen(theme.primary, border));
        p.setBrush(withOpacity(theme.primary, 0.10));
        p.drawRoundedRect(box, theme.radius.md, theme.radius.md);

        const QFont font = themeFont(theme, theme.type.titleSmall, 700);
        const QFontMetricsF metrics(font);
        const double iconSize = 20;
        // Padding on both sides, the icon, a gap and the text: with md 12, sm 8 and a text of 100
        // this is 24 + 20 + 8 + 100 = 152.
        const double width = theme.spacing.md * 2 + iconSize + theme.spacing.sm + metrics.horizontalAdvance(hint_);
        const double height = theme.spacing.sm * 2 + std::max(iconSize, metrics.height());
        const QRectF pill(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
        p.setPen(Qt::NoPen);
        p.setBrush(theme.surface);
        // A radius of half the height gives fully round ends.
        p.drawRoundedRect(pill, height / 2, height / 2);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The painter does not mirror by itself, so the icon's side is chosen here. In the 152
        // wide example it starts at 12 from left to right and at 120 from right to left, where the
        // text runs from 12 to 112 and the gap stays 8.
        const double iconX = rtl ? pill.right() - theme.spacing.md - iconSize : pill.left() + theme.spacing.md;
        paintIcon(p, QRectF(iconX, pill.center().y() - iconSize / 2, iconSize, iconSize), QStringLiteral("upload_file"),
                  theme.primary);
        const QRectF textBox =
            rtl ? QRectF(pill.left() + theme.spacing.md, pill.top(), metrics.horizontalAdvance(hint_), height)
                : QRectF(iconX + iconSize + theme.spacing.sm, pill.top(), metrics.horizontalAdvance(hint_), height);
        p.setFont(font);
        p.setPen(theme.primary);
        p.drawText(textBox, Qt::AlignVCenter | Qt::AlignHCenter, hint_);
    }

private:
    QString hint_;
};

// Accepts a real mouse press of the right button alone. Presses synthesized from touch are
// refused, as is a right click while another button is held, because buttons() then holds more
// than one. An event without a device counts as a mouse.
bool isPlainRightClick(const QMouseEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    const bool mouse = device == nullptr || device->type() == QInputDevice::DeviceType::Mouse;
    return mouse && event->source() == Qt::MouseEventNotSynthesized && event->button() == Qt::RightButton &&
           event->buttons() == Qt::RightButton;
}

}  // namespace

NuvraFileDropZone::NuvraFileDropZone(QWidget* child, NuvraFileDropZoneParams params, QWidget* parent)
    : QWidget(parent), child_(child), params_(std::move(params)) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = design::flushColumn(this);
    if (child_) {
        layout->addWidget(child_);
        // The child is optional; the filters go in once it is in place, and they cover the widgets
        // it already contains.
        watchChildren(child_);
    }
    // Created after the child joins the zone, so it is stacked above it.
    overlay_ = new DropOverlay(params_.dropHint, this);
}

void NuvraFileDropZone::setParams(NuvraFileDropZoneParams params) {
    params_ = std::move(params);
    static_cast<DropOverlay*>(overlay_)->setHint(params_.dropHint);
    // The attach action does not check the enabled flag itself, so a menu still open has to go
    // when the zone is disabled.
    if (!params_.enabled && menu_) menu_->close();
}

// Calling this twice for a widget is harmless: Qt moves a filter that is already installed instead
// of adding it again, so a press is not handled twice.
void NuvraFileDropZone::watchChildren(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* inner : widget->findChildren<QWidget*>()) inner->installEventFilter(this);
}

bool NuvraFileDropZone::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // Returning true consumes the press, so the widget under the pointer does not see it; any
        // other press goes on as usual.
        if (handlePress(static_cast<QMouseEvent*>(event))) return true;
    } else if (event->type() == QEvent::ChildAdded) {
        // Content built later gets the same right-click handling.
        if (auto* added = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watchChildren(added);
    }
    return QWidget::eventFilter(watched, event);
}

void NuvraFileDropZone::mousePressEvent(QMouseEvent* event) {
    // Reached for presses on the zone itself and for those its content ignored.
    if (!handlePress(event)) QWidget::mousePressEvent(event);
}

void NuvraFileDropZone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The overlay is not part of the layout, so its size has to follow the zone by hand.
    overlay_->setGeometry(rect());
}

bool NuvraFileDropZone::handlePress(QMouseEvent* event) {
    if (!params_.enabled || !isPlainRightClick(event)) return false;
    openMenu(event->globalPosition().toPoint());
    return true;
}

void NuvraFileDropZone::openMenu(const QPoint& globalPosition) {
    // Closes the earlier menu first, so a second right click moves the menu instead of stacking
    // another one.
    if (menu_) menu_->close();
    const ControlTheme theme = controlThemeFor(this);
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(layoutDirection());
    menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0px 12px; }"));
    QAction* paste =
        menu->addAction(themedIcon(QStringLiteral("content_paste_rounded"), 20, theme.onSurface), params_.pasteLabel);
    paste->setObjectName(QStringLiteral("file_drop_menu_paste"));
    paste->setData(QStringLiteral("paste"));
    QAction* attach =
        menu->addAction(themedIcon(QStringLiteral("attach_file_rounded"), 20, theme.onSurface), params_.attachLabel);
    attach->setObjectName(QStringLiteral("file_drop_menu_attach"));
    attach->setData(QStringLiteral("attach"));
    QPointer<NuvraFileDropZone> self(this);
    // The handler only starts the coroutine, as the clipboard is read after the menu action has
    // returned.
    connect(paste, &QAction::triggered, this, [self] {
        if (self) fireAndForget(self->paste(), QStringLiteral("paste into a drop zone"));
    });
    connect(attach, &QAction::triggered, this, [self] {
        if (self && self->params_.onAttach) self->params_.onAttach();
    });
    menu_ = menu;
    menu->popup(globalPosition);
}

QCoro::Task<> NuvraFileDropZone::paste() {
    if (!params_.enabled) co_return;
    QPointer<NuvraFileDropZone> self(this);
    auto reading = FileDropBridge::readClipboard();
    const ClipboardContents contents = co_await std::move(reading);
    Q_UNUSED(contents);  // the desktop bridge never finds files
    // The zone can be destroyed or hidden during the wait, so members are reached through self
    // from here on.
    if (!self || !self->isVisible()) co_return;
    const std::optional<QString> text = Clipboard::current().text();
    // The text is read after the wait, and the enabled flag is checked again because setParams may
    // have run meanwhile. A missing or empty text calls nothing.
    if (text && !text->isEmpty() && self->params_.enabled && self->params_.onPasteText) self->params_.onPasteText(*text);
}

}  // namespace nuvra::design
