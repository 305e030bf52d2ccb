/*
 * Shows a department's groups, sections, courses and terms as cards and runs the changes made from
 * them. showLists() describes each card by a key, a text of what it shows and a builder, so cards
 * with unchanged data can be kept. The buttons start coroutines that ask in a dialog and then hand
 * a service call to runAction(); the Excel import alone handles its busy state, reload and
 * messages itself. Since the page may be destroyed while a dialog or request is open, the
 * coroutines here test a QPointer to it after waiting before they use it.
 */
#include "modules/education/attendance/presentation/department/department_academic_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_academic_dialogs.h"
#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "modules/education/attendance/presentation/department/department_excel_sheet_dialog.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/instructor_replacement.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Puts a thin frame around one child; the name goes on the frame, which makes each record findable
// by its id.
QWidget* boxed(QWidget* child, const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = design::paddedRow(frame, QMargins(8, 6, 8, 6));
    row->addWidget(child, 1);
    return frame;
}

// What a card shows, so it is rebuilt only when that changes (the language included).
QString lookOf(const QStringList& parts) {
    // The language comes first, so even a card with no data of its own gets a new look when the
    // language changes.
    return (QStringList{PlatformLocalizationEngine::currentLanguage()} + parts).join(u'\t');
}

// Has to contain every value that sectionRow() shows or its handlers use. A value missing here
// would let a kept card go on showing the old one after a reload.
QString sectionLook(const AcademicSection& section) {
    QStringList parts{section.id,         section.label,    section.code,      section.courseCode,
                      section.courseName, section.termCode, section.studyType, QString::number(section.studentCount)};
    // The id goes in along with the name because the remove handler of the chip uses it: two
    // people with one name must still give different looks.
    for (const AssignedInstructorRef& instructor : section.instructors) parts << instructor.personUuid << instructor.fullName;
    return parts.join(u'\x1f');
}

QString sectionsLook(const QList<AcademicSection>& sections) {
    QStringList parts;
    for (const AcademicSection& section : sections) parts << sectionLook(section);
    // Each level has its own separator: one between the fields of a section, this one between
    // sections and a tab between the parts of a card. A value therefore cannot pass from one level
    // to the next and leave the joined text the same.
    return parts.join(u'\x1e');
}

QWidget* heading(const QString& text) { return plainLabel(text, {}, true); }

}  // namespace

// The base class is initialised before args_, so args.facilityId is read while args is still
// whole; only then is args moved.
DepartmentAcademicPage::DepartmentAcademicPage(DepartmentAcademicArgs args, DepartmentRuntimeSource runtimeSource,
                                               QWidget* parent)
    : DepartmentStructurePage(QStringLiteral("academic"), args.facilityId, std::move(runtimeSource), parent),
      args_(std::move(args)) {
    // A caller may bring its own file service; the default one opens its dialogs from this page.
    if (!args_.files) args_.files = std::make_shared<WidgetFileDialogService>(this);
    fillWithFrame();
    setNoFacilityState(QStringLiteral("acad_no_facility"), QStringLiteral("apartment"));
    // Comes last, so that the frame and the state for a missing facility are set up before loading
    // begins.
    startFirstLoad();
}

DepartmentAcademicPage::~DepartmentAcademicPage() = default;

