#pragma once

#include "modules/facilities/org_chart/org_chart_graph.h"

#include <QGraphicsView>
#include <QPointer>

#include <functional>

namespace nuvra {

class FacilityOrgNodeRegistryUiService;
class OrgChartEmptyPanel;
class OrgChartOverlays;

// The facility's units as a pannable, zoomable chart under a card for the
// facility itself. Every notification of the service rebuilds the graph;
// the layout runs on the next drawing.
class InteractiveOrgChartView : public QGraphicsView {
    Q_OBJECT
public:
    // The screen's operations; an absent one gives cards no such action.
    struct Actions {
        std::function<void(const QString& parentId)> add;  // empty: the facility's top level
        std::function<void(const FacilityOrgNodeDTO&)> edit, move, remove;
    };

    // The limits of the wheel; the toolbar's buttons go past them.
    static constexpr double kMinZoom = 0.15;
    static constexpr double kMaxZoom = 3.0;

    InteractiveOrgChartView(FacilityOrgNodeRegistryUiService* service, QString facilityName, QWidget* parent = nullptr);

    // Moves the listener to `service` and rebuilds.
    void setService(FacilityOrgNodeRegistryUiService* service);
    void setFacilityName(const QString& name);
    void setActions(Actions actions);

    const OrgChartGraph& graph() const { return graph_; }
    // Runs a pending layout now; the scene then holds one card per node.
    void ensureLayout();
    // The scene box of a node's card, or a null rectangle.
    QRectF cardRect(const QString& key);

    double zoom() const { return transform().m11(); }
    OrgChartOverlays* overlays() const { return overlays_; }
    // Shown instead of the cards while the facility has no units.
    OrgChartEmptyPanel* emptyPanel() const { return emptyPanel_; }
    // Zooms by `factor` about the view's centre, within the limits.
    void zoomBy(double factor);
    void resetView();
    // The toolbar: zoom keeps the transformation's offset and is not clamped.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // A fixed 0.85, without measuring the tree.
    void fitToScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildGraph();
    void renderEmptyPanel();
    void tapAt(const QPoint& viewPosition);
    void tapCard(const FacilityOrgNodeDTO& node);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    QString facilityName_;
    OrgChartGraph graph_;
    QHash<QString, QRectF> cardRects_;
    bool layoutPending_ = false;
    QPoint pressPosition_;
    OrgChartOverlays* overlays_ = nullptr;
    OrgChartEmptyPanel* emptyPanel_ = nullptr;
    Actions actions_;
    QString lastTapped_;
};

}  // namespace nuvra
