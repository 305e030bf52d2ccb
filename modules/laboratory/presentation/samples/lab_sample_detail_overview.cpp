/*
 * Turns one sample into labelled tiles and lays them out in two section cards, reception and
 * details. labSampleDetailItems decides which facts are worth a line and in what order;
 * LabSampleDetailsGrid builds one tile per item, while LabSampleReceptionCard builds its tiles
 * from the reception facts. The tiles are created once, and later resizes only move them. Every
 * widget here judges its own width in resizeEvent and remembers the last arrangement, so the flag
 * or count it starts with must match the layout its constructor builds.
 */
#include "modules/laboratory/presentation/samples/lab_sample_detail_overview.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_header.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_layout.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_text.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QResizeEvent>

namespace nuvra::lab {

namespace {

// Serves both as the grid's horizontal spacing and as the gap in its width calculation; the two
// must stay equal for the computed item width to be true.
constexpr int kGap = 16;    // md
constexpr int kRowGap = 8;  // sm

// Filters names that say nothing to a reader: absent, empty, the "-" placeholder, or a raw UUID
// standing where a name belongs.
bool isDisplayValue(const std::optional<QString>& value) {
    return value && !value->isEmpty() && *value != QLatin1String("-") && !LabSampleDTO::isUuid(value);
}

// Weaker than isDisplayValue: "-" and UUIDs pass, which suits codes and dates.
bool isPresent(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// Reads one field of the free-form disposition JSON. A disposition that is no object, an unknown
// key, a null and an empty string all give nullopt, so the caller has a single test for "no line".
std::optional<QString> dispositionValue(const LabSampleDTO& sample, const char* key) {
    if (!sample.disposition || !sample.disposition->is_object()) return std::nullopt;
    const auto found = sample.disposition->find(key);
    if (found == sample.disposition->end() || found->is_null()) return std::nullopt;
    // dump() on a JSON string would keep its quotes, so strings are unwrapped first; other types
    // show as their JSON text, a number 12 as "12".
    const QString value =
        found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString::fromStdString(found->dump());
    if (value.isEmpty()) return std::nullopt;
    return value;
}

// An icon in a tinted square, the label small and muted, under it the value.
QWidget* tile(const QString& icon, const QString& label, const std::function<QWidget*(QWidget*)>& makeValue, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = design::flushRow(box, 8);
    auto* view = new design::IconView(box);
    const QColor primary = design::controlThemeFor(parent).primary;
    QColor tint = primary;
    // The alpha goes on a copy, so the icon itself keeps the full primary colour.
    tint.setAlphaF(0.12f);
    view->setIcon(icon, 18, primary);
    view->setDisc(tint, 6);
    row->addWidget(view, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(labDetailLabel(label, LabTextRole::small, box));
    // makeValue runs here, before tile returns, and is not stored. That is why textTile and
    // itemView may capture their arguments by reference.
    column->addWidget(makeValue(box));
    row->addLayout(column, 1);
    return box;
}

QWidget* textTile(const QString& icon, const QString& label, const QString& value, QWidget* parent) {
    return tile(
        icon, label,
        [&value](QWidget* box) -> QWidget* {
            QLabel* shown = labDetailLabel(value, LabTextRole::bold, box);
            // An explicit minimum replaces the label's own, which is as wide as its text. A long
            // value can then be squeezed in a narrow column, and the tooltip still gives it in
            // full.
            shown->setMinimumWidth(40);
            shown->setToolTip(value);
            return shown;
        },
        parent);
}

// A value with a callback reads as a link followed by an open-in-new icon.
QWidget* itemView(const LabDetailItemData& item, QWidget* parent) {
    const QString label = nuvra::tr(item.labelKey, {}, u"laboratory");
    // Without a callback the value must not look clickable, so it takes the plain tile.
    if (!item.onTap) return textTile(item.icon, label, item.value, parent);
    return tile(
        item.icon, label,
        [&item](QWidget* box) -> QWidget* {
            auto* line = new QWidget(box);
            auto* row = design::flushRow(line);
            row->addWidget(labDetailLink(item.value, item.onTap, line));
            auto* open = new design::IconView(line);
            open->setIcon(QStringLiteral("open_in_new"), 14, design::controlThemeFor(box).primary);
            row->addWidget(open);
            // The stretch takes the spare width, keeping the icon right behind the link text.
            row->addStretch(1);
            return line;
        },
        parent);
}

}  // namespace

// Builds the list from top to bottom; the push order is the order on screen. Sample type,
// container and source are present for any sample, while the other lines depend on the data.
std::vector<LabDetailItemData> labSampleDetailItems(const LabSampleDTO& sample, const QString& sampleTypeLabel,
                                                    const QString& containerTypeLabel,
                                                    const std::function<void()>& onOpenRequest) {
    std::vector<LabDetailItemData> items;
    items.push_back({QStringLiteral("science"), QStringLiteral("col_sample_type"), sampleTypeLabel});
    items.push_back({QStringLiteral("inventory_2"), QStringLiteral("col_sample_container"), containerTypeLabel});
    if (labSampleHasRequest(sample)) {
        // `onOpenRequest` may be empty; itemView then shows the number as plain text instead of a
        // link.
        items.push_back(
            {QStringLiteral("description"), QStringLiteral("col_related_request"), sample.displayRequestNumber(), onOpenRequest});
    }
    // The facility name steps in only when the display name is absent. A display name that is
    // present but empty, "-" or a UUID does not fall back; the line is left out.
    const std::optional<QString> requester =
        sample.requesterDisplayName ? sample.requesterDisplayName : sample.requestingFacilityName;
    if (isDisplayValue(requester))
        items.push_back({QStringLiteral("business"), QStringLiteral("col_requesting_facility"), *requester});
    if (isDisplayValue(sample.projectName)) {
        items.push_back({QStringLiteral("folder"), QStringLiteral("col_project_name"), *sample.projectName});
    }
    // Either trace of a collection task marks field collection. With the UUID alone the source
    // still reads as field collection, but no task line follows, since there is no number to show.
    const bool direct = !sample.sourceCollectionTaskNumber && !sample.sourceCollectionTaskUuid;
    items.push_back({direct ? QStringLiteral("handshake") : QStringLiteral("local_shipping"), QStringLiteral("lbl_sample_source"),
                     text(direct ? "lbl_source_direct_delivery" : "lbl_source_field_collection")});
    if (isPresent(sample.sourceCollectionTaskNumber)) {
        items.push_back(
            {QStringLiteral("assignment"), QStringLiteral("lbl_source_collection_task"), *sample.sourceCollectionTaskNumber});
    }
    if (isPresent(sample.storageConditionCode)) {
        items.push_back({QStringLiteral("thermostat"), QStringLiteral("lbl_storage_condition"), *sample.storageConditionCode});
    }
    if (isPresent(sample.collectedAt)) {
        items.push_back({QStringLiteral("event"), QStringLiteral("col_collected_date"),
                         nuvra::formatDateTime(*sample.collectedAt, text("lbl_not_available"))});
    }
    // An absent state and NO_TESTS both mean there is no progress to tell. Other states are
    // lower-cased into the key: COMPLETED becomes testing_state_completed.
    if (sample.testingState && *sample.testingState != QLatin1String("NO_TESTS")) {
        items.push_back({QStringLiteral("biotech"), QStringLiteral("lbl_testing_progress"),
                         nuvra::tr(QStringLiteral("testing_state_") + sample.testingState->toLower(), {}, u"laboratory")});
    }
    // The type gates the whole block: a disposition that carries a storage location but no type
    // adds no line at all. A type of "retained" gives the key status_retained.
    const QString disposition = sample.dispositionType();
    if (disposition != QLatin1String("NONE")) {
        items.push_back({QStringLiteral("archive"), QStringLiteral("lbl_disposition_state"),
                         nuvra::tr(QStringLiteral("status_") + disposition.toLower(), {}, u"laboratory")});
        const struct {
            const char* key;
            const char* label;
            const char* icon;
        } values[] = {{"storage_location", "lbl_storage_location", "location_on"},
                      {"retention_until", "lbl_retention_until", "calendar_today"},
                      {"reason", "lbl_disposal_reason", "rule_folder"},
                      {"document_reference", "lbl_document_reference", "description"}};
        // Table order is display order, and keys without a value are skipped: a location and a
        // retention date add two lines, with no gap for the reason.
        for (const auto& v : values) {
            if (const auto value = dispositionValue(sample, v.key)) {
                items.push_back({QString::fromLatin1(v.icon), QString::fromLatin1(v.label), *value});
            }
        }
    }
    return items;
}

LabSampleReceptionCard::LabSampleReceptionCard(const LabSampleReceptionPresentation& facts, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_detail.reception"));
    // Starts as a row because row_ starts true. If the two differed, the first resize to a wide
    // card would return early and leave the wrong direction in place.
    metrics_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    metrics_->setContentsMargins(0, 0, 0, 0);
    metrics_->setSpacing(kGap);
    // A sample with no reception time gives an invalid QVariant, and the date and time tiles
    // format that same value.
    const QVariant at = facts.receivedAt ? QVariant(*facts.receivedAt) : QVariant();
    metrics_->addWidget(textTile(QStringLiteral("person"), text("lbl_receiver_name"), facts.receivedBy, this), 1);
    metrics_->addWidget(textTile(QStringLiteral("event"), text("lbl_received_date"), nuvra::formatDate(at), this), 1);
    metrics_->addWidget(textTile(QStringLiteral("schedule"), text("lbl_received_time"), nuvra::formatTime(at), this), 1);
    // The location tile is optional, so the card holds three or four tiles. Each has stretch 1 and
    // they share the row evenly either way.
    if (facts.location && !facts.location->isEmpty()) {
        metrics_->addWidget(textTile(QStringLiteral("place"), text("lbl_reception_location"), *facts.location, this), 1);
    }
}

void LabSampleReceptionCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width is the card's own, already reduced by the frame around it, not that of the screen.
    const bool row = labSampleDetailBands(event->size().width()).rowMetrics;
    if (row == row_) return;
    row_ = row;
    metrics_->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

LabSampleDetailsGrid::LabSampleDetailsGrid(const std::vector<LabDetailItemData>& items, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_detail.details"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kGap);
    grid_->setVerticalSpacing(kRowGap);
    for (const LabDetailItemData& item : items) {
        QWidget* view = itemView(item, this);
        // Keeps the untranslated key on the tile, so labels() gives the same answer in any
        // interface language.
        view->setProperty("labelKey", item.labelKey);
        items_.push_back(view);
    }
    // columns_ starts at 0, so this call gets past the equality check and places the items.
    // Without it they would stay outside the layout until the first resize.
    arrange(1);
}

QStringList LabSampleDetailsGrid::labels() const {
    QStringList keys;
    for (const QWidget* item : items_) keys << item->property("labelKey").toString();
    return keys;
}

// Moves the existing tiles into a new number of columns, from 1 to 3; `columns` is a divisor below
// and must not be 0.
void LabSampleDetailsGrid::arrange(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    // removeWidget only takes the tile out of the layout; it stays a child of the grid and is
    // placed again below.
    for (QWidget* item : items_) grid_->removeWidget(item);
    // All three stretches are set, also those of columns no longer used. Going from 3 columns to
    // 2, a stretch of 1 left on the third would still reserve width for it.
    for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
    // Fills row by row: with 3 columns, item 4 lands in row 1, column 1.
    for (int i = 0; i < int(items_.size()); ++i) grid_->addWidget(items_[size_t(i)], i / columns, i % columns);
}

void LabSampleDetailsGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int columns = labDetailGridColumns(width);
    // labDetailItemWidth answers with the full width when the share is too small, so equality
    // means one column. At 600 wide the share is 292, which differs from 600 and keeps 2 columns.
    arrange(labDetailItemWidth(width, columns, kGap) == width ? 1 : columns);
}

LabSampleDetailOverview::LabSampleDetailOverview(const LabSampleDTO& sample, const LabSampleReceptionPresentation& facts,
                                                 const QString& sampleTypeLabel, const QString& containerTypeLabel,
                                                 std::function<void()> onOpenRequest, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_detail.overview"));
    // Stacked at first, in step with sideBySide_ being false, so a first resize below 1100 has
    // nothing to change.
    row_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(kRowGap);
    // Created without a parent; labSectionCard adds it to the layout of the card body, which makes
    // it a child there. The details grid goes the same way.
    reception_ = new LabSampleReceptionCard(facts);
    receptionFrame_ = labSectionCard(QStringLiteral("move_to_inbox"), text("card_reception_info"), reception_, this);
    grid_ = new LabSampleDetailsGrid(labSampleDetailItems(sample, sampleTypeLabel, containerTypeLabel, onOpenRequest));
    detailsFrame_ = labSectionCard(QStringLiteral("info"), text("card_sample_details"), grid_, this);
    row_->addWidget(receptionFrame_, 0);
    row_->addWidget(detailsFrame_, 0);
}

void LabSampleDetailOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool side = labSampleDetailBands(event->size().width()).sideBySide;
    if (side == sideBySide_) return;
    sideBySide_ = side;
    row_->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the cards share the width about 4 to 6, as far as their minimum sizes allow: of
    // 1092 left after the gap at 1100 wide, some 437 and 655. Stacked, the factors return to 0, as
    // they would otherwise divide the height.
    row_->setStretchFactor(receptionFrame_, side ? 4 : 0);
    row_->setStretchFactor(detailsFrame_, side ? 6 : 0);
    // Side by side, both cards start at the top edge.
    row_->setAlignment(receptionFrame_, side ? Qt::AlignTop : Qt::Alignment());
    // The empty alignment lets a stacked card fill its cell again.
    row_->setAlignment(detailsFrame_, side ? Qt::AlignTop : Qt::Alignment());
}

}  // namespace nuvra::lab
