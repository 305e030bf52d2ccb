#pragma once

#include <QWidget>

namespace nuvra::design {

// A still placeholder block in the border colour.
class NuvraSkeleton : public QWidget {
    Q_OBJECT
public:
    NuvraSkeleton(double width, double height, double radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
};

}  // namespace nuvra::design
