#pragma once

#include "platform/design_system/components/tables/table_widths.h"
#include "platform/design_system/support/control_theme.h"

#include <QBrush>
#include <QFrame>
#include <QList>
#include <QMap>

#include <optional>
#include <variant>

class QGridLayout;

namespace nuvra::design {

// A plain box decoration of a row; a colour of its own wins over the stripes.
struct NuvraBoxDecoration {
    std::optional<QColor> color{};
    bool operator==(const NuvraBoxDecoration&) const = default;
};
// Any other decoration (a gradient, an image) is kept as given.
using NuvraRowDecoration = std::variant<NuvraBoxDecoration, QBrush>;

struct NuvraTableRow {
    QString key{};
    std::optional<NuvraRowDecoration> decoration{};
    QList<QWidget*> cells{};
};

struct NuvraTableBorder {
    QColor outer;
    QColor inner;
    double width = 1;
    double radius = 8;
};

struct NuvraTableParams {
    QList<NuvraTableRow> rows{};
    QMap<int, NuvraColumnWidth> columnWidths{};
    std::optional<NuvraTableBorder> border{};
    Qt::Alignment defaultVerticalAlignment = Qt::AlignTop;
};

// The header colour for the first row, then odd and even stripes, under a
// row's own decoration.
NuvraRowDecoration nuvraTableRowDecoration(int index, const std::optional<NuvraRowDecoration>& own, const ControlTheme& theme);

// A small bordered grid whose first row is its header; for summaries in
// forms and documents. Cells are the caller's widgets.
class NuvraTable : public QFrame {
    Q_OBJECT
public:
    explicit NuvraTable(NuvraTableParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraTableParams params);
    const NuvraTableParams& params() const { return params_; }
    // A row's band in this widget's coordinates.
    QRect rowRect(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    NuvraTableParams params_;
    QGridLayout* grid_;
    ControlTheme theme_;
};

}  // namespace nuvra::design
