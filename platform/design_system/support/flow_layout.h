#pragma once

#include <QLayout>
#include <QList>

namespace nuvra::design {

// Places items in lines, wrapping when the width runs out; follows the
// layout direction. With spaceBetween, the items of each line are spread
// so the first touches the start and the last the end.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
    ~FlowLayout() override;

    void setSpaceBetween(bool on) {
        spaceBetween_ = on;
        invalidate();
    }
    // Items of a line share the line's height and are centred across it.
    void setCentredAcross(bool on) {
        centredAcross_ = on;
        invalidate();
    }
    // Each line is centred along the width instead of starting at the start edge.
    void setCentredAlong(bool on) {
        centredAlong_ = on;
        invalidate();
    }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // The number of lines at `width` (tests and owners that switch looks).
    int lineCount(int width) const;

private:
    int arrange(const QRect& rect, bool apply, int* lines = nullptr) const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
    bool spaceBetween_ = false;
    bool centredAcross_ = true;
    bool centredAlong_ = false;
};

}  // namespace nuvra::design
