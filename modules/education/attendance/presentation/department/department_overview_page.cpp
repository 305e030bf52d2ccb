/*
 * Loads and draws the overview tab of a department. load() fetches either one facility's dashboard
 * with its live sessions or the list of organization summaries, stores the result in members and
 * calls render(), which picks the view to build from those members. The view is a new widget tree
 * handed to frame_, which also shows the spinner and the errors. Construction, a change of
 * arguments and the frame's reload callback all go through load(), so loads can overlap; a
 * generation number taken from the frame decides which one may store its result.
 */
#include "modules/education/attendance/presentation/department/department_overview_page.h"

#include "modules/education/attendance/presentation/department/department_kpi_grid.h"
#include "modules/education/attendance/presentation/department/department_overview_rules.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Returns a label without a parent; the layout it is added to gives it one. The icon is rendered
// as a square of size by size in the given colour.
QLabel* iconBadge(const QString& icon, const QColor& colour, int size) {
    auto* label = new QLabel;
    label->setPixmap(design::themedIcon(icon, size, colour).pixmap(size, size));
    return label;
}

// Scales the font plainLabel() set up instead of setting a fixed size, so 1.3 means 30 percent
// larger than ordinary text. The font has to be sized in points, because Qt reports a point size
// of -1 for one sized in pixels.
QLabel* boldLabel(const QString& text, double scale) {
    QLabel* label = plainLabel(text, {}, true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

}  // namespace

DepartmentOverviewPage::DepartmentOverviewPage(DepartmentOverviewArgs args, DepartmentRuntimeSource runtimeSource,
                                               QWidget* parent)
    : QWidget(parent), args_(std::move(args)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(QStringLiteral("dept_overview_page"));
    auto* column = design::flushColumn(this);
    // The frame has to exist before the first load(), which calls beginLoad() on it before its
    // first suspension. The callback starts the same load() with whatever args_ holds at that
    // moment.
    frame_ = new DepartmentPageFrame(
        QStringLiteral("dept_overview_frame"), [this] { tasks_.start(load(), QStringLiteral("department overview reload")); },
        this);
    column->addWidget(frame_);
    tasks_.start(load(), QStringLiteral("department overview load"));
}

// An absent value and an empty string compare as equal here, as they do in load(), so going from
// no facility to "" starts nothing. Otherwise both fields are replaced before load() is called,
// because load() copies args_ as soon as it runs. The tab callbacks in args_ stay as they were.
void DepartmentOverviewPage::setArguments(std::optional<QString> facilityId, std::optional<QString> termId) {
    if (facilityId.value_or(QString()) == args_.facilityId.value_or(QString()) &&
        termId.value_or(QString()) == args_.termId.value_or(QString()))
        return;
    args_.facilityId = std::move(facilityId);
    args_.termId = std::move(termId);
    tasks_.start(load(), QStringLiteral("department overview arguments"));
}

// Every co_await gives control back to the event loop, where the page can be destroyed or a newer
// load can begin. After each one the code therefore tests self before using a member, and tests
// the generation before storing anything. A load that has been overtaken returns without changing
// the data, rendering or emitting settled().
QCoro::Task<> DepartmentOverviewPage::load() {
    QPointer<DepartmentOverviewPage> self(this);
    // With two loads under way the first holds 1 and the second 2; when the first resumes,
    // isCurrent(1) is false and its result is dropped.
    const quint64 generation = frame_->beginLoad();
    // A copy, because setArguments() may change args_ while this load is suspended. The facility
    // and the term of one load thus stay together.
    const DepartmentOverviewArgs args = args_;
    loading_ = true;
    try {
        auto ensuring = departmentRuntimeFrom(runtimeSource_);
        // The local shared_ptr keeps the runtime alive across the awaits below.
        std::shared_ptr<DepartmentRuntime> runtime = co_await std::move(ensuring);
        if (!self) co_return;
        if (args.facilityId && !args.facilityId->isEmpty()) {
            // An empty term is turned into an absent one, so the service sees a single form of "no
            // term given".
            const std::optional<QString> term = args.termId && !args.termId->isEmpty() ? args.termId : std::optional<QString>();
            auto reading = runtime->service.facilityDashboard(*args.facilityId, term);
            FacilityDashboard dashboard = co_await std::move(reading);
            if (!self) co_return;
            QList<FacilityLiveSession> live;
            // A failure of the live sessions stays inside this inner block and doesn't reach the
            // outer handler, so the dashboard is still shown. A failure of the dashboard request
            // itself becomes the page's error.
            try {
                auto sessions = runtime->service.facilityLiveSessions(*args.facilityId);
                live = co_await std::move(sessions);
            } catch (...) {
                live.clear();  // the live card is simply left out
            }
            // Both results are stored together after this check, so the dashboard of one load is
            // never joined with the live sessions of another.
            if (!self || !frame_->isCurrent(generation)) co_return;
            dashboard_ = std::move(dashboard);
            live_ = std::move(live);
        } else {
            auto reading = runtime->service.summary();
            QList<DepartmentSummary> summaries = co_await std::move(reading);
            if (!self || !frame_->isCurrent(generation)) co_return;
            // render() prefers a dashboard to the summaries, so one left from an earlier facility
            // has to go or it would hide them.
            dashboard_.reset();
            summaries_ = std::move(summaries);
        }
        // A previous error is cleared here and not at the start, so hasError() keeps its old
        // answer while a reload is running.
        error_ = nullptr;
    } catch (...) {
        // A late failure of an overtaken load must not replace the newer load's spinner or
        // content.
        if (!self || !frame_->isCurrent(generation)) co_return;
        error_ = std::current_exception();
    }
    // Reached only by the current load, after success or failure. An overtaken load leaves
    // loading_ true for the newer one to clear, and settled() comes after the view has been built.
    loading_ = false;
    render();
    emit settled();
}

// The order of the tests matters because older data stays in the members. A failed reload leaves
// dashboard_ or summaries_ filled, so the error is tested first; a facility load leaves summaries_
// alone, so the dashboard is tested before them.
void DepartmentOverviewPage::render() {
    if (error_) {
        frame_->showError(error_);
    } else if (dashboard_) {
        frame_->showContent(commandCenter());
    } else if (summaries_.isEmpty()) {
        const QString title = et("edu_dept_empty_title");
        const QString message = et("edu_dept_empty_desc");
        auto* empty = new design::NuvraEmptyState({.title = title, .message = message, .icon = QStringLiteral("inbox")});
        empty->setObjectName(QStringLiteral("dept_summaries_empty"));
        frame_->showContent(centredBox(empty));
    } else {
        frame_->showContent(summariesView());
    }
}

// Needs dashboard_ to be set, as do the cards it builds; render() tests that before calling. The
// result is built anew on each call and passed to the frame.
QWidget* DepartmentOverviewPage::commandCenter() {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dept_command_center"));
    auto* column = paddedColumn(content, kOverviewTileGap);
    column->addWidget(headerCard());
    if (!live_.isEmpty()) column->addWidget(liveCard());
    QList<QWidget*> cards;
    const QList<OverviewTile> tiles = overviewTiles(dashboard_->kpis);
    for (int i = 0; i < tiles.size(); ++i) {
        const OverviewTile& tile = tiles[i];
        // Stays empty unless hasTab confirms the tab and openTab can open it. The lambda takes
        // copies, since tile refers to a list that ends with this function.
        std::function<void()> onTap;
        if (args_.hasTab && args_.hasTab(tile.tab) && args_.openTab)
            onTap = [open = args_.openTab, tab = tile.tab] { open(tab); };
        auto* card = new design::NuvraKpiCard({.label = et(tile.labelKey),
                                               .value = tile.value,
                                               .caption = tile.caption,
                                               .icon = tile.icon,
                                               .accent = tile.accent,
                                               .onTap = std::move(onTap)});
        // Names count from 1 in tile order, dept_kpi_1 to dept_kpi_6, so reordering
        // overviewTiles() changes which tile a name finds.
        card->setObjectName(QStringLiteral("dept_kpi_%1").arg(i + 1));
        cards.append(card);
    }
    column->addWidget(new DepartmentKpiGrid(cards));
    if (QWidget* shortcuts = shortcutsCard()) column->addWidget(shortcuts);
    column->addStretch();
    return content;
}

QWidget* DepartmentOverviewPage::headerCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* row = new design::FlowLayout(body);
    auto* who = new QWidget;
    auto* whoRow = design::flushRow(who);
    QLabel* avatar = iconBadge(QStringLiteral("apartment"), theme.primary, 28);
    avatar->setFixedSize(44, 44);
    avatar->setAlignment(Qt::AlignCenter);
    // The radius of 22 is half of the fixed 44 by 44 size, which makes the background a circle
    // around the 28 pixel icon.
    avatar->setStyleSheet(QStringLiteral("background: %1; border-radius: 22px;").arg(theme.primary.lighter(180).name()));
    whoRow->addWidget(avatar);
    auto* names = new QVBoxLayout;
    QLabel* facility = boldLabel(dashboard_->facilityName, 1.3);
    facility->setObjectName(QStringLiteral("dept_facility_name"));
    names->addWidget(facility);
    QLabel* where = plainLabel(dashboard_->organizationName + dot() + dashboard_->facilityCode, theme.muted);
    where->setObjectName(QStringLiteral("dept_facility_where"));
    names->addWidget(where);
    whoRow->addLayout(names);
    row->addWidget(who);
    // Without an active term name there is no badge at all; a missing code alone still gives one,
    // with empty parentheses.
    if (dashboard_->activeTermName) {
        auto* badge = new design::NuvraStatusBadge(QStringLiteral("ACTIVE"),
                                                   termBadgeLabel(*dashboard_->activeTermName, dashboard_->activeTermCode));
        badge->setObjectName(QStringLiteral("dept_term_badge"));
        row->addWidget(badge);
    }
    return raisedCard(body);
}

