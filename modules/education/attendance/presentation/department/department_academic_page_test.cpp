/*
 * Drives the academic-structure page and the workbook sheet chooser through their widgets, which
 * are found by object name. A page test opens a loaded page, clicks, answers the dialog that
 * appears, waits for the page's action to end and then reads the labels again. The fixture's
 * backend, file dialog and change counter outlive every page a test opens, so what one language
 * pass writes is there in the next. The sheet chooser is also run alone, as a coroutine whose
 * answer a waiting lambda stores.
 */
#include "modules/education/attendance/presentation/department/department_academic_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_academic_dialogs.h"
#include "modules/education/attendance/presentation/department/department_excel_sheet_dialog.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/education_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <map>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::waitUntil;
using testing::click;
using testing::shownDialogNamed;
using testing::typeInto;
using testing::waitForAction;
using widgettest::settle;

// Tests that need one particular card use this group, and their expected numbers rest on its seed:
// one section under the demo term and 8 students before an import.
const QString& kAcademicGroupA = nuvra::testing::demo_ids::student_groups::groupA;

// GoogleTest builds a new fixture object for each test, so the backend and the counter start fresh
// there. The passes of `inEachLanguage` run inside one test and share them.
class DepartmentAcademicPageTest : public EducationWidgetTest {
protected:
    // Callers read cards and groups straight after this returns, so the page has to be loaded by
    // then. Without a term the groups are not filtered by term.
    std::unique_ptr<DepartmentAcademicPage> openPage(std::optional<QString> term = std::nullopt) {
        // The change callback and the runtime source reach into the fixture, so a page must be
        // destroyed before it. Pages held as locals of the test body are.
        auto page = std::make_unique<DepartmentAcademicPage>(
            DepartmentAcademicArgs{.facilityId = nuvra::sandbox::demo::educationFacilityId,
                                   .termId = std::move(term),
                                   .structureChanged = [this] { ++structureChanges; },
                                   .files = files},
            standIn.sourceFor(testing::kDepartmentHeadId));
        page->resize(1000, 900);
        testing::shownLoaded(page.get());
        return page;
    }
    // Counts the section titles inside the one card. -1 tells a missing card from a card that is
    // there but has no sections, which gives 0.
    static qsizetype sectionsOfGroupCount(QWidget& page) {
        QWidget* card = page.findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA);
        return card ? card->findChildren<QLabel*>(QStringLiteral("acad_section_title")).size() : -1;
    }
    // Reads the titles from the widgets and not from `groups()`, so a filter shows in the result.
    // `findChildren` returns hidden children too: a filtered-out card would still count if it were
    // merely hidden.
    static QStringList groupTitles(QWidget& page) {
        QStringList titles;
        for (QLabel* label : page.findChildren<QLabel*>(QStringLiteral("acad_group_title"))) titles.append(label->text());
        return titles;
    }

    // Finds the card again on each call, because a change to the group's content replaces the card
    // and a label kept from before would be gone. A missing card or label gives a null string.
    QString groupStats(QWidget& page) {
        QWidget* card = page.findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA);
        QLabel* stats = card ? card->findChild<QLabel*>(QStringLiteral("acad_group_stats")) : nullptr;
        return stats ? stats->text() : QString();
    }

    // One backend for all pages of a test: a second page opened later sees what the first one
    // wrote.
    testing::DepartmentStandIn standIn;
    // Shared with the page. A test queues its answers in `openAnswers` before it clicks import,
    // and `openRequests` then tells what the page asked for.
    std::shared_ptr<ScriptedFileDialogService> files = std::make_shared<ScriptedFileDialogService>();
    // Counts the calls of the page's change callback over all pages and language passes of one
    // test, so a test either compares with a value taken just before or expects the running total.
    int structureChanges = 0;
};

TEST_F(DepartmentAcademicPageTest, WithoutAFacilityNothingIsAsked) {
    // A QCoro task starts running as soon as it is called, so merely asking for the runtime
    // reaches the failure. The `co_return` makes the lambda a coroutine of the expected type.
    DepartmentAcademicPage page({}, [this]() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> {
        ADD_FAILURE() << "no runtime is needed";
        co_return std::shared_ptr<DepartmentRuntime>();
    });
    // Lets queued work run first, so a request made late would be caught as well.
    settle();
    EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("acad_no_facility")), nullptr);
    EXPECT_TRUE(page.groups().isEmpty());
}

