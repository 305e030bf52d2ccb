/*
 * Shows one course as a top bar above a scrolling column: a summary card, two tab chips and the
 * panel of the chosen tab. The column is thrown away and built again from the stored course, the
 * session, the tab and the busy flag whenever one of the rebuild triggers fires, so widgets hold
 * no state that must survive. Buttons start coroutines through the task scope; these open a dialog
 * or scanner, send the result through the runtime and finish by emitting a signal. Each coroutine
 * that waits here for the user checks that the page still exists before touching it again.
 */
#include "modules/education/attendance/presentation/student/student_course_detail_page.h"

#include "modules/education/attendance/data/evidence_display.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/excuse_badge.h"
#include "modules/education/attendance/presentation/student/code_entry_dialog.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/excuse_dialog.h"
#include "modules/education/attendance/presentation/student/qr_scan_page.h"
#include "modules/education/attendance/presentation/student/review_answer_dialog.h"
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"
#include "modules/education/attendance/presentation/student/student_session_history_row.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Levels other than the two named here, an empty one included, fall through to the success colour.
// Keep the cases in step with levelBadgeStatus, since the summary paints its bar with one and its
// badge with the other.
QColor levelColour(const design::ControlTheme& theme, const QString& level) {
    if (level == u"CRITICAL") return theme.danger;
    if (level == u"WARNING") return theme.warning;
    return theme.success;
}

QString levelBadgeStatus(const QString& level) {
    if (level == u"CRITICAL") return QStringLiteral("DANGER");
    if (level == u"WARNING") return QStringLiteral("WARNING");
    return QStringLiteral("SUCCESS");
}

// Returns a layout without a parent, which the caller must add to another layout to hand over
// ownership. The icon is pinned to the top so that it stays beside the first line when the text
// wraps, and the text takes the remaining width.
QHBoxLayout* iconRow(const QString& icon, const QColor& colour, QWidget* text) {
    auto* row = new QHBoxLayout;
    auto* view = new design::IconView;
    view->setIcon(icon, 18, colour);
    row->addWidget(view, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return row;
}

}  // namespace

// The live session is a fallback: with an own session "own" and a live one "live" the result is
// "own", and with neither it is empty.
std::optional<StudentSessionInfo> activeSessionOf(const StudentEnrolledCourse& course,
                                                  const std::optional<StudentSessionInfo>& live) {
    return course.openSession ? course.openSession : live;
}

// llround rounds halves away from zero, so 87.6 gives "88%" and 87.5 also gives "88%".
QString attendancePercentText(double attendancePct) { return QString::number(std::llround(attendancePct)) + u'%'; }

// active_ is worked out from the member course_, not from the parameter, which has already been
// moved from by then. This relies on course_ being declared before active_ in the class, as
// members are initialised in declaration order. The session is chosen once here and no method of
// the page replaces it later.
StudentCourseDetailPage::StudentCourseDetailPage(std::shared_ptr<StudentRuntime> runtime, StudentEnrolledCourse course,
                                                 std::optional<StudentSessionInfo> live, QWidget* parent)
    : QWidget(parent), runtime_(std::move(runtime)), course_(std::move(course)), active_(activeSessionOf(course_, live)) {
    setObjectName(QStringLiteral("student_course_detail_page"));
    auto* column = design::flushColumn(this, 0);
    // The bar is created once and stays outside the scroll area, so rebuild() leaves it alone. Its
    // back action and the course code crumb both close the page.
    topBar_ = new design::NuvraUniversalTopBar(
        {.canGoBack = true,
         .onBack = [this] { close(); },
         .breadcrumbs = {{course_.courseCode, QStringLiteral("menu_book_outlined"), [this] { close(); }},
                         {.label = course_.courseName, .isActive = true}},
         .onRefresh = [this] { tasks_.start(refreshEvidence(), QStringLiteral("course detail refresh")); },
         .userMenu = new EducationUserMenu()},
        this);
    column->addWidget(topBar_);
    scroll_ = new ContentScrollArea(this);
    column->addWidget(scroll_, 1);
    rebuild();
}

// deleteLater waits for the event loop, so the top bar callback that called this can return before
// its own widget is destroyed. The page must be on the heap if this is to be called.
void StudentCourseDetailPage::close() {
    // The pushed page closes by going away.
    deleteLater();
}

// The index is stored unchecked, and rebuild() shows the history panel for any value other than
// kCheckInTab.
void StudentCourseDetailPage::setTab(int index) {
    tab_ = index;
    rebuild();
}

