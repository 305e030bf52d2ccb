/*
 * Shows the teacher's attendance alerts under level chips, a search field and a sort toolbar.
 * load() fetches the alerts, and the level, query and sort mode then pick and order what shown()
 * returns without another request. rebuild() makes the whole content, for a first load, an error
 * or a missing widget, while fillChips() and rebuildCards() update what already stands. The search
 * field belongs to the page and is lent to each new content. A pressed card opens the student's
 * detail page, which is handed load() to refresh this list.
 */
#include "modules/education/attendance/presentation/teacher/teacher_alerts_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/teacher_alerts_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_chips.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

QString counted(const char* key, int count) { return et(key) + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')'); }

}  // namespace

TeacherAlertsPage::~TeacherAlertsPage() = default;

TeacherAlertsPage::TeacherAlertsPage(std::optional<QString> term, TeacherRuntimeSource runtimeSource, QWidget* parent)
    : TeacherLoadingPage(std::move(runtimeSource), parent), term_(std::move(term)), level_(QString::fromLatin1(kAlertLevelAll)) {
    setObjectName(QStringLiteral("teacher_alerts_page"));
    // The field must exist before rebuild(), which moves it about on each run.
    search_ = new design::NuvraSearchBox(searchParams(), this);
    search_->setObjectName(QStringLiteral("alert_search"));
    search_->hide();
    rebuild();
    tasks_.start(load(), QStringLiteral("teacher alerts load"));
}

QList<TeacherAlertItem> TeacherAlertsPage::shown() const { return shownAlerts(alerts_, level_, query_, sortMode_); }

QCoro::Task<> TeacherAlertsPage::load() {
    QPointer<TeacherAlertsPage> self(this);
    // A reload leaves the shown list, its filters and the typed search up until the answer.
    const quint64 generation = beginLoad();
    // Copied before the first wait because it is read after one, when the page may already be
    // gone.
    const std::optional<QString> term = term_;
    try {
        auto ensuring = teacherRuntime();
        std::shared_ptr<TeacherRuntime> runtime = co_await std::move(ensuring);
        auto reading = runtime->service.alerts(term);
        QList<TeacherAlertItem> alerts = co_await std::move(reading);
        // After the waits the page may have been destroyed or a newer load may have begun. In both
        // cases nothing may be stored, and settled() is left to the newer load.
        if (!self || !isNewestLoad(generation)) co_return;
        runtime_ = std::move(runtime);
        alerts_ = std::move(alerts);
        error_ = nullptr;
    } catch (...) {
        // The failure of an outdated load is dropped too, so it cannot put an error panel over a
        // newer answer.
        if (!self || !isNewestLoad(generation)) co_return;
        error_ = std::current_exception();
    }
    loading_ = false;
    // Worked out before loaded_ is set, so the first answer gets a full rebuild. After an error
    // panel cards_ is null, which leads to a rebuild as well.
    const bool inPlace = loaded_ && !error_ && cards_ && chipRow_;
    if (!error_) loaded_ = true;
    if (inPlace) {
        fillChips();
        rebuildCards();
    } else {
        rebuild();
    }
    emit settled();
}

QCoro::Task<> TeacherAlertsPage::openStudent(TeacherAlertItem alert) {
    // The runtime is stored only by a successful load; until then there is nothing to open a
    // student with.
    if (!runtime_) co_return;
    auto opening = TeacherStudentDetailPage::pushOver(this, runtime_,
                                                      {.sectionId = alert.sectionId,
                                                       .sectionLabel = alert.sectionLabel,
                                                       .studentId = alert.studentId,
                                                       .studentName = alert.fullName},
                                                      [this] { return load(); });
    co_await std::move(opening);
}

// Filters and order change the shown cards in place: the search keeps its
// typed text and focus, the list its scroll.
void TeacherAlertsPage::setLevelFilter(const QString& level) {
    level_ = level;
    // With a spinner or an error panel up there are no chips or cards to update, so the whole
    // content is made again from the stored level.
    if (!cards_ || !chipRow_) return rebuild();
    fillChips();
    rebuildCards();
}

void TeacherAlertsPage::setQuery(const QString& query) {
    query_ = query;
    // Without cards this does nothing, and the stored query is applied when the next list is
    // built.
    rebuildCards();
}

void TeacherAlertsPage::setSortMode(RosterSortMode mode) {
    sortMode_ = mode;
    if (!cards_ || !toolbar_) return rebuild();
    toolbar_->showSortMode(mode);
    rebuildCards();
}

design::NuvraSearchBoxParams TeacherAlertsPage::searchParams() {
    return {.hint = et("edu_search_students"), .onChanged = [this](const QString& text) { setQuery(text); }};
}