// Builds one row per live session, with the number of sessions in the title. commandCenter() calls
// it only for a non-empty list, so the title doesn't show (0).
QWidget* DepartmentOverviewPage::liveCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dept_live_card"));
    auto* column = new QVBoxLayout(body);
    auto* heading = new QHBoxLayout;
    heading->addWidget(iconBadge(QStringLiteral("sensors"), theme.success, 20));
    QLabel* title = plainLabel(
        et("edu_live_hall_monitor") + QStringLiteral(" (") + QString::number(live_.size()) + QLatin1Char(')'), {}, true);
    title->setObjectName(QStringLiteral("dept_live_title"));
    heading->addWidget(title, 1);
    column->addLayout(heading);
    for (const FacilityLiveSession& session : live_) {
        auto* row = new QHBoxLayout;
        auto* lines = new QVBoxLayout;
        QLabel* what = plainLabel(
            session.courseCode + dot() + session.courseName + QStringLiteral(" (") + session.sectionLabel + QLatin1Char(')'), {},
            true);
        lines->addWidget(what);
        // The remaining time is text fixed when the card is built; it changes with the next
        // render, not by a timer.
        QLabel* who = plainLabel(session.instructorName + dot() + liveMinutesText(session.remainingSeconds), theme.muted);
        who->setObjectName(QStringLiteral("dept_live_remaining"));
        lines->addWidget(who);
        row->addLayout(lines, 1);
        // Present over enrolled, so 18 of 25 students reads "18/25".
        row->addWidget(new design::NuvraStatusBadge(
            QStringLiteral("SUCCESS"),
            QString::number(session.presentCount) + QLatin1Char('/') + QString::number(session.enrolledCount)));
        column->addLayout(row);
    }
    return raisedCard(body);
}