// The cards kept by key; the busy flag changes their controls in place and never rebuilds them.
void DepartmentAcademicPage::showLists() {
    QList<design::KeyedRows::Row> rows;
    // Appends a description only; the builder is handed over unrun, so a card that can be kept
    // costs no widgets.
    const auto add = [&rows](const QString& key, const QStringList& look, std::function<QWidget*()> build) {
        rows.append({key, lookOf(look), std::move(build)});
    };
    // The look is empty, so a new filter or new data does not rebuild the toolbar. That is why the
    // chips' selection is brought up to date separately below.
    add(QStringLiteral("toolbar"), {}, [this] { return toolbarCard(); });
    add(QStringLiteral("groups_heading"), {}, [] { return heading(et("edu_acad_groups")); });
    // The term given to the page and the two chip filters narrow the groups; they do not touch the
    // sections, courses and terms further down.
    const QList<AcademicGroup> shown = visibleGroups(structure_.groups, {args_.termId, stageFilter_, studyFilter_});
    // The look covers the group's own values, its sections and whether there are courses at all,
    // since the last of these decides if the button for a new section works. Adding the first
    // course therefore renews every group card.
    for (const AcademicGroup& group : shown) {
        add(QStringLiteral("group_") + group.id,
            {group.termId, group.termName, QString::number(group.stage), group.studyType, group.groupCode,
             QString::number(group.studentCount), structure_.courses.isEmpty() ? QStringLiteral("no courses") : QString(),
             sectionsLook(sectionsOfGroup(structure_.sections, group.id))},
            [this, group] { return cohortCard(group); });
    }
    if (shown.isEmpty()) {
        add(QStringLiteral("groups_empty"), {}, [this] {
            QLabel* none = plainLabel(et("edu_acad_groups_empty"), design::controlThemeFor(this).muted);
            none->setObjectName(QStringLiteral("acad_groups_empty"));
            return new design::NuvraCard(none);
        });
    }
    // Taken from all sections, so those without a group stay visible whatever filter is set.
    const QList<AcademicSection> loose = sectionsWithoutGroup(structure_.sections);
    if (!loose.isEmpty()) {
        add(QStringLiteral("loose_heading"), {}, [] { return heading(et("edu_acad_sections")); });
        // loose is captured by value because the builder runs later, when this function's list may
        // be gone.
        add(QStringLiteral("loose"), {sectionsLook(loose)}, [this, loose] {
            auto* list = new QWidget;
            list->setObjectName(QStringLiteral("acad_loose_sections"));
            auto* column = design::flushColumn(list);
            for (const AcademicSection& section : loose) column->addWidget(sectionRow(section));
            return new design::NuvraCard(list);
        });
    }
    // One flat list for the whole card: a change to any course rebuilds all of them. A missing
    // stage adds an empty part, which keeps the positions of the following values.
    QStringList courses;
    for (const AcademicCourse& course : structure_.courses)
        courses << course.id << course.code << course.name << (course.stage ? QString::number(*course.stage) : QString());
    add(QStringLiteral("courses_heading"), {}, [] { return heading(et("edu_acad_courses")); });
    add(QStringLiteral("courses"), courses, [this] { return coursesCard(); });
    QStringList terms;
    for (const AcademicTerm& term : structure_.terms) terms << term.id << term.code << term.name << term.startsOn << term.endsOn;
    add(QStringLiteral("terms_heading"), {}, [] { return heading(et("edu_acad_terms")); });
    add(QStringLiteral("terms"), terms, [this] { return termsCard(); });
    QWidget* cards = keyedCards(QStringLiteral("acad_content"), rows);
    // The pointer is set by toolbarCard(), which runs as a builder, so this has to come after the
    // rows were handed to keyedCards().
    if (filterChips_) {
        filterChips_->showSelected([this](const QString& id) {
            // The chip for all is marked only while both filters are off.
            if (id == u"all") return !stageFilter_ && !studyFilter_;
            if (id == u"MORNING" || id == u"EVENING") return studyFilter_ == id;
            // An empty filter equals no number, so without a stage filter no stage chip is marked;
            // with 2 held only the chip "2" is.
            return stageFilter_ == id.toInt();
        });
    }
    frame()->showContent(cards);
}

