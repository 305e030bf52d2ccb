/*
 * Draws a month or week calendar by building a fresh widget tree whenever its state changes and
 * swapping it into a scroll area. Navigation, mode and day taps, new parameters, crossing the
 * compact width, and language or direction changes lead to rebuild(), which reads the stored
 * config, item source, anchor, mode, selection and compact flag. Items are grouped by day once per
 * rebuild, and that map feeds both the grid and the compact day list. User moves between periods
 * and modes pass through updateRange(), which also tells the owner the new range.
 */
#include "platform/design_system/components/calendar/nuvra_calendar_board.h"

#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/calendar/calendar_day_cell.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// The comparison is strict: a board 599 pixels wide is compact, one 600 wide is not.
constexpr int kCompactBelow = 600;

// Scales the alpha the colour already has instead of replacing it: at opacity 0.06 an opaque
// colour ends at 0.06, a half-transparent one at 0.03. The result keeps its alpha in the #AARRGGBB
// form that style sheets accept.
QString tint(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color.name(QColor::HexArgb);
}

// A framed box on the card background.
QFrame* cardBox(QWidget* parent, const ControlTheme& theme, const QString& name) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    // The selector carries the object name so that the border and background stay on this frame. A
    // bare QFrame selector would also match child labels, since QLabel derives from QFrame.
    box->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:%4px;}")
                           .arg(name, theme.cardBackground.name(QColor::HexArgb), theme.border.name(QColor::HexArgb))
                           .arg(theme.radius.md));
    return box;
}

QLabel* styledLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& color) {
    QLabel* label = makePlainLabel(text, parent);
    applyLabelStyle(label, font, color);
    return label;
}

}  // namespace

NuvraCalendarVisibleGrid NuvraCalendarBoard::computeVisibleGrid(const QDateTime& anchor, int firstDayOfWeek,
                                                                NuvraCalendarRangeMode mode, const QTimeZone& zone) {
    return calendar::computeVisibleGrid(anchor, firstDayOfWeek, mode, zone);
}

int NuvraCalendarBoard::resolveFirstDayOfWeek(const std::optional<QLocale>& locale) {
    return calendar::resolveFirstDayOfWeek(locale);
}

QString NuvraCalendarBoard::dayKey(const QDate& date) { return calendar::dayKey(date); }

