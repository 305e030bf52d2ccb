#pragma once

#include <QColor>
#include <QWidget>

class QTableView;

namespace nuvra::design {

class NuvraTableHeader;

// The rounded, bordered card a table sits in, with its soft shadow.
class TableFrame : public QWidget {
public:
    explicit TableFrame(QWidget* parent = nullptr);
    void setLook(QColor background, QColor border, double borderWidth, double radius, double elevation, QColor shadow);
    double elevation() const { return elevation_; }
    double radius() const { return radius_; }
    QColor shadow() const { return shadow_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_, border_, shadow_;
    double borderWidth_ = 1, radius_ = 8, elevation_ = 0;
};

// The padded area around a frame, where the frame's shadow falls.
class TableFrameHost : public QWidget {
public:
    explicit TableFrameHost(QWidget* parent = nullptr);
    TableFrame* frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableFrame* frame_;
};

// A table view named `viewName` filling `host`'s frame, under a new system
// header. Its delegate paints the rows, so it has no grid, frame, selection,
// editing or focus of its own; it scrolls across by pixel and tracks hover.
struct FramedTableView {
    QTableView* view;
    NuvraTableHeader* header;
};
FramedTableView framedTableView(TableFrameHost* host, const QString& viewName);

}  // namespace nuvra::design