TEST_F(DepartmentAcademicPageTest, TheSeededStructureShowsGroupsWithTheirSectionsAndTheLooseOnes) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentAcademicPage> page = openPage(demo::termId);
        ASSERT_FALSE(page->hasError());
        // Four stages times two study types is 8, and the second stage-2 group makes 9.
        EXPECT_EQ(groupTitles(*page).size(), 9) << "stages 1 to 4 in both study types, and a second stage-2 group";
        QWidget* card = page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA);
        ASSERT_NE(card, nullptr);
        // The search starts at the card, so this counts the group's own sections and not those of
        // the other cards.
        EXPECT_EQ(card->findChildren<QLabel*>(QStringLiteral("acad_section_title")).size(), 1);
        // The third section has no group.
        QWidget* loose = page->findChild<QWidget*>(QStringLiteral("acad_loose_sections"));
        ASSERT_NE(loose, nullptr);
        // A section without a group must still be listed somewhere, here in a box of its own
        // beside the cards.
        EXPECT_EQ(loose->findChildren<QLabel*>(QStringLiteral("acad_section_title")).size(), 1);
        nuvra::testing::saveScreenshot(page.get(), QStringLiteral("education/department"),
                                       QStringLiteral("academic_") + QString::fromLatin1(language));
    });
}

TEST_F(DepartmentAcademicPageTest, FilterChipsNarrowTheGroupsAndChoosingTheChosenChipClearsIt) {
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    const qsizetype everyGroup = page->groups().size();
    ASSERT_EQ(groupTitles(*page).size(), everyGroup);
    // The expected numbers are counted from `groups()`, which keeps the whole list while a filter
    // narrows only the cards. The test therefore follows the seed and needs no fixed counts.
    const auto countOf = [&](std::function<bool(const AcademicGroup&)> keep) {
        return std::ranges::count_if(page->groups(), keep);
    };
    const qsizetype firstStage = countOf([](const AcademicGroup& g) { return g.stage == 1; });
    const qsizetype evening = countOf([](const AcademicGroup& g) { return g.studyType == u"EVENING"; });
    // With no first-stage or evening group the steps below would expect 0 and could not tell a
    // working filter from one that hides everything.
    ASSERT_GT(firstStage, 0);
    ASSERT_GT(evening, 0);
    // The rows build on each other, as stage and study type are separate filters that hold
    // together. Stage 1 is set, then cleared by its second click; evening is set; stage 5 is added
    // to evening and leaves 0 cards; "all" drops both.
    const struct {
        const char* chip;
        qsizetype shown;
    } steps[] = {{"acad_filter_1", firstStage},
                 {"acad_filter_1", everyGroup},  // the chosen chip again clears it
                 {"acad_filter_EVENING", evening},
                 {"acad_filter_5", 0},  // no fifth stage in the evening
                 {"acad_filter_all", everyGroup}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chip);
        click(page.get(), QString::fromLatin1(step.chip));
        settle();
        EXPECT_EQ(groupTitles(*page).size(), step.shown);
        // The empty notice has to be there exactly when no card is: after the stage-5 step, and
        // gone again after "all".
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("acad_groups_empty")) != nullptr, step.shown == 0);
    }
    // After the steps no filter is left, and the chip for "all" has to show that by being the
    // selected one.
    auto* all = page->findChild<design::NuvraChip*>(QStringLiteral("acad_filter_all"));
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isSelected());
    // Another term hides the seeded groups.
    std::unique_ptr<DepartmentAcademicPage> past = openPage(demo::pastTermId);
    EXPECT_TRUE(groupTitles(*past).isEmpty());
}