// The buttons read busy_ only while they are being built, so changing the flag without the rebuild
// would leave the old enabled state on screen.
void StudentCourseDetailPage::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

// Makes a whole new content widget and hands it to the scroll area. Pointers to widgets inside the
// column must not be kept across a call, and what the column shows has to come from the members.
void StudentCourseDetailPage::rebuild() {
    auto* content = new QWidget;
    auto* list = paddedColumn(content);
    list->addWidget(buildSummary());
    list->addWidget(buildTabs());
    list->addWidget(tab_ == kCheckInTab ? buildCheckInPanel() : buildHistoryPanel());
    list->addStretch();
    scroll_->setContent(content);
}

QWidget* StudentCourseDetailPage::buildSummary() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(course_.courseCode + dot() + course_.courseName, {}, true), 1);
    // The badge shows the attendance percentage but takes its colour status from the warning
    // level, so the number alone never decides how it looks.
    auto* percent =
        new design::NuvraStatusBadge(levelBadgeStatus(course_.warningLevel), attendancePercentText(course_.attendancePct));
    percent->setObjectName(QStringLiteral("attendance_percent"));
    top->addWidget(percent);
    column->addLayout(top);
    if (!course_.instructors.isEmpty()) {
        column->addLayout(
            iconRow(QStringLiteral("person"), theme.muted, plainLabel(course_.instructors.join(dot()), theme.muted)));
    }
    auto* bar = new design::NuvraProgressBar(body);
    bar->setFixedHeight(7);
    bar->setValue(attendanceFill(course_.attendancePct));
    bar->setColors(levelColour(theme, course_.warningLevel), QColor());
    column->addWidget(bar);
    // One decimal, shared by the figures line and the alert text so that both quote the same
    // number: 12.34 becomes "12.3" and the line ends in "(12.3%)".
    const QString absence = QString::number(course_.absencePct, 'f', 1);
    auto* figures =
        plainLabel(et("edu_col_attended") + QStringLiteral(": ") + QString::number(course_.attendedSessions) + u'/' +
                       QString::number(course_.totalSessions) + dot() + et("edu_col_excused") + QStringLiteral(": ") +
                       QString::number(course_.excusedSessions) + dot() + et("edu_col_absent") + QStringLiteral(": ") +
                       QString::number(course_.absentSessions) + QStringLiteral(" (") + absence + QStringLiteral("%)"),
                   theme.muted);
    figures->setObjectName(QStringLiteral("course_figures"));
    column->addWidget(figures);
    // Only standings that carry an alert key get this extra badge; the others leave no gap in the
    // column. The absence figure fills the "pct" placeholder of the translated text.
    if (const auto alert = courseStandingOf(course_.warningLevel).alertKey) {
        auto* badges = new design::FlowLayout;
        auto* badge = new design::NuvraStatusBadge(levelBadgeStatus(course_.warningLevel),
                                                   EducationText::et(*alert, {{QStringLiteral("pct"), absence}}));
        badge->setObjectName(QStringLiteral("course_alert"));
        badges->addWidget(badge);
        column->addLayout(badges);
    }
    // An empty onPressed is how a button is disabled on this page, hence the empty std::function
    // while busy. That stops a second request from being started while one is running.
    auto* excuse = new design::NuvraButton({.label = et("edu_excuse_submit_btn"),
                                            .onPressed = busy_ ? std::function<void()>() : std::function<void()>([this] {
                                                tasks_.start(submitExcuseDialog(), QStringLiteral("course excuse"));
                                            }),
                                            .variant = design::NuvraButtonVariant::outlined,
                                            .icon = QStringLiteral("medical_information_outlined"),
                                            .isCompact = true});
    excuse->setObjectName(QStringLiteral("excuse_button"));
    auto* row = new QHBoxLayout;
    row->addWidget(excuse);
    row->addStretch();
    column->addLayout(row);
    if (!course_.excuses.isEmpty()) column->addWidget(buildExcuses());
    return raisedCard(body);
}

QWidget* StudentCourseDetailPage::buildExcuses() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("course_excuses"));
    auto* column = design::flushColumn(box);
    column->addWidget(plainLabel(et("edu_stu_excuses_title"), {}, true));
    // Shows the excuses in the order the course holds them. The caller skips this box when there
    // are none, so the title never stands alone.
    for (const ExcuseRequestItem& excuse : course_.excuses) {
        auto* line = new QHBoxLayout;
        QLabel* what = plainLabel(excuse.excuseDate + dot() + excuse.reason, theme.muted);
        what->setWordWrap(true);
        line->addWidget(what, 1);
        const StatusLabel decision = excuseBadge(excuse);
        auto* badge = new design::NuvraStatusBadge(decision.status, decision.text);
        badge->setObjectName(QStringLiteral("excuse_decision"));
        line->addWidget(badge);
        column->addLayout(line);
    }
    return box;
}

