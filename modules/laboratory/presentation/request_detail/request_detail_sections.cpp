/*
 * Turns one laboratory request into the cards of its detail view: lifecycle timeline, requester
 * context, delivery details and attachments. Two functions, requesterContextTiles and
 * collectionVisitTiles, first decide which facts are shown and return them as plain label keys,
 * values and icon names. The card builders then translate the keys and make widgets from them,
 * either in a RequestTileGrid that reflows with its width or in a simple column. Colours and texts
 * are read while the widgets are built, so a card shows the request as it was at that moment. The
 * only state that changes later is the grid's column count.
 */
#include "modules/laboratory/presentation/request_detail/request_detail_sections.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"
#include "modules/laboratory/presentation/request_detail/lab_request_presentation_utils.h"
#include "modules/laboratory/presentation/request_status/lab_request_collection_visit_view_model.h"
#include "modules/laboratory/presentation/request_status/lab_request_lifecycle_presentation_mapper.h"
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>

namespace nuvra::lab {

namespace {

// Tile lists carry label keys, not translated text, so their labels pass through here only when a
// widget is built from them.
QString text(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// Takes the colour by value, so the theme's own colour stays as it is. Alpha runs from 0 for clear
// to 1 for opaque and replaces the alpha the colour had; 0.15 leaves a faint tint.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

// Changes a copy of the label's palette and sets it back, which keeps the other colour roles.
// WindowText is the role a QLabel draws its text with.
void colourLabel(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Treats a missing value and an empty string alike. A true result also means that the optional may
// be dereferenced, which the tile builders do right after the test.
bool filled(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// Builds one stage as an icon over its name. The stage code becomes part of the object name, so
// each code gives its own name to look up.
QWidget* timelineStage(const LabLifecycleStageViewModel& stage, const design::ControlTheme& theme, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("lab.request_detail.stage.") + stage.code);
    auto* column = design::flushColumn(box, 4);
    // The colours set before the switch are those of a pending stage, and the other states
    // override them. The theme's optional colours each need a fallback, since a theme may leave
    // them unset.
    const QColor variant = theme.onSurfaceVariant.value_or(theme.subtle);
    QColor circle = theme.surfaceContainerHighest.value_or(theme.muted);
    QColor icon = withAlpha(variant, 0.6);
    // There is no default branch, so a state added to the enum would be drawn in the pending
    // colours until it gets a case here.
    switch (stage.state) {
    case LabLifecycleStageState::completed:
        circle = theme.primary;
        icon = theme.onPrimary;
        break;
    case LabLifecycleStageState::active:
        // Without a container colour in the theme, a 15 per cent tint of the primary colour stands
        // in, so the active stage still looks lighter than a completed one.
        circle = theme.primaryContainer.value_or(withAlpha(theme.primary, 0.15));
        icon = theme.primary;
        break;
    case LabLifecycleStageState::terminalFailed:
        circle = theme.errorContainer.value_or(withAlpha(theme.error, 0.15));
        icon = theme.error;
        break;
    case LabLifecycleStageState::pending: break;
    }
    auto* view = new design::IconView(box);
    view->setIcon(stage.icon, 18, icon);
    view->setDisc(circle, 9);
    column->addWidget(view, 0, Qt::AlignHCenter);
    QLabel* label = labDetailLabel(stage.getLocalizedLabel(), LabTextRole::body, box);
    QFont font = label->font();
    font.setPixelSize(12);
    // Only the active stage is bold, which marks the current step apart from its colour.
    font.setWeight(stage.state == LabLifecycleStageState::active ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label, 0, Qt::AlignHCenter);
    return box;
}

// Draws the short line between two stages, 32 by 2 pixels, in the primary colour when done and in
// a faint border colour otherwise.
QWidget* connector(bool done, const design::ControlTheme& theme, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedSize(32, 2);
    // A plain child QWidget does not paint its palette's Window colour by itself. Without this
    // flag the line would take up its space but stay invisible.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, done ? theme.primary : withAlpha(theme.border, 0.3));
    line->setPalette(palette);
    return line;
}

}  // namespace

RequestInfoTile::RequestInfoTile(const QString& label, const QString& value, const QString& icon, QWidget* parent)
    : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = design::flushRow(this, 8);
    auto* view = new design::IconView(this);
    view->setIcon(icon, 18, theme.primary);
    row->addWidget(view, 0, Qt::AlignTop);
    // Made without a parent because row->addLayout adopts it at the end. The labels get the tile
    // as their parent directly.
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    QLabel* caption = labDetailLabel(label, LabTextRole::small, this);
    caption->setObjectName(QStringLiteral("lab.request_detail.tile.label"));
    colourLabel(caption, theme.onSurfaceVariant.value_or(theme.subtle));
    column->addWidget(caption);
    QLabel* shown = labDetailLabel(value, LabTextRole::body, this);
    shown->setObjectName(QStringLiteral("lab.request_detail.tile.value"));
    QFont font = shown->font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    shown->setFont(font);
    // A long value wraps and makes the tile taller instead of forcing the whole card wider.
    shown->setWordWrap(true);
    column->addWidget(shown);
    row->addLayout(column, 1);
}

// The tiles become children of the grid widget, so Qt deletes them with it, and tiles_ only keeps
// their order for later layouts.
RequestTileGrid::RequestTileGrid(const std::vector<RequestTileText>& tiles, int breakpoint, QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)), breakpoint_(breakpoint) {
    grid_->setContentsMargins(0, 0, 0, 0);
    for (const RequestTileText& tile : tiles)
        tiles_.push_back(new RequestInfoTile(text(tile.labelKey), tile.value, tile.icon, this));
    // columns_ is still 0 here, so this call gets past the early return in relayout and places the
    // tiles for the first time. One column holds until a resize event brings the real width.
    relayout(1);
}

void RequestTileGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The limit itself counts as wide: with a breakpoint of 600, a width of 599 gives one column
    // and 600 gives two.
    relayout(event->size().width() >= breakpoint_ ? 2 : 1);
}

