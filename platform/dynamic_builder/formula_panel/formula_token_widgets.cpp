/*
 * Provides the two ends of building an expression with the mouse: chips that carry a token and a
 * zone that takes one. A chip passes its token to a callback when tapped, or packs it into a drag
 * once the pointer has moved far enough. The zone lights up for drags that hold the formula token
 * type and gives the dropped token to its own callback. Neither widget knows the expression; what
 * happens to a token is up to the callbacks.
 */
#include "platform/dynamic_builder/formula_panel/formula_token_widgets.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// The elevated pill a dragged token is drawn as.
QPixmap pill(const QString& text, const QColor& color, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Leaves 14 pixels at each side and 7 above and below. A text 50 wide gives a pill of 78, and
    // half the height as corner radius makes the ends fully round.
    const QSize size(metrics.horizontalAdvance(text) + 28, metrics.height() + 14);
    // The extra 4 pixels hold the shadow, which is drawn 3 to the right and down before the pill
    // covers most of it.
    QPixmap pixmap(size + QSize(4, 4));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(QRectF(QPointF(3, 3), size), size.height() / 2.0, size.height() / 2.0);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), size.height() / 2.0, size.height() / 2.0);
    painter.setPen(Qt::white);
    painter.setFont(bold);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace

FormulaTokenChip::FormulaTokenChip(QString token, Look look, std::function<void(const QString&)> onTapped, QWidget* parent)
    : QFrame(parent), token_(std::move(token)), look_(std::move(look)), onTapped_(std::move(onTapped)) {
    setObjectName(QStringLiteral("formulaTokenChip"));
    setCursor(Qt::PointingHandCursor);
    QColor fill = look_.color;
    fill.setAlpha(22);
    // HexArgb keeps the low alpha set above; the plain colour name would drop it and fill the chip
    // solidly.
    setStyleSheet(QStringLiteral("#formulaTokenChip { background: %1; border: 1px solid %2; border-radius: 8px; }")
                      .arg(fill.name(QColor::HexArgb), look_.color.name()));
    auto* row = design::paddedRow(this, QMargins(8, 4, 10, 4), 6);
    if (!look_.icon.isEmpty()) row->addWidget(views::icon(look_.icon, 16, look_.color, this));
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    auto* title = views::label(look_.title, this, true, look_.color);
    // Mouse events pass through the label to the chip, so a press on the text starts a tap or drag
    // like one beside it.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title);
    if (!look_.caption.isEmpty()) {
        const auto theme = design::controlThemeFor(this);
        auto* caption = views::label(look_.caption, this, false, theme.outline, 11);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(caption);
    }
    row->addLayout(texts);
    setAccessibleName(look_.title);
}

// The caller owns the returned object. The token is stored twice: under the formula type, which
// the drop zone looks for, and as plain text for other targets.
QMimeData* FormulaTokenChip::dragData() const {
    auto* data = new QMimeData();
    data->setData(QString::fromLatin1(kFormulaTokenMimeType), token_.toUtf8());
    data->setText(token_);
    return data;
}

void FormulaTokenChip::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pressedAt_ = event->position().toPoint();
    // Accepting the press keeps the later move and release events coming to this chip.
    event->accept();
}

void FormulaTokenChip::mouseMoveEvent(QMouseEvent* event) {
    // Small movements under the platform's drag distance still count as a tap.
    if (!pressed_ || (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    // Cleared before the drag begins, so a release after it cannot be taken for a tap as well.
    pressed_ = false;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(dragData());
    const QPixmap face = pill(look_.dragText, look_.color, font());
    drag->setPixmap(face);
    // Puts the middle of the pill under the pointer.
    drag->setHotSpot(QPoint(face.width() / 2, face.height() / 2));
    // Blocks in its own event loop until the drop or cancel.
    drag->exec(Qt::CopyAction);
}

void FormulaTokenChip::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs the press and the release on the chip with no drag in between; releasing outside
    // calls nothing.
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tapped && onTapped_) onTapped_(token_);
}

FormulaDropZone::FormulaDropZone(std::function<void(const QString&)> onDropped, QWidget* parent)
    : QFrame(parent), onDropped_(std::move(onDropped)) {
    setObjectName(QStringLiteral("formulaDropZone"));
    setAcceptDrops(true);
    // Draws the resting border from the start.
    setHighlighted(false);
}

void FormulaDropZone::setHighlighted(bool on) {
    highlighted_ = on;
    const auto theme = design::controlThemeFor(this);
    QColor tint = theme.primary;
    tint.setAlpha(24);
    setStyleSheet(on ? QStringLiteral("#formulaDropZone { background: %1; border: 2px solid %2; border-radius: 8px; }")
                           .arg(tint.name(QColor::HexArgb), theme.primary.name())
                     : QStringLiteral("#formulaDropZone { border: 1px solid %1; border-radius: 8px; }").arg(theme.border.name()));
}

void FormulaDropZone::dragEnterEvent(QDragEnterEvent* event) {
    // Left unaccepted, a drag without a formula token gets no highlight and cannot be dropped
    // here.
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kFormulaTokenMimeType))) return;
    setHighlighted(true);
    event->acceptProposedAction();
}

void FormulaDropZone::dragLeaveEvent(QDragLeaveEvent* event) {
    setHighlighted(false);
    QFrame::dragLeaveEvent(event);
}

void FormulaDropZone::dropEvent(QDropEvent* event) {
    // A drop is not followed by a leave event, so the highlight is taken off here, before the
    // return for an empty token.
    setHighlighted(false);
    const QByteArray token = event->mimeData()->data(QString::fromLatin1(kFormulaTokenMimeType));
    if (token.isEmpty()) return;
    event->acceptProposedAction();
    if (onDropped_) onDropped_(QString::fromUtf8(token));
}

}  // namespace nuvra::dynamic_builder