// Runs once, from the constructor. config_ has to be stored first because zone() and today() read
// it, and scroll_ has to exist before rebuild() puts a body into it.
void NuvraCalendarBoard::init(const NuvraCalendarBoardConfig& config, CalendarItemSource source) {
    setObjectName(QStringLiteral("nuvra_calendar_board"));
    config_ = config;
    source_ = std::move(source);
    anchor_ = calendar::localDateOf(config_.anchorDate, zone());
    mode_ = config_.rangeMode;
    // The selection starts at today, not at the anchor, so a board opened on another month still
    // lists today's items in the compact layout.
    selected_ = today();
    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("nuvra_calendar_scroll"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_ = scroll;
    outer->addWidget(scroll);
    rebuild();
}

// Takes new data without undoing what the user did. The selection and mode stay, and the anchor
// moves only if the owner passes a different one: if the user has paged from March to May and the
// owner sends March again, the board stays on May. It does not call onRangeChanged.
void NuvraCalendarBoard::apply(const NuvraCalendarBoardConfig& config, CalendarItemSource source) {
    // Has to be compared before config_ is overwritten, or the two anchors would always be equal.
    const bool newAnchor = config.anchorDate != config_.anchorDate;
    const NuvraCalendarRangeMode keptMode = mode_;
    config_ = config;
    source_ = std::move(source);
    if (newAnchor) anchor_ = calendar::localDateOf(config_.anchorDate, zone());
    mode_ = keptMode;
    rebuild();
}

QTimeZone NuvraCalendarBoard::zone() const { return config_.timeZone.value_or(QTimeZone::systemTimeZone()); }

// Falls back twice: an unset language takes the application's current one, and an empty code from
// either source becomes "en".
QString NuvraCalendarBoard::language() const {
    const QString code = config_.language.value_or(PlatformLocalizationEngine::currentLanguage());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Follows the calendar's language, so the week start agrees with the language of the weekday names
// even if the system locale differs.
int NuvraCalendarBoard::firstDayOfWeek() const { return calendar::resolveFirstDayOfWeek(QLocale(language())); }

// Converts to the board's zone before taking the date, because the day depends on it: 23:30 UTC on
// the 4th is already the 5th at UTC+2.
QDate NuvraCalendarBoard::today() const {
    const Clock& clock = config_.clock ? *config_.clock : SystemClock::instance();
    return clock.now().toTimeZone(zone()).date();
}

NuvraCalendarVisibleGrid NuvraCalendarBoard::visibleGrid() const {
    // Noon stands in for the whole day. Some zones skip midnight when daylight saving starts, so a
    // time built at 00:00 might not exist on that date.
    return calendar::computeVisibleGrid(QDateTime(anchor_, QTime(12, 0), zone()), firstDayOfWeek(), mode_, zone());
}

void NuvraCalendarBoard::navigate(int step) { updateRange(calendar::navigateAnchor(anchor_, mode_, step), mode_); }

// Moves only the anchor; the selected day stays where the user left it.
void NuvraCalendarBoard::goToToday() { updateRange(today(), mode_); }

void NuvraCalendarBoard::setMode(NuvraCalendarRangeMode mode) {
    // A tap on the mode already shown ends here, with no rebuild and no report to the owner.
    if (mode == mode_) return;
    updateRange(anchor_, mode);
}

// Stores the new state, redraws, then reports. The board already shows the new period when the
// callback runs, and visibleGrid() must come after the assignments because it reads both members.
void NuvraCalendarBoard::updateRange(const QDate& anchor, NuvraCalendarRangeMode mode) {
    anchor_ = anchor;
    mode_ = mode;
    rebuild();
    const NuvraCalendarVisibleGrid grid = visibleGrid();
    if (config_.onRangeChanged) config_.onRangeChanged(grid.rangeStart, grid.rangeEnd, anchor_, mode_);
}

// Needs a full rebuild because the highlight and the compact list are fixed when the widgets are
// built. The anchor does not move, so tapping a day of a neighbouring month keeps the current
// period on screen.
void NuvraCalendarBoard::selectDay(const QDate& day) {
    selected_ = day;
    rebuild();
}

void NuvraCalendarBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool compact = event->size().width() < kCompactBelow;
    // Rebuilds only when the limit is crossed: going from 590 to 610 does, going from 610 to 900
    // leaves the layout to stretch the existing widgets.
    if (compact != compact_) {
        compact_ = compact;
        rebuild();
    }
}

void NuvraCalendarBoard::changeEvent(QEvent* event) {
    // Arrow icons and date texts are chosen while building, so existing widgets would keep the old
    // direction or language without a rebuild.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}

// Builds the complete new body first and swaps it in at the end. The header is the one widget
// carried over; everything else is created again.
void NuvraCalendarBoard::rebuild() {
    auto* scroll = static_cast<QScrollArea*>(scroll_);
    const ControlTheme theme = controlThemeFor(this);
    // From the second build on, the header is a child of the old body and would be destroyed with
    // it. A header that apply() has replaced is no longer in config_, so it goes with the old body
    // unless the owner has moved it elsewhere.
    if (config_.header) config_.header->setParent(this);  // the owner's view survives the rebuild
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("calendar_body"));
    auto* column = new QVBoxLayout(body);
    const int pad = int(compact_ ? theme.spacing.sm : theme.spacing.md);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);

    std::vector<QDateTime> dates;
    // Dates are pushed in item order, so a position in this vector is also the item's index in
    // source_. The day map holds those indices, and the builders are called with them.
    for (int i = 0; i < source_.itemCount; ++i) dates.push_back(source_.dateOf(i));
    const auto byDay = calendar::placeByDay(dates, zone());
    const NuvraCalendarVisibleGrid grid = visibleGrid();

    if (config_.header) {
        config_.header->setParent(body);
        column->addWidget(config_.header);
        // setParent() hides a widget even if it was visible before, so the header must be shown
        // again explicitly.
        config_.header->show();
        column->addSpacing(int(theme.spacing.sm));
    }
    column->addWidget(buildHeaderBar(body, grid));
    column->addSpacing(int(theme.spacing.sm));
    column->addWidget(buildGrid(body, grid, byDay));
    // Compact cells show only coloured dots, so the items of the selected day get their own list
    // below the grid.
    if (compact_) {
        column->addSpacing(int(theme.spacing.md));
        column->addWidget(buildSelectedDayList(body, byDay));
    }
    column->addSpacing(int(theme.spacing.md));
    column->addWidget(buildUnscheduled(body));
    column->addStretch(1);
    // The old body may hold the button being clicked: delete it later.
    if (QWidget* old = scroll->takeWidget()) old->deleteLater();
    // QScrollArea destroys its current widget at once when given another, which is why the old
    // body is taken out beforehand. On the first build there is nothing to take. The scroll area
    // owns the new body from here on.
    scroll->setWidget(body);
    body_ = body;
}

