/*
 * Declares the calendar widget and the parameters its owner fills in. The owner passes typed items
 * with callbacks; erase() turns them into index-based functions, so the widget's code in the
 * source file never needs the item type. The constructor and setParams() both split the parameters
 * into a plain config and such a source, then hand them to init() or apply(). The board keeps its
 * own anchor, mode and selection, which user actions change independently of the config.
 */
#pragma once

#include "platform/design_system/components/calendar/calendar_grid.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {
class Clock;
}

namespace nuvra::design {

class NuvraSegmentedControl;

// Fixed wording supplied by the owner. Weekday names, the period title and the selected-day
// heading are not here; they are produced from the board's language.
struct NuvraCalendarBoardTexts {
    QString monthLabel, weekLabel, todayLabel, previousTooltip, nextTooltip;
    QString unscheduledTitle, unscheduledEmptyText, readOnlyHint, dayEmptyText;
};

// What the board needs of the owner besides the items.
struct NuvraCalendarBoardConfig {
    // An instant, turned into a date in the board's time zone. Later parameters move the board
    // only if this value differs from the previous one.
    QDateTime anchorDate{};
    NuvraCalendarRangeMode rangeMode = NuvraCalendarRangeMode::month;  // read at creation only
    // range start, range end (UTC), anchor, mode; only from user actions
    std::function<void(const QDateTime&, const QDateTime&, const QDate&, NuvraCalendarRangeMode)> onRangeChanged{};
    // The board makes this widget a child of its body, so it is destroyed with the board unless
    // the owner takes it back. If the owner deletes it first, the pointer becomes null and the
    // header is left out.
    QPointer<QWidget> header{};
    NuvraCalendarBoardTexts texts{};
    // Not owned. It is read at every rebuild, so it must outlive the board.
    Clock* clock = nullptr;               // none: the system clock
    std::optional<QTimeZone> timeZone{};  // none: the system's
    std::optional<QString> language{};    // none: the current language
};

// The items, type-erased to indices.
struct CalendarItemSource {
    // Valid indices for dateOf, buildItem and dotColorOf run from 0 to itemCount - 1;
    // buildUnscheduled has its own range up to unscheduledCount - 1. With both counts at 0 none of
    // the functions is called.
    int itemCount = 0;
    int unscheduledCount = 0;
    std::function<QDateTime(int)> dateOf;
    std::function<QWidget*(QWidget*, int)> buildItem;
    std::function<QColor(QWidget*, int)> dotColorOf;
    std::function<QWidget*(QWidget*, int)> buildUnscheduled;
};

template <class T>
struct NuvraCalendarBoardParams : NuvraCalendarBoardConfig {
    std::vector<T> items{};
    std::vector<T> unscheduledItems{};
    // Called for each item at every rebuild, so it should be cheap. Leaving it empty while there
    // are items makes the call throw std::bad_function_call.
    std::function<QDateTime(const T&)> dateOf{};
    std::function<QWidget*(QWidget*, const T&)> itemBuilder{};  // (parent, item)
    std::function<QColor(QWidget*, const T&)> dotColorOf{};     // required
};

// A read-only week or month calendar of the owner's items. It loads
// nothing: it reports the range the user moves to and waits to be rebuilt.
class NuvraCalendarBoard : public QWidget {
    Q_OBJECT
public:
    // Only the constructor and setParams() are templates. The class itself cannot be one, because
    // Q_OBJECT does not support class templates.
    template <class T>
    explicit NuvraCalendarBoard(NuvraCalendarBoardParams<T> params, QWidget* parent = nullptr) : QWidget(parent) {
        // Copies just the config part of the parameters, and must do so before they are moved from
        // on the next line.
        const NuvraCalendarBoardConfig config = params;
        init(config, erase(std::move(params)));
    }
    // The item type may differ from the one used at construction, since only the erased source is
    // kept.
    template <class T>
    void setParams(NuvraCalendarBoardParams<T> params) {
        const NuvraCalendarBoardConfig config = params;
        apply(config, erase(std::move(params)));
    }

    static NuvraCalendarVisibleGrid computeVisibleGrid(const QDateTime& anchor, int firstDayOfWeek, NuvraCalendarRangeMode mode,
                                                       const QTimeZone& zone = QTimeZone::systemTimeZone());
    static int resolveFirstDayOfWeek(const std::optional<QLocale>& locale);
    static QString dayKey(const QDate& date);

    // The date the user has navigated to, which can differ from the anchor in the config.
    QDate anchorDate() const { return anchor_; }
    NuvraCalendarRangeMode rangeMode() const { return mode_; }
    QDate selectedDay() const { return selected_; }
    bool isCompact() const { return compact_; }
    NuvraCalendarVisibleGrid visibleGrid() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <class T>
    static CalendarItemSource erase(NuvraCalendarBoardParams<T> params) {
        // The functions share one copy of the items, which lives as long as any of them does. It
        // is a snapshot: changes to the owner's own lists show only after another setParams().
        auto shared = std::make_shared<NuvraCalendarBoardParams<T>>(std::move(params));
        CalendarItemSource s;
        s.itemCount = int(shared->items.size());
        s.unscheduledCount = int(shared->unscheduledItems.size());
        s.dateOf = [shared](int i) { return shared->dateOf(shared->items[size_t(i)]); };
        s.buildItem = [shared](QWidget* parent, int i) { return shared->itemBuilder(parent, shared->items[size_t(i)]); };
        s.dotColorOf = [shared](QWidget* w, int i) { return shared->dotColorOf(w, shared->items[size_t(i)]); };
        // Uses the same itemBuilder as the dated items, but indexes the other list.
        s.buildUnscheduled = [shared](QWidget* parent, int i) {
            return shared->itemBuilder(parent, shared->unscheduledItems[size_t(i)]);
        };
        return s;
    }

    void init(const NuvraCalendarBoardConfig& config, CalendarItemSource source);
    void apply(const NuvraCalendarBoardConfig& config, CalendarItemSource source);
    QTimeZone zone() const;
    QString language() const;
    int firstDayOfWeek() const;
    QDate today() const;

    void navigate(int step);
    void goToToday();
    void setMode(NuvraCalendarRangeMode mode);
    void updateRange(const QDate& anchor, NuvraCalendarRangeMode mode);
    void selectDay(const QDate& day);
    void rebuild();
    QWidget* buildHeaderBar(QWidget* parent, const NuvraCalendarVisibleGrid& grid);
    QWidget* buildGrid(QWidget* parent, const NuvraCalendarVisibleGrid& grid, const std::map<QString, std::vector<int>>& byDay);
    QWidget* buildSelectedDayList(QWidget* parent, const std::map<QString, std::vector<int>>& byDay);
    QWidget* buildUnscheduled(QWidget* parent);

    NuvraCalendarBoardConfig config_;
    CalendarItemSource source_;
    QDate anchor_;
    NuvraCalendarRangeMode mode_ = NuvraCalendarRangeMode::month;
    QDate selected_;
    // Changed only in resizeEvent(), so the board counts as wide until its first resize.
    bool compact_ = false;
    // Holds the scroll area made in init(). rebuild() casts it back without a check, so no other
    // kind of widget may be stored here.
    QWidget* scroll_ = nullptr;
    QWidget* body_ = nullptr;
};

}  // namespace nuvra::design
