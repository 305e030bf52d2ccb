#pragma once

#include "platform/design_system/components/charts/chart_canvas.h"
#include "platform/design_system/components/charts/chart_canvas_text.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace nuvra::design {

class FlowLayout;
class NuvraChartLegendEntry;

struct ChartLegendItem {
    QString label{};
    QColor color{};
};

// The shell of the line, grouped bar and bar charts: the canvas at the
// chart's height with pointer tracking, a gap, and the legend; one
// accessible image named by the title. Subclasses hold the data and make
// the painter.
class AxisChart : public QWidget {
public:
    ChartCanvas* canvas() const { return canvas_; }
    QWidget* legend() const { return legend_; }
    QList<NuvraChartLegendEntry*> legendEntries() const;
    std::optional<QPointF> pointer() const { return pointer_; }

protected:
    explicit AxisChart(QWidget* parent);

    struct Shape {
        QString title;
        double height = 240;
        bool hasContent = true;              // false: an empty box of the chart's height
        const void* legendSource = nullptr;  // the list the legend is made from (identity)
    };
    virtual Shape shape() const = 0;
    virtual QList<ChartLegendItem> legendItems() const = 0;
    virtual std::shared_ptr<const ChartPainter> makePainter(const ChartColors& colors, std::optional<QPointF> pointer) const = 0;

    // Subclasses call this after construction and after every change of data.
    void refresh();

private:
    void setPointer(std::optional<QPointF> pointer);
    void rebuildLegend(const QList<ChartLegendItem>& items);

    ChartCanvas* canvas_;
    QWidget* legend_;
    FlowLayout* legendLayout_;
    std::optional<QPointF> pointer_;
    const void* legendSource_ = nullptr;
    bool legendBuilt_ = false;
};

}  // namespace nuvra::design
