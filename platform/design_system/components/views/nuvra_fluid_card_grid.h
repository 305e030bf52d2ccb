#pragma once

#include <QMargins>
#include <QScrollArea>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace nuvra::design {

struct NuvraFluidCardGridParams {
    int itemCount = 0;
    std::function<QWidget*(QWidget*, int)> itemBuilder{};  // (parent, index)
    double minItemWidth = 240;
    int maxColumns = 4;
    double minItemHeight = 0;
    std::optional<double> spacing{};  // none: the theme's md
    QMargins padding{};
    bool shrinkWrap = false;  // as tall as its rows, no scrolling
};

// Equal-width cards in rows, each row as tall as its tallest card. Rows are
// built as they come into view (all at once with shrinkWrap).
class NuvraFluidCardGrid : public QScrollArea {
    Q_OBJECT
public:
    explicit NuvraFluidCardGrid(NuvraFluidCardGridParams params, QWidget* parent = nullptr);
    void setParams(NuvraFluidCardGridParams params);

    static int resolveColumns(int maxColumns, double availableWidth, double minItemWidth, double spacing);

    int columns() const { return columns_; }
    int builtRows() const { return int(rows_.size()); }
    QWidget* row(int index) const { return rows_.at(size_t(index)); }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double spacing() const;
    void reset();
    void fill();
    void buildRow(int index);
    void updateTail();

    NuvraFluidCardGridParams params_;
    int columns_ = 1;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QWidget* tail_ = nullptr;  // stands in for the rows not built yet
    std::vector<QWidget*> rows_;
};

}  // namespace nuvra::design