// Returns nullptr when no shortcut applies, and the caller has to test for that before adding the
// card.
QWidget* DepartmentOverviewPage::shortcutsCard() {
    struct Shortcut {
        const char* key;
        const char* icon;
        int tab;
    };
    const Shortcut shortcuts[] = {{"edu_nav_structure", "account_tree", structureTab},
                                  {"edu_nav_students", "upload", studentsTab},
                                  {"edu_nav_instructors", "co_present", instructorsTab},
                                  {"edu_nav_timetable", "calendar_month", timetableTab},
                                  {"edu_nav_alerts", "assessment", alertsTab}};
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("dept_shortcuts"));
    auto* row = new design::FlowLayout(body);
    int shown = 0;
    for (const Shortcut& shortcut : shortcuts) {
        // Without hasTab no tab counts as present. openTab isn't tested here, so a button can
        // appear without it and its handler then does nothing.
        if (!args_.hasTab || !args_.hasTab(shortcut.tab)) continue;
        auto* button = new design::NuvraButton({.label = et(shortcut.key),
                                                .onPressed =
                                                    [open = args_.openTab, tab = shortcut.tab] {
                                                        if (open) open(tab);
                                                    },
                                                .variant = shortcut.tab == structureTab ? design::NuvraButtonVariant::primary
                                                                                        : design::NuvraButtonVariant::secondary,
                                                .icon = QString::fromLatin1(shortcut.icon)});
        // Named by tab index, not by position: the students button is dept_shortcut_2 even when
        // the structure button is left out.
        button->setObjectName(QStringLiteral("dept_shortcut_%1").arg(shortcut.tab));
        row->addWidget(button);
        ++shown;
    }
    if (shown == 0) {
        // body has no parent yet, so nothing else would delete it; its layout goes with it.
        delete body;
        return nullptr;
    }
    return raisedCard(body);
}

// Builds one card per organization. A summary whose counts are all absent still gets its card,
// with just the name.
QWidget* DepartmentOverviewPage::summariesView() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("dept_summaries"));
    auto* column = paddedColumn(content);
    for (const DepartmentSummary& summary : summaries_) {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("dept_summary_card"));
        auto* lines = new QVBoxLayout(body);
        lines->addWidget(boldLabel(summary.organization, 1.1));
        for (const auto& [key, count] : summaryRows(summary)) {
            auto* row = new QHBoxLayout;
            row->addWidget(plainLabel(et(key)), 1);
            QLabel* value = boldLabel(QString::number(count), 1.2);
            value->setObjectName(QStringLiteral("dept_summary_count"));
            // Zero is muted and anything from 1 up takes the warning colour, so open work stands
            // out.
            value->setStyleSheet(QStringLiteral("color: %1;").arg((count < 1 ? theme.muted : theme.warning).name()));
            row->addWidget(value);
            lines->addLayout(row);
        }
        column->addWidget(raisedCard(body));
    }
    column->addStretch();
    return content;
}

}  // namespace nuvra::attendance