// Holds the four create buttons and the filter chips. The filter values are kept in the page, not
// in the chips, so they outlast a rebuild of this card.
QWidget* DepartmentAcademicPage::toolbarCard() {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    auto* buttons = new QWidget;
    auto* buttonFlow = new design::FlowLayout(buttons);
    struct Entry {
        const char* key;
        design::NuvraButtonVariant variant;
        const char* icon;
        std::function<QCoro::Task<>()> run;
    };
    // The run functions are stored, not called: the coroutine is started only when its button is
    // pressed.
    const Entry entries[] = {
        {"edu_acad_new_term", design::NuvraButtonVariant::secondary, "calendar_month", [this] { return newTerm(); }},
        {"edu_acad_new_group", design::NuvraButtonVariant::primary, "groups", [this] { return newGroup(); }},
        {"edu_acad_new_course", design::NuvraButtonVariant::secondary, "menu_book", [this] { return newCourse(); }},
        {"edu_acad_new_section", design::NuvraButtonVariant::secondary, "class", [this] { return newSection(std::nullopt); }},
    };
    for (const Entry& entry : entries) {
        // mid(9) cuts off the nine characters of "edu_acad_", so "edu_acad_new_term" becomes the
        // object name "acad_btn_new_term". A key with another prefix would give a wrong name.
        auto* button = held(QStringLiteral("acad_btn_") + QString::fromLatin1(entry.key).mid(9),
                            new design::NuvraButton({.label = et(entry.key),
                                                     .onPressed = [this, run = entry.run,
                                                                   key = QString::fromLatin1(entry.key)] { start(run(), key); },
                                                     .variant = entry.variant,
                                                     .icon = QString::fromLatin1(entry.icon)}));
        buttonFlow->addWidget(button);
    }
    column->addWidget(buttons);
    // Stage and study type are separate filters, so choosing one leaves the other as it is.
    auto* chips = new ChoiceChipRow(QStringLiteral("acad_filter"), [this](const QString& id) {
        if (id == u"all") {
            stageFilter_.reset();
            studyFilter_.reset();
        } else if (id == u"MORNING" || id == u"EVENING") {
            // Clicking the active study type again turns that filter off.
            studyFilter_ = toggled(studyFilter_, id);
        } else {
            stageFilter_ = toggled(stageFilter_, id.toInt());
        }
        // The filters work on data that is already there, so the lists are drawn again without a
        // new load.
        render();
    });
    chips->addChip(QStringLiteral("all"), et("edu_filter_all"));
    for (int n = 1; n <= kAcademicStageCount; ++n) chips->addChip(QString::number(n), stageLabel(n));
    chips->addChip(QStringLiteral("MORNING"), et("edu_acad_morning"));
    chips->addChip(QStringLiteral("EVENING"), et("edu_acad_evening"));
    filterChips_ = chips;  // its selection is shown with the cards
    column->addWidget(chips);
    return namedCard(box, QStringLiteral("acad_toolbar"));
}

