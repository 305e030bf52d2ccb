/*
 * Builds the timeline of collection visits, either as one day split into hours or as a week. The
 * panel reads the hub's view mode once, in its constructor, and creates just the view for that
 * mode. The day view lays out its hour slots once and afterwards refills them in place, keeping
 * the cards of unchanged visits. The week view is a snapshot: it builds a wide matrix and a narrow
 * strip together and swaps between them as its width changes. Taps on a day go to the hub as a new
 * selected date, while taps on a visit run the callback handed down from the panel.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_timeline_panel.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// HexArgb keeps the alpha channel, as #AARRGGBB, which Qt style sheets accept. The default name()
// would drop it and turn the faded colours opaque.
QString css(const QColor& color) { return color.name(QColor::HexArgb); }

// A frame painted from a fill and a border of its own.
class Tile : public QWidget {
public:
    Tile(QColor fill, QColor border, double borderWidth, double radius, QWidget* parent)
        : QWidget(parent), fill_(std::move(fill)), border_(std::move(border)), width_(borderWidth), radius_(radius) {}
    // May stay empty, in which case a click on the tile does nothing. It is set after construction
    // by the code that makes the tile.
    std::function<void()> onTap;
    void setColors(QColor fill, QColor border) {
        fill_ = std::move(fill);
        border_ = std::move(border);
        // The colours are read only while painting, so the new ones need a repaint to show.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(border_, width_));
        painter.setBrush(fill_);
        // A pen is centred on its path, so the rectangle shrinks by half the pen width to keep the
        // whole stroke inside the widget: a 1.5 border is inset by 0.75. A width of 0 is still a
        // one-pixel cosmetic pen in Qt, not "no pen", so tiles made with 0 pass a border that is
        // transparent or equal to their fill.
        const double inset = width_ / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius_, radius_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acts on release and only inside the tile, so pressing and then dragging off it cancels
        // the tap.
        if (onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap();
    }

private:
    QColor fill_, border_;
    double width_, radius_;
};

QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the content here, which is why callers may create it
    // without a parent.
    scroll->setWidget(content);
    return scroll;
}

// Builds every card afresh, without keyed rows. Each card's callback holds its own copy of the
// visit and of the action, so the cards do not depend on the list once this returns.
QWidget* appointmentCards(const CollectionVisits& visits, const VisitAction& openDetail, QWidget* parent) {
    auto* stack = new QWidget(parent);
    auto* column = design::flushColumn(stack, 6);
    for (const CollectionVisitRequestDTO& visit : visits) {
        column->addWidget(new TimelineAppointmentCard(
            visit, [openDetail, visit] { openDetail(visit); }, stack));
    }
    return stack;
}

// The early or late box: header with icon, title and count; the cards follow the header.
QWidget* specialSection(const char* name, const char* titleKey, const QString& icon, QWidget* parent, QLabel*& count) {
    // Hands the count chip back through `count`, so that fill() can rewrite its number later. The
    // returned section belongs to `parent`.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const QColor fill = withAlpha(theme.surfaceContainerHighest.value_or(theme.canvas), 0.5);
    auto* section = new Tile(fill, theme.border, 1, theme.radius.md, parent);
    section->setObjectName(QLatin1String(name));
    auto* column = design::paddedColumn(section, QMargins(10, 8, 10, 10), 6);
    auto* header = new QHBoxLayout;
    auto* glyph = new design::IconView(section);
    glyph->setIcon(icon, 16, theme.primary);
    header->addWidget(glyph);
    header->addWidget(visitText(cvText(titleKey), theme.primary, 13, 700, section), 1);
    // The zero is a placeholder until the first fill() writes the real number.
    count = visitChip(QStringLiteral("0"), theme.primary, withAlpha(theme.primary, 0.12), section, 700);
    header->addWidget(count);
    column->addLayout(header);
    return section;
}

}  // namespace

// A card is a snapshot of its visit and has no way to update. In the day view, a visit whose
// visitLook() changes gets a new card instead.
TimelineAppointmentCard::TimelineAppointmentCard(const CollectionVisitRequestDTO& visit, std::function<void()> onTap,
                                                 QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)), time_(visitTimeLabel(visit)) {
    setObjectName(QStringLiteral("cv_appointment_card:") + visit.uuid);
    setCursor(Qt::PointingHandCursor);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // Kept as a member because paintEvent() draws the border from it. The same colour marks the
    // clock, the time and the status chip.
    color_ = visitStatusColor(visitStatusTone(visit.status), theme);
    auto* column = design::paddedColumn(this, QMargins(10, 8, 10, 8), 4);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* clock = new design::IconView(this);
    clock->setIcon(QStringLiteral("access_time"), 14, color_);
    top->addWidget(clock);
    QLabel* time = visitText(time_, color_, 13, 700, this);
    // The time keeps its natural width, and the request number beside it, with stretch 1, takes
    // what is left of the line.
    time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    top->addWidget(time);
    top->addWidget(visitText(visit.laboratoryRequestNumber, theme.textPrimary, 12, 700, this), 1);
    top->addWidget(visitChip(visitStatusLabel(visit.status), color_, withAlpha(color_, 0.12), this, 700));
    column->addLayout(top);
    column->addWidget(visitText(visit.customerOrganizationName, theme.textPrimary, 13, 600, this));
    const QString team = visit.assignedTeamDisplay();
    // A missing team or address adds no line at all, so cards differ in height.
    if (!team.isEmpty())
        column->addWidget(visitIconLine(QStringLiteral("groups_outlined"), team, theme.primary, theme.primary, 400, this));
    // An address of nothing but spaces counts as missing. The trimming is only for this test; the
    // line shows the address as stored.
    if (visit.siteAddress && !visit.siteAddress->trimmed().isEmpty()) {
        column->addWidget(visitIconLine(QStringLiteral("location_on_outlined"), *visit.siteAddress, theme.textSecondary,
                                        theme.textSecondary, 400, this));
    }
}

void TimelineAppointmentCard::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the card, so dragging off it before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void TimelineAppointmentCard::paintEvent(QPaintEvent*) {
    // The surface and radius are read from the theme at each paint, whereas the status colour
    // stays as it was when the card was built.
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(color_, 0.4), 1));
    painter.setBrush(theme.surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.sm, theme.radius.sm);
}

// A box of appointment cards kept by visit, with what stands in for none.
struct DayHourlyTimeline::Cards {
    QWidget* box = nullptr;   // the hour's slot or the early or late section
    QLabel* count = nullptr;  // sections: the number of visits
    QLabel* none = nullptr;   // hours: the text of an empty slot
    // Matches cards to visits from one fill() to the next. Of the two labels above, a section sets
    // only `count` and an hour only `none`, and fill() tells the two kinds apart by that.
    std::unique_ptr<design::KeyedRows> rows;
};

// Has to stand below the definition of Cards: destroying the owned boxes needs the complete type.
DayHourlyTimeline::~DayHourlyTimeline() = default;

namespace {

// An hour's slot is drawn quieter while it is empty.
void paintSlot(Tile* slot, bool empty, const design::ControlTheme& theme) {
    // Runs on each fill(), so a slot changes its look as soon as it gains its first visit or loses
    // its last.
    if (empty) {
        slot->setColors(withAlpha(theme.canvas, 0.3), withAlpha(theme.border, 0.5));
    } else {
        slot->setColors(theme.surface, withAlpha(theme.primary, 0.3));
    }
}

}  // namespace

// Builds the fixed frame from top to bottom: the early section, one row for each hour the hub
// lists, then the late section. Only the cards inside change afterwards.
DayHourlyTimeline::DayHourlyTimeline(const CollectionVisitsHubController& hub, VisitAction openDetail, QWidget* parent)
    : QWidget(parent), openDetail_(std::move(openDetail)) {
    setObjectName(QStringLiteral("cv_day_timeline"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* outer = design::flushColumn(this);
    auto* content = new QWidget;
    auto* column = design::paddedColumn(content, QMargins(10, 10, 10, 10), 8);
    const auto section = [&](const char* name, const char* titleKey, const QString& icon) {
        auto cards = std::make_unique<Cards>();
        cards->box = specialSection(name, titleKey, icon, content, cards->count);
        // The header is already the first item in this layout, and the 1 accounts for it. The cast
        // relies on specialSection() giving its box a column layout.
        cards->rows = std::make_unique<design::KeyedRows>(static_cast<QBoxLayout*>(cards->box->layout()), 1);
        return cards;
    };
    earlySection_ = section("cv_early_section", "lbl_early_appointments", QStringLiteral("wb_twilight_outlined"));
    column->addWidget(earlySection_->box);
    // The set of hours is fixed here. An hour that is missing from the map now has no slot later
    // either, and setVisits() skips it.
    for (const auto& [hour, visits] : hub.hourlyVisitsMap()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel* label =
            visitText(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')), theme.textSecondary, 12, 700, content);
        // One fixed width for all labels makes the slots start at the same left edge.
        label->setFixedWidth(56);
        label->setObjectName(QStringLiteral("cv_hour_label"));
        row->addWidget(label, 0, Qt::AlignTop);
        // Created without colours, because the setVisits() call at the end of the constructor
        // paints each slot according to whether it is empty.
        auto* slot = new Tile({}, {}, 1, theme.radius.sm, content);
        // The hour is not padded here, unlike in the label: the slot at 9 is named
        // "cv_hour_slot:9".
        slot->setObjectName(QStringLiteral("cv_hour_slot:%1").arg(hour));
        auto* slotColumn = design::paddedColumn(slot, QMargins(6, 6, 6, 6), 6);
        auto cards = std::make_unique<Cards>();
        cards->box = slot;
        cards->none = new QLabel(cvText("lbl_no_appointments_in_slot"), slot);
        cards->none->setObjectName(QStringLiteral("cv_slot_empty"));
        cards->none->setStyleSheet(
            QStringLiteral("color: %1; font-style: italic; font-size: 12px;").arg(css(withAlpha(theme.textSecondary, 0.7))));
        slotColumn->addWidget(cards->none);
        // The empty text is already the first item of the slot and stays there, so the cards come
        // after it, just as they follow the header in a section.
        cards->rows = std::make_unique<design::KeyedRows>(slotColumn, 1);
        // `cards` is empty after this move; the row below therefore uses `slot`, which still
        // points to the same widget.
        hours_[hour] = std::move(cards);
        row->addWidget(slot, 1);
        column->addLayout(row);
    }
    lateSection_ = section("cv_late_section", "lbl_late_appointments", QStringLiteral("nightlight_outlined"));
    column->addWidget(lateSection_->box);
    // Takes up spare height, so that a short day stays at the top instead of spreading its slots.
    column->addStretch(1);
    scroll_ = scrolling(content, this);
    outer->addWidget(scroll_);
    // Must come last, since it fills both sections and looks the slots up in `hours_`.
    setVisits(hub);
}

// Describes each visit as a row with a key, a fingerprint and a builder. With three visits of
// which one has a new look, two cards stay and one is built.
void DayHourlyTimeline::fill(Cards& cards, const CollectionVisits& visits) {
    QList<design::KeyedRows::Row> rows;
    for (const CollectionVisitRequestDTO& visit : visits) {
        // The builder captures the box pointer and a copy of the visit, not references to this
        // call's arguments. Each card also gets its own copy of the callback, so it can open its
        // visit without reaching back into the timeline.
        rows.append({visit.uuid, visitLook(visit), [this, box = cards.box, visit] {
                         return new TimelineAppointmentCard(
                             visit, [open = openDetail_, visit] { open(visit); }, box);
                     }});
    }
    cards.rows->apply(rows);
    if (cards.count) cards.count->setText(QString::number(visits.size()));
    if (cards.none) {
        // The text is hidden rather than removed, which keeps its place ahead of the cards.
        cards.none->setVisible(visits.isEmpty());
        // The cast holds because a box with a `none` label is an hour's slot, and those are
        // created as Tile.
        paintSlot(static_cast<Tile*>(cards.box), visits.isEmpty(), design::controlThemeFor(this));
    }
}

void DayHourlyTimeline::setVisits(const CollectionVisitsHubController& hub) {
    early_ = !hub.earlyVisits().isEmpty();
    late_ = !hub.lateVisits().isEmpty();
    fill(*earlySection_, hub.earlyVisits());
    fill(*lateSection_, hub.lateVisits());
    // A hidden section takes no room in the column, so a day without early or late visits shows
    // hours only.
    earlySection_->box->setVisible(early_);
    lateSection_->box->setVisible(late_);
    for (const auto& [hour, visits] : hub.hourlyVisitsMap()) {
        // Hours without a slot are passed over; their visits get no card in this view.
        if (auto found = hours_.find(hour); found != hours_.end()) fill(*found->second, visits);
    }
}

// Both layouts are built up front from the hub's current state, so a resize only swaps pages.
// Nothing here refills them: refresh() on the panel returns false for a week.
WeekCalendarView::WeekCalendarView(CollectionVisitsHubController& hub, VisitAction openDetail, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cv_week"));
    auto* outer = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    matrix_ = buildMatrix(hub, openDetail);
    strip_ = buildStrip(hub, openDetail);
    // The first page added becomes the current one, so the matrix is shown until the first resize
    // decides.
    stack_->addWidget(matrix_);
    stack_->addWidget(strip_);
    outer->addWidget(stack_);
}

bool WeekCalendarView::showsMatrix() const { return stack_->currentWidget() == matrix_; }

void WeekCalendarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Judged by this view's own width, not the window's, so the space left by neighbouring widgets
    // counts.
    QWidget* wanted = weekUsesMatrix(width()) ? matrix_ : strip_;
    if (stack_->currentWidget() != wanted) stack_->setCurrentWidget(wanted);
}

// Makes one column per day of the selected date's week, each with a tappable header above its own
// scrolling list of visits.
QWidget* WeekCalendarView::buildMatrix(CollectionVisitsHubController& hub, const VisitAction& openDetail) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* matrix = new QWidget(this);
    matrix->setObjectName(QStringLiteral("cv_week_matrix"));
    auto* row = design::paddedRow(matrix, QMargins(8, 8, 8, 8), 6);
    // The hub's clock is converted to local time before the date is taken. At 22:30 UTC in a zone
    // three hours ahead, it is already 01:30 on the next day, and that day is marked as today.
    const QDate today = hub.clock().now().toLocalTime().date();
    // Becomes null if the hub is destroyed first, so a late tap on a header does nothing.
    QPointer<CollectionVisitsHubController> owner(&hub);
    for (const QDateTime& day : weekDaysOf(hub.selectedDate())) {
        const WeekDayLook look = weekDayLook(day.date(), hub.selectedDate().date(), today);
        const bool selected = look == WeekDayLook::selected;
        // Selected is tested before today, here and in the header fill, so one look decides the
        // colours of the whole column.
        const QColor frame = selected ? theme.primary : look == WeekDayLook::today ? theme.info : theme.border;
        auto* column = new Tile(selected ? withAlpha(theme.primary, 0.04) : theme.surface, frame, selected ? 1.5 : 1.0,
                                theme.radius.sm, matrix);
        column->setObjectName(QStringLiteral("cv_week_day:") + day.date().toString(Qt::ISODate));
        auto* columnLayout = design::paddedColumn(column, QMargins(2, 2, 2, 2), 0);
        const QColor headerFill = selected                     ? theme.primary
                                  : look == WeekDayLook::today ? withAlpha(theme.info, 0.15)
                                                               : theme.canvas;
        auto* header = new Tile(headerFill, Qt::transparent, 0, theme.radius.sm, column);
        header->setObjectName(QStringLiteral("cv_week_header"));
        header->setCursor(Qt::PointingHandCursor);
        // Captures the day by value, as the loop variable is gone by the time of a tap. This only
        // tells the hub; the columns drawn here do not change by themselves.
        header->onTap = [owner, day] {
            if (owner) owner->setSelectedDate(day);
        };
        auto* headerColumn = design::paddedColumn(header, QMargins(4, 6, 4, 6), 2);
        QLabel* weekday = visitText(CollectionVisitPresentationHelpers::getLocalizedWeekday(day.date().dayOfWeek()),
                                    selected ? theme.onPrimary : theme.textSecondary, 11, 600, header);
        weekday->setAlignment(Qt::AlignCenter);
        headerColumn->addWidget(weekday);
        // Day before month, without padding: 5 March reads "5/3".
        QLabel* date = visitText(QStringLiteral("%1/%2").arg(day.date().day()).arg(day.date().month()),
                                 selected ? theme.onPrimary : theme.textPrimary, 13, 700, header);
        date->setAlignment(Qt::AlignCenter);
        headerColumn->addWidget(date);
        columnLayout->addWidget(header);
        auto* divider = new QFrame(column);
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(css(theme.border)));
        columnLayout->addWidget(divider);
        auto* body = new QWidget;
        auto* bodyColumn = design::paddedColumn(body, QMargins(4, 4, 4, 4), 4);
        int entries = 0;
        // Goes through all scheduled visits once per day, not just those of the selected date. A
        // visit that starts on none of these days gets no entry.
        for (const CollectionVisitRequestDTO& visit : hub.scheduledVisits()) {
            if (!visitStartsOn(visit, day.date())) continue;
            ++entries;
            // The container colour is optional in the theme; without it the primary colour is used
            // at the same opacity.
            const QColor fill = withAlpha(theme.primaryContainer.value_or(theme.primary), 0.4);
            auto* entry = new Tile(fill, withAlpha(theme.primary, 0.3), 1, theme.radius.sm, body);
            entry->setObjectName(QStringLiteral("cv_week_entry:") + visit.uuid);
            entry->setCursor(Qt::PointingHandCursor);
            entry->onTap = [openDetail, visit] { openDetail(visit); };
            auto* entryColumn = design::paddedColumn(entry, QMargins(4, 3, 4, 3), 1);
            // An entry without a time label simply starts with its request number.
            if (const auto time = appointmentTimeLabel(visit)) {
                QLabel* line = visitText(*time, theme.primary, 10, 700, entry);
                line->setObjectName(QStringLiteral("cv_week_time"));
                entryColumn->addWidget(line);
            }
            entryColumn->addWidget(visitText(visit.laboratoryRequestNumber, theme.textPrimary, 11, 700, entry));
            entryColumn->addWidget(visitText(visit.customerOrganizationName, theme.textSecondary, 10, 400, entry));
            bodyColumn->addWidget(entry);
        }
        // A dash marks a day on which no visit passed the test above.
        if (entries == 0) {
            QLabel* none = visitText(QStringLiteral("-"), theme.textSecondary, 12, 400, body);
            none->setAlignment(Qt::AlignCenter);
            bodyColumn->addWidget(none, 1);
        }
        bodyColumn->addStretch(1);
        // Each day scrolls on its own, so a crowded one does not stretch the others.
        columnLayout->addWidget(scrolling(body, column), 1);
        row->addWidget(column, 1);
    }
    return matrix;
}

// The narrow form: a row of day cells on top, and below it the cards of the selected date only.
QWidget* WeekCalendarView::buildStrip(CollectionVisitsHubController& hub, const VisitAction& openDetail) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("cv_week_strip"));
    auto* column = design::flushColumn(strip, 0);
    auto* days = new Tile(theme.canvas, theme.canvas, 0, 0, strip);
    auto* dayRow = design::paddedRow(days, QMargins(6, 6, 6, 6), 4);
    const QDate today = hub.clock().now().toLocalTime().date();
    QPointer<CollectionVisitsHubController> owner(&hub);
    for (const QDateTime& day : weekDaysOf(hub.selectedDate())) {
        const WeekDayLook look = weekDayLook(day.date(), hub.selectedDate().date(), today);
        const bool selected = look == WeekDayLook::selected;
        const QColor fill = selected ? theme.primary : look == WeekDayLook::today ? withAlpha(theme.info, 0.15) : Qt::transparent;
        auto* cell = new Tile(fill, Qt::transparent, 0, theme.radius.sm, days);
        cell->setObjectName(QStringLiteral("cv_strip_day:") + day.date().toString(Qt::ISODate));
        cell->setCursor(Qt::PointingHandCursor);
        // Guarded like the matrix headers: the tap is dropped if the hub no longer exists.
        cell->onTap = [owner, day] {
            if (owner) owner->setSelectedDate(day);
        };
        auto* cellColumn = design::paddedColumn(cell, QMargins(2, 4, 2, 4), 2);
        const QColor text = selected ? theme.onPrimary : theme.textPrimary;
        QLabel* weekday =
            visitText(CollectionVisitPresentationHelpers::getLocalizedWeekday(day.date().dayOfWeek()), text, 10, 500, cell);
        weekday->setAlignment(Qt::AlignCenter);
        cellColumn->addWidget(weekday);
        QLabel* number = visitText(QString::number(day.date().day()), text, 13, 700, cell);
        number->setAlignment(Qt::AlignCenter);
        cellColumn->addWidget(number);
        // Uses the same test as the matrix, so a day has a dot here exactly when it has entries
        // there.
        const bool busy = std::any_of(hub.scheduledVisits().begin(), hub.scheduledVisits().end(),
                                      [&day](const CollectionVisitRequestDTO& v) { return visitStartsOn(v, day.date()); });
        // The dot is added even on a free day, only transparent, so all cells keep the same
        // height. On the selected day it takes the text colour, as a primary dot would vanish on
        // the primary fill. A radius of 2.5 on a 5 by 5 square makes a circle.
        auto* dot =
            new Tile(busy ? (selected ? theme.onPrimary : theme.primary) : Qt::transparent, Qt::transparent, 0, 2.5, cell);
        // Only a visible dot gets the name, so a search by name finds just the days with visits.
        dot->setObjectName(busy ? QStringLiteral("cv_strip_dot") : QString());
        dot->setFixedSize(5, 5);
        cellColumn->addWidget(dot, 0, Qt::AlignHCenter);
        dayRow->addWidget(cell, 1);
    }
    column->addWidget(days);
    auto* divider = new QFrame(strip);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(css(theme.border)));
    column->addWidget(divider);
    // The list comes from the hub's visits for the selected date, whereas the dots above are
    // worked out from all scheduled visits.
    const CollectionVisits& visits = hub.selectedDateVisits();
    if (visits.isEmpty()) {
        auto* none = new QLabel(cvText("lbl_no_visits_selected_date"), strip);
        none->setAlignment(Qt::AlignCenter);
        none->setStyleSheet(QStringLiteral("color: %1; padding: 24px;").arg(css(theme.textSecondary)));
        column->addWidget(none, 1);
    } else {
        auto* content = new QWidget;
        auto* list = design::paddedColumn(content, QMargins(10, 10, 10, 10));
        list->addWidget(appointmentCards(visits, openDetail, content));
        // Keeps a short list of cards at the top of the scroll area.
        list->addStretch(1);
        column->addWidget(scrolling(content, strip), 1);
    }
    return strip;
}

CollectionVisitsTimelinePanel::CollectionVisitsTimelinePanel(CollectionVisitsHubController& hub, VisitAction openDetail,
                                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cv_panel_timeline"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::flushColumn(this, 0);
    header_ = new CollectionVisitsColumnHeader(QStringLiteral("calendar_today_outlined"), cvText("lbl_timeline_col"),
                                               int(hub.selectedDateVisits().size()), theme.primary, this);
    column->addWidget(header_);
    // Only one of the two views is created, so `openDetail` is moved just once. The panel cannot
    // change mode later.
    if (hub.timelineViewMode() == CollectionVisitsTimelineViewMode::day) {
        day_ = new DayHourlyTimeline(hub, std::move(openDetail), this);
        column->addWidget(day_, 1);
    } else {
        week_ = new WeekCalendarView(hub, std::move(openDetail), this);
        column->addWidget(week_, 1);
    }
}

// Updates the day view in place and returns true. It returns false, with nothing touched, when the
// panel was built for a week or the hub has since left day mode; the caller then needs a new panel
// to show the current state.
bool CollectionVisitsTimelinePanel::refresh(const CollectionVisitsHubController& hub) {
    if (!day_ || hub.timelineViewMode() != CollectionVisitsTimelineViewMode::day) return false;
    // The header counts all visits of the selected date, including the early and late ones outside
    // the hour slots.
    header_->setCount(int(hub.selectedDateVisits().size()));
    day_->setVisits(hub);
    return true;
}

}  // namespace nuvra::lab
