#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenu;

namespace nuvra::design {

class FlowLayout;
class GlyphButton;
class IconView;

// The paging state a data table's owner hands over at each build.
struct NuvraTablePaginationState {
    int page = 1;
    int pageSize = 10;
    int totalItems = 0;
    std::vector<int> pageSizeOptions{10, 25, 50, 100};
};

struct NuvraPaginationParams {
    int currentPage = 1;
    int totalPages = 1;
    int totalItems = 0;
    int pageSize = 10;
    std::vector<int> pageSizeOptions{};
    std::function<void(int)> onPageChanged{};
    std::function<void(int)> onPageSizeChanged{};
    std::function<std::optional<QString>(int start, int end, int total)> rangeLabelBuilder{};
    std::optional<QString> perPageLabel{};
};

struct PaginationRange {
    int start = 0;
    int end = 0;
};

PaginationRange paginationRange(int currentPage, int pageSize, int totalItems);
QString defaultRangeText(int start, int end, int total, Qt::LayoutDirection direction);
QString paginationRangeText(const NuvraPaginationParams& params, Qt::LayoutDirection direction);

struct PaginationButton {
    bool enabled = false;
    int requests = 0;
};

struct PaginationButtons {
    PaginationButton first, previous, next, last;
};

PaginationButtons paginationButtons(int currentPage, int totalPages);

// Where the page-size menu opens (global coordinates): its lower edge 4
// above the chip, aligned with the chip's start edge.
QPoint pageSizeMenuPosition(const QRect& chip, const QSize& menu, Qt::LayoutDirection direction);

// The page navigator under paged lists. It never changes its own numbers;
// its buttons and menu only call the owner's callbacks.
class NuvraPagination : public QWidget {
    Q_OBJECT
public:
    explicit NuvraPagination(NuvraPaginationParams params, QWidget* parent = nullptr);
    void setParams(NuvraPaginationParams params);
    const NuvraPaginationParams& params() const { return params_; }

    GlyphButton* firstButton() const { return first_; }
    GlyphButton* previousButton() const { return previous_; }
    GlyphButton* nextButton() const { return next_; }
    GlyphButton* lastButton() const { return last_; }
    QLabel* rangeLabel() const { return range_; }
    QLabel* perPageLabel() const { return perPage_; }
    QLabel* indicator() const { return indicator_; }
    QWidget* sizeSelector() const { return chip_; }

    // Opens the size menu above the selector; nothing before layout.
    QMenu* openSizeMenu();
    // The last menu opened (tests).
    QMenu* sizeMenu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    NuvraPaginationParams params_;
    FlowLayout* flow_;
    QLabel* range_;
    QLabel* perPage_;
    QWidget* chip_;
    QLabel* chipText_;
    IconView* chipArrow_;
    GlyphButton* first_;
    GlyphButton* previous_;
    QLabel* indicator_;
    GlyphButton* next_;
    GlyphButton* last_;
    QMenu* menu_ = nullptr;
    QColor fill_, topBorder_;
};

}  // namespace nuvra::design