// One card per group: title, badge and counts, the group's actions and then its sections. The
// handlers copy the group because the card may outlive the structure_ it was built from.
QWidget* DepartmentAcademicPage::cohortCard(const AcademicGroup& group) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Picked from the full list of sections; the count in the statistics and the rows below come
    // from this same list.
    const QList<AcademicSection> own = sectionsOfGroup(structure_.sections, group.id);
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    QLabel* title = plainLabel(groupLabel(group), {}, true);
    title->setObjectName(QStringLiteral("acad_group_title"));
    titleRow->addWidget(title);
    // The badge kind only sets the evening groups apart from the others; its text comes from the
    // study type.
    const bool evening = isEveningStudy(group.studyType);
    auto* badge = new design::NuvraStatusBadge(evening ? QStringLiteral("INFO") : QStringLiteral("ACTIVE"),
                                               studyTypeLabel(group.studyType));
    badge->setObjectName(QStringLiteral("acad_group_badge"));
    titleRow->addWidget(badge);
    titleRow->addStretch();
    titles->addLayout(titleRow);
    QLabel* stats = plainLabel(group.termName + QStringLiteral(" · ") +
                                   et("edu_acad_group_stats", {{QStringLiteral("students"), QString::number(group.studentCount)},
                                                               {QStringLiteral("sections"), QString::number(own.size())}}),
                               theme.muted);
    stats->setObjectName(QStringLiteral("acad_group_stats"));
    titles->addWidget(stats);
    header->addLayout(titles, 1);
    header->addWidget(editButton(QStringLiteral("acad_group_edit"), [this, group] { return editGroup(group); }));
    // The call keeps copies of the two ids. Dereferencing facilityId needs a facility, so these
    // cards may only be built while one is set.
    header->addWidget(deleteButton(QStringLiteral("acad_group_delete"), groupLabel(group),
                                   [facility = *args_.facilityId, id = group.id](DepartmentService& service) {
                                       return service.deleteFacilityGroup(facility, id);
                                   }));
    column->addLayout(header);
    auto* buttons = new QWidget;
    auto* flow = new design::FlowLayout(buttons);
    auto* importing = held(QStringLiteral("acad_group_import"),
                           new design::NuvraButton(
                               {.label = et("edu_acad_import_students"),
                                .onPressed = [this, group] { start(importExcelForGroup(group), QStringLiteral("group import")); },
                                .icon = QStringLiteral("upload")}));
    flow->addWidget(importing);
    // Without a course there is nothing to teach in a section.
    std::function<void()> sectionHandler;
    // With no courses the handler stays empty. newSection() does not repeat this test for a
    // preselected group, so it has to be made here.
    if (!structure_.courses.isEmpty()) sectionHandler = [this, group] { start(newSection(group), QStringLiteral("section")); };
    auto* addSection =
        held(QStringLiteral("acad_group_new_section"), new design::NuvraButton({.label = et("edu_acad_new_section"),
                                                                                .onPressed = std::move(sectionHandler),
                                                                                .variant = design::NuvraButtonVariant::secondary,
                                                                                .icon = QStringLiteral("add")}));
    flow->addWidget(addSection);
    column->addWidget(buttons);
    // The line separates the actions from the sections and is left out when there are none.
    if (!own.isEmpty()) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        for (const AcademicSection& section : own) column->addWidget(sectionRow(section));
    }
    return namedCard(box, QStringLiteral("acad_group_") + group.id);
}

// Used in the group cards and in the card of sections without a group, so anything it shows also
// has to be in sectionLook().
QWidget* DepartmentAcademicPage::sectionRow(const AcademicSection& section) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* row = new QWidget;
    auto* line = design::flushRow(row);
    auto* texts = new QVBoxLayout;
    QLabel* title = plainLabel(sectionRowTitle(section), {}, true);
    title->setObjectName(QStringLiteral("acad_section_title"));
    texts->addWidget(title);
    texts->addWidget(plainLabel(et("edu_acad_students_count", {{QStringLiteral("count"), QString::number(section.studentCount)}}),
                                theme.muted));
    line->addLayout(texts, 1);
    auto* people = new QWidget;
    auto* flow = new design::FlowLayout(people);
    for (const AssignedInstructorRef& instructor : section.instructors) {
        // The remove mark exists only while nothing runs.
        auto* chip = new design::NuvraChip(instructor.fullName, design::NuvraChipKind::tag);
        chip->setLeadingIcon(QStringLiteral("person"), theme.muted);
        held(QStringLiteral("acad_instructor_") + instructor.personUuid, chip);
        // Removing an instructor runs at once, without the question that the delete buttons ask.
        connect(chip, &design::NuvraChip::deleteRequested, this,
                [this, facility = *args_.facilityId, sectionId = section.id, person = instructor.personUuid] {
                    // A request that arrives while another action is running is dropped, so that
                    // two writes do not overlap.
                    if (isBusy()) return;
                    start(runAction([=](DepartmentService& service) {
                              return service.unassignInstructor(facility, sectionId, person);
                          }),
                          QStringLiteral("unassign instructor"));
                });
        flow->addWidget(chip);
    }
    // Stands in the place of the names, so an empty row is seen as unassigned and not as missing
    // data.
    if (section.instructors.isEmpty()) {
        auto* unassigned = new design::NuvraStatusBadge(QStringLiteral("WARNING"), et("edu_unassigned"));
        unassigned->setObjectName(QStringLiteral("acad_section_unassigned"));
        flow->addWidget(unassigned);
    }
    const QString assignTip = et("edu_acad_assign_instructor");
    // The whole section is copied into the handler, because the dialog shows its label and the
    // replacement question needs the section itself.
    auto* assign = held(
        QStringLiteral("acad_section_assign"),
        new design::NuvraIconButton({.icon = QStringLiteral("person_add"), .tooltip = assignTip, .onPressed = [this, section] {
                                         start(assignInstructor(section), QStringLiteral("assign instructor"));
                                     }}));
    flow->addWidget(assign);
    flow->addWidget(deleteButton(QStringLiteral("acad_section_delete"), section.label,
                                 [facility = *args_.facilityId, id = section.id](DepartmentService& service) {
                                     return service.deleteFacilitySection(facility, id);
                                 }));
    line->addWidget(people, 1);
    return boxed(row, QStringLiteral("acad_section_") + section.id);
}

