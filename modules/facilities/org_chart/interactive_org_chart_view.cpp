/*
 * Draws a facility's units as a tree of cards that can be panned, zoomed and tapped. A change in
 * the service rebuilds the graph at once but only marks the layout as pending; the cards are made
 * later, when the view paints, handles a tap or is asked for a card's place. Scene items are
 * thrown away and rebuilt on each layout, so nothing may hold on to a card. What must outlast a
 * layout, such as the last tapped id and the actions, is kept in the view.
 */
#include "modules/facilities/org_chart/interactive_org_chart_view.h"

#include "modules/facilities/org_chart/org_chart_empty_panel.h"
#include "modules/facilities/org_chart/org_chart_node_card.h"
#include "modules/facilities/org_chart/org_chart_overlays.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/tree_layout/tidy_tree_layout.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsPathItem>
#include <QMouseEvent>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace nuvra {

namespace {

const TidyTreeSettings kLayoutSettings{28, 36, 60};
// Free space in scene units left around the chart on each side.
constexpr double kSceneMargin = 40;

// A curved connection from the bottom centre of the parent to the top centre of the child.
QPainterPath connection(const QRectF& from, const QRectF& to) {
    const QPointF start(from.center().x(), from.bottom());
    const QPointF end(to.center().x(), to.top());
    // Both control points lie at half the height, so the curve leaves and arrives vertically. From
    // y 100 to y 160 the bend is 30 and both control points sit at y 130.
    const double bend = (end.y() - start.y()) / 2;
    QPainterPath path(start);
    path.cubicTo(start + QPointF(0, bend), end - QPointF(0, bend), end);
    return path;
}

}  // namespace

InteractiveOrgChartView::InteractiveOrgChartView(FacilityOrgNodeRegistryUiService* service, QString facilityName, QWidget* parent)
    : QGraphicsView(parent), facilityName_(std::move(facilityName)) {
    setObjectName(QStringLiteral("interactiveOrgChartView"));
    setAccessibleName(QStringLiteral("org chart"));
    setScene(new QGraphicsScene(this));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setFrameShape(QFrame::NoFrame);
    // The overlays and the empty panel must exist before setService, whose rebuild shows or hides
    // them.
    overlays_ = new OrgChartOverlays(
        this, {[this] { zoomIn(); }, [this] { zoomOut(); }, [this] { resetZoom(); }, [this] { fitToScreen(); }});
    emptyPanel_ = new OrgChartEmptyPanel(this);
    setService(service);
}

void InteractiveOrgChartView::setService(FacilityOrgNodeRegistryUiService* service) {
    // Drops the connections from the old service to this view; otherwise its changes would keep
    // rebuilding the chart.
    if (service_) disconnect(service_, nullptr, this, nullptr);
    service_ = service;
    if (service_) connect(service_, &FacilityOrgNodeRegistryUiService::changed, this, &InteractiveOrgChartView::rebuildGraph);
    rebuildGraph();
}

void InteractiveOrgChartView::setFacilityName(const QString& name) {
    if (name == facilityName_) return;
    facilityName_ = name;
    rebuildGraph();
}

void InteractiveOrgChartView::rebuildGraph() {
    // Without a service the graph is empty, which brings up the empty panel.
    graph_ = service_ ? buildOrgChartGraph(service_->treeNodes(), service_->facilityId(), facilityName_) : OrgChartGraph{};
    renderEmptyPanel();
    // Several changes before the next paint cost a single layout.
    layoutPending_ = true;
    viewport()->update();
}

void InteractiveOrgChartView::renderEmptyPanel() {
    const bool empty = graph_.isEmpty();
    // Loading is shown only while there is nothing to draw, so a reload leaves the present chart
    // in view.
    emptyPanel_->setLoading(empty && service_ && service_->isLoading());
    emptyPanel_->setGeometry(rect());
    emptyPanel_->setVisible(empty);
    if (empty) emptyPanel_->raise();
    overlays_->setVisible(!empty);
}

