/*
 * Turns a student's attendance data into widgets: an identity header, session and course cards,
 * and a banner for evidence waiting to be uploaded. The card functions read their arguments once
 * and take no parent, so the caller places the result and builds a new card when the data changes.
 * The banner instead stays alive and follows the store's signal. Standing, trust and the choice of
 * check-in buttons are decided by rule functions elsewhere; the code here maps their results to
 * colours, badges and texts.
 */
#include "modules/education/attendance/presentation/student/student_attendance_cards.h"

#include "modules/education/attendance/data/evidence_display.h"
#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// The switch has no default, so a compiler can warn when an enumerator is added. The last return
// serves a value outside the enumerators.
QColor standingColour(const design::ControlTheme& theme, StandingColour colour) {
    switch (colour) {
    case StandingColour::danger: return theme.danger;
    case StandingColour::warning: return theme.warning;
    case StandingColour::success: return theme.success;
    }
    return theme.success;
}

}  // namespace

QWidget* studentIdentityHeader(const StudentDashboardSnapshot& dashboard) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    const StudentProfileInfo& profile = dashboard.profile;
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* top = new QHBoxLayout;
    auto* avatar = new design::IconView(body);
    avatar->setIcon(QStringLiteral("school"), 28, theme.onPrimary);
    avatar->setDisc(theme.primary, 10);
    top->addWidget(avatar, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    auto* name = plainLabel(profile.fullName, {}, true);
    name->setObjectName(QStringLiteral("student_name"));
    lines->addWidget(name);
    auto* contact =
        plainLabel(profile.studentNumber + dot() + (profile.email.isEmpty() ? profile.username : profile.email), theme.muted);
    contact->setObjectName(QStringLiteral("student_contact"));
    lines->addWidget(contact);
    // The organization name hangs on the facility: without a facility name the whole line is left
    // out.
    if (!profile.facilityName.isEmpty()) {
        lines->addWidget(plainLabel(profile.facilityName + dot() + profile.organizationName, theme.primary));
    }
    top->addLayout(lines, 1);
    column->addLayout(top);

    auto* badges = new design::FlowLayout;
    // Stage, study time and group share one badge, so a profile without a stage shows none of
    // them. Stage 3, evening, group B gives all three parts; an empty group code just ends the
    // text earlier.
    if (profile.stage) {
        QString stage = et("edu_acad_stage") + u' ' + QString::number(*profile.stage) + dot() +
                        et(profile.isEvening() ? "edu_acad_evening" : "edu_acad_morning");
        if (!profile.groupCode.isEmpty()) stage += dot() + profile.groupCode;
        addStatusBadge(badges, QStringLiteral("INFO"), stage);
    }
    if (!profile.activeTermName.isEmpty()) addStatusBadge(badges, QStringLiteral("ACTIVE"), profile.activeTermName);
    addStatusBadge(badges, QStringLiteral("SUCCESS"),
                   et("edu_col_attended") + QStringLiteral(": ") + QString::number(dashboard.attendedSessions) + u'/' +
                       QString::number(dashboard.totalSessions));
    // One critical course is enough for the DANGER look, however many warnings there are: 1
    // critical and 4 warnings give DANGER, 0 and 4 give WARNING. The text names both counts in
    // either case.
    if (dashboard.criticalCourses > 0 || dashboard.warningCourses > 0) {
        addStatusBadge(badges, dashboard.criticalCourses >= 1 ? QStringLiteral("DANGER") : QStringLiteral("WARNING"),
                       et("edu_kpi_crit_warn_sub", {{QStringLiteral("crit"), QString::number(dashboard.criticalCourses)},
                                                    {QStringLiteral("warn"), QString::number(dashboard.warningCourses)}}));
    }
    column->addLayout(badges);
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("identity_header"));
    return card;
}

QString trustLineText(const TrustSummary& trust) {
    if (trust.level == TrustLevel::none) return {};
    QStringList names;
    for (const QString& channel : trust.channels) names << EducationText::et(trustChannelKey(channel));
    // The first line joins the channel labels with a plus sign, and the second says whether they
    // amount to one source or several. Any level other than none and single reads as multiple.
    return et("edu_trust_channels", {{QStringLiteral("channels"), names.join(QStringLiteral(" + "))}}) + u'\n' +
           et(trust.level == TrustLevel::single ? "edu_trust_single" : "edu_trust_multiple");
}

