#pragma once

#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_detail_rules.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace nuvra::lab {

// A translated text of the namespace "laboratory".
QString detailText(const char* key);
// Paints `widget` as a rounded box, the corners at most half its height round.
void paintDetailBox(QWidget* widget, const QColor& fill, const std::optional<QColor>& outline, double radius);
// `color` at `opacity` (0..1), its own alpha replaced.
QColor detailColorAt(QColor color, double opacity);
// A glyph of `size` pixels in `color`.
design::IconView* detailIconView(const QString& name, int size, const QColor& color, QWidget* parent);
// Plain text at a pixel size and weight; `lines` > 0 cuts it with an ellipsis.
design::LineLimitedLabel* detailLabel(const QString& text, double pixelSize, int weight, const QColor& color, QWidget* parent,
                                      int lines = 0);
// Keeps a one-line label from shrinking below its text (up to `cap` pixels)
// where a flowing row would otherwise squeeze it.
// With `exact`, the label is also no wider than its text.
void keepTextWidth(design::LineLimitedLabel* label, int cap = 420, bool exact = false);
// A rounded chip: text (and an optional icon) on a tinted fill with an outline.
QWidget* detailChip(const QString& text, const QColor& foreground, const QColor& fill, const std::optional<QColor>& outline,
                    QWidget* parent, const QString& icon = {}, double radius = 999, int weight = 700);

// The heading of a detail card: icon and title.
class LabDetailSectionTitle final : public QWidget {
    Q_OBJECT

public:
    LabDetailSectionTitle(QString icon, QString title, QWidget* parent = nullptr);
    const QString& title() const { return title_; }

private:
    QString title_;
};

// One labelled value, tinted when highlighted.
class LabDetailTile final : public QWidget {
    Q_OBJECT

public:
    explicit LabDetailTile(LabDetailTileData data, QWidget* parent = nullptr);
    const LabDetailTileData& data() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabDetailTileData data_;
};

// Cells in one or two columns by the grid's own width.
class LabInfoGrid final : public QWidget {
    Q_OBJECT

public:
    explicit LabInfoGrid(std::vector<LabInfoItem> items, QWidget* parent = nullptr);
    const std::vector<LabInfoItem>& items() const { return items_; }
    const std::vector<LabDetailTile*>& tiles() const { return tiles_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the cells (when `apply`) and returns the height they take.
    int arrange(int width, bool apply) const;

    std::vector<LabInfoItem> items_;
    std::vector<LabDetailTile*> tiles_;
};

}  // namespace nuvra::lab
