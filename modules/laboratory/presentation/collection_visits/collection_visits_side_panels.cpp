/*
 * Builds two side panels of visit cards, one for unscheduled visits and one for the visits of a
 * selected date, and opens a visit's site on the map. A panel turns its visits into keyed rows,
 * each with the uuid, a text standing for the card's look and a closure that builds the card.
 * These go through VisitCardsPanel to VisitCardColumn, where KeyedRows brings the cards on show in
 * line with them. A card is filled in its constructor and not updated afterwards, so a changed
 * visit needs a new card. Taps and the schedule button leave through callbacks, the map link
 * through the platform's map launcher.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/services/platform_map_launcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

void paintCardFrame(QWidget* card) {
    const design::ControlTheme theme = design::controlThemeFor(card);
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.border, 1));
    painter.setBrush(theme.surface);
    // The inset of half a pixel puts the border, 1 wide, on the pixel centres: it stays sharp and
    // is not cut at the widget's edge.
    painter.drawRoundedRect(QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.md, theme.radius.md);
}

// Chips of the first three test codes, wrapping onto more lines.
QWidget* testChips(const CollectionVisitRequestDTO& visit, QWidget* parent, int* count) {
    // The number of chips made is written to count, which must point to an int: five tests give 3,
    // one test gives 1.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = new QWidget(parent);
    auto* flow = new design::FlowLayout(row, 4, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    const QColor fill = theme.primaryContainer ? withAlpha(*theme.primaryContainer, 0.5) : theme.primary;
    const QColor text = theme.primaryContainer ? theme.textPrimary : theme.onPrimary;
    const int shown = std::min<int>(3, int(visit.targetTests.size()));
    for (int i = 0; i < shown; ++i) flow->addWidget(visitChip(visit.targetTests[i].laboratoryTestCode, text, fill, row));
    *count = shown;
    return row;
}

// A text of spaces alone counts as blank, just like a missing one.
bool blank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

}  // namespace

// Coordinates come before the address, but only as a pair: a latitude without a longitude falls
// through to the address.
VisitMapTarget visitMapTarget(const CollectionVisitRequestDTO& visit) {
    if (visit.siteGpsLat && visit.siteGpsLng) return VisitMapTarget::coordinates;
    if (visit.siteAddress && !visit.siteAddress->isEmpty()) return VisitMapTarget::address;
    return VisitMapTarget::nothing;
}

// The dereferences lean on visitMapTarget, which answers coordinates only when both values are set
// and address only when there is one. Without a target the call does nothing.
void openVisitMap(const CollectionVisitRequestDTO& visit) {
    switch (visitMapTarget(visit)) {
    case VisitMapTarget::coordinates:
        PlatformMapLauncher::openCoordinates(visit.customerOrganizationName, *visit.siteGpsLat, *visit.siteGpsLng);
        break;
    case VisitMapTarget::address: PlatformMapLauncher::openAddress(*visit.siteAddress); break;
    case VisitMapTarget::nothing: break;
    }
}

// Both values are needed, else the text is empty. Four decimals are kept, with a point in any
// language: 12.34567 and 45.6 give "12.3457, 45.6000".
QString visitCoordinatesText(const CollectionVisitRequestDTO& visit) {
    if (!visit.siteGpsLat || !visit.siteGpsLng) return {};
    return QString::number(*visit.siteGpsLat, 'f', 4) + QStringLiteral(", ") + QString::number(*visit.siteGpsLng, 'f', 4);
}

// Supplies the frame, the tap and an empty padded column; the derived cards fill that column in
// their own constructors, which run after this one.
VisitCardFrame::VisitCardFrame(const QString& objectName, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    column_ = design::paddedColumn(this, QMargins(12, 10, 12, 10), 6);
}

// The tap counts on release and only inside the card, so a press can be taken back by dragging off
// before letting go.
void VisitCardFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void VisitCardFrame::paintEvent(QPaintEvent*) { paintCardFrame(this); }

// The colours of the texts and chips are taken from the parent's theme once, here, while the frame
// asks for the theme on each paint.
UnscheduledVisitCard::UnscheduledVisitCard(const CollectionVisitRequestDTO& visit, std::function<void()> onTap,
                                           std::function<void()> onSchedule, QWidget* parent)
    : VisitCardFrame(QStringLiteral("cv_unscheduled_card:") + visit.uuid, std::move(onTap), parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    QVBoxLayout* column = this->column();
    auto* top = new QHBoxLayout;
    top->addWidget(visitText(visit.laboratoryRequestNumber, theme.primary, 14, 700, this), 1);
    top->addWidget(visitChip(cvText("lbl_unscheduled"), theme.warning, withAlpha(theme.warning, 0.15), this, 700));
    column->addLayout(top);
    column->addWidget(visitText(visit.customerOrganizationName, theme.textPrimary, 13, 600, this));
    if (!visit.projectName.isEmpty()) column->addWidget(visitText(visit.projectName, theme.textSecondary, 12, 400, this));
    const QString team = visit.assignedTeamDisplay();
    const QString noTeam = cvText("lbl_not_assigned");
    column->addWidget(
        team.isEmpty()
            ? visitIconLine(QStringLiteral("groups_outlined"), noTeam, theme.textSecondary, theme.textSecondary, 400, this)
            : visitIconLine(QStringLiteral("groups_outlined"), team, theme.primary, theme.onSurface, 600, this));
    if (!visit.targetTests.empty()) column->addWidget(testChips(visit, this, &chips_));
    auto* bottom = new QWidget(this);
    // Date and button share a wrapping row: on a narrow card the button moves below the date
    // instead of being squeezed.
    auto* flow = new design::FlowLayout(bottom, 8, 4);
    flow->setSpaceBetween(true);
    flow->setContentsMargins(0, 0, 0, 0);
    if (visit.preferredDatetime) {
        // Keeps what stands before the "T" of an ISO text, which is the day without the time; a
        // text with no "T" is shown whole.
        flow->addWidget(visitIconLine(QStringLiteral("schedule"), visit.preferredDatetime->section(QLatin1Char('T'), 0, 0),
                                      theme.textSecondary, theme.textSecondary, 400, bottom));
    }
    auto* button = new design::NuvraButton(
        design::NuvraButtonParams{cvText("btn_schedule_appointment"), std::move(onSchedule), design::NuvraButtonVariant::primary,
                                  QStringLiteral("calendar_month"), false, false, true},
        bottom);
    button->setObjectName(QStringLiteral("cv_schedule_button"));
    flow->addWidget(button);
    schedule_ = button;
    column->addWidget(bottom);
}

namespace {

// The position circle of a location card.
class PositionDisc final : public QWidget {
public:
    PositionDisc(int position, QWidget* parent) : QWidget(parent), text_(QString::number(position)) {
        setFixedSize(22, 22);
        setObjectName(QStringLiteral("cv_position"));
        // The number is painted by hand and no label carries it, so the accessible name is what a
        // screen reader has to go by.
        setAccessibleName(text_);
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        const design::ControlTheme theme = design::controlThemeFor(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.primary);
        painter.drawEllipse(rect());
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(theme.onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// The "open map" link; it takes its own clicks so the card's tap stays apart.
class MapLink final : public QWidget {
public:
    // Keeps its own copy of the visit, so a later click does not depend on the list the card was
    // built from.
    MapLink(CollectionVisitRequestDTO visit, QWidget* parent) : QWidget(parent), visit_(std::move(visit)) {
        setObjectName(QStringLiteral("cv_map_link"));
        setCursor(Qt::PointingHandCursor);
        const design::ControlTheme theme = design::controlThemeFor(parent);
        auto* row = design::flushRow(this, 4);
        auto* icon = new design::IconView(this);
        icon->setIcon(QStringLiteral("map_outlined"), 14, theme.primary);
        row->addWidget(icon);
        auto* label = new QLabel(cvText("btn_open_map"), this);
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: 700; font-size: 12px;").arg(theme.primary.name()));
        row->addWidget(label);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // An ignored release would travel on to the card, whose handler would open the visit's
        // detail on top of the map.
        event->accept();
        if (event->button() == Qt::LeftButton) openVisitMap(visit_);
    }
    // Accepting the press makes this link the receiver of the release that follows; an ignored
    // press would hand both to the card.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    CollectionVisitRequestDTO visit_;
};

}  // namespace

// Position is the number painted on the disc, counted from 1 by the panel. The time text is made
// before the body runs and kept in time_, which the label below then shows.
TodayVisitLocationCard::TodayVisitLocationCard(int position, const CollectionVisitRequestDTO& visit, std::function<void()> onTap,
                                               QWidget* parent)
    : VisitCardFrame(QStringLiteral("cv_location_card:") + visit.uuid, std::move(onTap), parent), time_(visitTimeLabel(visit)) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    QVBoxLayout* column = this->column();
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(new PositionDisc(position, this));
    auto* time = visitText(time_, theme.primary, 13, 700, this);
    // The fixed width policy keeps the time at its own width; the request number beside it has the
    // stretch and takes the rest.
    time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    time->setObjectName(QStringLiteral("cv_time"));
    top->addWidget(time);
    top->addWidget(visitText(visit.laboratoryRequestNumber, theme.textPrimary, 13, 700, this), 1);
    column->addLayout(top);
    column->addWidget(visitText(visit.customerOrganizationName, theme.textPrimary, 13, 600, this));
    const QString team = visit.assignedTeamDisplay();
    // A visit without a team gets no line at all here, where the unscheduled card shows the "not
    // assigned" text.
    if (!team.isEmpty())
        column->addWidget(visitIconLine(QStringLiteral("groups_outlined"), team, theme.primary, theme.primary, 600, this));
    // The flag also guards the dereference below: it is true only when an address is present and
    // holds more than spaces.
    showsAddress_ = !blank(visit.siteAddress);
    if (showsAddress_) {
        column->addWidget(visitIconLine(QStringLiteral("location_on_outlined"), *visit.siteAddress, theme.textSecondary,
                                        theme.textSecondary, 400, this, 2));
    }
    auto* bottom = new QHBoxLayout;
    const QString coordinates = visitCoordinatesText(visit);
    // Added even when there are no coordinates: the empty label still has the stretch that keeps
    // the map link at the end of the row.
    auto* where = visitText(coordinates, theme.textSecondary, 11, 400, this);
    where->setObjectName(QStringLiteral("cv_coordinates"));
    bottom->addWidget(where, 1);
    map_ = new MapLink(visit, this);
    bottom->addWidget(map_);
    column->addLayout(bottom);
}

// Holds the empty notice and the scroll area one above the other and leaves it to setCards to show
// one of them. The notice keeps the colour it is given here.
VisitCardColumn::VisitCardColumn(const char* emptyKey, QWidget* parent) : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* outer = design::flushColumn(this);
    empty_ = new QLabel(cvText(emptyKey), this);
    empty_->setObjectName(QStringLiteral("cv_panel_empty"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setStyleSheet(QStringLiteral("color: %1; padding: 24px;").arg(theme.textSecondary.name()));
    outer->addWidget(empty_);
    scroll_ = design::makeFlatScrollArea(this);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below makes the scroll area its owner. Its layout
    // is put in place first, as QScrollArea requires.
    auto* list = new QWidget;
    auto* column = design::paddedColumn(list, QMargins(10, 10, 10, 10), 8);
    // The stretch takes up the free height, so that a few cards stay together instead of spreading
    // over the panel.
    column->addStretch(1);
    scroll_->setWidget(list);
    outer->addWidget(scroll_);
    rows_ = std::make_unique<design::KeyedRows>(column);
}

// Returns the count KeyedRows reports for the cards it built. The notice and the scroll area are
// switched by the same test, so exactly one of them is set to be visible.
int VisitCardColumn::setCards(const QList<design::KeyedRows::Row>& cards) {
    const int built = rows_->apply(cards);
    empty_->setVisible(cards.isEmpty());
    scroll_->setVisible(!cards.isEmpty());
    return built;
}

// The whole visit as JSON text, used to tell whether a card is out of date. A change in any field
// toJson writes gives another text, even if the card does not show that field; that matters
// because the card's callbacks hold a copy of the visit and would otherwise pass on the old one.
QString visitLook(const CollectionVisitRequestDTO& visit) { return QString::fromStdString(visit.toJson().dump()); }

VisitCardsPanel::VisitCardsPanel(const Look& look, int count, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(look.objectName));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::flushColumn(this, 0);
    // The accent is a pointer to a member of ControlTheme: the panel names a colour role, and its
    // value is read from the theme here.
    header_ =
        new CollectionVisitsColumnHeader(QString::fromLatin1(look.icon), cvText(look.titleKey), count, theme.*look.accent, this);
    column->addWidget(header_);
    column_ = new VisitCardColumn(look.emptyKey, this);
    column->addWidget(column_, 1);
}

void VisitCardsPanel::showCards(int count, const QList<design::KeyedRows::Row>& cards) {
    header_->setCount(count);
    column_->setCards(cards);
}

UnscheduledVisitsPanel::UnscheduledVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, VisitAction schedule,
                                               QWidget* parent)
    : VisitCardsPanel({"cv_panel_unscheduled", "pending_actions_outlined", "lbl_unscheduled_visits_col",
                       &design::ControlTheme::warning, "lbl_no_unscheduled_visits"},
                      int(visits.size()), parent),
      openDetail_(std::move(openDetail)),
      schedule_(std::move(schedule)) {
    // Runs in the body because the cards copy openDetail_ and schedule_, which are set only after
    // the base class is built. The base constructor received nothing but the count.
    setVisits(visits);
}

void UnscheduledVisitsPanel::setVisits(const CollectionVisits& visits) {
    QList<design::KeyedRows::Row> cards;
    for (const CollectionVisitRequestDTO& visit : visits) {
        // The closure owns its visit, as it is run only if this card has to be built. The card
        // gets copies of the two actions and calls them without a test, so neither may be empty.
        cards.append({visit.uuid, visitLook(visit), [this, visit] {
                          return new UnscheduledVisitCard(
                              visit, [open = openDetail_, visit] { open(visit); },
                              [schedule = schedule_, visit] { schedule(visit); }, this);
                      }});
    }
    showCards(int(visits.size()), cards);
}

TodayVisitsPanel::TodayVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, QWidget* parent)
    : VisitCardsPanel({"cv_panel_locations", "map_outlined", "lbl_selected_date_visits_col", &design::ControlTheme::success,
                       "lbl_no_visits_selected_date"},
                      int(visits.size()), parent),
      openDetail_(std::move(openDetail)) {
    setVisits(visits);
}

// The position is part of the look, so order matters as well as content. If the second of three
// visits drops out, the first card keeps its look, while the third visit becomes number 2 and gets
// a new card under the same uuid.
void TodayVisitsPanel::setVisits(const CollectionVisits& visits) {
    QList<design::KeyedRows::Row> cards;
    int position = 0;
    for (const CollectionVisitRequestDTO& visit : visits) {
        ++position;
        // The stop number is on the card: a card that moves is built again.
        cards.append({visit.uuid, QString::number(position) + visitLook(visit), [this, position, visit] {
                          return new TodayVisitLocationCard(
                              position, visit, [open = openDetail_, visit] { open(visit); }, this);
                      }});
    }
    showCards(int(visits.size()), cards);
}

}  // namespace nuvra::lab
