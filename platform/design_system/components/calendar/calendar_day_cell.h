#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace nuvra::design {

// How one day cell looks.
struct CalendarDayLook {
    QDate day;
    bool isToday = false;
    bool inAnchorMonth = true;
    bool outsideTint = false;  // month mode, a day of another month
    bool isSelected = false;   // compact form
    bool compact = false;
    bool weekMode = false;
    int itemCount = 0;
    std::vector<QColor> dotColors;  // compact: the first three items' colours
};

// A day of the grid: the number pill, then the owner's items (wide) or
// coloured dots (compact, tappable).
class CalendarDayCell : public QWidget {
    Q_OBJECT
public:
    CalendarDayCell(CalendarDayLook look, std::function<void(QDate)> onTap, QWidget* parent = nullptr);
    // Wide form: appends an owner's item view.
    void addItem(QWidget* item);
    const CalendarDayLook& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CalendarDayLook look_;
    std::function<void(QDate)> onTap_;
    QVBoxLayout* items_ = nullptr;
};

}  // namespace nuvra::design