TEST_F(DepartmentAcademicPageTest, ANewTermIsSavedReloadedAndTheShellIsTold) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentAcademicPage> page = openPage();
        click(page.get(), QStringLiteral("acad_btn_new_term"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_term_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<design::NuvraTextField*>(QStringLiteral("acad_field_starts"))->text(),
                  QStringLiteral("2026-09-01"));
        EXPECT_EQ(dialog->findChild<design::NuvraTextField*>(QStringLiteral("acad_field_ends"))->text(),
                  QStringLiteral("2027-01-31"));
        // The language goes into the code because both passes write to the same backend: "2027-en"
        // and "2027-ar" are two terms, so the second pass cannot find the first one's term by
        // mistake.
        const QString code = QStringLiteral("2027-") + QString::fromLatin1(language);
        // The blanks around the code are there to be trimmed. The check below looks for
        // "(2027-en)", which a code saved with its blanks, shown as "(  2027-en )", would not
        // match.
        typeInto(dialog, "acad_field_code", QStringLiteral("  ") + code + QStringLiteral(" "));
        typeInto(dialog, "acad_field_name", QStringLiteral("Autumn ") + QString::fromLatin1(language));
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_term_") + QString::fromLatin1(language));
        // The counter already holds the earlier language pass, so the test compares with the value
        // just before the confirmation.
        const int before = structureChanges;
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        EXPECT_EQ(structureChanges, before + 1);
        bool shown = false;
        // The terms box is looked up only after the action, so the labels read are those built
        // from the reloaded terms.
        for (QLabel* label : page->findChild<QWidget*>(QStringLiteral("acad_terms"))->findChildren<QLabel*>())
            shown = shown || label->text().contains(QStringLiteral("(") + code + QStringLiteral(")"));
        EXPECT_TRUE(shown) << "the trimmed code is read back from the stand-in";
    });
}

TEST_F(DepartmentAcademicPageTest, BlankInputOrCancelChangesNothing) {
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    // The number of labels stands for the number of terms: a term added by mistake would bring at
    // least one more.
    const int terms = page->findChild<QWidget*>(QStringLiteral("acad_terms"))->findChildren<QLabel*>().size();
    // Both ways out are tried with the same input: confirming with a name that is only blanks must
    // write nothing although the code is filled in, and cancelling must write nothing either.
    for (const char* closing : {"acad_dialog_confirm", "acad_dialog_cancel"}) {
        SCOPED_TRACE(closing);
        click(page.get(), QStringLiteral("acad_btn_new_term"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_term_dialog"));
        ASSERT_NE(dialog, nullptr);
        typeInto(dialog, "acad_field_code", QStringLiteral("X"));
        typeInto(dialog, "acad_field_name", QStringLiteral("   "));
        click(dialog, QString::fromLatin1(closing));
        // No action is expected, so there is none to wait for. Running the queued events twice
        // gives a wrongly started one time to show.
        settle();
        settle();
        EXPECT_FALSE(page->isBusy());
    }
    EXPECT_EQ(structureChanges, 0);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("acad_terms"))->findChildren<QLabel*>().size(), terms);
}

TEST_F(DepartmentAcademicPageTest, ANewSectionFromACohortCardLinksTheGroupWithItsSuggestedCode) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentAcademicPage> page = openPage();
        QWidget* card = page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA);
        ASSERT_NE(card, nullptr);
        // Every group card has a button of this name, so the click is aimed inside the one card;
        // from the page it could hit another group's.
        click(card, QStringLiteral("acad_group_new_section"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_section_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->layoutDirection(), language == std::string_view("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        auto* code = dialog->findChild<design::NuvraTextField*>(QStringLiteral("acad_field_section_code"));
        ASSERT_NE(code, nullptr);
        // Both passes expect the same suggestion, although the first one has by then saved a
        // section with it: the suggested code does not change because a section already uses it.
        EXPECT_EQ(code->text(), QStringLiteral("S2-M-A"));
        EXPECT_EQ(code->lineEdit()->layoutDirection(), Qt::LeftToRight) << "a code reads left to right in Arabic too";
        // Opened from a card, the dialog has that card's group already chosen, so confirming
        // without a further click links the section to it.
        EXPECT_TRUE(dialog->findChild<design::NuvraChip*>(QStringLiteral("acad_group_chip_") + kAcademicGroupA)->isSelected());
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_section_") + QString::fromLatin1(language));
        // Taken anew in each pass, because the section added by the first pass is still in the
        // group when the second begins.
        const qsizetype before = sectionsOfGroupCount(*page);
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        EXPECT_EQ(sectionsOfGroupCount(*page), before + 1);
    });
}