QWidget* studentSessionCard(const StudentSessionInfo& session, const QList<EvidenceEnvelope>& evidence,
                            const SessionCardActions& actions) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    column->addWidget(plainLabel(session.sectionLabel, {}, true));
    // This condition repeats the ones inside so that no empty badge row is added. A new badge must
    // be added to both places, or it will be missing whenever it is the only one.
    if (!session.lectureType.isEmpty() || !session.roomCode.isEmpty() || session.isMakeup || session.alreadyRecordedInLecture) {
        auto* badges = new design::FlowLayout;
        if (!session.lectureType.isEmpty()) {
            // PRACTICAL must match exactly; any other non-empty lecture type is labelled as
            // theory.
            const bool practical = session.lectureType == u"PRACTICAL";
            addStatusBadge(badges, practical ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
                           et(practical ? "edu_tt_practical" : "edu_tt_theory"));
        }
        if (!session.roomCode.isEmpty()) addStatusBadge(badges, QStringLiteral("INFO"), QStringLiteral("📍 ") + session.roomCode);
        if (session.isMakeup) addStatusBadge(badges, QStringLiteral("WARNING"), et("edu_makeup_short"));
        if (session.alreadyRecordedInLecture) addStatusBadge(badges, QStringLiteral("SUCCESS"), et("edu_stu_already_in_lecture"));
        column->addLayout(badges);
    }
    column->addWidget(plainLabel(et("edu_session_ends", {{QStringLiteral("time"), formatTime(session.endsAt.toLocalTime())}})));
    // Declared outside the try so that a throw leaves the default summary in place and the rest of
    // the card, check-in buttons included, is still built.
    TrustSummary trust;
    try {
        trust = trustOf(session.id, evidence);
    } catch (const std::exception&) {
        // A record that does not read gives this session no trust line.
    }
    if (trust.level != TrustLevel::none) {
        auto* line = plainLabel(trustLineText(trust), trust.level == TrustLevel::multiple ? theme.success : theme.muted);
        line->setObjectName(QStringLiteral("trust_line"));
        column->addWidget(line);
    }
    const CheckInButtons buttons = checkInButtonsOf(session);
    // A session may offer neither button, for example when its methods are only ble and
    // wifi_local; the row is then left out.
    if (buttons.scan || buttons.code) {
        auto* row = new design::FlowLayout;
        if (buttons.scan) {
            // While busy, both buttons get an empty callback, so this card cannot start a second
            // check-in during the first. Only the scan button shows the loading state.
            auto* scan = new design::NuvraButton({.label = et("edu_scan_qr"),
                                                  .onPressed = actions.busy ? std::function<void()>() : actions.scan,
                                                  .icon = QStringLiteral("qr_code_scanner"),
                                                  .isLoading = actions.busy});
            scan->setObjectName(QStringLiteral("scan_qr"));
            row->addWidget(scan);
        }
        if (buttons.code) {
            auto* code = new design::NuvraButton({.label = et("edu_enter_code"),
                                                  .onPressed = actions.busy ? std::function<void()>() : actions.typeCode,
                                                  .variant = design::NuvraButtonVariant::outlined,
                                                  .icon = QStringLiteral("pin")});
            code->setObjectName(QStringLiteral("enter_code"));
            row->addWidget(code);
        }
        column->addLayout(row);
    }
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("session_card"));
    return card;
}

