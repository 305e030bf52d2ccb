/*
 * Builds the vertical history: one row per entry, with a painted marker beside a card holding
 * title, time and description. The view owns the items, and rebuild() turns them into fresh rows
 * at construction, after setItems() and on a restyle. Theme colours and fonts are written into the
 * cards as they are built, which is why a restyle needs a rebuild, while the marker looks its
 * theme up each time it paints.
 */
#include "platform/design_system/components/timeline/nuvra_timeline_view.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// The disc is 16 + 2 * 6 = 28 pixels wide, which leaves 6 free on each side of the 40 pixel track.
constexpr int kMarkerWidth = 40;
constexpr int kMarkerIcon = 16;
constexpr int kMarkerPadding = 6;

}  // namespace

std::vector<bool> timelineMarkerLines(int entryCount) {
    // A negative count is treated as zero, and the check below matters because back() on an empty
    // vector is undefined.
    std::vector<bool> lines(size_t(std::max(0, entryCount)), true);
    if (!lines.empty()) lines.back() = false;
    return lines;
}

TimelineMarker::TimelineMarker(bool lineBelow, QWidget* parent) : QWidget(parent), lineBelow_(lineBelow) {
    setFixedWidth(kMarkerWidth);
    // Leaves room for the whole 28 pixel disc even beside a very short card.
    setMinimumHeight(kMarkerIcon + 2 * kMarkerPadding);
}

void TimelineMarker::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double badge = kMarkerIcon + 2 * kMarkerPadding;
    const QRectF disc((width() - badge) / 2, 0, badge, badge);
    // The line runs from the centre of the disc, at y = 14, to the bottom edge of the widget. It
    // is painted before the disc so that the disc covers its upper end.
    if (lineBelow_) {
        p.fillRect(QRectF(width() / 2.0 - 1, disc.center().y(), 2, height() - disc.center().y()), theme.border);
    }
    QColor fill = theme.secondary;
    fill.setAlpha(30);
    p.setPen(Qt::NoPen);
    // The tint has an alpha of only 30 out of 255, so the surface colour is painted first; with
    // the tint alone the line would show through the disc.
    p.setBrush(theme.surface);
    p.drawEllipse(disc);
    p.setBrush(fill);
    p.drawEllipse(disc);
    paintIcon(p, disc.adjusted(kMarkerPadding, kMarkerPadding, -kMarkerPadding, -kMarkerPadding), QStringLiteral("circle"),
              theme.secondary);
}

NuvraTimelineView::NuvraTimelineView(std::vector<NuvraTimelineItem> items, QWidget* parent)
    : QWidget(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("nuvra_timeline_view"));
    // The layout has to be in place before rebuild(), which fetches it through layout() and adds
    // the rows to it.
    design::flushColumn(this, 0);
    // A fixed vertical policy holds the view at the height its rows ask for, so spare room in the
    // parent does not stretch them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rebuild();
    watchRestyle(this, [this] { rebuild(); });
}

void NuvraTimelineView::setItems(std::vector<NuvraTimelineItem> items) {
    items_ = std::move(items);
    rebuild();
}

void NuvraTimelineView::rebuild() {
    QLayout* column = layout();
    clearLayout(column, TakenWidgets::deletedLater);
    const ControlTheme theme = controlThemeFor(this);
    const std::vector<bool> lines = timelineMarkerLines(int(items_.size()));
    for (size_t i = 0; i < items_.size(); ++i) {
        const NuvraTimelineItem& item = items_[i];
        auto* row = new QWidget(this);
        // Named by position from 0, so an entry's name changes when items are inserted before it.
        row->setObjectName(QStringLiteral("timeline_entry_%1").arg(i));
        auto* rowLayout = design::flushRow(row, int(theme.spacing.sm));
        rowLayout->addWidget(new TimelineMarker(lines[i], row));

        // The gap between cards is bottom padding inside the row, not spacing between rows, so a
        // marker as tall as its row can draw its line across the gap.
        auto* cardColumn = design::paddedColumn(nullptr, QMargins(0, 0, 0, int(theme.spacing.md)));
        auto* card = new QFrame(row);
        card->setObjectName(QStringLiteral("timeline_card"));
        // The object name in the selector keeps the rule to the card itself. QLabel derives from
        // QFrame, so a bare QFrame rule would also put a border and background on the labels
        // inside. HexArgb keeps the alpha of the theme colours, which the default name() would
        // drop.
        card->setStyleSheet(QStringLiteral("QFrame#timeline_card{background:%1;border:1px solid %2;border-radius:%3px;}")
                                .arg(theme.cardBackground.name(QColor::HexArgb), theme.border.name(QColor::HexArgb))
                                .arg(theme.radius.md));
        auto* inside = new QVBoxLayout(card);
        const int md = int(theme.spacing.md);
        inside->setContentsMargins(md, md, md, md);
        inside->setSpacing(int(theme.spacing.xs));
        auto* top = new QHBoxLayout;
        QLabel* title = makePlainLabel(item.title, card);
        applyLabelStyle(title, themeFont(theme, theme.type.bodyMedium, 600), theme.onSurface);
        QLabel* time = makePlainLabel(item.timestamp, card);
        applyLabelStyle(time, themeFont(theme, theme.type.labelSmall), theme.subtle);
        // The title takes all the spare width, which pushes the time to the end side.
        top->addWidget(title, 1);
        top->addWidget(time);
        inside->addLayout(top);
        QLabel* description = makePlainLabel(item.description, card);
        description->setWordWrap(true);
        applyLabelStyle(description, themeFont(theme, theme.type.bodySmall), theme.muted);
        inside->addWidget(description);
        cardColumn->addWidget(card);
        rowLayout->addLayout(cardColumn, 1);
        column->addWidget(row);
    }
}

}  // namespace nuvra::design
