/*
 * Assembles a side panel from a header band, a scrolling body and, if there are actions, a band
 * for them at the bottom. The constructor creates the widgets, while restyle() sets colours,
 * fonts, margins and shadow; it runs once at the end of construction and again through
 * watchRestyle(). The drawer's own background and edge line are drawn in paintEvent(), so the
 * scroll area above it must stay unfilled. The close button just calls onClose, leaving it to the
 * owner to remove the drawer.
 */
#include "platform/design_system/components/details/nuvra_details_drawer.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

const QString kDrawer = QStringLiteral("drawer");

// Header and action bar: a filled band with one border line.
class Band : public QWidget {
public:
    // borderBelow puts the line on the bottom row, as the header needs; otherwise it is on the top
    // row, for the action bar.
    Band(bool borderBelow, QWidget* parent) : QWidget(parent), borderBelow_(borderBelow) {}
    // Set by restyle(), which calls update() afterwards because plain fields do not repaint by
    // themselves.
    QColor fill, border;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), fill);
        p.setPen(QPen(border, 1));
        // Pixel rows count from 0, so a band 48 high has its last row at 47.
        const int y = borderBelow_ ? height() - 1 : 0;
        p.drawLine(0, y, width(), y);
    }

private:
    bool borderBelow_;
};

}  // namespace

DrawerStyle drawerStyle(const ControlTheme& theme) {
    // Radius and background fall back separately, so a theme may set one token and leave out the
    // other.
    return {componentNumber(theme, kDrawer, "radius").value_or(theme.radius.lg),
            componentColor(theme, kDrawer, "background").value_or(theme.surface)};
}