TEST_F(DepartmentAcademicPageTest, DeletingAsksWithTheRecordsNameAndARefusalIsShownAsAToast) {
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    const qsizetype groups = groupTitles(*page).size();
    QWidget* card = page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA);
    ASSERT_NE(card, nullptr);
    click(card, QStringLiteral("acad_group_delete"));
    auto* confirm = shownDialogNamed<design::NuvraConfirmationDialog>(QString());
    ASSERT_NE(confirm, nullptr);
    // The question has to contain the title shown on the card, so that the user sees which group
    // is about to go.
    bool named = false;
    for (QLabel* label : confirm->findChildren<QLabel*>())
        named = named || label->text().contains(card->findChild<QLabel*>(QStringLiteral("acad_group_title"))->text());
    EXPECT_TRUE(named);
    confirm->confirmButton()->click();
    // A refused deletion is still an action that ends, so the test waits for it like for a
    // successful one.
    waitForAction(*page);
    // The seeded group has students: refused, nothing reloaded, nothing told.
    EXPECT_EQ(structureChanges, 0);
    // The cards have to stay as they were: the page may not take a group away before the service
    // has agreed.
    EXPECT_EQ(groupTitles(*page).size(), groups);
}

TEST_F(DepartmentAcademicPageTest, CardsAreKeptByIdSoTheScrollAndTheFocusSurviveAChangeAndARefresh) {
    useLanguage(QStringLiteral("en"));
    std::unique_ptr<DepartmentAcademicPage> page = openPage(demo::termId);
    // Lower than the 900 set by `openPage`, so that the nine cards do not fit and there is a range
    // to scroll, which is asserted below.
    page->resize(1000, 600);
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks need this window activated first.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    settle();
    // A QPointer turns null when its widget is destroyed. That proves a card was replaced, where a
    // plain address could by chance be used again for the new card.
    std::map<QString, QPointer<QWidget>> cards;
    for (const AcademicGroup& group : page->groups())
        cards[group.id] = page->findChild<QWidget*>(QStringLiteral("acad_group_") + group.id);
    ASSERT_EQ(cards.size(), 9u);
    // The user works at the last card, the page scrolled down to it.
    const QString last = page->groups().back().id;
    // The first step rebuilds group A's card. Were it also the last card, the focused edit button
    // would be destroyed with it and there would be nothing left to keep.
    ASSERT_NE(last, kAcademicGroupA);
    QPointer<QWidget> edit = cards[last]->findChild<QWidget*>(QStringLiteral("acad_group_edit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QScrollBar* bar = page->frame()->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Three quarters down, for example 300 of 400, keeps clear of both ends. At the very bottom, a
    // rebuilt card that came out slightly lower would shrink the range and push the value down,
    // even with the scrolling left alone.
    bar->setValue(bar->maximum() * 3 / 4);
    const int scrolled = bar->value();

    const struct {
        const char* name;
        std::function<void()> act;
        QString changed;  // the one card built again, if any
    } steps[] = {
        {"the teacher leaves the first group's section",
         [&] {
             auto* chip =
                 cards[kAcademicGroupA]->findChild<design::NuvraChip*>(QStringLiteral("acad_instructor_") + demo::teacherId);
             ASSERT_NE(chip, nullptr);
             // Sends the chip's own signal in place of a click on its small delete icon. The slot
             // runs within the call, so the page is already busy on the next line.
             emit chip->deleteRequested();
             EXPECT_TRUE(page->isBusy());
             // Qt takes the focus from a widget that is disabled, so the focus check after the
             // step holds only if the page gives the focus back once the button is enabled again.
             EXPECT_FALSE(edit->isEnabled()) << "disabled in place while the change runs";
             waitForAction(*page);
         },
         kAcademicGroupA},
        {"a refresh",
         [&] {
             page->frame()->refreshAction()->trigger();
             // A refresh is a load and not one of the page's actions, so the end of loading is
             // awaited here.
             EXPECT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
             settle();
         },
         QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // An ASSERT inside a step's lambda leaves only that lambda. Without this check the loop
        // would go on with the page in an unknown state.
        if (HasFatalFailure()) return;
        // Taken by reference, so that a rebuilt card can be stored in the map for the next step.
        for (auto& [id, card] : cards) {
            QWidget* now = page->findChild<QWidget*>(QStringLiteral("acad_group_") + id);
            ASSERT_NE(now, nullptr) << id.toStdString();
            if (id == step.changed) {
                EXPECT_TRUE(card.isNull()) << "built again with what changed";
                // From here on the new card is the one to keep: the refresh that follows must
                // leave it in place like the others.
                card = now;
            } else {
                EXPECT_EQ(now, card.data()) << "kept: " << id.toStdString();
            }
        }
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), edit.data());
    }
    EXPECT_NE(cards[kAcademicGroupA]->findChild<QWidget*>(QStringLiteral("acad_section_unassigned")), nullptr)
        << "the rebuilt card shows the section without its instructor";
}

TEST_F(DepartmentAcademicPageTest, AGroupImportUploadsTheChosenWorkbookAndShowsTheNewCount) {
    useLanguage(QStringLiteral("en"));
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    const QString before = groupStats(*page);
    ASSERT_TRUE(before.contains(QStringLiteral("8 students")));
    // A header row and two students, so the 8 seeded students become 10.
    const QByteArray workbook = nuvra::sandbox::education::workbookBytes(
        QStringLiteral("Students"), {QStringLiteral("Student number"), QStringLiteral("Full name")},
        {{QStringLiteral("IMP-1"), QStringLiteral("First")}, {QStringLiteral("IMP-2"), QStringLiteral("Second")}});
    // Queued before the click, because the page asks for the file as soon as the import button is
    // pressed. The answer carries the workbook's bytes along with the name and path.
    files->openAnswers.push_back({PickedFile{QStringLiteral("students.xlsx"), QStringLiteral("/x/students.xlsx"), workbook}});
    click(page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA), QStringLiteral("acad_group_import"));
    waitForAction(*page);
    // The user is asked once, for a single kind of file; the same import must not open the dialog
    // again.
    ASSERT_EQ(files->openRequests.size(), 1u);
    EXPECT_EQ(files->openRequests[0].title, QStringLiteral("Select File"));
    EXPECT_EQ(files->openRequests[0].extensions, QStringList{QStringLiteral("xlsx")});
    EXPECT_EQ(structureChanges, 1);
    EXPECT_TRUE(groupStats(*page).contains(QStringLiteral("10 students"))) << groupStats(*page).toStdString();
}

