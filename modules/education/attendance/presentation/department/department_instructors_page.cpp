/*
 * Builds the instructors tab from the structure_ that the base page loads: a column of cards in
 * the frame and, beside it, a drawer for the selected instructor. structureTaken must refresh
 * selected_ before showLists runs, because showLists ends in renderDrawer, which draws from that
 * stored copy. Drawer buttons start coroutines that ask the user first and send a service call
 * only after a yes. Those coroutines can outlive both the drawer and the page, so they work on
 * copies of the records and check a QPointer to the page after each question.
 */
#include "modules/education/attendance/presentation/department/department_instructors_page.h"

#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_instructor_dialogs.h"
#include "modules/education/attendance/presentation/department/department_instructor_linking.h"
#include "modules/education/attendance/presentation/department/department_instructors_rules.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_workload_bar.h"
#include "modules/education/attendance/presentation/department/dropdown_picks.h"
#include "modules/education/attendance/presentation/department/instructor_replacement.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra::attendance {

namespace {

using edutext::et;

QFrame* instructorDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}

// What a card shows, so it is rebuilt only when that changes (the language included).
QString instructorLook(const FacilityInstructor& i) {
    // personUuid is left out because showLists already puts it in the row's key. A text or figure
    // added to the card belongs in this list too, otherwise a card kept from before would go on
    // showing the old value.
    QStringList parts{PlatformLocalizationEngine::currentLanguage(),
                      i.fullName,
                      i.email,
                      i.titlePrefix,
                      i.academicRank,
                      i.degree,
                      QString::number(i.maxWeeklyHours),
                      QString::number(i.weeklyLectures),
                      QString::number(i.weeklyHours),
                      QString::number(i.workingDays.size()),
                      i.assignedSections.join(u',')};
    // The separator is a control character that does not turn up in ordinary names, so
    // neighbouring fields cannot run together: a prefix "A" before "BC" and a prefix "AB" before
    // "C" give different strings.
    return parts.join(u'\x1f');
}

// The card's badge and the drawer's subtitle both take the rank from here, so they word it alike
// in the current language.
QString instructorRankText(const QString& rank) { return et(rankLabelKey(rank)); }

}  // namespace

// The base class is initialised before the members, so args.facilityId is read before args is
// moved into args_.
DepartmentInstructorsPage::DepartmentInstructorsPage(DepartmentInstructorsArgs args, DepartmentRuntimeSource runtimeSource,
                                                     QWidget* parent)
    : DepartmentStructurePage(QStringLiteral("instructors"), args.facilityId, std::move(runtimeSource), parent),
      args_(std::move(args)) {
    auto* row = design::flushRow(this);
    // With a stretch of 1 the frame takes the spare width. The side column holds nothing until
    // renderDrawer adds a drawer to it.
    row->addWidget(frame(), 1);
    auto* side = new QWidget(this);
    side_ = design::paddedColumn(side, QMargins(0, 8, 8, 8));
    row->addWidget(side);
    setNoFacilityState(QStringLiteral("inst_no_facility"), QStringLiteral("apartment"));
    // The load starts last because the overrides it leads to call renderDrawer, which adds to
    // side_, and side_ has no initialiser. Within this constructor's body virtual calls already
    // reach the overrides of this class; from the base constructor they would not.
    startFirstLoad();
}

DepartmentInstructorsPage::~DepartmentInstructorsPage() = default;

std::optional<QString> DepartmentInstructorsPage::selectedInstructor() const {
    return selected_ ? std::optional(selected_->personUuid) : std::nullopt;
}

void DepartmentInstructorsPage::structureTaken() {
    if (!selected_) return;
    // Only the uuid is compared, since a reload may have changed the rest of the record. The
    // lambda reads selected_, so the new value is assigned after the search has finished. If the
    // person is gone selected_ becomes empty, and the next renderDrawer leaves the side column
    // without a drawer.
    const auto again = std::ranges::find_if(structure_.instructors,
                                            [&](const FacilityInstructor& i) { return i.personUuid == selected_->personUuid; });
    selected_ = again != structure_.instructors.end() ? std::optional(*again) : std::nullopt;
}

