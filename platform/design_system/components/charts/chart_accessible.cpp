/*
 * Gives marked widgets an accessibility interface that reports one graphic without children.
 * Marking sets a dynamic property, and the factory answers only for widgets where it is true. For
 * other objects it returns null, which lets Qt go on to its remaining factories.
 */
#include "platform/design_system/components/charts/chart_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace nuvra::design {

namespace {

constexpr char kChartNode[] = "nuvraChartNode";

class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kChartNode).toBool()) return new ChartAccessible(widget);
    return nullptr;
}

}  // namespace

void markAsChartNode(QWidget* chart) {
    // The static initialiser runs once per process, so marking many charts installs the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
    chart->setProperty(kChartNode, true);
}

}  // namespace nuvra::design