// One name serves as the control's object name and as the label given to start(). edit() is called
// at each press, so every press gets its own coroutine.
QWidget* DepartmentAcademicPage::editButton(const QString& name, std::function<QCoro::Task<>()> edit) {
    const QString tooltip = et("edu_edit");
    return held(name,
                new design::NuvraIconButton({.icon = QStringLiteral("edit"), .tooltip = tooltip, .onPressed = [this, edit, name] {
                                                 start(edit(), name);
                                             }}));
}

// shownName appears only in the question to the user; what is deleted is decided by the remove
// call and the ids it holds.
QWidget* DepartmentAcademicPage::deleteButton(const QString& name, const QString& shownName, ServiceCall remove) {
    return held(name, new design::NuvraIconButton(
                          {.icon = QStringLiteral("delete"),
                           .tooltip = et("edu_delete"),
                           .onPressed = [this, name, shownName, remove] { start(confirmDelete(shownName, remove), name); },
                           .color = design::controlThemeFor(this).error}));
}

// Takes over the two buttons: putting them into the row makes them its children, so they go when
// the card is rebuilt.
QWidget* DepartmentAcademicPage::recordBox(const QString& name, const QString& text, QWidget* edit, QWidget* remove) {
    auto* item = new QWidget;
    auto* row = design::flushRow(item);
    row->addWidget(plainLabel(text));
    row->addWidget(edit);
    row->addWidget(remove);
    return boxed(item, name);
}

QWidget* DepartmentAcademicPage::coursesCard() {
    auto* box = new QWidget;
    auto* flow = new design::FlowLayout(box);
    // This text is independent of the filters, as the card lists every course of the structure.
    if (structure_.courses.isEmpty()) flow->addWidget(plainLabel(et("edu_empty"), design::controlThemeFor(this).muted));
    // Copied into a local so that each delete call gets its own string and does not read the page
    // later.
    const QString facility = *args_.facilityId;
    for (const AcademicCourse& course : structure_.courses) {
        flow->addWidget(recordBox(QStringLiteral("acad_course_") + course.id, courseBoxText(course),
                                  editButton(QStringLiteral("acad_course_edit"), [this, course] { return editCourse(course); }),
                                  deleteButton(QStringLiteral("acad_course_delete"), course.code,
                                               [facility, id = course.id](DepartmentService& service) {
                                                   return service.deleteFacilityCourse(facility, id);
                                               })));
    }
    return namedCard(box, QStringLiteral("acad_courses"));
}

QWidget* DepartmentAcademicPage::termsCard() {
    auto* box = new QWidget;
    auto* flow = new design::FlowLayout(box);
    const QString facility = *args_.facilityId;
    for (const AcademicTerm& term : structure_.terms) {
        flow->addWidget(recordBox(
            QStringLiteral("acad_term_") + term.id, termBoxText(term),
            editButton(QStringLiteral("acad_term_edit"), [this, term] { return editTerm(term); }),
            deleteButton(QStringLiteral("acad_term_delete"), term.name, [facility, id = term.id](DepartmentService& service) {
                return service.deleteFacilityTerm(facility, id);
            })));
    }
    return namedCard(box, QStringLiteral("acad_terms"));
}

// Passes the news of a change to the owner, if it asked for it. The Excel import calls the same
// callback directly.
void DepartmentAcademicPage::written() {
    if (args_.structureChanged) args_.structureChanged();
}