void RequestTileGrid::relayout(int columns) {
    // Resize events come in long runs while a window is dragged, and the tiles need moving only
    // when the column count changes.
    if (columns == columns_) return;
    columns_ = columns;
    // removeWidget takes a tile out of the layout but neither deletes nor reparents it, so the
    // same tiles can be added again below at their new cells.
    for (QWidget* tile : tiles_) grid_->removeWidget(tile);
    grid_->setHorizontalSpacing(columns == 2 ? 24 : 0);
    grid_->setVerticalSpacing(columns == 2 ? 16 : 8);
    // Fills the grid row by row in list order. In two columns the fifth tile, i = 4, lands in row
    // 2, column 0; in one column it lands in row 4.
    for (std::size_t i = 0; i < tiles_.size(); ++i) grid_->addWidget(tiles_[i], int(i) / columns, int(i) % columns, Qt::AlignTop);
    // Visits both columns even for a single one. Going back from two to one must reset the second
    // column's stretch to 0, or that empty column would keep taking half of the width.
    for (int c = 0; c < 2; ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
}

// Organization, facility and submitting user are listed for every request, and six more tiles
// appear only when they have text. The result therefore has three to nine entries and is never
// empty.
std::vector<RequestTileText> requesterContextTiles(const LaboratoryRequestDTO& request) {
    std::vector<RequestTileText> tiles;
    tiles.push_back({QStringLiteral("requester_type_registered"), request.customerOrganizationName, QStringLiteral("apartment")});
    tiles.push_back(
        {QStringLiteral("lbl_facility"), LabRequestPresentationUtils::resolveFacilityName(request), QStringLiteral("domain")});
    // The project name is a plain string, so emptiness is its only sign of absence; the optional
    // fields below go through filled.
    if (!request.projectName.isEmpty())
        tiles.push_back({QStringLiteral("lbl_project_case"), request.projectName, QStringLiteral("folder_open")});
    if (filled(request.projectPartCode))
        tiles.push_back({QStringLiteral("lbl_part_batch_code"), *request.projectPartCode, QStringLiteral("qr_code")});
    if (filled(request.incomingReferenceNumber))
        tiles.push_back(
            {QStringLiteral("lbl_incoming_letter_ref"), *request.incomingReferenceNumber, QStringLiteral("mark_email_read")});
    if (filled(request.incomingReferenceDate))
        tiles.push_back(
            {QStringLiteral("lbl_incoming_letter_date"), *request.incomingReferenceDate, QStringLiteral("calendar_month")});
    if (filled(request.customerContactName))
        tiles.push_back({QStringLiteral("lbl_customer_contact"), *request.customerContactName, QStringLiteral("person")});
    if (filled(request.customerContactPhone))
        tiles.push_back({QStringLiteral("lbl_customer_phone"), *request.customerContactPhone, QStringLiteral("phone")});
    tiles.push_back({QStringLiteral("lbl_submitted_by_user"), LabRequestPresentationUtils::resolveRequesterUserName(request),
                     QStringLiteral("badge")});
    return tiles;
}

// An empty result tells requestDeliveryDetailsCard to leave out the visit box altogether, so each
// early return here hides the box and not just its tiles.
std::vector<RequestTileText> collectionVisitTiles(const LaboratoryRequestDTO& request) {
    // The match is exact and case-sensitive. With another delivery mode, visit data stored in the
    // request is not shown.
    if (request.sampleDeliveryMode != QLatin1String("FIELD_COLLECTION")) return {};
    const LabRequestCollectionVisitViewModel visit = LabRequestCollectionVisitViewModel::fromRequest(request);
    if (!visit.hasContent()) return {};
    std::vector<RequestTileText> tiles;
    // The time slot is shown only as an addition to a schedule. A schedule of 2026-05-04 with slot
    // AM reads "2026-05-04 (AM)", while a slot without a schedule gives no tile.
    if (visit.preferredSchedule) {
        QString value = *visit.preferredSchedule + QLatin1Char(' ');
        if (visit.timeSlotCode) value += QLatin1Char('(') + *visit.timeSlotCode + QLatin1Char(')');
        tiles.push_back({QStringLiteral("lbl_preferred_schedule"), value, QStringLiteral("event_available")});
    }
    if (visit.siteAddress)
        tiles.push_back({QStringLiteral("lbl_site_location"), *visit.siteAddress, QStringLiteral("location_on")});
    // The phone number follows the name in brackets and has no tile of its own, so a phone without
    // a contact name is left out.
    if (visit.contactName) {
        QString value = *visit.contactName;
        if (visit.contactPhone) value += QStringLiteral(" (") + *visit.contactPhone + QLatin1Char(')');
        tiles.push_back({QStringLiteral("lbl_site_supervisor"), value, QStringLiteral("badge")});
    }
    if (filled(visit.accessNotes))
        tiles.push_back({QStringLiteral("lbl_site_safety_notes"), *visit.accessNotes, QStringLiteral("security")});
    return tiles;
}

QWidget* requestStatusTimeline(const LaboratoryRequestDTO& request, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* scroll = design::makeFlatScrollArea();
    // The strip is a single row and scrolls sideways only. The minimum height set further down
    // replaces the vertical scroll bar.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    auto* row = design::paddedRow(strip, QMargins(0, 4, 0, 4), 6);
    const std::vector<LabLifecycleStageViewModel> stages = LabRequestLifecyclePresentationMapper::resolve(request);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // A connector belongs to the stage on its left and is coloured once that stage is
        // completed. For completed, active, pending, the first line is coloured and the second
        // stays faint; n stages get n - 1 lines.
        if (i > 0)
            row->addWidget(connector(stages[i - 1].state == LabLifecycleStageState::completed, theme, strip), 0, Qt::AlignTop);
        row->addWidget(timelineStage(stages[i], theme, strip));
    }
    // Takes up spare width after the last stage, so the stages stay together at the start of a
    // wide card.
    row->addStretch(1);
    scroll->setWidget(strip);
    // The size hint is read after all the stages are in the row, because an empty strip would
    // report too little. A hint of 60 gives a minimum height of 68.
    scroll->setMinimumHeight(strip->sizeHint().height() + 8);
    auto* card = labSectionCard(QStringLiteral("timeline"), text(QStringLiteral("hub_title_lifecycle_stages")), scroll, parent);
    card->setObjectName(QStringLiteral("lab.request_detail.timeline"));
    return card;
}

