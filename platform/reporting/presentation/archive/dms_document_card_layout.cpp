/*
 * Turns a card width and measured text widths into rectangles, without fonts or a painter. The
 * title flows first, its bottom starts the meta line, and the lower of text and tile then fixes
 * the buttons and the card height.
 */
#include "platform/reporting/presentation/archive/dms_document_card_layout.h"

#include "platform/reporting/presentation/archive/dms_archive_rules.h"

namespace nuvra::reporting {

namespace {

constexpr int kCardPadding = 12;
constexpr int kTile = 48;
constexpr int kTileGap = 12;
constexpr int kButton = 36;
constexpr int kButtonGap = 4;
constexpr int kItemGap = 6;
constexpr int kLineGap = 4;

// Items left to right from `x`, wrapping at `width`; answers the bottom.
int flow(int x, int y, int width, const QList<int>& widths, int lineHeight, QList<QRect>& out) {
    int cx = x;
    int cy = y;
    for (int w : widths) {
        const int shown = qMin(w, width);
        // The `cx > x` test keeps the first item of a row from wrapping and leaving a blank row.
        // With width 100, items of 60 and 50 split: the second would run from 66 to 116.
        if (cx > x && cx + shown > x + width) {
            cx = x;
            cy += lineHeight + kLineGap;
        }
        out << QRect(cx, cy, shown, lineHeight);
        cx += shown + kItemGap;
    }
    return widths.isEmpty() ? y : cy + lineHeight;
}

}  // namespace

DmsCardGeometry dmsCardGeometry(int width, const QList<int>& titleWidths, const QList<int>& metaWidths, int lineHeight) {
    DmsCardGeometry g;
    const bool oneRow = DmsArchiveRules::cardIsOneRow(width);
    const int buttonsWidth = kDmsCardButtonCount * kButton + (kDmsCardButtonCount - 1) * kButtonGap;
    const int inner = qMax(0, width - 2 * kCardPadding);
    const int textX = kCardPadding + kTile + kTileGap;
    // In one row at width 560, inner is 536 and the text gets 536 - 60 - 168 = 308.
    const int textWidth = qMax(40, inner - kTile - kTileGap - (oneRow ? buttonsWidth + kTileGap : 0));
    g.iconTile = QRect(kCardPadding, kCardPadding, kTile, kTile);
    const int titleBottom = flow(textX, kCardPadding, textWidth, titleWidths, lineHeight, g.titleItems);
    const int metaBottom = flow(textX, titleBottom + kLineGap, textWidth, metaWidths, lineHeight, g.metaItems);
    const int textBottom = qMax(metaBottom, kCardPadding + kTile);
    int buttonY = 0;
    if (oneRow) {
        // Centres the buttons on the text block: a textBottom of 60 gives 12 + (60 - 12 - 36) / 2
        // = 18.
        buttonY = kCardPadding + (textBottom - kCardPadding - kButton) / 2;
        g.height = textBottom + kCardPadding;
    } else {
        buttonY = textBottom + kLineGap;
        g.height = buttonY + kButton + kCardPadding;
    }
    int x = kCardPadding + inner - buttonsWidth;
    for (int i = 0; i < kDmsCardButtonCount; ++i) {
        g.buttons << QRect(x, buttonY, kButton, kButton);
        x += kButton + kButtonGap;
    }
    return g;
}

}  // namespace nuvra::reporting