// Looks the person up in the current structure_ and keeps a copy of the record. Both nullopt and
// an uuid that is not in the list clear the selection, so either one closes the drawer.
void DepartmentInstructorsPage::selectInstructor(const std::optional<QString>& personUuid) {
    selected_.reset();
    if (personUuid) {
        const auto found = std::ranges::find_if(structure_.instructors,
                                                [&](const FacilityInstructor& i) { return i.personUuid == *personUuid; });
        if (found != structure_.instructors.end()) selected_ = *found;
    }
    renderDrawer();
}

// Describes each card as a key, a look and a builder, and leaves it to the keyed rows to decide
// which cards are built again. The drawer is not keyed, so it is redrawn at the end even when each
// card was kept.
void DepartmentInstructorsPage::showLists() {
    QList<design::KeyedRows::Row> rows;
    const QString language = PlatformLocalizationEngine::currentLanguage();
    QStringList unassigned{language};
    for (const AcademicSection& section : structure_.sections)
        if (section.instructors.isEmpty()) unassigned << section.id << candidateSectionLabel(section);
    // The list starts with the language as its one entry, so a size above 1 means that at least
    // one section has no instructor. Two such sections give 1 + 2 * 2 = 5 entries. Ids and labels
    // are both part of the look, so a renamed section also rebuilds the card.
    if (unassigned.size() > 1)
        rows.append({QStringLiteral("unassigned"), unassigned.join(u'\t'), [this] { return unassignedCard(); }});
    // Independent of the row above: with no instructors but some sections, both the warning card
    // and the empty state appear, in that order.
    if (structure_.instructors.isEmpty()) {
        rows.append({QStringLiteral("empty"), language, [] {
                         auto* empty = new design::NuvraEmptyState({.title = et("edu_nav_instructors"),
                                                                    .message = et("edu_acad_no_instructors"),
                                                                    .icon = QStringLiteral("co_present")});
                         empty->setObjectName(QStringLiteral("inst_empty"));
                         return static_cast<QWidget*>(empty);
                     }});
    }
    for (const FacilityInstructor& instructor : structure_.instructors) {
        // The "inst_" prefix keeps a person's key apart from the fixed keys "unassigned" and
        // "empty". The builder captures the record by value, so it does not refer to an element of
        // structure_ that a later load may replace.
        rows.append({QStringLiteral("inst_") + instructor.personUuid, instructorLook(instructor),
                     [this, instructor] { return instructorCard(instructor); }});
    }
    frame()->showContent(keyedCards(QStringLiteral("inst_content"), rows));
    renderDrawer();
}

// Walks the sections with the same test that showLists uses to decide whether this card exists, so
// the badges match the look string that was computed there.
QWidget* DepartmentInstructorsPage::unassignedCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const auto [box, column, heading] = iconHeadedColumn(QStringLiteral("warning"), 20, theme.warning);
    int count = 0;
    auto* badges = new QWidget;
    auto* flow = new design::FlowLayout(badges);
    for (const AcademicSection& section : structure_.sections) {
        if (!section.instructors.isEmpty()) continue;
        ++count;
        auto* badge = new design::NuvraStatusBadge(QStringLiteral("WARNING"), candidateSectionLabel(section));
        badge->setObjectName(QStringLiteral("inst_unassigned_") + section.id);
        flow->addWidget(badge);
    }
    // Built after the loop because the title carries the count. The heading already has its own
    // layout, so adding the title now does not put it below the badges.
    QLabel* title = plainLabel(et("edu_kpi_unassigned_sections", {{QStringLiteral("count"), QString::number(count)}}), {}, true);
    title->setObjectName(QStringLiteral("inst_unassigned_title"));
    heading->addWidget(title, 1);
    column->addWidget(badges);
    return namedCard(box, QStringLiteral("inst_unassigned"));
}