QWidget* requestRequesterContextCard(const LaboratoryRequestDTO& request, QWidget* parent) {
    // The theme's breakpoint is compared with the grid's own width and not the window's, so a
    // narrow card in a wide window still shows one column.
    auto* grid = new RequestTileGrid(requesterContextTiles(request), int(design::controlThemeFor(parent).breakpoints.sm));
    grid->setObjectName(QStringLiteral("lab.request_detail.requester_tiles"));
    auto* card =
        labSectionCard(QStringLiteral("business"), text(QStringLiteral("section_requester_request_context")), grid, parent);
    card->setObjectName(QStringLiteral("lab.request_detail.requester"));
    return card;
}

QWidget* requestDeliveryDetailsCard(const LaboratoryRequestDTO& request, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 12);
    column->addWidget(
        new RequestInfoTile(text(QStringLiteral("section_delivery_mode")),
                            LabRequestStatusPresentationMapper::getLocalizedDeliveryMode(request.sampleDeliveryMode),
                            QStringLiteral("inventory_2"), body));
    const std::vector<RequestTileText> visit = collectionVisitTiles(request);
    // The delivery mode tile above is there for every request, and the framed box is added only
    // when there is something to put in it. A box without tiles would show just its heading.
    if (!visit.empty()) {
        auto* box = new QFrame(body);
        box->setObjectName(QStringLiteral("lab.request_detail.visit_box"));
        box->setFrameShape(QFrame::StyledPanel);
        // Needed for the tinted background below to be painted at all.
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, withAlpha(theme.surfaceContainerHighest.value_or(theme.muted), 0.3));
        box->setPalette(palette);
        auto* inner = new QVBoxLayout(box);
        inner->setSpacing(8);
        inner->addWidget(labDetailLabel(text(QStringLiteral("lbl_collection_visit_details")), LabTextRole::bold, box));
        for (const RequestTileText& tile : visit)
            inner->addWidget(new RequestInfoTile(text(tile.labelKey), tile.value, tile.icon, box));
        column->addWidget(box);
    }
    auto* card =
        labSectionCard(QStringLiteral("local_shipping"), text(QStringLiteral("section_sample_delivery_details")), body, parent);
    card->setObjectName(QStringLiteral("lab.request_detail.delivery"));
    return card;
}

QWidget* requestAttachmentsSection(const LaboratoryRequestDTO& request, QWidget* parent) {
    const Json attachments = LabRequestDetailRules::attachmentsWithIncomingLetter(request);
    QWidget* content = nullptr;
    // The test is made on the combined list, so a request whose only document is the incoming
    // letter gets the viewer and not the empty text.
    if (attachments.empty()) {
        QLabel* none = labDetailLabel(text(QStringLiteral("lbl_no_attachments")), LabTextRole::muted);
        none->setObjectName(QStringLiteral("lab.request_detail.no_attachments"));
        content = none;
    } else {
        content = new design::NuvraAttachmentListViewer(attachments);
        content->setObjectName(QStringLiteral("lab.request_detail.attachment_list"));
    }
    auto* card = labSectionCard(QStringLiteral("attach_file"), text(QStringLiteral("lbl_request_attachments")), content, parent);
    card->setObjectName(QStringLiteral("lab.request_detail.attachments"));
    return card;
}

}  // namespace nuvra::lab