TEST_F(DepartmentAcademicPageTest, AWorkbookOfSeveralSheetsAsksWhileThePageIsBusy) {
    useLanguage(QStringLiteral("en"));
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    namespace standin = nuvra::sandbox::education;
    // Two sheets make the page ask which one to import. The first has neither headers nor rows, so
    // the choice the dialog starts with cannot be imported.
    const QByteArray workbook =
        standin::workbookBytes({standin::WorkbookSheetData{QStringLiteral("Notes"), {}, {}},
                                standin::WorkbookSheetData{QStringLiteral("Students"),
                                                           {QStringLiteral("Student number"), QStringLiteral("Full name")},
                                                           {{QStringLiteral("IMP-9"), QStringLiteral("Ninth")}}}});
    files->openAnswers.push_back({PickedFile{QStringLiteral("two.xlsx"), QStringLiteral("/x/two.xlsx"), workbook}});
    click(page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA), QStringLiteral("acad_group_import"));
    auto* picker = shownDialogNamed<DepartmentExcelSheetDialog>(QStringLiteral("excel_sheet_dialog"));
    ASSERT_NE(picker, nullptr);
    // The import counts as running while it still waits for the user's choice of a sheet, not only
    // from the upload on.
    EXPECT_TRUE(page->isBusy());
    // Searched from the page, this is the first import button found, whichever card it belongs to:
    // the whole page is locked and not just the group being imported.
    auto* again = page->findChild<QAbstractButton*>(QStringLiteral("acad_group_import"));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isEnabled()) << "one import at a time";
    EXPECT_FALSE(picker->importButton()->isEnabled()) << "the first sheet has no rows";
    // The chips count from 0, so this one is the second sheet, "Students".
    click(picker, QStringLiteral("excel_sheet_chip_1"));
    picker->importButton()->click();
    waitForAction(*page);
    EXPECT_EQ(structureChanges, 1);
    // The seed's 8 and the one row of "Students" make 9.
    EXPECT_TRUE(groupStats(*page).contains(QStringLiteral("9 students"))) << groupStats(*page).toStdString();
}

