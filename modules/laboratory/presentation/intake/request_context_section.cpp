/*
 * Builds a card whose labels and four tiles are created once and then only refilled. The
 * constructor leaves number, subtitle and figures blank until setRequest() writes them. Tiles,
 * value labels, figures and tones are matched purely by index, so their orders belong together.
 * Width changes run through place(), which deals the same tiles out over more or fewer columns.
 */
#include "modules/laboratory/presentation/intake/request_context_section.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

constexpr int kTileGap = 8;

// labelKey is turned into the caption by intakeText(), and icon is a name kept on the tile until a
// tone for it is known.
struct ContextTile {
    const char* labelKey;
    const char* icon;
};

// The order is shared with the figures and tones arrays in setRequest() and with tileValue().
// Moving an entry here alone would put a figure under the wrong caption.
const ContextTile kTiles[] = {{"lbl_total_tests", "science"},
                              {"lbl_expected_samples", "inventory_2"},
                              {"lbl_received_samples", "check_circle"},
                              {"lbl_remaining_samples", "pending_actions"}};

}  // namespace

// Without a task number no chip is made and taskChip() returns null.
RequestContextSection::RequestContextSection(std::optional<QString> taskNumber, QWidget* parent)
    : QWidget(parent), number_(intakePlainLabel(QString())), subtitle_(intakePlainLabel(QString())), tileGrid_(new QGridLayout) {
    setObjectName(QStringLiteral("requestContextSection"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    QVBoxLayout* column = intakeSectionCard(this, 10);
    // The tiles follow the width given; they never ask for more.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    auto* head = new QHBoxLayout;
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("assignment"), 20, theme.primary);
    icon->setDisc(theme.primaryContainer.value_or(theme.primary.lighter(180)), 6);
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* numberRow = new QHBoxLayout;
    number_->setWordWrap(false);
    number_->setObjectName(QStringLiteral("requestContextNumber"));
    intakeEmphasize(number_, true, 1.1);
    numberRow->addWidget(number_, 1);
    if (taskNumber) {
        const QColor tone = intakeTertiary(this);
        QColor fill = tone;
        // The chip's fill is its own text colour at 14 percent opacity, so the background shows
        // through.
        fill.setAlphaF(0.14);
        taskChip_ = new LabStatusPill({*taskNumber, tone, fill});
        taskChip_->setObjectName(QStringLiteral("requestContextTaskChip"));
        numberRow->addWidget(taskChip_);
    }
    titles->addLayout(numberRow);
    intakeColorText(subtitle_, theme.onSurfaceVariant.value_or(theme.textSecondary));
    titles->addWidget(subtitle_);
    head->addLayout(titles, 1);
    column->addLayout(head);
    column->addWidget(intakeDivider(this));

    tileGrid_->setSpacing(kTileGap);
    for (const ContextTile& entry : kTiles) {
        auto* tile = new QWidget;
        auto* tileColumn = design::paddedColumn(tile, QMargins(8, 6, 8, 6), 2);
        auto* tileIcon = new design::IconView;
        auto* caption = intakePlainLabel(intakeText(QString::fromLatin1(entry.labelKey)));
        intakeEmphasize(caption, false, 0.85);
        auto* value = intakePlainLabel(QString());
        intakeEmphasize(value, true, 1.2);
        auto* top = new QHBoxLayout;
        top->addWidget(tileIcon);
        top->addWidget(caption, 1);
        tileColumn->addLayout(top);
        tileColumn->addWidget(value);
        // The icon view stays empty here because its colour depends on the request. setRequest()
        // reads the name back from this property.
        tile->setProperty("icon", QString::fromLatin1(entry.icon));
        tile->setObjectName(QStringLiteral("requestContextTile"));
        // Both vectors grow in the same pass, so index i means the same tile in each.
        tiles_.push_back(tile);
        values_.push_back(value);
    }
    column->addLayout(tileGrid_);
    // The tiles join the grid only here. tilesPerRow_ starts at 0, so the first call with any real
    // column count gets past the early return.
    place(width());
}

void RequestContextSection::setRequest(const LaboratoryRequestLookupDTO& request) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    number_->setText(request.requestNumber);
    subtitle_->setText(request.projectDisplayName + QStringLiteral(" • ") + request.organizationDisplayName);
    // All four figures come from the request as given. The remaining count is not worked out from
    // expected and received.
    const qint64 figures[] = {request.testsCount, request.expectedSamplesCount, request.receivedSamplesCount,
                              request.remainingSamplesCount};
    // With 2 samples remaining the last tile takes the warning colour, with 0 it fades to the
    // outline colour.
    const QColor tones[] = {theme.primary, theme.secondary, theme.success,
                            request.remainingSamplesCount >= 1 ? theme.warning : theme.outline};
    // Both arrays hold four entries, so tiles_ must not grow beyond four without them.
    for (size_t i = 0; i < tiles_.size(); ++i) {
        values_[i]->setText(QString::number(figures[i]));
        intakeColorText(values_[i], tones[i]);
        auto* icon = tiles_[i]->findChild<design::IconView*>();
        icon->setIcon(tiles_[i]->property("icon").toString(), 16, tones[i]);
    }
}

void RequestContextSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(event->size().width());
}

// Lays the tiles out row by row, and only when the column count changes, so dragging the window
// edge does not rebuild the grid at each step. The count has to be at least 1, as it is a divisor
// below.
void RequestContextSection::place(int width) {
    const int perRow = intakeTilesPerRow(width);
    if (perRow == tilesPerRow_) return;
    tilesPerRow_ = perRow;
    for (QWidget* tile : tiles_) tileGrid_->removeWidget(tile);
    // With 2 per row, tiles 0 to 3 land in cells (0,0), (0,1), (1,0) and (1,1).
    for (int i = 0; i < int(tiles_.size()); ++i) tileGrid_->addWidget(tiles_[size_t(i)], i / perRow, i % perRow);
    // A grid remembers the stretch of columns no longer in use. Going from 4 to 2 per row, columns
    // 2 and 3 are reset to 0 so that they claim no width.
    for (int c = 0; c < 4; ++c) tileGrid_->setColumnStretch(c, c < perRow ? 1 : 0);
}

}  // namespace nuvra::lab