void TeacherAlertsPage::rebuild() {
    // The field is taken out of the old content first: Qt deletes children with their parent, so
    // it would otherwise go with that content, along with the typed text.
    search_->hide();
    search_->setParent(this);
    // The hint follows the interface language; the typed text stays.
    search_->setParams(searchParams());
    // Cleared here so that a filter or order change made while a spinner or error panel is up sees
    // that there are no cards.
    cards_ = nullptr;
    chipRow_ = nullptr;
    QWidget* content = nullptr;
    // Only a page that has not loaded yet shows the spinner; a reload keeps what it has.
    if (loading_ && !loaded_) {
        content = centredBox(new design::NuvraSpinner(32));
    } else if (error_) {
        content = errorPanel(error_, [this] { tasks_.start(load(), QStringLiteral("teacher alerts retry")); });
    } else {
        content = new QWidget;
        auto* column = paddedColumn(content);
        chipRow_ = new QWidget;
        chipRow_->setObjectName(QStringLiteral("alert_level_chips"));
        auto* chips = new design::FlowLayout(chipRow_);
        chips->setContentsMargins(0, 0, 0, 0);
        // fillChips() takes the layout from chipRow_, so the row and its layout must be in place
        // by now.
        fillChips();
        column->addWidget(chipRow_);
        column->addWidget(search_);
        search_->show();
        toolbar_ = new RosterViewToolbar({.sortMode = sortMode_,
                                          .onSortChanged = [this](RosterSortMode mode) { setSortMode(mode); },
                                          .showStatusSort = false});
        column->addWidget(toolbar_);
        auto* cards = new QWidget;
        auto* cardColumn = design::flushColumn(cards);
        const QString emptyTitle = et("edu_alerts_empty_title");
        const QString emptyMessage = et("edu_alerts_empty_desc");
        empty_ = new design::NuvraEmptyState({.title = emptyTitle, .message = emptyMessage, .icon = QStringLiteral("verified")});
        empty_->setObjectName(QStringLiteral("alerts_empty"));
        cardColumn->addWidget(empty_);
        // The offset of 1 leaves the empty state at the head of the column, with the cards after
        // it.
        cardRows_ = std::make_unique<design::KeyedRows>(cardColumn, 1);
        cards_ = cards;
        column->addWidget(cards);
        column->addStretch();
        // Needs cards_, empty_ and cardRows_ set: it returns early without the first and uses the
        // other two unchecked.
        rebuildCards();
    }
    scroll_->setContent(content);
}

void TeacherAlertsPage::fillChips() {
    // Unchecked cast: the row must keep the FlowLayout that rebuild() gave it.
    auto* chips = static_cast<design::FlowLayout*>(chipRow_->layout());
    const AlertCounts counts = alertCounts(alerts_);
    const std::pair<const char*, std::pair<const char*, int>> levels[] = {
        {kAlertLevelAll, {"edu_filter_all", counts.total}},
        {kAlertLevelCritical, {"edu_alert_critical_only", counts.critical}},
        {kAlertLevelWarning, {"edu_alert_warning_only", counts.warning}}};
    for (const auto& [level, label] : levels) {
        const QString code = QString::fromLatin1(level);
        const QString text = counted(label.first, label.second);
        // The chips stay: the one pressed keeps its focus.
        if (auto* chip = chipRow_->findChild<design::NuvraChip*>(QStringLiteral("level_") + code)) {
            chip->setText(text);
            showChipChosen(chip, level_ == code);
            continue;
        }
        addChip(chips, text, level_ == code, [this, code] {
            setLevelFilter(code);
        })->setObjectName(QStringLiteral("level_") + code);
    }
}

void TeacherAlertsPage::rebuildCards() {
    if (!cards_) return;
    const QList<TeacherAlertItem> list = shown();
    empty_->setVisible(list.isEmpty());
    QList<design::KeyedRows::Row> rows;
    // These translated words are part of the look so that a change of language alters it even when
    // the alert's data is the same.
    const QString words = et("edu_col_attended") + et("edu_col_absent");
    for (const TeacherAlertItem& alert : list) {
        // Joins what the card prints, so a changed value gives a changed look. A value added to
        // alertCard() has to be added here too.
        const QString look = QStringList{alert.fullName,
                                         alert.studentNumber,
                                         alert.courseCode,
                                         alert.courseName,
                                         alert.sectionCode,
                                         QString::number(alert.attendedSessions),
                                         QString::number(alert.totalSessions),
                                         QString::number(alert.absentSessions),
                                         alert.warningLevel,
                                         absencePercentText(alert.absencePct),
                                         words}
                                 .join(u'\t');
        // The key pairs student and section because the same student may turn up in more than one
        // section. The builder refers into `list` and so must not be used after this method
        // returns.
        rows.append({alert.studentId + QLatin1Char('_') + alert.sectionId, look, [this, &alert] { return alertCard(alert); }});
    }
    cardRows_->apply(rows);
}

QWidget* TeacherAlertsPage::alertCard(const TeacherAlertItem& alert) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    auto* lines = new QVBoxLayout;
    lines->addWidget(plainLabel(alert.fullName + QStringLiteral(" (") + alert.studentNumber + QLatin1Char(')'), {}, true));
    lines->addWidget(plainLabel(
        alert.courseCode + QStringLiteral(" · ") + alert.courseName + QStringLiteral(" (") + alert.sectionCode + QLatin1Char(')'),
        theme.muted));
    lines->addWidget(plainLabel(et("edu_col_attended") + QStringLiteral(": ") + QString::number(alert.attendedSessions) +
                                    QLatin1Char('/') + QString::number(alert.totalSessions) + QStringLiteral(" · ") +
                                    et("edu_col_absent") + QStringLiteral(": ") + QString::number(alert.absentSessions),
                                theme.muted));
    row->addLayout(lines, 1);
    // Any level but critical gets the warning colour, which matches how alertCounts() divides the
    // levels.
    auto* badge = new design::NuvraStatusBadge(
        alert.warningLevel == QLatin1String(kAlertLevelCritical) ? QStringLiteral("DANGER") : QStringLiteral("WARNING"),
        absencePercentText(alert.absencePct));
    badge->setObjectName(QStringLiteral("alert_percent"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    // The alert is captured by value, since the card outlives the list it was built from.
    auto* card = raisedCard(body, [this, alert] { tasks_.start(openStudent(alert), QStringLiteral("teacher alert student")); });
    card->setObjectName(QStringLiteral("alert_") + alert.studentId + QLatin1Char('_') + alert.sectionId);
    return card;
}

}  // namespace nuvra::attendance