TEST_F(DepartmentAcademicPageTest, ACancelledChoiceAnEmptyFileOrARefusedWorkbookChangeNothing) {
    std::unique_ptr<DepartmentAcademicPage> page = openPage();
    const QString before = groupStats(*page);
    // `runs` tells whether the choice gets as far as an action. A cancelled dialog and a file of 0
    // bytes stop before that; bytes that are no workbook are tried and refused.
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;  // none: the dialog is cancelled
        bool runs;
    } rows[] = {{"cancelled", std::nullopt, false}, {"empty", QByteArray(), false}, {"no workbook", QByteArray("text"), true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Tests for an answer and not for content: an empty byte array is still a picked file,
        // while none leaves the queue without an answer.
        if (row.bytes)
            files->openAnswers.push_back({PickedFile{QStringLiteral("a.xlsx"), QStringLiteral("/a.xlsx"), *row.bytes}});
        click(page->findChild<QWidget*>(QStringLiteral("acad_group_") + kAcademicGroupA), QStringLiteral("acad_group_import"));
        if (row.runs) {
            waitForAction(*page);
        } else {
            // These rows start no action to wait for, so running the queued events has to do.
            settle();
            settle();
        }
        EXPECT_FALSE(page->isBusy());
        // Never reset between the rows, so it also proves that none of the earlier ones reported a
        // change.
        EXPECT_EQ(structureChanges, 0);
        EXPECT_EQ(groupStats(*page), before);
    }
}

TEST_F(DepartmentAcademicPageTest, TheGroupDialogKeepsItsStageAndTheCourseDialogClearsIt) {
    inEachLanguage([&](const char* language) {
        // Opened in the past term, so that the chosen term chip can be told from the demo term the
        // seeded groups belong to. The page has no group cards then and still offers a new group.
        std::unique_ptr<DepartmentAcademicPage> page = openPage(demo::pastTermId);
        click(page.get(), QStringLiteral("acad_btn_new_group"));
        auto* group = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_group_dialog"));
        ASSERT_NE(group, nullptr);
        // A new group starts in the shell's term, at stage 1, in the morning.
        EXPECT_TRUE(group->findChild<design::NuvraChip*>(QStringLiteral("acad_term_chip_") + demo::pastTermId)->isSelected());
        auto* stageOne = group->findChild<design::NuvraChip*>(QStringLiteral("acad_stage_chip_1"));
        // Clicks the chip that is already chosen. In a group the choice stays; in the course
        // dialog below the same click clears it.
        stageOne->click();
        EXPECT_TRUE(stageOne->isSelected()) << "a group always has a stage";
        EXPECT_TRUE(group->findChild<design::NuvraChip*>(QStringLiteral("acad_study_chip_MORNING"))->isSelected());
        nuvra::testing::saveScreenshot(group, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_group_") + QString::fromLatin1(language));
        click(group, QStringLiteral("acad_dialog_cancel"));
        // Lets the cancelled dialog finish closing before the next one is opened and looked up.
        settle();

        click(page.get(), QStringLiteral("acad_btn_new_course"));
        auto* course = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_course_dialog"));
        ASSERT_NE(course, nullptr);
        auto* stageTwo = course->findChild<design::NuvraChip*>(QStringLiteral("acad_stage_chip_2"));
        stageTwo->click();
        EXPECT_TRUE(stageTwo->isSelected());
        nuvra::testing::saveScreenshot(course, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_course_") + QString::fromLatin1(language));
        stageTwo->click();
        EXPECT_FALSE(stageTwo->isSelected()) << "a course may have no stage";
        click(course, QStringLiteral("acad_dialog_cancel"));
        settle();
        EXPECT_EQ(structureChanges, 0);
    });
}

TEST_F(DepartmentAcademicPageTest, AnInstructorIsRemovedAtOnceAndAssignedThroughTheChoiceDialog) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentAcademicPage> page = openPage();
        // Only the name is kept. The row is looked up again after each action, because its card is
        // rebuilt when the instructor changes.
        const QString row = QStringLiteral("acad_section_") + demo::sectionIds[2];
        auto* teacher =
            page->findChild<QWidget*>(row)->findChild<design::NuvraChip*>(QStringLiteral("acad_instructor_") + demo::teacherId);
        ASSERT_NE(teacher, nullptr);
        emit teacher->deleteRequested();
        // No dialog is answered between the signal and this wait: removing an instructor asks
        // nothing.
        waitForAction(*page);
        EXPECT_NE(page->findChild<QWidget*>(row)->findChild<QWidget*>(QStringLiteral("acad_section_unassigned")), nullptr);

        click(page->findChild<QWidget*>(row), QStringLiteral("acad_section_assign"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_assign_dialog"));
        ASSERT_NE(dialog, nullptr);
        // The section has no instructor now, yet the teacher is already chosen, so confirming
        // without a further click assigns them again.
        EXPECT_TRUE(
            dialog->findChild<design::NuvraChip*>(QStringLiteral("acad_instructor_chip_") + demo::teacherId)->isSelected());
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_assign_") + QString::fromLatin1(language));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        EXPECT_NE(page->findChild<QWidget*>(row)->findChild<QWidget*>(QStringLiteral("acad_instructor_") + demo::teacherId),
                  nullptr);
        // Each pass writes twice, one removal and one assignment: 2 after English and 4 after
        // Arabic. The assignment also puts the teacher back, which the next pass needs as its
        // start.
        EXPECT_EQ(structureChanges, language == std::string_view("en") ? 2 : 4);
    });
}