QWidget* StudentCourseDetailPage::buildTabs() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    auto* row = design::paddedRow(box, QMargins(0, 4, 0, 8));
    // Both arrays are indexed by the tab constants, so their order must follow kCheckInTab = 0 and
    // kHistoryTab = 1. A new tab needs an entry in each, a place in the loop below and a branch in
    // rebuild().
    const QString labels[] = {et("edu_stu_tab_checkin"), et("edu_stu_tab_course_history") + QStringLiteral(" (") +
                                                             QString::number(course_.history.size()) + u')'};
    const QString icons[] = {QStringLiteral("qr_code_scanner"), QStringLiteral("history")};
    for (int index : {kCheckInTab, kHistoryTab}) {
        auto* chip = new design::NuvraChip(labels[index], design::NuvraChipKind::choice, box);
        // The number in the object name is the tab constant, giving "course_tab_0" for check-in
        // and "course_tab_1" for history.
        chip->setObjectName(QStringLiteral("course_tab_%1").arg(index));
        chip->setLeadingIcon(icons[index], theme.primary);
        chip->setSelected(tab_ == index);
        // The index is captured by value because the loop variable is gone by the time the chip is
        // clicked.
        connect(chip, &QAbstractButton::clicked, this, [this, index] { setTab(index); });
        row->addWidget(chip);
    }
    row->addStretch();
    return box;
}

// Reads the evidence items held by the runtime afresh on each build, which is why a rebuild after
// an upload can change the badge. Returns null both when there is no trust to show and when the
// evidence cannot be read, so the caller must test the result before adding it.
QWidget* StudentCourseDetailPage::buildTrustBadge(const StudentSessionInfo& session) {
    TrustSummary trust;
    try {
        trust = trustOf(session.id, runtime_->evidence.items());
    } catch (const std::exception&) {
        // A failure to read the evidence costs only the badge; the rest of the check-in panel is
        // still built.
        return nullptr;
    }
    if (trust.level == TrustLevel::none) return nullptr;
    const bool multiple = trust.level == TrustLevel::multiple;
    auto* badge = new design::NuvraStatusBadge(multiple ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
                                               et(multiple ? "edu_trust_multiple" : "edu_trust_single"));
    badge->setObjectName(QStringLiteral("trust_badge"));
    return badge;
}

QWidget* StudentCourseDetailPage::buildCheckInPanel() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    // An active session's methods replace the course's allowed ones rather than adding to them. If
    // the course allows "qr" and "code" but the session lists only "code", no scan button is
    // built.
    const QStringList methods = active_ ? active_->methods : course_.allowedMethods;
    QLabel* heading =
        active_
            ? plainLabel(et("edu_session_ends", {{QStringLiteral("time"), formatTime(active_->endsAt.toLocalTime())}}), {}, true)
            : plainLabel(et("edu_stu_offline_checkin_ready"), {}, true);
    heading->setObjectName(QStringLiteral("checkin_heading"));
    column->addLayout(iconRow(active_ ? QStringLiteral("sensors") : QStringLiteral("wifi_off_outlined"),
                              active_ ? theme.success : theme.muted, heading));
    column->addWidget(plainLabel(et("edu_stu_offline_sync_note"), theme.muted));
    if (active_) {
        if (QWidget* badge = buildTrustBadge(*active_)) {
            auto* row = new QHBoxLayout;
            row->addWidget(badge);
            row->addStretch();
            column->addLayout(row);
        }
    }
    if (methods.contains(QStringLiteral("qr"))) {
        auto* scan = new design::NuvraButton({.label = et("edu_scan_qr"),
                                              .onPressed = busy_ ? std::function<void()>() : std::function<void()>([this] {
                                                  tasks_.start(scanQr(), QStringLiteral("course scan"));
                                              }),
                                              .icon = QStringLiteral("qr_code_scanner"),
                                              .isLoading = busy_,
                                              .isExpanded = true});
        scan->setObjectName(QStringLiteral("scan_qr"));
        column->addWidget(scan);
    }
    if (methods.contains(QStringLiteral("code"))) {
        auto* code =
            new design::NuvraButton({.label = et("edu_enter_code"),
                                     .onPressed = busy_ || !active_ ? std::function<void()>() : std::function<void()>([this] {
                                         tasks_.start(enterCode(), QStringLiteral("course code"));
                                     }),
                                     .variant = design::NuvraButtonVariant::secondary,
                                     .icon = QStringLiteral("pin"),
                                     .isExpanded = true});
        code->setObjectName(QStringLiteral("enter_code"));
        column->addWidget(code);
    }
    // This method has no button, only a note, because the student has nothing to press for it.
    if (methods.contains(QStringLiteral("wifi_local"))) {
        auto* note = plainLabel(et("edu_stu_wifi_auto_note"), theme.muted);
        note->setObjectName(QStringLiteral("wifi_note"));
        column->addLayout(iconRow(QStringLiteral("wifi_tethering"), theme.muted, note));
    }
    return raisedCard(body);
}

