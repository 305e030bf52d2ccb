/*
 * Sets a table view inside a rounded card and draws the card's shadow. The host paints the shadow,
 * then its child frame paints background and border over it, both from the look that setLook
 * stores in the frame. The view and its header belong to their Qt parents; the returned struct
 * only points at them.
 */
#include "platform/design_system/components/tables/table_frame.h"

#include "platform/design_system/components/tables/table_header.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/shadow_painter.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::design {

TableFrame::TableFrame(QWidget* parent) : QWidget(parent) {}

void TableFrame::setLook(QColor background, QColor border, double borderWidth, double radius, double elevation, QColor shadow) {
    background_ = background;
    border_ = border;
    borderWidth_ = borderWidth;
    radius_ = radius;
    elevation_ = elevation;
    shadow_ = shadow;
    // Rounded up so that the view stays off the whole border: a width of 1.5 gives margins of 2.
    const int inset = int(std::ceil(borderWidth));
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void TableFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen strokes half to each side of its path; without this inset the outer half of the border
    // would be cut off at the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(borderWidth_ / 2, borderWidth_ / 2, -borderWidth_ / 2, -borderWidth_ / 2);
    p.setPen(QPen(border_, borderWidth_));
    p.setBrush(background_);
    p.drawRoundedRect(body, radius_, radius_);
}

TableFrameHost::TableFrameHost(QWidget* parent) : QWidget(parent), frame_(new TableFrame(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
}

void TableFrameHost::paintEvent(QPaintEvent*) {
    if (frame_->elevation() <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double e = frame_->elevation();
    // The shadow falls a little below the card: elevation 4 moves it down by 4 / 2 + 1 = 3.
    const QRectF body = QRectF(frame_->geometry()).translated(0, e / 2 + 1);
    paintElevationShadow(p, body, frame_->radius(), e, frame_->shadow());
}

FramedTableView framedTableView(TableFrameHost* host, const QString& viewName) {
    auto* view = new QTableView(host->frame());
    view->setObjectName(viewName);
    auto* frameLayout = design::flushColumn(host->frame());
    frameLayout->addWidget(view);
    auto* header = new NuvraTableHeader(view);
    view->setHorizontalHeader(header);
    view->verticalHeader()->hide();
    // Even when hidden, the vertical header holds the row heights, so its resize mode still
    // matters.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setShowGrid(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setMouseTracking(true);
    view->viewport()->setAttribute(Qt::WA_Hover);
    return {view, header};
}

}  // namespace nuvra::design