// `previewCells` works on plain lists, so this is a TEST without a fixture. Two cells become three
// by adding an empty one, one by cutting, and none for a sheet without headers.
TEST(DepartmentExcelSheetRules, SampleRowsArePaddedOrCutToTheHeaders) {
    const QStringList row{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(previewCells(row, 3), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    EXPECT_EQ(previewCells(row, 1), QStringList{QStringLiteral("a")});
    EXPECT_EQ(previewCells(row, 0), QStringList());
}

// Adds nothing to its base; it gives the sheet dialog's tests a suite of their own with the same
// widget and language setup.
class DepartmentExcelSheetDialogTest : public EducationWidgetTest {};

// Builds a preview that has nothing wrong with it: missing columns and problems keep their empty
// defaults until a test sets them. The name has to be Latin-1.
ExcelSheetPreview sheet(const char* name, qint64 rows, QStringList headers = {}, QList<QStringList> samples = {}) {
    return {QString::fromLatin1(name), rows, std::move(headers), std::move(samples)};
}

// With nothing to choose between, the answer comes at once: none for an empty list, the name for a
// single sheet, even one with 0 rows. No one here could answer a dialog, and there is not even a
// parent for it.
TEST_F(DepartmentExcelSheetDialogTest, NoSheetsOrOneSheetAnswerWithoutADialog) {
    EXPECT_EQ(nuvra::testing::runTask(DepartmentExcelSheetDialog::pickSheet(nullptr, QStringLiteral("f.xlsx"), {})),
              std::nullopt);
    EXPECT_EQ(
        nuvra::testing::runTask(DepartmentExcelSheetDialog::pickSheet(nullptr, QStringLiteral("f.xlsx"), {sheet("Only", 0)})),
        QStringLiteral("Only"));
}

TEST_F(DepartmentExcelSheetDialogTest, SeveralSheetsAskAndAnEmptySheetCannotBeImported) {
    inEachLanguage([&](const char* language) {
        QWidget host;
        host.show();
        // The sample rows differ from the two headers on purpose: the first has one cell too few,
        // the second one too many.
        const QList<ExcelSheetPreview> sheets{
            sheet("Empty", 0),
            sheet("Students", 2, {QStringLiteral("Number"), QStringLiteral("Name")},
                  {{QStringLiteral("1")}, {QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("extra")}})};
        std::optional<QString> answer;
        bool done = false;
        // The captures live in the lambda object and not in the coroutine, so `picking` is a named
        // local that stays alive until the task is done, as do the host, the sheets and the answer
        // it refers to.
        auto picking = [&]() -> QCoro::Task<> {
            answer = co_await DepartmentExcelSheetDialog::pickSheet(&host, QStringLiteral("f.xlsx"), sheets);
            done = true;
        };
        // The task runs at once up to its first wait, which is the open dialog, and then returns
        // here. It is held in a local while the test plays the user.
        QCoro::Task<> running = picking();
        auto* dialog = shownDialogNamed<DepartmentExcelSheetDialog>(QStringLiteral("excel_sheet_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->importButton()->isEnabled()) << "the first sheet has no rows";
        EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("excel_preview_empty"))->isVisibleTo(dialog));
        click(dialog, QStringLiteral("excel_sheet_chip_1"));
        EXPECT_TRUE(dialog->importButton()->isEnabled());
        QStandardItemModel* model = dialog->previewModel();
        // The columns follow the headers: "1" is filled up with an empty cell and "extra" is cut
        // off, so both rows have two.
        ASSERT_EQ(model->columnCount(), 2);
        ASSERT_EQ(model->rowCount(), 2);
        EXPECT_EQ(model->item(0, 1)->text(), QString());
        EXPECT_EQ(model->item(1, 1)->text(), QStringLiteral("B"));
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("sheet_picker_") + QString::fromLatin1(language));
        dialog->importButton()->click();
        // The click only lets the coroutine go on; the answer may be read once `done` is set after
        // it.
        EXPECT_TRUE(waitUntil([&] { return done; }));
        EXPECT_EQ(answer, QStringLiteral("Students"));
    });
}

TEST_F(DepartmentExcelSheetDialogTest, ASheetTheServerWouldRefuseSaysWhyAndCannotBeImported) {
    inEachLanguage([&](const char* language) {
        QWidget host;
        host.show();
        // It has 3 rows, so the import button can be disabled only for the missing column and not
        // for an empty sheet.
        ExcelSheetPreview faulty = sheet("Students", 3, {QStringLiteral("Full name")}, {{QStringLiteral("A")}});
        faulty.missingColumns = {QStringLiteral("student_number")};
        ExcelSheetPreview repeated = sheet("Other", 3, {QStringLiteral("Student number"), QStringLiteral("Full name")});
        // Each problem gives its row, a code, the student number and the other row involved. The
        // second has no other row and passes 0.
        repeated.problems = {{3, QStringLiteral("DUPLICATE_STUDENT_NUMBER"), QStringLiteral("N1"), 2},
                             {4, QStringLiteral("MISSING_FULL_NAME"), QStringLiteral("N2"), 0}};
        const QStringList lines = sheetProblemLines(repeated);
        ASSERT_EQ(lines.size(), 2);
        // "N1" contains neither a 3 nor a 2, so these digits must come from the two row numbers.
        EXPECT_TRUE(lines[0].contains(QStringLiteral("N1")) && lines[0].contains(u'3') && lines[0].contains(u'2'));
        // For a missing name the line gives the row alone; the expected text is filled with
        // nothing but the row number 4.
        EXPECT_EQ(lines[1], EducationText::et("edu_excel_row_no_name", {{QStringLiteral("row"), QStringLiteral("4")}}));
        // Even a single sheet is shown when it cannot be imported.
        std::optional<QString> answer = QString::fromLatin1("unset");
        bool done = false;
        const QList<ExcelSheetPreview> only{faulty};
        auto picking = [&]() -> QCoro::Task<> {
            answer = co_await DepartmentExcelSheetDialog::pickSheet(&host, QStringLiteral("f.xlsx"), only);
            done = true;
        };
        QCoro::Task<> running = picking();
        auto* dialog = shownDialogNamed<DepartmentExcelSheetDialog>(QStringLiteral("excel_sheet_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->importButton()->isEnabled());
        auto* problems = dialog->findChild<QLabel*>(QStringLiteral("excel_preview_problems"));
        ASSERT_NE(problems, nullptr);
        EXPECT_TRUE(problems->isVisibleTo(dialog));
        // The column is named by its translated label; the key `student_number` is not what the
        // user should have to read.
        EXPECT_TRUE(problems->text().contains(EducationText::et("edu_excel_column_student_number")))
            << problems->text().toStdString();
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("sheet_picker_missing_columns_") + QString::fromLatin1(language));
        // Closing the dialog is the one way out here, as import is disabled. It gives no sheet,
        // the same answer as an empty list.
        dialog->reject();
        EXPECT_TRUE(waitUntil([&] { return done; }));
        EXPECT_EQ(answer, std::nullopt);
    });
}

}  // namespace
}  // namespace nuvra::attendance