NuvraDetailsDrawer::NuvraDetailsDrawer(QWidget* content, NuvraDetailsDrawerParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setFixedWidth(kWidth);
    // The one-pixel left margin keeps the child widgets off the edge line that paintEvent() draws
    // there in left-to-right layout.
    auto* column = design::paddedColumn(this, QMargins(1, 0, 0, 0), 0);

    header_ = new Band(true, this);
    auto* headerRow = new QHBoxLayout(header_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = makePlainLabel(params_.title, header_);
    subtitle_ = makePlainLabel(params_.subtitle, header_);
    // A hidden label takes no place in the layout, so an empty subtitle leaves no gap under the
    // title.
    subtitle_->setVisible(!params_.subtitle.isEmpty());
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    headerRow->addLayout(texts, 1);
    QPointer<NuvraDetailsDrawer> self(this);
    GlyphButtonParams close;
    close.icon = QStringLiteral("close");
    close.onPressed = [self] {
        if (self && self->params_.onClose) self->params_.onClose();
    };
    close_ = new GlyphButton(close, header_);
    close_->setObjectName(QStringLiteral("drawer_close"));
    headerRow->addWidget(close_, 0, Qt::AlignVCenter);
    column->addWidget(header_);

    body_ = design::makeFlatScrollArea(this);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport would otherwise cover the background painted by the drawer.
    body_->viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* holderLayout = new QVBoxLayout(holder);
    // Adding the widget to the layout makes it a child of holder, so the drawer owns the content;
    // null leaves the body empty.
    if (content) holderLayout->addWidget(content);
    // Takes up the spare height, which keeps short content at the top.
    holderLayout->addStretch(1);
    body_->setWidget(holder);
    holder->setAutoFillBackground(false);  // setWidget turned it on; the drawer paints the fill
    column->addWidget(body_, 1);

    // Without actions actionBar_ stays null, and restyle() has to allow for that.
    if (!params_.actions.empty()) {
        actionBar_ = new Band(false, this);
        actionBar_->setObjectName(QStringLiteral("drawer_action_bar"));
        const int gap = int(controlThemeFor(this).spacing.sm);
        auto* flow = new FlowLayout(actionBar_, gap, gap);
        // The actions line up from the end edge: the bar runs the other way
        // and takes them last first, so they read in their given order.
        for (auto it = params_.actions.rbegin(); it != params_.actions.rend(); ++it) flow->addWidget(*it);
        column->addWidget(actionBar_);
    }
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

// Can run any number of times: it overwrites properties and reuses the shadow effect instead of
// adding to what is there.
void NuvraDetailsDrawer::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    style_ = drawerStyle(theme);
    const int md = int(theme.spacing.md);
    const QColor band = theme.surfaceContainer.value_or(theme.surface);
    for (auto* widget : {header_, actionBar_}) {
        if (!widget) continue;
        // Band has no Q_OBJECT, so qobject_cast is not available; the cast holds because the
        // constructor makes both widgets as Band.
        auto* b = static_cast<Band*>(widget);
        b->fill = band;
        b->border = theme.outlineVariant;
        b->layout()->setContentsMargins(md, md, md, md);
        b->update();
    }
    if (actionBar_) {
        // In a left-to-right drawer the actions Cancel, Save were added as Save, Cancel. The bar
        // runs right to left, so Save lands at the right edge with Cancel to its left, and the row
        // reads Cancel, Save.
        actionBar_->setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        // The actions would inherit the bar's reversed direction, so the drawer's own is set on
        // them explicitly.
        for (QWidget* action : params_.actions) action->setLayoutDirection(layoutDirection());
    }
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
    // Created on the first run and found again through graphicsEffect() on later ones.
    if (!shadow) {
        shadow = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(shadow);
    }
    shadow->setColor(withAlpha(theme.shadow.value_or(Qt::black), 20));
    shadow->setBlurRadius(12);
    shadow->setOffset(-4, 0);
    body_->widget()->layout()->setContentsMargins(md, md, md, md);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    applyLabelStyle(subtitle_, themeFont(theme, theme.type.bodySmall), theme.onSurfaceVariant.value_or(theme.subtle));
    alignToStartEdge(title_, this);
    alignToStartEdge(subtitle_, this);
    // Starts from the current parameters so that the icon and the onPressed callback survive the
    // colour change.
    GlyphButtonParams close = close_->params();
    close.color = theme.onSurface;
    close_->setParams(close);
    update();
}

void NuvraDetailsDrawer::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Keeps the two arcs from overlapping: in a drawer 420 by 600 a radius of 500 becomes 210, and
    // a negative one becomes 0.
    const double r = std::clamp(style_.radius, 0.0, double(std::min(width(), height())) / 2);
    // Rounded only at the two start-side corners.
    const QRectF box(rect());
    QPainterPath path;
    // Runs from the top right corner along the top and down the left side. Qt measures angles
    // counter-clockwise from three o'clock, so the first arc starts at the top (90) and sweeps 90
    // to the left.
    if (!rtl) {
        path.moveTo(box.right(), box.top());
        path.lineTo(box.left() + r, box.top());
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 90, 90);
        path.lineTo(box.left(), box.bottom() - r);
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * r, 2 * r, 2 * r), 180, 90);
        path.lineTo(box.right(), box.bottom());
    } else {
        // The mirror image, drawn clockwise, hence the negative sweeps.
        path.moveTo(box.left(), box.top());
        path.lineTo(box.right() - r, box.top());
        path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(box.right(), box.bottom() - r);
        path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
        path.lineTo(box.left(), box.bottom());
    }
    path.closeSubpath();
    p.setClipPath(path);
    p.fillPath(path, style_.background);
    p.setClipping(false);
    p.setPen(QPen(theme.outlineVariant, 1));
    // Half a pixel in, so the one-pixel line fills the outermost column. It stops r short of both
    // ends, where the rounded corners begin.
    const double x = rtl ? box.right() - 0.5 : box.left() + 0.5;
    p.drawLine(QPointF(x, box.top() + r), QPointF(x, box.bottom() - r));
}

}  // namespace nuvra::design