// Navigation and mode controls are two separate items of the flow layout, so each group stays
// together when the bar is arranged.
QWidget* NuvraCalendarBoard::buildHeaderBar(QWidget* parent, const NuvraCalendarVisibleGrid& grid) {
    const ControlTheme theme = controlThemeFor(this);
    const NuvraCalendarBoardTexts& t = config_.texts;
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("calendar_header_bar"));
    auto* flow = new FlowLayout(bar, int(theme.spacing.sm), int(theme.spacing.xs));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpaceBetween(true);

    auto* nav = new QWidget(bar);
    auto* navRow = design::flushRow(nav, int(theme.spacing.xs));
    // The icon depends on the layout direction, but the step does not: this button passes -1 in
    // right-to-left layouts too.
    auto* prev = new NuvraIconButton({.icon = glyphIconName(DirectionalGlyph::previous, layoutDirection()),
                                      .tooltip = t.previousTooltip,
                                      .onPressed = [this] { navigate(-1); }},
                                     nav);
    prev->setObjectName(QStringLiteral("btn_calendar_prev"));
    auto* todayButton = new NuvraButton(
        {.label = t.todayLabel, .onPressed = [this] { goToToday(); }, .variant = NuvraButtonVariant::outlined, .isCompact = true},
        nav);
    todayButton->setObjectName(QStringLiteral("btn_calendar_today"));
    auto* next = new NuvraIconButton({.icon = glyphIconName(DirectionalGlyph::next, layoutDirection()),
                                      .tooltip = t.nextTooltip,
                                      .onPressed = [this] { navigate(1); }},
                                     nav);
    next->setObjectName(QStringLiteral("btn_calendar_next"));
    QLabel* title = styledLabel(nav, calendar::periodTitle(anchor_, grid, mode_, language()),
                                themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    title->setObjectName(QStringLiteral("calendar_period_title"));
    navRow->addWidget(prev);
    navRow->addWidget(todayButton);
    navRow->addWidget(next);
    navRow->addWidget(title);
    flow->addWidget(nav);

    auto* modes = new QWidget(bar);
    auto* modeRow = design::flushRow(modes, 0);
    auto* badge = new QFrame(modes);
    badge->setObjectName(QStringLiteral("calendar_read_only_badge"));
    badge->setStyleSheet(QStringLiteral("QFrame#calendar_read_only_badge{background:%1;border:1px solid %2;border-radius:%3px;}")
                             .arg(tint(theme.primary, 0.06), theme.border.name(QColor::HexArgb))
                             .arg(theme.radius.sm));
    auto* badgeRow = design::paddedRow(badge, QMargins(8, 4, 8, 4), 4);
    auto* eye = new IconView(badge);
    eye->setIcon(QStringLiteral("visibility_outlined"), 14, theme.textSecondary);
    badgeRow->addWidget(eye);
    badgeRow->addWidget(styledLabel(badge, t.readOnlyHint, themeFont(theme, theme.type.labelSmall), theme.textSecondary));
    modeRow->addWidget(badge);
    modeRow->addSpacing(int(3 * theme.spacing.sm));
    // Segment order is the mapping: 0 is month and 1 is week, both in the initial selection and in
    // the tap handler. Reordering the segments means changing both. A tap on the other segment
    // rebuilds the board, replacing this control while its own handler is still running.
    auto* switcher = new NuvraSegmentedControl(
        {.segments = {{.objectName = QStringLiteral("btn_calendar_mode_month"), .text = t.monthLabel},
                      {.objectName = QStringLiteral("btn_calendar_mode_week"), .text = t.weekLabel}},
         .selected = mode_ == NuvraCalendarRangeMode::month ? 0 : 1,
         .onTapped = [this](int index) { setMode(index == 0 ? NuvraCalendarRangeMode::month : NuvraCalendarRangeMode::week); },
         .horizontalPadding = 10,
         .verticalPadding = 5},
        modes);
    switcher->setObjectName(QStringLiteral("calendar_mode_switch"));
    modeRow->addWidget(switcher);
    flow->addWidget(modes);
    return bar;
}

