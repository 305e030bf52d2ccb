/*
 * Shows one list of collection visits as a sortable table or as a grid of painted cards, both
 * swapping to the same empty notice when the list has no entries. For the table, the column list
 * turns a visit into painted cells and sort values, and a new list or a new sort hands the table a
 * complete set of parameters. For the cards, the model holds the visits, the delegate reads them
 * back from the model and paints them, and the view works out one size for all cards from its
 * width and the text scale. Both views pass a tapped visit to the callback taken at construction.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_list_views.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/hubs/lab_table_column.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/localization_extension.h"

#include <QFontMetricsF>

#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace nuvra::lab {

namespace {

using Cell = design::NuvraTableCell;
using Column = design::NuvraTableColumn<CollectionVisitRequestDTO>;
using design::NuvraTableAlignment;

Qt::Alignment startSide(const QPainter& painter) {
    return painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

// The room of so many lines in the interface font: taller scripts (Arabic) need more.
double linesHeight(int lines) { return std::max(18.0 * lines, std::ceil(QFontMetricsF(QFont()).lineSpacing() * lines)); }

// Text in one or two lines, cut with an ellipsis; a colour role picked from the theme.
Cell textCell(QString text, int lines, std::function<QColor(const design::ControlTheme&)> color, int weight = 400) {
    // Measured at the requested weight, because a text of weight 700 runs wider than the same text
    // at 400; the closure below sets the same weight on the painter's font.
    QFont font;
    font.setWeight(QFont::Weight(weight));
    const double advance = QFontMetricsF(font).horizontalAdvance(text) + 4;
    // The closure owns copies of the text and the colour picker, since it runs long after this
    // call has returned. The size passed beside it is what the text asks for: a single line asks
    // for its full advance, a two-line text for at most 260, so an address 400 wide asks for 260
    // and breaks onto its second line.
    Cell cell = Cell::painted(
        [text, lines, color, weight](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            QFont font = painter.font();
            font.setWeight(QFont::Weight(weight));
            painter.setFont(font);
            painter.setPen(color(theme));
            const QFontMetricsF metrics(font);
            // Wrapped over the lines allowed, the last cut with an ellipsis, the block centred.
            const QStringList shown = design::limitedLines(text, font, rect.width(), lines, painter.layoutDirection());
            // Two lines of 18 in a rect 40 high start 2 below its top; when the lines are higher
            // than the rect, they start at its top rather than above it.
            const double height = metrics.lineSpacing() * double(shown.size());
            double y = rect.top() + std::max(0.0, (rect.height() - height) / 2);
            for (const QString& line : shown) {
                painter.drawText(QRectF(rect.left(), y, rect.width(), metrics.lineSpacing()),
                                 startSide(painter) | Qt::AlignVCenter | Qt::TextSingleLine, line);
                y += metrics.lineSpacing();
            }
            painter.restore();
        },
        QSizeF(lines == 1 ? advance : std::min(advance, 260.0), linesHeight(lines)));
    // The whole text on hover: the cell may cut it.
    cell.toolTip = text;
    return cell;
}

// Colour roles to pass to textCell: they are resolved against the theme handed in while painting,
// not when the columns are built.
QColor primaryText(const design::ControlTheme& theme) { return theme.textPrimary; }
QColor subtleText(const design::ControlTheme& theme) { return theme.textSecondary; }

// The contact over two lines at most: on one line when it fits, else the
// name (with the separator) over the phone, each cut with an ellipsis, so
// the phone keeps a line of its own. The phone reads left to right in either
// direction; the whole contact shows on hover.
Cell contactCell(const CollectionVisitRequestDTO& visit) {
    // Only a contact with both parts can be split over two lines. A single part, or the empty text
    // when both are missing, goes through the common text cell.
    const bool hasName = visit.contactName && !visit.contactName->isEmpty();
    const bool hasPhone = visit.contactPhone && !visit.contactPhone->isEmpty();
    const QString whole = visitContactText(visit);
    if (!hasName || !hasPhone) {
        Cell cell = textCell(whole, 2, primaryText);
        cell.toolTip = whole;
        return cell;
    }
    const QString name = *visit.contactName + QStringLiteral(" \u2022");
    // The two code points are the Unicode left-to-right isolate and its end mark: inside Arabic
    // text they keep a leading plus and the digit groups of the phone in their order.
    const QString phone = QChar(0x2066) + *visit.contactPhone + QChar(0x2069);
    // The hover text reads like the one-line form but holds no isolate marks. The height of two
    // lines is asked for in either case, as the choice between one and two falls only while
    // painting, when the real width is known.
    const double advance = QFontMetricsF(QFont()).horizontalAdvance(whole) + 4;
    Cell cell = Cell::painted(
        [name, phone](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            painter.setPen(theme.textPrimary);
            const QFontMetricsF metrics(painter.font());
            const QString oneLine = name + u' ' + phone;
            // A contact 200 wide stays on one line in a rect of 220 and becomes name over phone in
            // a rect of 150.
            const QStringList lines =
                metrics.horizontalAdvance(oneLine) <= rect.width() ? QStringList{oneLine} : QStringList{name, phone};
            double y = rect.top() + std::max(0.0, (rect.height() - metrics.lineSpacing() * double(lines.size())) / 2);
            for (const QString& line : lines) {
                painter.drawText(QRectF(rect.left(), y, rect.width(), metrics.lineSpacing()),
                                 startSide(painter) | Qt::AlignVCenter | Qt::TextSingleLine,
                                 metrics.elidedText(line, Qt::ElideRight, rect.width()));
                y += metrics.lineSpacing();
            }
            painter.restore();
        },
        QSizeF(std::min(advance, 260.0), linesHeight(2)));
    cell.toolTip = whole;
    return cell;
}

// The wanted size is measured now, with the default font and the theme for no widget, while look
// and size are worked out again at paint time with the painter's font and the theme of that
// moment.
Cell statusCell(const QString& status) {
    return Cell::painted(
        [status](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            const LabStatusPillLook look = requestStatusPillLook(status, theme);
            const QSizeF size = labStatusPillSize(look, painter.font());
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            // Right to left, the pill keeps to the right edge: in a rect ending at 200, a pill 80
            // wide starts at 120.
            const QRectF box(rtl ? rect.right() - size.width() : rect.left(), rect.top(), size.width(), rect.height());
            paintLabStatusPill(painter, box, look, painter.font());
        },
        labStatusPillSize(requestStatusPillLook(status, design::controlThemeFor(nullptr)), QFont()));
}

// Empty when the visit has no local start; the table column and the card both test for that and
// show the "not scheduled" text in its place.
QString scheduledText(const CollectionVisitRequestDTO& visit) {
    const auto start = visitLocalStart(visit);
    return start ? nuvra::formatDateTime(QVariant(*start)) : QString();
}

QString testsText(const CollectionVisitRequestDTO& visit) {
    QStringList codes;
    for (const LabTargetTestDTO& test : visit.targetTests) codes.append(test.laboratoryTestCode);
    return codes.join(QStringLiteral(", "));
}

// Builds one column and ties it to visitSortValue through its id. A sortable column therefore
// needs an id that visitSortValue has a branch for, else its rows have no value to sort by.
Column column(const char* id, const char* headerKey, double weight, NuvraTableAlignment alignment, bool sortable,
              std::function<Cell(const CollectionVisitRequestDTO&)> cell) {
    Column c = labTableColumn<CollectionVisitRequestDTO>(id, cvText(headerKey), weight, alignment, std::move(cell));
    if (sortable) sortByColumnKey<CollectionVisitRequestDTO>(c, visitSortValue);
    c.hideable = c.id != QLatin1String("visit");
    return c;
}

// A badge cut at its cell's edge loses the end of its label: the column
// takes the room of its widest badge in the interface language.
Column keptWhole(Column c) {
    c.whole = true;
    return c;
}

}  // namespace

// Texts are returned as strings, counts and times as doubles, so that times sort by the moment and
// not by their printed form. The ids of the columns that are not sortable, such as "site", reach
// the last return.
std::optional<design::NuvraSortValue> visitSortValue(const CollectionVisitRequestDTO& v, const QString& columnId) {
    if (columnId == QLatin1String("visit")) return v.visitNumber;
    if (columnId == QLatin1String("request")) return v.laboratoryRequestNumber;
    if (columnId == QLatin1String("status")) return v.status;
    if (columnId == QLatin1String("customer")) return v.customerOrganizationName;
    if (columnId == QLatin1String("project")) return v.projectName;
    // A visit without a team sorts by an empty string, not by the "not assigned" text its cell
    // shows.
    if (columnId == QLatin1String("team")) return v.assignedTeamDisplay();
    if (columnId == QLatin1String("scheduled")) {
        // No start gives no value at all; a 0 in its place would sort the visit as if it were
        // planned for 1970.
        const auto start = v.effectiveScheduledStart();
        if (!start) return std::nullopt;
        // Milliseconds since 1970 are far below 2^53, up to which a double holds whole numbers
        // exactly, so no two times fall together.
        return double(start->toMSecsSinceEpoch());
    }
    if (columnId == QLatin1String("samples")) return double(visitExpectedSamples(v));
    if (columnId == QLatin1String("created")) {
        if (!v.createdAt) return std::nullopt;
        // The creation time arrives as text. One that does not parse as an ISO date is treated
        // like a missing one.
        const QDateTime created = QDateTime::fromString(*v.createdAt, Qt::ISODateWithMs);
        if (!created.isValid()) return std::nullopt;
        return double(created.toMSecsSinceEpoch());
    }
    return std::nullopt;
}

// A name without a phone comes back alone, with no dangling separator, and a visit with neither
// gives an empty string.
QString visitContactText(const CollectionVisitRequestDTO& visit) {
    QStringList parts;
    for (const auto& part : {visit.contactName, visit.contactPhone}) {
        if (part && !part->isEmpty()) parts.append(*part);
    }
    return parts.join(QStringLiteral(" \u2022 "));
}

// The order of this list is the order of the columns, and the ids are the keys visitSortValue
// works with. The cell closures capture nothing and take everything from the visit they receive,
// so the same columns serve any set of rows. A missing team or schedule is replaced by a text in
// the subtle colour, while a missing site or creation time leaves the cell blank.
QList<Column> collectionVisitsTableColumns() {
    const auto start = NuvraTableAlignment::start;
    return {
        column("visit", "cv_col_visit", 1.0, start, true,
               [](const auto& v) {
                   return textCell(
                       v.visitNumber, 1, [](const design::ControlTheme& t) { return t.primary; }, 700);
               }),
        column("request", "cv_col_request", 1.0, start, true,
               [](const auto& v) { return textCell(v.laboratoryRequestNumber, 1, primaryText); }),
        keptWhole(column("status", "cv_col_status", 1.0, start, true, [](const auto& v) { return statusCell(v.status); })),
        column("customer", "cv_col_customer", 1.6, start, true,
               [](const auto& v) { return textCell(v.customerOrganizationName, 1, primaryText); }),
        column("project", "cv_col_project", 1.4, start, true,
               [](const auto& v) { return textCell(v.projectName, 1, primaryText); }),
        column("team", "cv_col_team", 1.0, start, true,
               [](const auto& v) {
                   const QString team = v.assignedTeamDisplay();
                   return team.isEmpty() ? textCell(cvText("lbl_not_assigned"), 1, subtleText) : textCell(team, 1, primaryText);
               }),
        column("scheduled", "cv_col_scheduled", 1.0, start, true,
               [](const auto& v) {
                   const QString text = scheduledText(v);
                   return text.isEmpty() ? textCell(cvText("cv_not_scheduled"), 1, subtleText) : textCell(text, 1, primaryText);
               }),
        column("site", "cv_col_site", 1.6, start, false,
               [](const auto& v) { return textCell(v.siteAddress.value_or(QString()), 2, primaryText); }),
        column("contact", "cv_col_contact", 1.0, start, false, [](const auto& v) { return contactCell(v); }),
        column("tests", "cv_col_tests", 1.4, start, false, [](const auto& v) { return textCell(testsText(v), 2, primaryText); }),
        column("samples", "cv_col_samples", 1.0, NuvraTableAlignment::center, true,
               [](const auto& v) { return Cell::plain(QString::number(visitExpectedSamples(v))); }),
        column("created", "cv_col_created", 1.0, start, true,
               [](const auto& v) {
                   return textCell(v.createdAt ? nuvra::formatDateTime(QVariant(*v.createdAt)) : QString(), 1, primaryText);
               }),
    };
}

CollectionVisitsEmptyView::CollectionVisitsEmptyView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cv_empty_view"));
    auto* column = new QVBoxLayout(this);
    // Equal stretches above and below keep the notice in the middle at any height.
    column->addStretch(1);
    column->addWidget(new design::NuvraEmptyState(
                          {cvText("cv_empty_title"), cvText("cv_empty_desc"), QStringLiteral("location_off_outlined")}, this),
                      0, Qt::AlignCenter);
    column->addStretch(1);
}

// Both pages are created once and stay in the stack; later calls only choose between them. The
// table starts with empty parameters and gets its rows and columns with the first setVisits.
CollectionVisitsTableView::CollectionVisitsTableView(VisitAction openDetail, QWidget* parent)
    : QWidget(parent), openDetail_(std::move(openDetail)) {
    setObjectName(QStringLiteral("cv_table_view"));
    auto* column = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    empty_ = new CollectionVisitsEmptyView(stack_);
    table_ = new CollectionVisitsTable({}, stack_);
    table_->setObjectName(QStringLiteral("cv_table"));
    // The first widget added becomes the current one, so the view shows the empty notice until
    // visits arrive.
    stack_->addWidget(empty_);
    stack_->addWidget(table_);
    column->addWidget(stack_);
}

// Asks the stack rather than the list of visits, so the answer is what is on show.
bool CollectionVisitsTableView::showsEmpty() const { return stack_->currentWidget() == empty_; }

void CollectionVisitsTableView::setVisits(const CollectionVisits& visits) {
    visits_ = visits;
    apply();
}

// Hands the table its full parameters each time: rows in the order received, columns built anew
// and the current sort. A sort change in the table comes back through onSortChanged, which stores
// it and runs this again. That makes sort_ the one place the sort is kept, and it survives a new
// list of visits.
void CollectionVisitsTableView::apply() {
    // The two pages have different classes; the cast gives both arms of the conditional a common
    // type.
    stack_->setCurrentWidget(visits_.isEmpty() ? static_cast<QWidget*>(empty_) : table_);
    design::NuvraDataTableParams<CollectionVisitRequestDTO> params;
    params.tableId = QStringLiteral("lab.collection_visits");
    params.rows = visits_;
    params.columns = collectionVisitsTableColumns();
    params.sort = sort_;
    params.sortMode = design::NuvraTableSortMode::client;
    params.onSortChanged = [this](std::optional<design::NuvraTableSort> sort) {
        // An absent sort is stored like any other, so a cleared sort stays cleared when the next
        // visits arrive.
        sort_ = std::move(sort);
        apply();
    };
    params.onRowTap = openDetail_;
    params.minTableWidth = 900;
    table_->setParams(std::move(params));
}

// The whole list is replaced as a model reset, with no row-by-row comparison, so indexes held from
// before are no longer valid. The swap has to stay between the begin and end calls, which is how
// attached views learn to drop what they knew of the old rows.
void CollectionVisitsCardModel::setVisits(CollectionVisits visits) {
    beginResetModel();
    visits_ = std::move(visits);
    endResetModel();
}

// A flat list has no children: a valid parent, which is one of the rows, must answer 0.
int CollectionVisitsCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(visits_.size()); }

// Offers just the visit number, as display and accessible text. The delegate takes the rest of the
// card from visitAt, not from roles.
QVariant CollectionVisitsCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= visits_.size()) return {};
    const CollectionVisitRequestDTO& visit = visits_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return visit.visitNumber;
    return {};
}

// Settles every text of the card, replacements included, which leaves only places, fonts and
// colours to the delegate.
VisitCardContent visitCardContent(const CollectionVisitRequestDTO& visit) {
    VisitCardContent c;
    c.number = visit.visitNumber;
    c.status = visit.status;
    c.customer = visit.customerOrganizationName;
    c.project = visit.projectName;
    c.team = visit.assignedTeamDisplay();
    // The flag has to be taken before the replacement text goes in, since a filled team no longer
    // tells whether one was assigned.
    c.teamAssigned = !c.team.isEmpty();
    if (!c.teamAssigned) c.team = cvText("lbl_not_assigned");
    const QString start = scheduledText(visit);
    c.schedule = start.isEmpty() ? cvText("cv_not_scheduled") : start;
    c.site = visit.siteAddress.value_or(QString());
    // Five tests give three chips and "+2"; exactly three give three chips and leave moreTests
    // empty.
    for (size_t i = 0; i < visit.targetTests.size() && i < 3; ++i) c.chips.append(visit.targetTests[i].laboratoryTestCode);
    if (visit.targetTests.size() > 3) c.moreTests = QLatin1Char('+') + QString::number(visit.targetTests.size() - 3);
    return c;
}

// Fills the card from both ends: number, customer and project go down from the top, then chips,
// site, schedule and team go up from the bottom. A line left out therefore widens the space in the
// middle and leaves no hole among the others. The content is worked out again on each paint.
void VisitCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The visit is reachable only through this model class. With another model on the view, such
    // as a proxy, the cast gives null and nothing is painted.
    const auto* model = qobject_cast<const CollectionVisitsCardModel*>(index.model());
    if (!model) return;
    const VisitCardContent c = visitCardContent(model->visitAt(index.row()));
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const bool rtl = option.direction == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring left and right itself; the side is already chosen by
    // direction here.
    const Qt::Alignment side = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The cells of the grid touch each other, so 6 off each side makes a gap of 12 between
    // neighbouring cards.
    const QRectF card = QRectF(option.rect).adjusted(6, 6, -6, -6);
    painter->setPen(QPen(option.state & QStyle::State_MouseOver ? theme.primary : theme.border, 1));
    painter->setBrush(theme.surface);
    painter->drawRoundedRect(card, theme.radius.md, theme.radius.md);
    const QRectF inner = card.adjusted(14, 12, -14, -12);
    QFont base = option.font;
    // Draws one elided line. The inset is kept free on the side where reading starts and the
    // trailing room on the other. For an inner box from 0 to 300 with an inset of 20 and no
    // trailing room, the text gets 20 to 300 left to right, and 0 to 280 right to left.
    auto line = [&](double top, double height, const QString& text, const QColor& color, int pixels, int weight, double inset = 0,
                    double trailing = 0) {
        QFont font = base;
        font.setPixelSize(pixels);
        font.setWeight(QFont::Weight(weight));
        painter->setFont(font);
        painter->setPen(color);
        const QRectF box(inner.left() + (rtl ? trailing : inset), top, inner.width() - inset - trailing, height);
        painter->drawText(box, side | Qt::AlignVCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
    };
    // Number and status.
    const LabStatusPillLook look = requestStatusPillLook(c.status, theme);
    const QSizeF pill = labStatusPillSize(look, base);
    // The pill gets at most half the inner width, so a long status leaves room for the number.
    // With 320 inside and a pill of 90, the number keeps 320 - 90 - 8 = 222.
    const double pillWidth = std::min(pill.width(), inner.width() / 2);
    const QRectF pillBox(rtl ? inner.left() : inner.right() - pillWidth, inner.top(), pillWidth, 24);
    paintLabStatusPill(*painter, pillBox, look, base);
    line(inner.top(), 24, c.number, theme.primary, 16, 700, 0, pillWidth + 8);
    double top = inner.top() + 30;
    line(top, 20, c.customer, theme.textPrimary, 13, 600);
    top += 22;
    if (!c.project.isEmpty()) line(top, 18, c.project, theme.textSecondary, 12, 400);
    // Bottom lines, from the bottom up.
    double bottom = inner.bottom();
    if (!c.chips.isEmpty()) {
        QFont chipFont = base;
        chipFont.setPixelSize(11);
        chipFont.setWeight(QFont::DemiBold);
        painter->setFont(chipFont);
        // Without a container colour the chips are filled with the full primary colour, and the
        // text colour changes along with the fill to stand out from it.
        const QColor fill = theme.primaryContainer ? withAlpha(*theme.primaryContainer, 0.5) : theme.primary;
        const QColor text = theme.primaryContainer ? theme.textPrimary : theme.onPrimary;
        // Marks the edge where the next chip starts: its left edge left to right, its right edge
        // right to left, which is why the box there begins at x - w.
        double x = rtl ? inner.right() : inner.left();
        const double y = bottom - 20;
        for (const QString& chip : c.chips) {
            const double w = QFontMetricsF(chipFont).horizontalAdvance(chip) + 16;
            const QRectF box(rtl ? x - w : x, y, w, 20);
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            painter->drawRoundedRect(box, 10, 10);
            painter->setPen(text);
            painter->drawText(box, Qt::AlignCenter, chip);
            x += rtl ? -(w + 4) : (w + 4);
        }
        if (!c.moreTests.isEmpty()) {
            painter->setPen(theme.textSecondary);
            const QRectF box(rtl ? x - 40 : x, y, 40, 20);
            painter->drawText(box, side | Qt::AlignVCenter, c.moreTests);
        }
        // The chip row takes 20 and a gap of 6. Without chips nothing is taken, and the icon lines
        // start at the inner bottom.
        bottom -= 26;
    }
    // Each call draws a line ending at bottom and then raises bottom by 22, so the calls run from
    // the lowest line to the highest: site, schedule, team.
    auto iconLine = [&](const QString& icon, const QString& text, bool strong) {
        // The icon, 14 high and starting 17 above the bottom, sits centred in the line of 20; the
        // text inset of 20 leaves 6 between the two.
        const QRectF iconBox(rtl ? inner.right() - 14 : inner.left(), bottom - 17, 14, 14);
        design::paintIcon(*painter, iconBox, icon, theme.textSecondary);
        line(bottom - 20, 20, text, strong ? theme.onSurface : theme.textSecondary, 12, strong ? 600 : 400, 20, 0);
        bottom -= 22;
    };
    // Only the site can be left out; schedule and team have a replacement text for the missing
    // case.
    if (!c.site.isEmpty()) iconLine(QStringLiteral("place_outlined"), c.site, false);
    iconLine(QStringLiteral("schedule"), c.schedule, false);
    iconLine(QStringLiteral("groups_outlined"), c.team, c.teamAssigned);
    painter->restore();
}

// Ignores the index: all cards share one size, as the list's uniform item sizes require.
QSize VisitCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return size_; }

CollectionVisitsCardsView::CollectionVisitsCardsView(VisitAction openDetail, QWidget* parent)
    : QWidget(parent), openDetail_(std::move(openDetail)) {
    setObjectName(QStringLiteral("cv_cards_view"));
    auto* column = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    empty_ = new CollectionVisitsEmptyView(stack_);
    list_ = new QListView(stack_);
    list_->setObjectName(QStringLiteral("cv_cards"));
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    // Lets the list ask for one item's size and use it for all, whatever the number of visits.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A steady viewport width, so the columns do not wrap when a scroll bar appears.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    model_ = new CollectionVisitsCardModel(this);
    delegate_ = new VisitCardDelegate(this);
    list_->setModel(model_);
    list_->setItemDelegate(delegate_);
    // The list shows model_ directly, with no proxy between, so the row of the index is the row in
    // the model. An empty callback makes a click do nothing.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && openDetail_) openDetail_(model_->visitAt(index.row()));
    });
    stack_->addWidget(empty_);
    stack_->addWidget(list_);
    column->addWidget(stack_);
}

bool CollectionVisitsCardsView::showsEmpty() const { return stack_->currentWidget() == empty_; }

// Arranging here as well as on a resize also picks up a text scale that has changed since the last
// one.
void CollectionVisitsCardsView::setVisits(const CollectionVisits& visits) {
    model_->setVisits(visits);
    stack_->setCurrentWidget(visits.isEmpty() ? static_cast<QWidget*>(empty_) : list_);
    arrange();
}

// The delegate holds the size in force, which is its initial 360 by 232 until arrange sets
// another.
QSize CollectionVisitsCardsView::cardSize() const { return delegate_->sizeHint({}, {}); }

void CollectionVisitsCardsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

// Shares the viewport width evenly among the columns. With a viewport of 962 and three columns,
// 960 / 3 gives cells 320 wide.
void CollectionVisitsCardsView::arrange() {
    const double scale = clampedTextScale(design::controlThemeFor(this).textScale);
    // The 2 held back, together with the whole-number division below, keep a full row narrower
    // than the viewport, so its last card is not wrapped. The lower limit of 1 covers a list that
    // has no width yet.
    const int available = std::max(1, list_->viewport()->width() - 2);
    const int columns = visitCardColumns(available);
    const QSize size(available / columns, int(std::round(visitCardHeight(scale))));
    // A resize that changes only the height ends here, without a new layout.
    if (size == delegate_->sizeHint({}, {})) return;
    // Delegate and grid must get the same size: one sets how large a card is painted, the other
    // how far apart the cells lie.
    delegate_->setCardSize(size);
    list_->setGridSize(size);
    list_->doItemsLayout();
}

}  // namespace nuvra::lab
