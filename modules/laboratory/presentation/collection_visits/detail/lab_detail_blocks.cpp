/*
 * Builds the small pieces detail cards are made of: icons, labels, chips, section titles, tiles
 * and a grid of tiles. The helpers fix fonts, colours and text widths when a widget is built,
 * while rounded boxes are painted behind the children. The grid has no layout object; one routine
 * both measures and places its tiles, so the height it reports follows the same rules as the
 * geometry it sets.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/localization_extension.h"

#include <QFontMetricsF>
#include <QHBoxLayout>

#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace nuvra::lab {

void paintDetailBox(QWidget* widget, const QColor& fill, const std::optional<QColor>& outline, double radius) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one pixel pen is centred on its path, so the half pixel inset keeps the whole stroke
    // inside the widget.
    const QRectF box = QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The corner is capped at half the height, which gives a pill shape: a widget 20 high has a
    // box of 19, so a radius of 50 becomes 9.5.
    const double corner = std::min(radius, box.height() / 2);
    painter.setPen(outline ? QPen(*outline, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, corner, corner);
}

namespace {

// A painted rounded box behind a row of children.
class ChipFrame final : public QWidget {
public:
    ChipFrame(QColor fill, std::optional<QColor> outline, double radius, QWidget* parent)
        : QWidget(parent), fill_(std::move(fill)), outline_(std::move(outline)), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override { paintDetailBox(this, fill_, outline_, radius_); }

private:
    QColor fill_;
    std::optional<QColor> outline_;
    double radius_;
};

}  // namespace

// Works on its own copy and replaces the alpha outright; an alpha already in the colour is not
// multiplied in.
QColor detailColorAt(QColor color, double opacity) {
    color.setAlphaF(opacity);
    return color;
}

design::IconView* detailIconView(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* view = new design::IconView(parent);
    view->setIcon(name, size, color);
    return view;
}

QString detailText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

design::LineLimitedLabel* detailLabel(const QString& text, double pixelSize, int weight, const QColor& color, QWidget* parent,
                                      int lines) {
    auto* label = new design::LineLimitedLabel(parent);
    QFont font = label->font();
    design::setLogicalPixelSize(font, pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    label->setColor(color);
    // Zero or less leaves the label's own line limit untouched.
    if (lines > 0) label->setMaxLines(lines);
    label->setText(text);
    label->setAccessibleName(text);
    return label;
}

void keepTextWidth(design::LineLimitedLabel* label, int cap, bool exact) {
    const int advance = int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text()))) + 4;
    label->setMinimumWidth(std::min(advance, cap));
    if (exact) label->setMaximumWidth(std::min(advance, cap));
}

QWidget* detailChip(const QString& text, const QColor& foreground, const QColor& fill, const std::optional<QColor>& outline,
                    QWidget* parent, const QString& iconName, double radius, int weight) {
    auto* chip = new ChipFrame(fill, outline, radius, parent);
    chip->setObjectName(QStringLiteral("lab_detail_chip"));
    chip->setAccessibleName(text);
    auto* row = design::paddedRow(chip, QMargins(8, 3, 8, 3), 4);
    if (!iconName.isEmpty()) row->addWidget(detailIconView(iconName, 14, foreground, chip));
    auto* label = detailLabel(text, 11, weight, foreground, chip, 1);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    keepTextWidth(label, 260, true);
    row->addWidget(label);
    // Maximum keeps a surrounding layout from stretching the chip beyond its size hint.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

LabDetailSectionTitle::LabDetailSectionTitle(QString iconName, QString title, QWidget* parent)
    : QWidget(parent), title_(std::move(title)) {
    setObjectName(QStringLiteral("lab_detail_section_title"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = design::flushRow(this, int(theme.spacing.sm));
    row->addWidget(detailIconView(iconName, 20, theme.primary, this));
    auto* label = detailLabel(title_, theme.type.titleSmall.pixelSize, 700, theme.textPrimary, this, 1);
    keepTextWidth(label, 300);
    row->addWidget(label, 1);
    setAccessibleName(title_);
}

LabDetailTile::LabDetailTile(LabDetailTileData data, QWidget* parent) : QWidget(parent), data_(std::move(data)) {
    setObjectName(QStringLiteral("lab_detail_tile"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const int pad = int(theme.spacing.sm) + 2;
    auto* row = design::paddedRow(this, QMargins(pad, pad, pad, pad), int(theme.spacing.sm));
    row->addWidget(detailIconView(data_.icon, 16, data_.highlighted ? theme.primary : theme.subtle, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(detailLabel(data_.label, 11, 400, theme.subtle, this, 1));
    column->addWidget(
        detailLabel(data_.value, theme.type.bodyMedium.pixelSize, data_.highlighted ? 700 : 400, theme.textPrimary, this));
    row->addLayout(column, 1);
    setAccessibleName(data_.label + QStringLiteral(": ") + data_.value);
}

void LabDetailTile::paintEvent(QPaintEvent*) {
    // Looked up at each paint, so the box takes the colours of the theme in force then.
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(data_.highlighted ? detailColorAt(theme.primary, 0.15) : theme.border, 1));
    painter.setBrush(data_.highlighted ? detailColorAt(theme.primary, 0.04) : theme.canvas);
    painter.drawRoundedRect(box, theme.radius.sm, theme.radius.sm);
}

LabInfoGrid::LabInfoGrid(std::vector<LabInfoItem> items, QWidget* parent) : QWidget(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("lab_info_grid"));
    for (const LabInfoItem& item : items_) {
        // Tiles are added in item order, and arrange relies on tiles_[i] belonging to items_[i].
        // The grid is their parent and deletes them.
        tiles_.push_back(new LabDetailTile({item.label, item.value, item.icon, false}, this));
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The grid has no layout, so this flag is what makes a parent layout ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Flows the tiles into lines and returns the total height; tiles are moved only when apply is set.
// With width 520 and a gap of 12, half is 254: the second cell starts at 266 and ends exactly at
// 520, and a third would start at 532, so it wraps.
int LabInfoGrid::arrange(int width, bool apply) const {
    const int gap = int(design::controlThemeFor(this).spacing.md);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int half = std::max(0, (width - gap) / 2);
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const bool full = labInfoCellTakesFullWidth(items_[i].fullWidth, width);
        const int cellWidth = full ? width : half;
        // The x > 0 test keeps a cell at the start of a line from wrapping again and leaving an
        // empty line above it.
        if (x > 0 && x + cellWidth > width) {
            y += lineHeight + gap;
            x = 0;
            lineHeight = 0;
        }
        // A tile that gives no height for this width falls back to its size hint.
        const int height =
            tiles_[i]->heightForWidth(cellWidth) > 0 ? tiles_[i]->heightForWidth(cellWidth) : tiles_[i]->sizeHint().height();
        if (apply) {
            // Mirrors the position for right to left: in the 520 example the first cell goes to
            // 266 and the second to 0.
            const int left = rtl ? width - x - cellWidth : x;
            tiles_[i]->setGeometry(left, y, cellWidth, height);
        }
        lineHeight = std::max(lineHeight, height);
        x += cellWidth + gap;
    }
    // The gap is added only on wrapping, so none follows the last line.
    return tiles_.empty() ? 0 : y + lineHeight;
}

int LabInfoGrid::heightForWidth(int width) const { return arrange(width, false); }

QSize LabInfoGrid::sizeHint() const { return QSize(520, arrange(520, false)); }

// The height is measured at the current width, but at no less than 120, so a grid not yet laid out
// does not ask for the height of very narrow cells.
QSize LabInfoGrid::minimumSizeHint() const { return QSize(0, arrange(std::max(width(), 120), false)); }

void LabInfoGrid::resizeEvent(QResizeEvent*) {
    arrange(width(), true);
    // The minimum height depends on the current width, so the parent layout has to be told to ask
    // again.
    updateGeometry();
}

}  // namespace nuvra::lab
