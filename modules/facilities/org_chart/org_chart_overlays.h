#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace nuvra {

// What floats over the chart: the title chip at the top start, the zoom
// toolbar at the bottom end and the hint along the bottom. Texts follow the
// layout direction; the toolbar's labels stay English.
class OrgChartOverlays : public QObject {
    Q_OBJECT
public:
    struct Zoom {
        std::function<void()> in, out, reset, fit;
    };

    OrgChartOverlays(QWidget* host, Zoom zoom);

    // Texts for the host's direction, then the places for its size.
    void place();
    // Hidden while the chart has no cards to zoom.
    void setVisible(bool visible);

    QLabel* titleChip() const { return title_; }
    QLabel* hint() const { return hint_; }
    QWidget* toolbar() const { return toolbar_; }
    QToolButton* button(int index) const { return buttons_[index]; }

private:
    QToolButton* buildToolbarButton(const QString& icon, const QString& label, const std::function<void()>& action);

    QWidget* host_;
    QLabel* title_;
    QLabel* hint_;
    QWidget* toolbar_;
    QToolButton* buttons_[4] = {};
};

}  // namespace nuvra
