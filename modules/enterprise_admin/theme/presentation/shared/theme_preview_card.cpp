#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_card.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra {

namespace {

QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

void bar(QPainter& p, const QRectF& rect, const QColor& colour, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(rect, radius, radius);
}

}  // namespace

ThemePreviewCard::ThemePreviewCard(const theme::ThemePackage& package, const QString& variant, std::optional<double> width,
                                   double height, QWidget* parent)
    : QWidget(parent), package_(package), width_(width), height_(height) {
    setObjectName(QStringLiteral("theme_preview_card"));
    setAccessibleName(QStringLiteral("Theme preview"));
    if (width_)
        setFixedSize(int(*width_), int(height_));
    else {
        setFixedHeight(int(height_));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    setVariant(variant);
}

void ThemePreviewCard::setVariant(const QString& variant) {
    variant_ = variant;
    colours_ = miniatureColoursFor(package_, variant_);
    update();
}

double ThemePreviewCard::sidebarWidth() const { return width_ ? *width_ * 0.28 : 52; }

QSize ThemePreviewCard::sizeHint() const { return QSize(width_ ? int(*width_) : 200, int(height_)); }

void ThemePreviewCard::paintEvent(QPaintEvent*) {
    const ThemeMiniatureColours& c = colours_;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(box, 8, 8);
    p.setClipPath(clip);
    p.fillRect(box, c.canvas);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    auto place = [&](const QRectF& r) {
        return rtl ? QRectF(box.left() + box.right() - r.right(), r.top(), r.width(), r.height()) : r;
    };

    const double side = sidebarWidth();
    const QRectF sidebar(box.left(), box.top(), side, box.height());
    p.fillRect(place(sidebar), c.sidebar);
    const double sx = sidebar.left() + 3, inner = side - 6;
    double y = box.top() + 4;
    bar(p, place({sx, y, 10, 10}), c.primary, 2);
    y += 15;
    bar(p, place({sx, y, inner, 6}), c.selected, 2);
    y += 9;
    bar(p, place({sx, y, 18, 4}), faded(c.sidebarText, 0.4), 1);
    y += 7;
    bar(p, place({sx, y, 14, 4}), faded(c.sidebarText, 0.3), 1);

    const QRectF content = QRectF(sidebar.right(), box.top(), box.right() - sidebar.right(), box.height()).adjusted(4, 4, -4, -4);
    bar(p, place({content.left(), content.top() + 1.5, 24, 3}), faded(c.text, 0.6), 1);
    p.setBrush(c.border);
    p.drawEllipse(place({content.right() - 6, content.top(), 6, 6}));
    const QRectF card(content.left(), content.top() + 10, content.width(), std::max(0.0, content.height() - 10));
    p.setPen(QPen(c.border, 0.8));
    p.setBrush(c.card);
    p.drawRoundedRect(place(card), 4, 4);
    const QRectF cardInner = card.adjusted(4, 4, -4, -4);
    bar(p, place({cardInner.left(), cardInner.top(), 36, 3}), c.text, 1);
    bar(p, place({cardInner.left(), cardInner.top() + 5, 22, 2}), faded(c.text, 0.5), 1);
    bar(p, place({cardInner.right() - 18, cardInner.bottom() - 8, 18, 8}), c.primary, 2);

    p.setClipping(false);
    p.setPen(QPen(c.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 8, 8);
}

}  // namespace nuvra