QWidget* DepartmentInstructorsPage::instructorCard(const FacilityInstructor& instructor) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    auto* avatar = new design::IconView;
    avatar->setIcon(QStringLiteral("person"), 22, theme.primaryContainer ? theme.onPrimary : theme.onPrimary);
    avatar->setDisc(theme.primaryContainer.value_or(theme.primary), 9);
    avatar->setIcon(QStringLiteral("person"), 22, theme.primaryContainer ? theme.primary : theme.onPrimary);
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    QLabel* name = plainLabel(instructor.displayWithTitle(), {}, true);
    name->setObjectName(QStringLiteral("inst_name"));
    QFont big = name->font();
    // A tenth larger than the label's own size: 10 pt becomes 11 pt.
    big.setPointSizeF(big.pointSizeF() * 1.1);
    name->setFont(big);
    // A label that does not wrap asks for the width of its whole text as its minimum. The explicit
    // 40 replaces that, so a long name is squeezed within the row instead of widening the card.
    name->setWordWrap(false);
    name->setMinimumWidth(40);
    titleRow->addWidget(name);
    auto* rank = new design::NuvraStatusBadge(QStringLiteral("INFO"), instructorRankText(instructor.academicRank));
    rank->setObjectName(QStringLiteral("inst_rank"));
    titleRow->addWidget(rank);
    titleRow->addStretch();
    texts->addLayout(titleRow);
    // The separator is added together with the degree, so an instructor without one gets the email
    // alone and no trailing dot.
    QString contact = instructor.email;
    if (!instructor.degree.isEmpty()) contact += QStringLiteral(" · ") + instructor.degree;
    QLabel* email = plainLabel(contact, theme.textSecondary);
    email->setObjectName(QStringLiteral("inst_contact"));
    texts->addWidget(email);
    texts->addWidget(new DepartmentWorkloadBar(instructor));
    row->addLayout(texts, 1);
    auto* count =
        new design::NuvraStatusBadge(assignedCountStatus(instructor), QString::number(instructor.assignedSections.size()));
    count->setObjectName(QStringLiteral("inst_section_count"));
    row->addWidget(count);
    // The handlers capture the uuid and not the record. A card kept over a reload then still
    // selects the person as structure_ has them at the time of the click.
    const QString person = instructor.personUuid;
    // The chevron points to the end of the row in the reading direction: right normally, left when
    // right to left. It is chosen once, when the card is built; a language switch rebuilds the
    // card because the language is part of its look.
    auto* open =
        new design::NuvraIconButton({.icon = isRightToLeft() ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"),
                                     .tooltip = et("edu_acad_assign_instructor"),
                                     .onPressed = [this, person] { selectInstructor(person); }});
    open->setObjectName(QStringLiteral("inst_open"));
    row->addWidget(open);
    auto* card = new design::NuvraCard(box, {.onTap = [this, person] { selectInstructor(person); }});
    card->setObjectName(QStringLiteral("inst_card_") + person);
    return card;
}

// Replaces the drawer instead of updating it. While a load runs or an error is shown there is no
// drawer, but selected_ is kept, so the drawer comes back with fresh figures when showLists runs
// after the load.
void DepartmentInstructorsPage::renderDrawer() {
    if (drawer_) {
        drawer_->hide();
        // Deletion is deferred because this call can come from the drawer itself, through its
        // onClose handler; deleting it at once would destroy an object whose code is still
        // running. Hiding it first takes it off the screen without waiting for the event loop. The
        // QPointer turns null once the deletion happens.
        drawer_->deleteLater();
    }
    if (!selected_ || isLoading() || error()) return;
    const FacilityInstructor instructor = *selected_;
    drawer_ = new design::NuvraDetailsDrawer(drawerContent(instructor), {.title = instructor.displayWithTitle(),
                                                                         .subtitle = instructorRankText(instructor.academicRank) +
                                                                                     QStringLiteral(" · ") + instructor.email,
                                                                         .onClose = [this] { selectInstructor(std::nullopt); }});
    drawer_->setObjectName(QStringLiteral("inst_drawer"));
    side_->addWidget(drawer_);
}

