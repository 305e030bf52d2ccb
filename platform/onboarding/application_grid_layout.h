#pragma once

#include <QLayout>
#include <QList>

namespace nuvra {

// Lays the application cards of a facility in one, two or three columns by
// the width it gets; rows take the height of their tallest card.
class ApplicationGridLayout : public QLayout {
public:
    explicit ApplicationGridLayout(int stackSpacing, int gridSpacing, QWidget* parent = nullptr);
    ~ApplicationGridLayout() override;

    int columnsAt(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int stackSpacing_;
    int gridSpacing_;
};

}  // namespace nuvra
