#pragma once

#include "platform/design_system/components/tables/table_sort.h"
#include "platform/design_system/components/tables/table_widths.h"
#include "platform/design_system/support/control_theme.h"

#include <QHeaderView>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

class NuvraTableLayoutController;

// One section of a table header, left to right in visual order.
struct TableHeaderSection {
    enum class Kind { column, actions, selection };
    Kind kind = Kind::column;
    QString id{};
    QString label{};
    QString labelIcon{};  // a label that is an icon, not text
    NuvraTableAlignment alignment = NuvraTableAlignment::start;
    bool sortable = false;
    std::optional<NuvraSortDirection> sorted{};  // the sort is on this column
    double minWidth = kMinColumnWidth;
    double maxWidth = kMaxColumnWidth;
    double paddingX = 8;  // the content's inset across
};

// The header row of the tables, carrying the column chrome itself: a press
// held 250 ms picks a column up and a drop places it before another one;
// a 10 px strip on each column's end edge resizes it. The visual order is
// the controller's; QHeaderView's own moving and resizing stay off.
class NuvraTableHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 250;
    static constexpr int kHandleWidth = 10;

    explicit NuvraTableHeader(QWidget* parent = nullptr);

    void setController(NuvraTableLayoutController* controller) { controller_ = controller; }
    void setSections(std::vector<TableHeaderSection> sections);
    const std::vector<TableHeaderSection>& sections() const { return sections_; }
    int sectionOf(const QString& id) const;
    // The width a column's label and sort mark need uncut.
    double labelWidth(int section) const;
    // The resize handle's strip of a section, in header coordinates.
    QRect handleRect(int section) const;
    QRect visualSectionRect(int section) const;

    // Sortable header taps and the resize start (the table's rules).
    std::function<void(const QString& id)> onSortTap;
    std::function<double(const QString& id)> onResizeStart;

    // Gesture state, for the look and for tests.
    std::optional<QString> carriedId() const { return carried_; }
    std::optional<QString> dropTargetId() const { return dropTarget_; }
    std::optional<QString> hoveredHandleId() const { return hovering_; }
    std::optional<QString> resizingId() const { return resizing_; }
    QWidget* dragFeedback() const { return feedback_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hasChrome(int section) const;
    int handleAt(const QPoint& pos) const;
    void pickUp();
    void moveCarried(const QPoint& pos);
    void endGesture();

    std::vector<TableHeaderSection> sections_;
    QPointer<NuvraTableLayoutController> controller_;
    ControlTheme theme_;
    QTimer longPress_;
    int pressed_ = -1;
    QPoint pressPos_;
    std::optional<QString> carried_, dropTarget_, hovering_, resizing_;
    QPoint grabOffset_;
    QWidget* feedback_ = nullptr;
    double startWidth_ = 0;
    double dragDelta_ = 0;
    int lastX_ = 0;
};

}  // namespace nuvra::design
