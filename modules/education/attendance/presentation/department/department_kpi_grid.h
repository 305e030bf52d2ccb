#pragma once

#include <QList>
#include <QWidget>

namespace nuvra::attendance {

// Tiles of one height in as many columns as the width allows, wrapping in rows.
class DepartmentKpiGrid : public QWidget {
public:
    explicit DepartmentKpiGrid(QList<QWidget*> tiles, QWidget* parent = nullptr);

    int columns() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> tiles_;
};

}  // namespace nuvra::attendance