// Takes its arguments by value: they have to live in the coroutine frame, since the press that
// started it is over long before the answer comes.
QCoro::Task<> DepartmentAcademicPage::confirmDelete(QString name, ServiceCall remove) {
    QPointer<DepartmentAcademicPage> self(this);
    const QString message = et("edu_confirm_delete_msg", {{QStringLiteral("name"), name}});
    const QString cancel = et("edu_cancel");
    const design::NuvraConfirmationOptions danger{.icon = QStringLiteral("delete"), .isDanger = true};
    auto asking = design::NuvraConfirmationDialog::show(this, et("edu_delete"), message, et("edu_delete"), cancel, danger);
    const std::optional<bool> answer = co_await std::move(asking);
    // The answer is optional, and comparing with true treats a dismissed dialog like a refusal.
    // Nothing is deleted in either case.
    if (!self || answer != true) co_return;
    auto running = runAction(std::move(remove));
    co_await std::move(running);
}

// The common path of the create and edit actions: wait for the form, stop if the page is gone or
// nothing was entered, then run the write through runAction(). The form is already open on entry,
// because a QCoro task starts running when it is created.
template <typename Input, typename Write>
QCoro::Task<> DepartmentAcademicPage::askThenWrite(QCoro::Task<std::optional<Input>> asking, Write write) {
    QPointer<DepartmentAcademicPage> self(this);
    const std::optional<Input> input = co_await std::move(asking);
    if (!self || !input) co_return;
    // The captures of a coroutine lambda live in the lambda object and not in its frame, so
    // runAction() has to keep this object until the task ends; write reads in by reference from
    // there.
    auto running = runAction([write, in = *input](DepartmentService& service) -> QCoro::Task<> {
        auto writing = write(service, in);
        co_await std::move(writing);
    });
    co_await std::move(running);
}

// Not a coroutine itself: it opens the form and returns the task of askThenWrite(). The facility
// id is copied now, so the write goes to the facility that was current when the form opened.
QCoro::Task<> DepartmentAcademicPage::newTerm() {
    return askThenWrite(DepartmentAcademicDialogs::showTermDialog(this),
                        [facility = *args_.facilityId](DepartmentService& service, const TermFormInput& in) {
                            return service.createFacilityTerm(facility, in.code, in.name, in.startsOn, in.endsOn);
                        });
}

// The id is taken from the term before the form is answered, as the returned input does not carry
// it.
QCoro::Task<> DepartmentAcademicPage::editTerm(AcademicTerm term) {
    return askThenWrite(DepartmentAcademicDialogs::showTermDialog(this, term),
                        [facility = *args_.facilityId, id = term.id](DepartmentService& service, const TermFormInput& in) {
                            return service.updateFacilityTerm(facility, id, in.code, in.name, in.startsOn, in.endsOn);
                        });
}

// Needs co_return for the refusal, so unlike newTerm() it is a coroutine and awaits the shared
// path instead of returning it.
QCoro::Task<> DepartmentAcademicPage::newGroup() {
    // A group belongs to a term, and without one the form would return an empty term id.
    if (structure_.terms.isEmpty()) {
        frame()->toastRefusal(QStringLiteral("edu_acad_need_term"));
        co_return;
    }
    auto creating =
        askThenWrite(DepartmentAcademicDialogs::showGroupDialog(this, structure_.terms, std::nullopt, args_.termId),
                     [facility = *args_.facilityId](DepartmentService& service, const NewGroupInput& in) {
                         return service.createFacilityGroup(facility, in.termId, in.stage, in.studyType, in.groupCode);
                     });
    co_await std::move(creating);
}

// The term cannot be changed here: the form hides it when editing and the update call sends only
// stage, study type and code.
QCoro::Task<> DepartmentAcademicPage::editGroup(AcademicGroup group) {
    return askThenWrite(DepartmentAcademicDialogs::showGroupDialog(this, structure_.terms, group),
                        [facility = *args_.facilityId, id = group.id](DepartmentService& service, const NewGroupInput& in) {
                            return service.updateFacilityGroup(facility, id, in.stage, in.studyType, in.groupCode);
                        });
}

