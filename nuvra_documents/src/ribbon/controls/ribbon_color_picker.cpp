/*
 * Draws a glyph button with a colour bar and opens a palette of swatches under it. The owner
 * passes the current colour in through present(), which sets the bar; a swatch's click goes out
 * through the handler and leaves the bar as it was until the next present(). The open menu is held
 * by a guarded pointer that turns null when the menu is deleted.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "platform/design_system/support/control_theme.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QWidgetAction>

namespace nuvra::documents {
namespace {

constexpr int kGlyph = 18;
constexpr int kSwatch = 24;
constexpr int kSwatchGap = 6;
constexpr int kSwatchesPerRow = 6;

}  // namespace

std::optional<QColor> ribbonColorBar(const std::optional<QString>& color) {
    // \A and \z tie the match to the whole string. Without the pattern, QColor would also take
    // names such as "red" and short forms such as "#abc".
    static const QRegularExpression pattern(QStringLiteral("\\A#[0-9A-Fa-f]{6}\\z"));
    if (!color || !pattern.match(*color).hasMatch()) return std::nullopt;
    return QColor::fromString(*color);
}

RibbonColorPicker::RibbonColorPicker(RibbonIcon icon, const QString& tooltip, ColorHandler onColorSelected, QWidget* parent)
    : QToolButton(parent), onColorSelected_(std::move(onColorSelected)) {
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAutoRaise(true);
    setIconSize(QSize(kGlyph, kGlyph));
    setIcon(ribbonIcon(icon, kGlyph, design::controlThemeFor(this).onSurface));
    setMinimumSize(26, 28);
    connect(this, &QToolButton::clicked, this, &RibbonColorPicker::showColorPalette);
}

void RibbonColorPicker::present(const std::optional<QString>& currentColor, bool enabled) {
    bar_ = ribbonColorBar(currentColor);
    setEnabled(enabled);
    // The bar is drawn in paintEvent(), so a new colour shows only after a repaint.
    update();
}

void RibbonColorPicker::showColorPalette() {
    if (!isEnabled()) return;
    // Deletion is deferred, so a menu still handling an event is not destroyed under it.
    if (palette_) palette_->deleteLater();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ribbonColorPalette"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(kSwatchGap);
    layout->setContentsMargins(8, 8, 8, 8);
    for (std::size_t i = 0; i < kRibbonPalette.size(); ++i) {
        const QString color = QString::fromLatin1(kRibbonPalette[i]);
        auto* swatch = new QToolButton(grid);
        swatch->setObjectName(QStringLiteral("swatch-") + color);
        swatch->setToolTip(color);
        swatch->setFixedSize(kSwatch, kSwatch);
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #9E9E9E; border-radius: %2px; }")
                                  .arg(color)
                                  .arg(kSwatch / 2));
        // The menu closes before the handler runs. Closing defers the deletion, so the swatch
        // outlives its own click, and `color` is a copy of the palette's text.
        connect(swatch, &QToolButton::clicked, this, [this, menu, color] {
            menu->close();
            if (onColorSelected_) onColorSelected_(color);
        });
        // Entry 7, "#E3A008", lands in row 1, column 1: the greys fill row 0 and the colours row
        // 1.
        layout->addWidget(swatch, int(i) / kSwatchesPerRow, int(i) % kSwatchesPerRow);
    }
    auto* entry = new QWidgetAction(menu);
    entry->setDefaultWidget(grid);
    menu->addAction(entry);
    palette_ = menu;
    const int below = height() > 0 ? height() : 60;
    menu->popup(mapToGlobal(QPoint(0, below)));
}

void RibbonColorPicker::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    // At the minimum size of 26 by 28 the bar starts at x 5, y 22 and leaves three pixels below
    // it.
    const QRect bar(width() / 2 - 8, height() - 6, 16, 3);
    QPainter painter(this);
    if (bar_) {
        QColor fill = *bar_;
        if (!isEnabled()) fill.setAlphaF(0.38f);
        painter.fillRect(bar, fill);
    }
}

}  // namespace nuvra::documents
