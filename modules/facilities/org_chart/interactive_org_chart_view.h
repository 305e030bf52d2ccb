#pragma once

#include "modules/facilities/org_chart/org_chart_graph.h"

#include <QGraphicsView>
#include <QPointer>

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// The facility's units as a pannable, zoomable chart under a card for the
// facility itself. Every notification of the service rebuilds the graph;
// the layout runs on the next drawing.
class InteractiveOrgChartView : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 3.0;

    InteractiveOrgChartView(FacilityOrgNodeRegistryUiService* service, QString facilityName, QWidget* parent = nullptr);

    // Moves the listener to `service` and rebuilds.
    void setService(FacilityOrgNodeRegistryUiService* service);
    void setFacilityName(const QString& name);

    const OrgChartGraph& graph() const { return graph_; }
    // Runs a pending layout now; the scene then holds one card per node.
    void ensureLayout();
    // The scene box of a node's card, or a null rectangle.
    QRectF cardRect(const QString& key);

    double zoom() const { return transform().m11(); }
    // Zooms by `factor` about the view's centre, within the limits.
    void zoomBy(double factor);
    void resetView();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildGraph();
    void tapAt(const QPoint& viewPosition);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    QString facilityName_;
    OrgChartGraph graph_;
    QHash<QString, QRectF> cardRects_;
    bool layoutPending_ = false;
    QPoint pressPosition_;
};

}  // namespace nuvra