QCoro::Task<> DepartmentAcademicPage::newCourse() {
    return askThenWrite(DepartmentAcademicDialogs::showCourseDialog(this),
                        [facility = *args_.facilityId](DepartmentService& service, const CourseFormInput& in) {
                            // in.stage is optional and is passed on as it is, so a course can be
                            // created without a stage.
                            return service.createFacilityCourse(facility, in.code, in.name, in.stage);
                        });
}

QCoro::Task<> DepartmentAcademicPage::editCourse(AcademicCourse course) {
    return askThenWrite(DepartmentAcademicDialogs::showCourseDialog(this, course),
                        [facility = *args_.facilityId, id = course.id](DepartmentService& service, const CourseFormInput& in) {
                            // A stage cleared in the form arrives here as empty and is sent that
                            // way, not replaced by the old one.
                            return service.updateFacilityCourse(facility, id, in.code, in.name, in.stage);
                        });
}

// Started from the toolbar without a group or from a group card with that group preselected.
QCoro::Task<> DepartmentAcademicPage::newSection(std::optional<AcademicGroup> preselected) {
    QPointer<DepartmentAcademicPage> self(this);
    // The check is for the toolbar, whose button is there even when the structure is empty. A
    // group card brings its own group and offers the action only if there are courses.
    if (!preselected && (structure_.terms.isEmpty() || structure_.courses.isEmpty())) {
        frame()->toastRefusal(QStringLiteral("edu_acad_need_term_course"));
        co_return;
    }
    auto asking = DepartmentAcademicDialogs::showNewSectionDialog(this, structure_.courses, structure_.groups, structure_.terms,
                                                                  preselected);
    const std::optional<NewSectionInput> input = co_await std::move(asking);
    // The page has to be tested before runAction(), which is a call on this object.
    if (!self || !input) co_return;
    auto running = runAction([facility = *args_.facilityId, in = *input](DepartmentService& service) -> QCoro::Task<> {
        NewSection section{.code = in.code, .courseId = in.courseId, .termId = in.termId, .academicGroupId = in.academicGroupId};
        // The section is moved into the call, so it must not be read after this point.
        auto creating = service.createFacilitySection(facility, std::move(section));
        co_await std::move(creating);
    });
    co_await std::move(running);
}

// Asks twice before writing: first who should teach, then, through confirmInstructorReplacement(),
// whether the change to the section is wanted.
QCoro::Task<> DepartmentAcademicPage::assignInstructor(AcademicSection section) {
    QPointer<DepartmentAcademicPage> self(this);
    // Has to come before first() below, which needs a list that is not empty.
    if (structure_.instructors.isEmpty()) {
        frame()->toastRefusal(QStringLiteral("edu_acad_no_instructors"));
        co_return;
    }
    // The first instructor is chosen from the start, so confirming without a click still gives a
    // valid id. It is shared because the chip callback writes it while this coroutine waits.
    auto chosen = std::make_shared<QString>(structure_.instructors.first().personUuid);
    auto* dialog = new AcademicFormDialog(QStringLiteral("acad_assign_dialog"),
                                          et("edu_acad_assign_instructor") + QStringLiteral(" · ") + section.label,
                                          et("edu_acad_assign"), true);
    QPointer<ChoiceChipRow> row;
    // row is captured by reference, since it is assigned only when addChipRow() returns. It is a
    // variable of this coroutine and so remains while the dialog is open.
    row = dialog->addChipRow(QStringLiteral("acad_instructor_chip"), [chosen, &row](const QString& id) {
        *chosen = id;
        if (row) row->showSelected([&](const QString& each) { return each == *chosen; });
    });
    for (const FacilityInstructor& instructor : structure_.instructors)
        row->addChip(instructor.personUuid, instructor.fullName + QStringLiteral(" (") + instructor.email + QLatin1Char(')'));
    // Shows the opening choice; the later marks are set by the click callback.
    row->showSelected([&](const QString& each) { return each == *chosen; });
    // No collect callback is needed, as each click has already stored its id in chosen.
    auto asking = AcademicFormDialog::run(dialog, this, {});
    const bool confirmed = co_await std::move(asking);
    if (!self || !confirmed) co_return;
    // The dialog reports only an id, so the name is looked up again. It stays empty if the list no
    // longer has that person.
    QString chosenName;
    for (const FacilityInstructor& instructor : structure_.instructors)
        if (instructor.personUuid == *chosen) chosenName = instructor.fullName;
    auto replacing = confirmInstructorReplacement(this, section, *chosen, chosenName);
    const bool replace = co_await std::move(replacing);
    // The page is tested again because the second question was another wait in which it could have
    // been closed.
    if (!self || !replace) co_return;
    auto running = runAction([facility = *args_.facilityId, id = section.id, person = *chosen](DepartmentService& service) {
        return service.assignInstructor(facility, id, person);
    });
    co_await std::move(running);
}