// Puts the weekday labels in row 0 and the days below them, seven to a row. Each day's items are
// found through its day key, the same key byDay is indexed with.
QWidget* NuvraCalendarBoard::buildGrid(QWidget* parent, const NuvraCalendarVisibleGrid& grid,
                                       const std::map<QString, std::vector<int>>& byDay) {
    const ControlTheme theme = controlThemeFor(this);
    QFrame* box = cardBox(parent, theme, QStringLiteral("calendar_grid"));
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // visibleGrid() uses this same first day, which keeps the weekday labels above the right
    // columns.
    const int first = firstDayOfWeek();
    const QString lang = language();
    for (int i = 0; i < 7; ++i) {
        QLabel* label = styledLabel(box, calendar::weekdayLabel(i, first, lang), themeFont(theme, theme.type.labelSmall, 600),
                                    theme.textSecondary);
        label->setObjectName(QStringLiteral("calendar_weekday_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        // border:none comes first and border-bottom after it, so only the bottom line remains.
        label->setStyleSheet(QStringLiteral("QLabel{background:%1;border:none;border-bottom:1px solid %2;padding:4px 0;}")
                                 .arg(tint(theme.primary, 0.04), theme.border.name(QColor::HexArgb)));
        layout->addWidget(label, 0, i);
        layout->setColumnStretch(i, 1);
    }
    const QString todayKey = calendar::dayKey(today());
    const bool month = mode_ == NuvraCalendarRangeMode::month;
    for (int i = 0; i < int(grid.days.size()); ++i) {
        const QDate day = grid.days[i];
        const QString key = calendar::dayKey(day);
        const auto found = byDay.find(key);
        // A named empty vector lets the reference below bind without copying, and it lives until
        // the end of the iteration, as the reference needs.
        const std::vector<int> none;
        const std::vector<int>& items = found == byDay.end() ? none : found->second;
        CalendarDayLook look;
        look.day = day;
        look.isToday = key == todayKey;
        // The year is compared too, so December of one year does not count as the anchor month of
        // another.
        look.inAnchorMonth = day.month() == anchor_.month() && day.year() == anchor_.year();
        // Tinting applies to month mode only. In a week from 29 January to 4 February no day is
        // tinted, although some have inAnchorMonth false.
        look.outsideTint = month && day.month() != anchor_.month();
        look.isSelected = day == selected_;
        look.compact = compact_;
        look.weekMode = !month;
        look.itemCount = int(items.size());
        if (compact_) {
            // At most three dots are made, while itemCount above keeps the full number: a day with
            // five items gets three colours and a count of 5.
            for (size_t k = 0; k < std::min<size_t>(3, items.size()); ++k) {
                look.dotColors.push_back(source_.dotColorOf(box, items[k]));
            }
        }
        auto* cell = new CalendarDayCell(
            look, [this](QDate tapped) { selectDay(tapped); }, box);
        // Item widgets are built inside the cells only in the wide layout; compact cells have the
        // dots instead.
        if (!compact_) {
            for (int index : items) cell->addItem(source_.buildItem(cell, index));
        }
        // Row 0 belongs to the weekday labels, hence the 1. Day index 9 lands in row 2, column 2.
        layout->addWidget(cell, 1 + i / 7, i % 7);
    }
    return box;
}

QWidget* NuvraCalendarBoard::buildSelectedDayList(QWidget* parent, const std::map<QString, std::vector<int>>& byDay) {
    const ControlTheme theme = controlThemeFor(this);
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("calendar_selected_day_list"));
    auto* column = design::flushColumn(list, int(theme.spacing.xs));
    column->addWidget(styledLabel(list, calendar::selectedDayHeading(selected_, language()),
                                  themeFont(theme, theme.type.titleSmall, 700), theme.onSurface));
    // The map covers all items handed in, not just the visible period, so the list still works
    // after the user pages away from the selected day.
    const auto found = byDay.find(calendar::dayKey(selected_));
    if (found == byDay.end()) {
        column->addWidget(
            styledLabel(list, config_.texts.dayEmptyText, themeFont(theme, theme.type.bodySmall), theme.textSecondary));
    } else {
        for (int index : found->second) column->addWidget(source_.buildItem(list, index));
    }
    return list;
}

// Lists the items that have no place in the grid. It does not depend on the anchor, mode or
// selection, and it stays visible with a count of 0 and an empty text when there are none.
QWidget* NuvraCalendarBoard::buildUnscheduled(QWidget* parent) {
    const ControlTheme theme = controlThemeFor(this);
    QFrame* box = cardBox(parent, theme, QStringLiteral("calendar_unscheduled_section"));
    auto* column = new QVBoxLayout(box);
    const int md = int(theme.spacing.md);
    column->setContentsMargins(md, md, md, md);
    column->setSpacing(int(theme.spacing.sm));
    auto* header = new QHBoxLayout;
    header->setSpacing(int(theme.spacing.xs));
    auto* icon = new IconView(box);
    icon->setIcon(QStringLiteral("event_busy_outlined"), 18, theme.textSecondary);
    header->addWidget(icon);
    header->addWidget(
        styledLabel(box, config_.texts.unscheduledTitle, themeFont(theme, theme.type.titleSmall, 600), theme.onSurface));
    QLabel* count = styledLabel(box, QString::number(source_.unscheduledCount), themeFont(theme, theme.type.labelSmall, 600),
                                theme.onSurface);
    count->setObjectName(QStringLiteral("calendar_unscheduled_count"));
    count->setStyleSheet(QStringLiteral("QLabel{background:%1;border:none;border-radius:9px;padding:2px 8px;}")
                             .arg(theme.surfaceContainerHighest.value_or(theme.surface).name(QColor::HexArgb)));
    header->addWidget(count);
    header->addStretch(1);
    column->addLayout(header);
    if (source_.unscheduledCount == 0) {
        QLabel* empty =
            styledLabel(box, config_.texts.unscheduledEmptyText, themeFont(theme, theme.type.bodySmall), theme.textSecondary);
        empty->setObjectName(QStringLiteral("calendar_unscheduled_empty"));
        column->addWidget(empty);
    } else {
        auto* flowBox = new QWidget(box);
        auto* flow = new FlowLayout(flowBox, int(theme.spacing.sm), int(theme.spacing.xs));
        flow->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < source_.unscheduledCount; ++i) {
            QWidget* item = source_.buildUnscheduled(flowBox, i);
            // The builder may return null to leave an entry out.
            if (!item) continue;
            // The limits are set after the builder returns, so they override any minimum or
            // maximum width it chose.
            item->setMinimumWidth(220);
            item->setMaximumWidth(320);
            flow->addWidget(item);
        }
        column->addWidget(flowBox);
    }
    return box;
}

}  // namespace nuvra::design