QWidget* StudentCourseDetailPage::buildHistoryPanel() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Rows are parsed before any widget is made, so the empty state appears both for an empty
    // history and for one in which no entry could be parsed.
    QList<StudentSessionHistoryRow> rows;
    for (const Json& json : course_.history) {
        try {
            rows.append(StudentSessionHistoryRow::fromJson(json));
        } catch (const std::exception&) {
            // A row of the wrong shape is left out rather than hiding the others.
        }
    }
    if (rows.isEmpty()) {
        const QString title = et("edu_history_empty");
        auto* empty = new design::NuvraEmptyState({.title = title, .message = {}, .icon = QStringLiteral("event_note_outlined")});
        empty->setObjectName(QStringLiteral("course_history_empty"));
        return empty;
    }
    auto* box = new QWidget;
    auto* list = design::flushColumn(box);
    for (const StudentSessionHistoryRow& row : rows) {
        auto* body = new QWidget;
        auto* line = design::flushRow(body);
        auto* texts = new QVBoxLayout;
        // A row whose start time is missing or unreadable falls back to its session id, so it
        // still has a title.
        QLabel* title = plainLabel(row.startsAt ? formatDateTime(row.startsAt->toLocalTime()) : row.sessionId);
        QFont font = title->font();
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        texts->addWidget(title);
        if (!row.source.isEmpty()) texts->addWidget(plainLabel(row.source, theme.muted));
        // A question has three forms: with an answer button while one is awaited, with the sent
        // answer once there is one, or alone. A row with no review or a blank question gets none
        // of this.
        if (row.review && !row.review->question.isEmpty()) {
            QLabel* question = plainLabel(
                EducationText::et(QStringLiteral("edu_review_question"), {{QStringLiteral("question"), row.review->question}}));
            question->setObjectName(QStringLiteral("review_question"));
            question->setWordWrap(true);
            texts->addWidget(question);
            if (row.review->awaitsAnswer()) {
                // The id is copied for the lambda because the parsed rows are local to this method
                // and are gone long before the button is clicked.
                const QString sessionId = row.sessionId;
                auto* answer = new design::NuvraButton(
                    {.label = et("edu_review_answer_btn"),
                     .onPressed = busy_ ? std::function<void()>() : std::function<void()>([this, sessionId] {
                         tasks_.start(answerReviewDialog(sessionId), QStringLiteral("review answer"));
                     }),
                     .variant = design::NuvraButtonVariant::outlined,
                     .isCompact = true});
                answer->setObjectName(QStringLiteral("review_answer"));
                texts->addWidget(answer, 0, Qt::AlignLeading);
            } else if (!row.review->answer.isEmpty()) {
                QLabel* sent = plainLabel(
                    EducationText::et(QStringLiteral("edu_review_your_answer"), {{QStringLiteral("answer"), row.review->answer}}),
                    theme.muted);
                sent->setObjectName(QStringLiteral("review_answer_sent"));
                sent->setWordWrap(true);
                texts->addWidget(sent);
            }
        }
        line->addLayout(texts, 1);
        const HistoryStatusLook look = historyStatusLookOf(row.status);
        line->addWidget(new design::NuvraStatusBadge(look.badgeStatus, EducationText::et(look.labelKey)));
        auto* card = raisedCard(body);
        card->setObjectName(QStringLiteral("history_row"));
        list->addWidget(card);
    }
    return box;
}

// Ends quietly when the scan yields no token or the page was deleted meanwhile. The QPointer turns
// null on deletion, and it must be tested before runtime_ is read, since that member would be gone
// as well.
QCoro::Task<> StudentCourseDetailPage::scanQr() {
    QPointer<StudentCourseDetailPage> self(this);
    auto scanning = QrScanPage::scan(this);
    const std::optional<QString> token = co_await std::move(scanning);
    if (!token || !self) co_return;
    auto recording = record(scanCheckIn(runtime_->student, *token));
    co_await std::move(recording);
}