// Works through four steps: pick a file, preview its sheets, pick a sheet, import. It does not use
// runAction(), because the dialog for the sheet comes between two service calls.
QCoro::Task<> DepartmentAcademicPage::importExcelForGroup(AcademicGroup group) {
    QPointer<DepartmentAcademicPage> self(this);
    // Without a runtime there is no service to import with, so the file picker is not opened
    // either.
    if (!runtime()) co_return;
    auto choosing = args_.files->openFiles(
        {.title = QStringLiteral("Select File"), .extensions = {QStringLiteral("xlsx")}, .multiple = true, .withBytes = true});
    const std::vector<PickedFile> files = co_await std::move(choosing);
    // A cancelled picker, or a first file without content, ends here, before the page has been set
    // busy.
    if (!self || files.empty() || files.front().bytes.isEmpty()) co_return;
    const PickedFile file = files.front();
    const QString facility = *args_.facilityId;
    // A copy of the shared pointer, so the service stays alive through the waits below even if the
    // page lets go of it.
    std::shared_ptr<DepartmentRuntime> runtime = this->runtime();
    // Set only after the file is picked, and kept on while the sheet dialog is open so that no
    // other action starts in between.
    frame()->setBusy(true);
    // The exception is kept and handled after the try block, where the page can be tested once for
    // both outcomes.
    std::exception_ptr failure;
    // Tells a finished import from a sheet dialog that was cancelled; the latter ends without a
    // reload or a message.
    bool imported = false;
    try {
        auto previewing = runtime->service.previewStudentExcel(facility, file.bytes, file.name);
        QList<ExcelSheetPreview> sheets = co_await std::move(previewing);
        // Leaving without clearing the busy flag is right here, since the flag belonged to the
        // page that is gone.
        if (!self) co_return;
        auto picking = DepartmentExcelSheetDialog::pickSheet(this, file.name, std::move(sheets));
        const std::optional<QString> sheet = co_await std::move(picking);
        if (!self) co_return;
        if (sheet) {
            // The bytes from the preview are sent again together with the chosen sheet, so both
            // calls work on the same content.
            auto importing = runtime->service.importGroupStudentsExcel(facility, group.id, file.bytes, file.name, *sheet);
            co_await std::move(importing);
            imported = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Also needed after an exception: the request may have failed when the page was already
    // closed, and then there is no frame to show it on.
    if (!self) co_return;
    if (failure) {
        frame()->toastFailure(failure);
    } else if (imported) {
        // Reload first, then tell the owner and show the message, so that the new student counts
        // are loaded by the time success is reported.
        auto reloading = load();
        co_await std::move(reloading);
        if (!self) co_return;
        if (args_.structureChanged) args_.structureChanged();
        frame()->toastSaved();
    }
    // A failure or a cancelled sheet choice comes through here as well, so the controls are
    // released in those cases too.
    frame()->setBusy(false);
    // Follows the end of the busy state, so a listener finds the page ready for the next action.
    // It says that the action is over, not that anything was imported.
    emit actionFinished();
}

}  // namespace nuvra::attendance
