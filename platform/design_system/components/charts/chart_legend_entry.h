#pragma once

#include <QColor>
#include <QWidget>

namespace nuvra::design {

// A legend entry: a filled 10 x 10 dot, a gap of 4 and the label in the
// default text style, cut with an ellipsis when the row is too narrow.
class NuvraChartLegendEntry : public QWidget {
public:
    NuvraChartLegendEntry(QString label, QColor color, QWidget* parent = nullptr);

    QString label() const { return label_; }
    QColor color() const { return color_; }
    // The label as drawn at the current width.
    QString shownLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QString label_;
    QColor color_;
    QColor textColor_;
};

}  // namespace nuvra::design
