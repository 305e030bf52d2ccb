/*
 * Shows a menu of rich rows under a button and waits, without blocking, for the user's choice.
 * Each row is a tool button wrapped in a widget action; its click stores the row's index and
 * closes the menu, and the closing resumes the waiting coroutine. The shared optional carries the
 * index between the two and stays empty on dismissal.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <memory>

namespace nuvra::documents {
namespace {

constexpr int kRowHeight = 48;

QLabel* textLabel(const QString& text, const QString& style, QWidget* parent) {
    auto* label = design::makePlainLabel(text, parent);
    label->setStyleSheet(style);
    // Lets clicks and hover fall through to the row button beneath, which would otherwise miss
    // them wherever text covers it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QToolButton* paletteRow(const RibbonPaletteEntry& entry, int index, int width, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const QColor ink = entry.current ? theme.primary : theme.onSurface;
    auto* row = new QToolButton(parent);
    row->setObjectName(QStringLiteral("palette-entry-%1").arg(index));
    row->setProperty("current", entry.current);
    row->setAutoRaise(true);
    row->setFixedSize(width, kRowHeight);
    row->setAccessibleName(entry.title);
    auto* layout = design::paddedRow(row, QMargins(12, 4, 12, 4), 12);
    if (!entry.glyph.isEmpty()) {
        auto* glyph = new QLabel(row);
        glyph->setPixmap(ribbonIconNamed(entry.glyph, 20, ink).pixmap(20, 20));
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(glyph);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = textLabel(
        entry.title,
        QStringLiteral("font-size: 13px; font-weight: %1; color: %2;").arg(entry.current ? 700 : 500).arg(ink.name()), row);
    title->setObjectName(QStringLiteral("palette-title"));
    texts->addWidget(title);
    if (!entry.subtitle.isEmpty())
        texts->addWidget(textLabel(entry.subtitle, QStringLiteral("font-size: 11px; color: %1;").arg(theme.muted.name()), row));
    layout->addLayout(texts, 1);
    if (entry.current) {
        auto* check = new QLabel(row);
        check->setObjectName(QStringLiteral("palette-check"));
        check->setPixmap(ribbonIconNamed(QStringLiteral("check"), 18, theme.primary).pixmap(18, 18));
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(check);
    }
    return row;
}

}  // namespace

// Aligns left edges, or right edges when the layout runs right to left. For a button at (500, 50)
// sized 40 by 30 and a palette 220 wide, that gives (500, 80) or, mirrored, 500 + 40 - 220 = 320,
// so (320, 80).
QPoint ribbonPaletteOrigin(const QRect& button, int paletteWidth, Qt::LayoutDirection direction) {
    const int below = button.height() > 0 ? button.height() : 60;
    const int x = direction == Qt::RightToLeft ? button.x() + button.width() - paletteWidth : button.x();
    return {x, button.y() + below};
}

QCoro::Task<std::optional<int>> showRibbonPalette(QWidget* anchor, QString objectName, QList<RibbonPaletteEntry> entries,
                                                  int width) {
    // The anchor owns the menu and may be destroyed during the wait, so a QPointer tells
    // afterwards whether the menu still exists.
    QPointer<QMenu> menu = new QMenu(anchor);
    menu->setObjectName(objectName);
    menu->setLayoutDirection(anchor->layoutDirection());
    auto chosen = std::make_shared<std::optional<int>>();
    for (int i = 0; i < entries.size(); ++i) {
        QToolButton* row = paletteRow(entries[i], i, width, menu);
        // The index has to be stored before close(), because closing emits the signal the
        // coroutine waits for. Capturing i by value gives each row its own index.
        QObject::connect(row, &QToolButton::clicked, menu, [menu, chosen, i] {
            *chosen = i;
            menu->close();
        });
        auto* action = new QWidgetAction(menu);
        action->setDefaultWidget(row);
        menu->addAction(action);
    }
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    menu->popup(ribbonPaletteOrigin(button, width, anchor->layoutDirection()));
    co_await qCoro(menu.data(), &QMenu::aboutToHide);
    // Deferred because the coroutine may resume inside the menu's own hide handling, where
    // deleting it at once would pull it from under running code.
    if (menu) menu->deleteLater();
    co_return *chosen;
}

}  // namespace nuvra::documents