QWidget* studentCourseCard(const StudentEnrolledCourse& course, bool live, std::function<void()> onTap) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    // Bar colour, badge and alert all come from this one standing, so they cannot disagree about
    // the course's level.
    const CourseStanding standing = courseStandingOf(course.warningLevel);
    const QColor colour = standingColour(theme, standing.colour);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* first = new design::FlowLayout;
    first->addWidget(plainLabel(course.courseCode + dot() + course.courseName, {}, true));
    if (live) addStatusBadge(first, QStringLiteral("SUCCESS"), et("edu_stu_live_now"));
    // The badge shows session counts, the bar uses attendancePct and the alert absencePct. All
    // three are taken from the course as given; none is worked out from another here.
    addStatusBadge(first, standing.badgeStatus,
                   QString::number(course.attendedSessions) + u'/' + QString::number(course.totalSessions));
    if (course.excusedSessions > 0) {
        addStatusBadge(first, QStringLiteral("INFO"),
                       et("edu_status_excused") + QStringLiteral(": ") + QString::number(course.excusedSessions));
    }
    column->addLayout(first);
    auto* bar = new design::NuvraProgressBar(body);
    bar->setObjectName(QStringLiteral("course_progress"));
    bar->setFixedHeight(5);
    // The bar wants a fraction, so the percentage is scaled and clamped: 87.6 becomes 0.876 and
    // 130 becomes 1.0.
    bar->setValue(attendanceFill(course.attendancePct));
    bar->setColors(colour, QColor());
    column->addWidget(bar);
    // The chevron shares this row with the names, so it appears only together with them.
    if (!course.instructors.isEmpty()) {
        auto* row = new QHBoxLayout;
        auto* person = new design::IconView(body);
        person->setIcon(QStringLiteral("person"), 16, theme.muted);
        row->addWidget(person);
        row->addWidget(plainLabel(course.instructors.join(dot()), theme.muted), 1);
        auto* chevron = new design::IconView(body);
        // The body has no parent yet, so its direction is the application's. The icon is picked
        // once and does not turn if the direction changes later.
        chevron->setIcon(
            body->layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), 18,
            theme.muted);
        row->addWidget(chevron);
        column->addLayout(row);
    }
    // Only some levels carry an alert key. The absence is shown with one decimal, so 12.34 reads
    // as 12.3.
    if (standing.alertKey) {
        auto* alert = plainLabel(
            EducationText::et(*standing.alertKey, {{QStringLiteral("pct"), QString::number(course.absencePct, 'f', 1)}}), colour);
        QFont font = alert->font();
        font.setWeight(QFont::DemiBold);
        alert->setFont(font);
        alert->setObjectName(QStringLiteral("course_alert"));
        column->addWidget(alert);
    }
    auto* card = raisedCard(body, std::move(onTap));
    card->setObjectName(QStringLiteral("course_card"));
    return card;
}

// Label and button must exist before follow runs, because it writes to both. The store is used
// only during construction, and the banner keeps no reference to it.
PendingBanner::PendingBanner(EvidenceStore& store, std::function<void()> syncNow, QWidget* parent)
    : QWidget(parent), syncNow_(std::move(syncNow)) {
    setObjectName(QStringLiteral("pending_banner"));
    auto* body = new QWidget;
    auto* row = design::flushRow(body);
    text_ = plainLabel({});
    row->addWidget(text_, 1);
    // Created without label or callback; follow fills them in, so the button's state is set in one
    // place.
    button_ = new design::NuvraButton(design::NuvraButtonParams{});
    button_->setObjectName(QStringLiteral("sync_now"));
    row->addWidget(button_);
    auto* outer = design::flushColumn(this);
    outer->addWidget(raisedCard(body));
    // With the banner as receiver, Qt drops the connection when either side is destroyed.
    connect(&store, &EvidenceStore::pendingCountChanged, this, &PendingBanner::follow);
    // The signal reports later changes only, so the count at the start has to be read here.
    follow(store.pendingCount());
}

// Runs follow again with the last count, since the button's callback depends on the busy flag
// while the store has nothing new to report.
void PendingBanner::setBusy(bool busy) {
    busy_ = busy;
    follow(count_);
}

void PendingBanner::follow(int count) {
    count_ = count;
    // At zero the banner hides itself. Showing a widget that has no parent opens it as a window,
    // so a parent matters when evidence is already waiting.
    setVisible(count > 0);
    text_->setText(et("edu_pending_count", {{QStringLiteral("count"), QString::number(count)}}));
    button_->setParams({.label = et("edu_sync_now"),
                        .onPressed = busy_ ? std::function<void()>() : syncNow_,
                        .icon = QStringLiteral("sync"),
                        .isCompact = true});
}

}  // namespace nuvra::attendance