void InteractiveOrgChartView::ensureLayout() {
    if (!layoutPending_) return;
    layoutPending_ = false;
    // Deletes the old cards and lines, which the scene owns. The stored rectangles go with them,
    // so a removed unit leaves no stale place behind.
    scene()->clear();
    cardRects_.clear();
    if (graph_.isEmpty()) {
        // A null rectangle drops the extent set for the previous chart.
        scene()->setSceneRect(QRectF());
        return;
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString selected = service_ && service_->selectedNode() ? service_->selectedNode()->id : QString();
    std::vector<OrgChartNodeCard*> cards;
    std::vector<TidyTreeNode> nodes;
    // Parents are indexes into the node keys. The loop below must therefore add one layout node
    // per key, in the same order, and skip none.
    const std::vector<int> parents = graph_.parentIndexes();
    cards.reserve(graph_.nodeKeys.size());
    nodes.reserve(graph_.nodeKeys.size());
    for (size_t i = 0; i < graph_.nodeKeys.size(); ++i) {
        // The record is copied, and the actions below capture copies too, so they stay valid after
        // the graph is replaced.
        const FacilityOrgNodeDTO record = graph_.records.value(graph_.nodeKeys[i]);
        // The facility's own card is not a unit: it cannot be tapped, edited, moved or removed,
        // only given new units.
        const bool facility = isFacilityCard(record);
        const bool topLevel = isTopLevelCard(record);
        OrgChartNodeCard::Actions actions;
        if (!facility) actions.tap = [this, record] { tapCard(record); };
        // Teams are leaves: a child under one would land at the top level.
        if (actions_.add && record.nodeType.toUpper() != QLatin1String("TEAM")) {
            // An empty id asks for a new top-level unit, as the button of the empty panel does.
            actions.add = [add = actions_.add, id = facility ? QString() : record.id] { add(id); };
        }
        if (!facility && actions_.edit) actions.edit = [run = actions_.edit, record] { run(record); };
        if (!facility && actions_.move) actions.move = [run = actions_.move, record] { run(record); };
        if (!facility && actions_.remove) actions.remove = [run = actions_.remove, record] { run(record); };
        const bool isSelected = !facility && (record.id == lastTapped_ || record.id == selected);
        auto* card =
            new OrgChartNodeCard(record, orgCardPalette(record, topLevel, theme), isSelected, rtl, font(), std::move(actions));
        cards.push_back(card);
        nodes.push_back({card->boundingRect().size(), parents[i]});
    }
    const std::vector<QRectF> boxes = layoutTidyTree(nodes, kLayoutSettings);
    double width = 0;
    // The right edge of the widest row is the axis for mirroring.
    for (const QRectF& box : boxes) width = std::max(width, box.right());
    const bool mirrored = rtl;
    QRectF bounds;
    for (size_t i = 0; i < cards.size(); ++i) {
        QRectF box = boxes[i];
        // Swaps left and right for right-to-left layouts. With a width of 500, a box from 100 to
        // 220 moves to 280 to 400.
        if (mirrored) box.moveLeft(width - box.right());
        cards[i]->setPos(box.topLeft());
        // Lines stay at the default height of 0, so cards cover them although the lines are added
        // later.
        cards[i]->setZValue(1);
        // The scene takes ownership here, and the next layout deletes the card.
        scene()->addItem(cards[i]);
        cardRects_.insert(graph_.nodeKeys[i], box);
        bounds |= box;
    }
    const QPen edgePen(theme.primary, 1.5);
    // Edges are index pairs and need the final rectangles of both ends, so they are drawn after
    // all cards are placed.
    for (const auto& [from, to] : graph_.edges) {
        scene()->addPath(connection(cardRects_.value(graph_.nodeKeys[from]), cardRects_.value(graph_.nodeKeys[to])), edgePen);
    }
    scene()->setSceneRect(bounds.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin));
}

QRectF InteractiveOrgChartView::cardRect(const QString& key) {
    // Makes the answer valid before the first paint; an unknown key gives a null rectangle.
    ensureLayout();
    return cardRects_.value(key);
}

