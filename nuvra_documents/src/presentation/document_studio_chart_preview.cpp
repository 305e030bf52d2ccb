/*
 * Paints one icon in the middle of the widget. setGlyph stores the icon's name and asks for a
 * repaint, and paintEvent draws it where glyphRect says, which lets a test check the position
 * without painting.
 */
#include "nuvra_documents/src/presentation/document_studio_chart_preview.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QPainter>

namespace nuvra::documents {

DocumentStudioChartPreview::DocumentStudioChartPreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("chart"));
    setMinimumSize(kGlyphSize, kGlyphSize);
}

void DocumentStudioChartPreview::setGlyph(const QString& icon) {
    if (glyph_ == icon) return;
    glyph_ = icon;
    update();
}

QRect DocumentStudioChartPreview::glyphRect(const QRect& area) {
    QRect glyph(0, 0, kGlyphSize, kGlyphSize);
    // Integer centres: a 101x61 area has its centre at (50, 30), which puts the glyph at (27, 7).
    glyph.moveCenter(area.center());
    return glyph;
}

void DocumentStudioChartPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    design::paintIcon(painter, QRectF(glyphRect(rect())), glyph_, design::controlThemeFor(this).outline);
}

}  // namespace nuvra::documents