// Builds the panel from the top down: workload, hour badges, the two dialog buttons, the chooser
// for a further section and the sections already held. The handlers keep their own copies of what
// they need, because the next renderDrawer throws this whole widget away.
QWidget* DepartmentInstructorsPage::drawerContent(const FacilityInstructor& instructor) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString facility = args_.facilityId.value_or(QString());
    const QString person = instructor.personUuid;
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    column->addWidget(new DepartmentWorkloadBar(instructor));
    auto* hours = new QWidget;
    auto* hoursFlow = new design::FlowLayout(hours);
    // Each entry pairs a badge status with a label key and the hours to show. The four badges
    // appear even when their hours are zero.
    const std::pair<const char*, std::pair<const char*, double>> split[] = {
        {"INFO", {"edu_tt_theory", instructor.theoryHours}},
        {"SUCCESS", {"edu_tt_practical", instructor.practicalHours}},
        {"ACTIVE", {"edu_acad_morning", instructor.morningHours}},
        {"WARNING", {"edu_acad_evening", instructor.eveningHours}}};
    for (const auto& [status, labelled] : split) {
        auto* badge = new design::NuvraStatusBadge(QString::fromLatin1(status),
                                                   et(labelled.first) + QStringLiteral(": ") + hoursText(labelled.second));
        // Dropping the first four characters removes "edu_" from the label key, so
        // "edu_tt_practical" gives the name "inst_hours_tt_practical". A key added to the table
        // needs the same prefix.
        badge->setObjectName(QStringLiteral("inst_hours_") + QString::fromLatin1(labelled.first).mid(4));
        hoursFlow->addWidget(badge);
    }
    column->addWidget(hours);
    auto* link = held(
        QStringLiteral("inst_link"),
        new design::NuvraButton(
            {.label = et("edu_inst_link_course_group"),
             .onPressed = [this, instructor] { start(openAssignCourseGroupDialog(instructor), QStringLiteral("link course")); },
             .icon = QStringLiteral("link")}));
    column->addWidget(link);
    auto* profile =
        held(QStringLiteral("inst_profile"),
             new design::NuvraButton(
                 {.label = et("edu_tt_edit_profile"),
                  .onPressed = [this, instructor] { start(openProfileDialog(instructor), QStringLiteral("profile")); },
                  .variant = design::NuvraButtonVariant::secondary,
                  .icon = QStringLiteral("badge")}));
    column->addWidget(profile);
    column->addWidget(instructorDivider());
    // With no candidate the heading, chooser, button and second divider are all left out, so the
    // assign button never stands without a list to choose from.
    const QList<AcademicSection> candidates = candidateSections(structure_.sections, person);
    if (!candidates.isEmpty()) {
        column->addWidget(plainLabel(et("edu_acad_assign_instructor"), {}, true));
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const AcademicSection& section : candidates) options.push_back({section.id, candidateSectionLabel(section)});
        // chosenSection_ belongs to the page and outlives this drawer, so it may come from an
        // earlier list. Passing it through sectionToAssign with the current candidates, here and
        // again at the click, makes the button act on the section the dropdown shows, even if the
        // user never touched it.
        auto* chooser = pickingDropdown<QString>({.value = sectionToAssign(candidates, chosenSection_),
                                                  .options = std::move(options),
                                                  .onChanged = [this](const QString& id) { chosenSection_ = id; }},
                                                 [](const QString& id) { return id; });
        chooser->setObjectName(QStringLiteral("inst_candidates"));
        column->addWidget(chooser);
        auto* assign = held(QStringLiteral("inst_assign"),
                            new design::NuvraButton({.label = et("edu_acad_assign"),
                                                     .onPressed =
                                                         [this, instructor, candidates] {
                                                             const QString section =
                                                                 sectionToAssign(candidates, chosenSection_).value_or(QString());
                                                             // Goes from the id back to the whole record, because
                                                             // assignSection needs the section's instructors for
                                                             // the replacement question. An id that matches no
                                                             // candidate starts nothing.
                                                             for (const AcademicSection& each : candidates) {
                                                                 if (each.id == section)
                                                                     start(assignSection(instructor, each),
                                                                           QStringLiteral("assign section"));
                                                             }
                                                         },
                                                     .icon = QStringLiteral("add")}));
        column->addWidget(assign);
        column->addWidget(instructorDivider());
    }
    column->addWidget(plainLabel(et("edu_acad_sections"), {}, true));
    const QList<AcademicSection> own = sectionsOfInstructor(structure_.sections, person);
    if (own.isEmpty()) {
        QLabel* none = plainLabel(et("edu_empty"), theme.textSecondary);
        none->setObjectName(QStringLiteral("inst_no_sections"));
        column->addWidget(none);
    }
    for (const AcademicSection& section : own) {
        auto* inner = new QWidget;
        auto* line = design::flushRow(inner);
        auto* texts = new QVBoxLayout;
        texts->addWidget(plainLabel(section.courseCode + QStringLiteral(" · ") + section.courseName, {}, true));
        // Any study type other than EVENING is labelled as morning.
        texts->addWidget(plainLabel(
            section.code + QStringLiteral(" · ") + et(section.studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning"),
            theme.textSecondary));
        line->addLayout(texts, 1);
        auto* remove =
            held(QStringLiteral("inst_unassign"),
                 new design::NuvraIconButton({.icon = QStringLiteral("person_remove"),
                                              .tooltip = et("edu_delete"),
                                              .onPressed =
                                                  [this, facility, person, id = section.id] {
                                                      // Removing sends the request without a question. The
                                                      // action copies the three ids, so it does not depend
                                                      // on the button's handler, which goes away with the
                                                      // drawer.
                                                      start(runAction([=](DepartmentService& service) {
                                                                return service.unassignInstructor(facility, id, person);
                                                            }),
                                                            QStringLiteral("unassign section"));
                                                  },
                                              .color = theme.danger}));
        line->addWidget(remove);
        column->addWidget(namedCard(inner, QStringLiteral("inst_section_") + section.id));
    }
    column->addStretch();
    return box;
}