QCoro::Task<> StudentCourseDetailPage::enterCode() {
    // Checked here as well as on the button, because the method is public and can be called
    // directly.
    if (!active_) co_return;
    QPointer<StudentCourseDetailPage> self(this);
    // The id is taken before the dialog opens, so the code is recorded for the session that was
    // active when the student began.
    const QString sessionId = active_->id;
    auto asking = CodeEntryDialog::show(this, SystemClock::instance());
    const std::optional<CodeEntryResult> entry = co_await std::move(asking);
    if (!entry || !self) co_return;
    // The start time comes from the dialog's result, not from the moment the dialog closes.
    auto recording = record(codeCheckIn(runtime_->student, sessionId, entry->code, entry->startedAt));
    co_await std::move(recording);
}

// The shared last step of scanning and code entry. The helper receives setBusy as a callback and
// so drives the busy state itself; an upload failure is passed as ignored, and settled is emitted
// only if the helper returns true.
QCoro::Task<> StudentCourseDetailPage::record(CheckInAction action) {
    auto recording = recordCheckInWhileBusy(
        this, [this](bool busy) { setBusy(busy); }, runtime_, std::move(action), UploadFailure::ignored);
    if (co_await std::move(recording)) emit settled();
}

QCoro::Task<> StudentCourseDetailPage::submitExcuseDialog() {
    QPointer<StudentCourseDetailPage> self(this);
    auto asking = ExcuseDialog::show(this);
    const std::optional<ExcuseEntry> entry = co_await std::move(asking);
    if (!entry || !self) co_return;
    // A local copy of the shared pointer keeps the runtime alive until the request ends, even if
    // the page and its member are destroyed during the wait.
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    // Set only after the dialog has returned an entry, so a cancelled dialog causes no rebuild and
    // no settled signal.
    setBusy(true);
    try {
        auto submitting = runtime->bundles.submitExcuse(entry->note, entry->reason, course_.sectionId);
        co_await std::move(submitting);
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_excuse_submitted_msg"));
    } catch (...) {
        // The page may also have gone while a request was failing, so the handler repeats the
        // check before showing anything on it.
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    // Reached after success and after failure alike, so an error does not leave the buttons
    // disabled. Settled therefore means that the attempt is over, not that it succeeded.
    setBusy(false);
    emit settled();
}

QCoro::Task<> StudentCourseDetailPage::answerReviewDialog(QString sessionId) {
    QPointer<StudentCourseDetailPage> self(this);
    Json* review = nullptr;
    // The type is tested first because value() throws on JSON that is not an object. There is no
    // break, so if several rows share the session id, the last one with a review object is used.
    for (Json& row : course_.history)
        if (row.is_object() && row.value("session_id", std::string()) == sessionId.toStdString() && row.contains("review") &&
            row["review"].is_object())
            review = &row["review"];
    if (review == nullptr) co_return;
    // Copied out before the dialog is awaited, so the pointer into the history is not used after
    // the suspension.
    const QString caseId = QString::fromStdString(review->value("case_id", std::string()));
    auto asking = ReviewAnswerDialog::show(this);
    const std::optional<QString> answer = co_await std::move(asking);
    if (!answer || !self) co_return;
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    setBusy(true);
    try {
        auto sending = runtime->bundles.answerReviewQuestion(caseId, *answer);
        co_await std::move(sending);
        if (!self) co_return;
        // The case is back with the department: the row shows the answer sent.
        for (Json& row : course_.history)
            if (row.is_object() && row.value("session_id", std::string()) == sessionId.toStdString() && row.contains("review"))
                row["review"].update(Json{{"status", "OPEN"}, {"answer", answer->toStdString()}});
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_review_answer_sent_msg"));
    } catch (...) {
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    setBusy(false);
    emit settled();
}

// Tries to upload waiting evidence, then rebuilds and emits settled whether or not the upload
// worked. The course figures and history are not fetched again; the rebuild matters for the trust
// badge, which reads the runtime's evidence.
QCoro::Task<> StudentCourseDetailPage::refreshEvidence() {
    QPointer<StudentCourseDetailPage> self(this);
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    try {
        auto flushing = runtime->sync.flush();
        co_await std::move(flushing);
    } catch (...) {
        // The upload is retried by the loop; nothing to say here.
    }
    if (!self) co_return;
    rebuild();
    emit settled();
}

}  // namespace nuvra::attendance
