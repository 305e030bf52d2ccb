/*
 * Renders a real menu to an image and looks for the destructive colour in each entry's row, which
 * checks the painted result and not only the property.
 */
#include "platform/design_system/support/destructive_entry_menu.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// True when the rectangle holds a pixel close to the colour (text is anti-aliased).
bool holdsInk(const QImage& image, const QRect& rect, const QColor& ink) {
    // Each channel may be off by up to 39: for (210, 20, 30) a pixel needs red 171 to 249, green
    // below 60 and blue below 70, which grey or black text doesn't meet.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - ink.red()) < 40 && qAbs(pixel.green() - ink.green()) < 40 &&
                qAbs(pixel.blue() - ink.blue()) < 40) {
                return true;
            }
        }
    }
    return false;
}

TEST(DestructiveEntryMenuTest, OnlyMarkedEnabledEntriesDrawInTheDestructiveColour) {
    const QColor red(210, 20, 30);
    DestructiveEntryMenu menu(red, nullptr);
    QAction* plain = menu.addAction(QStringLiteral("Delegate the task"));
    QAction* marked = menu.addAction(QStringLiteral("Void the task"));
    QAction* markedOff = menu.addAction(QStringLiteral("Void it later"));
    DestructiveEntryMenu::markDestructive(marked);
    DestructiveEntryMenu::markDestructive(markedOff);
    markedOff->setEnabled(false);
    EXPECT_FALSE(DestructiveEntryMenu::isDestructive(plain));
    EXPECT_TRUE(DestructiveEntryMenu::isDestructive(marked));
    // Gives the menu its full size without showing it, so that grab() has all rows to draw.
    menu.adjustSize();
    const QImage shot = menu.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const auto rowOf = [&](QAction* action) {
        const QRect r = menu.actionGeometry(action);
        return QRect(QPoint(int(r.left() * ratio), int(r.top() * ratio)), QSize(int(r.width() * ratio), int(r.height() * ratio)));
    };
    EXPECT_TRUE(holdsInk(shot, rowOf(marked), red));
    EXPECT_FALSE(holdsInk(shot, rowOf(plain), red));
    EXPECT_FALSE(holdsInk(shot, rowOf(markedOff), red));
}

}  // namespace
}  // namespace nuvra::design