QCoro::Task<> DepartmentInstructorsPage::openProfileDialog(FacilityInstructor instructor) {
    // The page may be closed while the dialog is open. The instructor is a by-value parameter and
    // lives in the coroutine, but args_ and runAction belong to the page, so self is tested right
    // after the wait, before either is used. A cancelled dialog gives no input and ends here too.
    QPointer<DepartmentInstructorsPage> self(this);
    auto asking = showInstructorProfileDialog(this, instructor);
    const std::optional<InstructorProfileInput> input = co_await std::move(asking);
    if (!self || !input) co_return;
    auto running =
        runAction([facility = *args_.facilityId, person = instructor.personUuid, in = *input](DepartmentService& service) {
            // Each field is taken from the dialog's input, not from the instructor record, so
            // fields the user left alone are sent along with the changed ones.
            return service.upsertInstructorProfile(facility, person,
                                                   {.academicRank = in.academicRank,
                                                    .degree = in.degree,
                                                    .titlePrefix = in.titlePrefix,
                                                    .maxWeeklyHours = in.maxWeeklyHours,
                                                    .specialization = in.specialization});
        });
    co_await std::move(running);
}

QCoro::Task<> DepartmentInstructorsPage::assignSection(FacilityInstructor instructor, AcademicSection section) {
    QPointer<DepartmentInstructorsPage> self(this);
    auto replacing = confirmInstructorReplacement(this, section, instructor.personUuid, instructor.fullName);
    // True means go ahead, either because the user agreed or because nobody else holds the section
    // and no question was needed. On false nothing is sent.
    const bool replace = co_await std::move(replacing);
    if (!self || !replace) co_return;
    auto running = runAction([facility = args_.facilityId.value_or(QString()), id = section.id, person = instructor.personUuid](
                                 DepartmentService& service) { return service.assignInstructor(facility, id, person); });
    co_await std::move(running);
}

QCoro::Task<> DepartmentInstructorsPage::openAssignCourseGroupDialog(FacilityInstructor instructor) {
    QPointer<DepartmentInstructorsPage> self(this);
    // The term is settled before the dialog opens, so the user does not fill in a form that has no
    // term to be saved under.
    const std::optional<QString> term = linkingTermId(args_.termId, structure_.terms);
    if (!term || term->isEmpty()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, et("edu_inst_no_term_warn"));
        co_return;
    }
    auto asking = showAssignCourseGroupDialog(this, structure_.courses, structure_.groups, instructor);
    const std::optional<AssignCourseGroupsInput> input = co_await std::move(asking);
    if (!self || !input) co_return;
    // Copied after the dialog closes, so a reload that happened meanwhile is taken in. The
    // question below and the linking itself then work from this one snapshot, even if structure_
    // changes while the question is open.
    LinkingLists lists{structure_.terms, structure_.courses, structure_.groups, structure_.sections};
    // Sections taught by someone else change hands only when the head agrees.
    AcademicSection held;
    // Gathers the instructors of all sections to be reused into one blank section, so the user
    // gets a single question. Two reused sections taught by different people give a list of two
    // names; with none reused the list stays empty.
    for (const AcademicSection& section : reusedSections(lists, *term, *input)) held.instructors += section.instructors;
    auto replacing = confirmInstructorReplacement(this, held, instructor.personUuid, instructor.fullName);
    const bool replace = co_await std::move(replacing);
    if (!self || !replace) co_return;
    auto running = runAction([facility = *args_.facilityId, termId = *term, person = instructor.personUuid, lists,
                              in = *input](DepartmentService& service) {
        return linkInstructorToCourse(service, facility, termId, person, lists, in);
    });
    co_await std::move(running);
}

}  // namespace nuvra::attendance