void InteractiveOrgChartView::zoomBy(double factor) {
    const double target = std::clamp(zoom() * factor, kMinZoom, kMaxZoom);
    // The centre is taken before the scale changes and restored afterwards, so the same scene
    // point stays in the middle.
    const QPointF centre = mapToScene(viewport()->rect().center());
    setTransform(QTransform::fromScale(target, target));
    centerOn(centre);
}

void InteractiveOrgChartView::resetView() {
    setTransform(QTransform());
    // The scene rectangle is only up to date after a pending layout, so this must come before
    // centring.
    ensureLayout();
    centerOn(scene()->sceneRect().center());
}

void InteractiveOrgChartView::zoomIn() { setTransform(transform().scale(1.25, 1.25)); }

// 0.8 is the inverse of 1.25, so one step out undoes one step in.
void InteractiveOrgChartView::zoomOut() { setTransform(transform().scale(0.8, 0.8)); }

void InteractiveOrgChartView::resetZoom() { setTransform(QTransform()); }

// Sets a fixed scale of 0.85, whatever the size of the chart or the window.
void InteractiveOrgChartView::fitToScreen() { setTransform(QTransform::fromScale(0.85, 0.85)); }

void InteractiveOrgChartView::paintEvent(QPaintEvent* event) {
    // Must run before the base class paints, which draws whatever the scene holds.
    ensureLayout();
    QGraphicsView::paintEvent(event);
}

void InteractiveOrgChartView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch reports 120, so it counts as one step; finer devices give fractions,
    // such as 60 for half a step.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return QGraphicsView::wheelEvent(event);
    const double target = std::clamp(zoom() * std::pow(1.15, steps), kMinZoom, kMaxZoom);
    // Scales by the ratio to the present zoom, so the clamped target is met exactly: from 1.0, one
    // notch gives 1.15. At a limit the ratio is 1 and nothing moves.
    scale(target / zoom(), target / zoom());
    event->accept();
}

void InteractiveOrgChartView::mousePressEvent(QMouseEvent* event) {
    pressPosition_ = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void InteractiveOrgChartView::mouseReleaseEvent(QMouseEvent* event) {
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // A release close to the press is a tap; a longer way was a drag that moved the chart.
    if (event->button() == Qt::LeftButton && (at - pressPosition_).manhattanLength() < QApplication::startDragDistance()) {
        tapAt(at);
    }
}

void InteractiveOrgChartView::tapAt(const QPoint& viewPosition) {
    ensureLayout();
    // The topmost item: a quick action runs alone, without selecting its card.
    for (QGraphicsItem* item : scene()->items(mapToScene(viewPosition))) {
        // Connection lines match neither cast and are passed over, so a tap goes through them.
        if (auto* action = dynamic_cast<OrgCardActionItem*>(item)) {
            action->trigger();
            return;
        }
        if (auto* card = dynamic_cast<OrgChartNodeCard*>(item)) {
            card->tap();
            return;
        }
    }
}

void InteractiveOrgChartView::tapCard(const FacilityOrgNodeDTO& node) {
    lastTapped_ = node.id;
    // Only marks the layout, because this runs inside the tapped card's own action and an
    // immediate layout would delete that card.
    layoutPending_ = true;
    viewport()->update();
    if (service_) service_->selectNode(node);
}

void InteractiveOrgChartView::setActions(Actions actions) {
    actions_ = std::move(actions);
    if (actions_.add) {
        emptyPanel_->setAddRoot([add = actions_.add] { add(QString()); });
    } else {
        emptyPanel_->setAddRoot({});
    }
    // Cards receive their actions when they are made, so new actions need new cards.
    layoutPending_ = true;
    viewport()->update();
}

void InteractiveOrgChartView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // The overlays and the panel float above the view without a layout manager, so they are placed
    // by hand on every resize.
    overlays_->place();
    emptyPanel_->setGeometry(rect());
}

void InteractiveOrgChartView::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) overlays_->place();
    // Direction, font and palette are read only while the cards are built, so a change of any of
    // them needs a new layout.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange) {
        layoutPending_ = true;
        viewport()->update();
    }
}

}  // namespace nuvra
