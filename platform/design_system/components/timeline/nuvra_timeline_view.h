#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace nuvra::design {

struct NuvraTimelineItem {
    QString title;
    QString description;
    QString timestamp;  // already formatted by the caller
    QString icon;       // kept for the caller; every marker is the same circle
};

// For each entry, whether a line runs below its marker (all but the last).
std::vector<bool> timelineMarkerLines(int entryCount);

// A vertical history: a marker track on the start side, a card per entry.
// As tall as its entries; it never scrolls by itself.
class NuvraTimelineView : public QWidget {
    Q_OBJECT
public:
    explicit NuvraTimelineView(std::vector<NuvraTimelineItem> items = {}, QWidget* parent = nullptr);
    void setItems(std::vector<NuvraTimelineItem> items);
    const std::vector<NuvraTimelineItem>& items() const { return items_; }

private:
    void rebuild();

    std::vector<NuvraTimelineItem> items_;
};

// The marker column of one entry.
class TimelineMarker : public QWidget {
    Q_OBJECT
public:
    explicit TimelineMarker(bool lineBelow, QWidget* parent = nullptr);
    bool hasLineBelow() const { return lineBelow_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lineBelow_;
};

}  // namespace nuvra::design
