#include "modules/education/attendance/presentation/department/department_timetable_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_governance_test_support.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_saving_test_support.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_timetable_views.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using edutext::et;
using nuvra::testing::waitUntil;
using testing::click;
using testing::envelope;
using testing::shownDialogNamed;
using testing::typeInto;
using testing::waitForAction;
using widgettest::settle;

const QString kThursdayLecture = QStringLiteral("6f1c2a10-0000-4000-8000-000000003270");
const QString kFifthPeriodLecture = QStringLiteral("6f1c2a10-0000-4000-8000-000000003271");

// A Saturday, so the page opens on Saturday.
ManualClock& saturday() {
    // Static, because pages receive a plain pointer to it; it has to outlive each page of each
    // test.
    static ManualClock clock(QDateTime(QDate(2026, 12, 26), QTime(9, 0)));
    return clock;
}

// Common ground for both kinds of test: a shown window, a toast host on it, and helpers that read
// the page as a user would see it or pick as a user would.
class TimetablePageFixture : public testing::SavingPageTest {
protected:
    void SetUp() override {
        // The base is set up first, then the window is shown. toast() counts a message only while
        // it is visible, which needs a visible window.
        SavingPageTest::SetUp();
        window.resize(1300, 900);
        window.show();
    }
    // Returns the page once its first load is done, so tests can read the lists straight away. The
    // window is the parent, but tests delete the page themselves, so that the next language starts
    // without the old one.
    DepartmentTimetablePage* open(DepartmentRuntimeSource source, std::optional<QString> facility) {
        auto* page =
            new DepartmentTimetablePage({.facilityId = std::move(facility), .clock = &saturday()}, std::move(source), &window);
        page->resize(window.size());
        return testing::shownLoaded(page);
    }
    // Empty when there is no toast or it is already hidden, so "nothing was shown" can be tested
    // by comparing with an empty string.
    QString toast() const {
        design::NuvraToast* shown = toasts.current();
        return shown && shown->isVisible() ? shown->message() : QString();
    }
    // Goes by visibility, not mere existence. The page hides the cards of the previous view and
    // deletes them later, so findChildren can still return them for a while; isVisibleTo leaves
    // them out, as it looks at the hidden state up to the page.
    static QStringList shownCards(QWidget& page) {
        QStringList ids;
        for (TimetableLectureCard* card : page.findChildren<TimetableLectureCard*>())
            if (card->isVisibleTo(&page)) ids << card->slot().id;
        return ids;
    }
    // Picks by the option's value and not its text, so the same call works in both languages. An
    // empty value picks the "none" entry of the room and instructor boxes. It returns void because
    // ASSERT_NE needs that.
    static void choose(QWidget* root, const char* name, const QString& value) {
        auto* dropdown = root->findChild<design::NuvraDropdown<QString>*>(QString::fromLatin1(name));
        ASSERT_NE(dropdown, nullptr) << name;
        // As a person picks: the shown entry changes and the choice is reported.
        for (int i = 0; i < int(dropdown->shownOptions().size()); ++i) {
            if (dropdown->shownOptions()[size_t(i)].value != value) continue;
            // Setting the index by code does not emit activated, which Qt sends only for a user's
            // pick. Both steps are needed: the first changes the closed box, the second reports
            // the choice.
            dropdown->comboBox()->setCurrentIndex(i);
            emit dropdown->comboBox()->activated(i);
        }
    }

    // Declared before the toast host, which is given its address. Members are destroyed in reverse
    // order, so the host goes before the window.
    QWidget window;
    design::NuvraToastHost toasts{&window};
};

class DepartmentTimetablePageTest : public TimetablePageFixture {
protected:
    DepartmentTimetablePage* openOnStandIn() {
        return open(standIn.sourceFor(testing::kDepartmentHeadId), nuvra::sandbox::demo::educationFacilityId);
    }
    // Destroyed before the window in the base fixture. A page left for the window to delete would
    // outlive it, which is another reason for the delete at the end of each test.
    testing::DepartmentStandIn standIn;
};

// The runtime source itself reports a failure when called, so the test catches any attempt to
// load, not just its result.
TEST_F(DepartmentTimetablePageTest, WithoutAFacilityNothingIsAsked) {
    DepartmentTimetablePage page({.clock = &saturday()}, []() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> {
        ADD_FAILURE() << "no runtime is needed";
        co_return std::shared_ptr<DepartmentRuntime>();
    });
    // Gives queued work a chance to run, so a late request for the runtime would still be caught.
    settle();
    EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("tt_no_facility")), nullptr);
}

// Goes through the six views twice: first by clicking the chips, which also proves that each chip
// id leads to its mode, then by setViewMode with the evening chosen, to check which lectures each
// view holds.
TEST_F(DepartmentTimetablePageTest, EachViewPlacesTheFilteredLecturesInBothLanguages) {
    inEachLanguage([&](const char* language) {
        DepartmentTimetablePage* page = openOnStandIn();
        ASSERT_FALSE(page->hasError());
        // Day 6 comes from the fixed Saturday, and mode 1 is the view the page starts in.
        EXPECT_EQ(page->chosenDay(), 6);
        EXPECT_EQ(page->viewMode(), 1);
        EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("tt_rooms_card")), nullptr);
        for (int mode = 0; mode < 6; ++mode) {
            page->findChild<ChoiceChipRow*>(QStringLiteral("tt_view_chip"))->chip(QString::number(mode))->click();
            settle();
            EXPECT_EQ(page->viewMode(), mode);
            nuvra::testing::saveScreenshot(page, QStringLiteral("education/department"),
                                           QStringLiteral("timetable_view_%1_%2").arg(mode).arg(QLatin1String(language)));
        }
        // The evening's Thursday lecture is in the courses view only; the period-5 one not in the week.
        page->findChild<ChoiceChipRow*>(QStringLiteral("tt_study_chip"))->chip(QStringLiteral("EVENING"))->click();
        for (int mode = 0; mode < 6; ++mode) {
            page->setViewMode(mode);
            settle();
            const QStringList cards = shownCards(*page);
            // One comparison covers both directions: the card must be there in mode 3 and missing
            // in the other five.
            EXPECT_EQ(cards.contains(kThursdayLecture), mode == 3) << mode;
            // Modes 1 and 2 are the daily view and the week matrix. The other modes are left
            // unchecked for this lecture, apart from mode 3 below, which must show it.
            if (mode == 2 || mode == 1) {
                EXPECT_FALSE(cards.contains(kFifthPeriodLecture)) << mode;
            }
            if (mode == 3) {
                EXPECT_TRUE(cards.contains(kFifthPeriodLecture));
            }
        }
        delete page;
    });
}

// Takes one room through its whole life: refused while the code is blank, then created, shown as a
// chip and deleted. The count ends where it began, so the next language starts from the same
// rooms.
TEST_F(DepartmentTimetablePageTest, ARoomIsAddedAfterARefusedBlankSaveAndRemovedAfterTheQuestion) {
    inEachLanguage([&](const char* language) {
        DepartmentTimetablePage* page = openOnStandIn();
        const qsizetype rooms = page->rooms().size();
        click(page, QStringLiteral("tt_add_room"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("tt_room_dialog"));
        ASSERT_NE(dialog, nullptr);
        // Two spaces, not an empty field, so the check also covers input that is blank only after
        // trimming.
        typeInto(dialog, "tt_field_room_code", QStringLiteral("  "));
        typeInto(dialog, "tt_field_room_name", QStringLiteral("Room seven"));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        settle();
        EXPECT_TRUE(dialog->isVisible()) << "a blank code keeps the dialog open";
        // The language is part of the code, as in "R7en", so the search below cannot match a room
        // from the other language's run.
        const QString code = QStringLiteral("R7") + QLatin1String(language);
        typeInto(dialog, "tt_field_room_code", code);
        // Not a number on purpose: the capacity must come out as 60, both in the stored room and
        // in the chip's text.
        typeInto(dialog, "tt_field_room_capacity", QStringLiteral("many"));
        choose(dialog, "tt_field_room_kind", QStringLiteral("WORKSHOP"));
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_room_%1").arg(QLatin1String(language)));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        ASSERT_EQ(page->rooms().size(), rooms + 1);
        // Found by code, because the id is given on creation and the place in the list is not
        // promised.
        const auto made = std::ranges::find(page->rooms(), code, &FacilityRoomModel::code);
        ASSERT_NE(made, page->rooms().end());
        EXPECT_EQ(made->capacity, 60) << "letters fall back to 60";
        EXPECT_EQ(made->roomKind, QStringLiteral("WORKSHOP"));
        EXPECT_EQ(toast(), et("edu_acad_saved"));
        auto* chip = page->findChild<design::NuvraChip*>(QStringLiteral("tt_room_") + made->id);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->text(), code + QStringLiteral(" · Room seven (60)"));

        // Sends the chip's signal directly, as its delete mark would. The chip found above is
        // still the current one, as nothing has been reloaded since.
        emit chip->deleteRequested();
        auto* confirm = shownDialogNamed<design::NuvraConfirmationDialog>(QString());
        ASSERT_NE(confirm, nullptr);
        confirm->confirmButton()->click();
        // The count is read after the action, because the page changes rooms_ by loading the list
        // again and not by removing the entry itself.
        waitForAction(*page);
        EXPECT_EQ(page->rooms().size(), rooms);
        delete page;
    });
}

// Adds a lecture, tries to add a second one for the same group at the same time, then deletes the
// first from its detail dialog. The second attempt depends on the first having been stored, so the
// order matters.
TEST_F(DepartmentTimetablePageTest, ALectureIsAddedAClashIsRefusedWithItsTextAndTheDetailDeletesIt) {
    inEachLanguage([&](const char* language) {
        DepartmentTimetablePage* page = openOnStandIn();
        const qsizetype lectures = page->slotList().size();
        click(page, QStringLiteral("tt_add_slot"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("tt_slot_dialog"));
        ASSERT_NE(dialog, nullptr);
        // The page's day and study type, with the first room and instructor chosen.
        EXPECT_EQ(dialog->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("tt_field_day"))->shownText(),
                  et("edu_tt_day_sat"));
        // Checked as "not none", so the test does not depend on which room comes first.
        EXPECT_NE(dialog->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("tt_field_room"))->shownText(),
                  et("edu_none"));
        // An evening section brings the evening's periods.
        choose(dialog, "tt_field_section", demo::sectionIds[1]);
        // The period box must follow the section: after this pick, period 1 has to show the
        // evening hours from 15:00 to 16:30.
        choose(dialog, "tt_field_section", nuvra::sandbox::education::departmentdemo::unassignedSectionId);
        settle();
        EXPECT_TRUE(dialog->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("tt_field_period"))
                        ->shownText()
                        .contains(QStringLiteral("P1 · 15:00 - 16:30")));
        // With no room and no instructor, neither can be the cause of the clash tested later; it
        // has to come from the group.
        choose(dialog, "tt_field_room", QString());
        choose(dialog, "tt_field_instructor", QString());
        choose(dialog, "tt_field_day", QStringLiteral("2"));
        // An unusual value that serves as a mark: the new lecture is recognised by 1.5 hours in
        // the search below and again in the detail dialog.
        typeInto(dialog, "tt_field_weekly_hours", QStringLiteral("1.5"));
        settle();
        // Each pick shows in its closed box.
        EXPECT_EQ(dialog->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("tt_field_day"))->shownText(),
                  et("edu_tt_day_tue"));
        EXPECT_EQ(dialog->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("tt_field_room"))->shownText(),
                  et("edu_none"));
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_slot_%1").arg(QLatin1String(language)));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        ASSERT_EQ(page->slotList().size(), lectures + 1);
        // The dialog does not hand back the new id, so the lecture is found by what was entered:
        // Tuesday, evening, 1.5 hours and no room.
        QString madeId;
        for (const ScheduleSlotModel& s : page->slotList())
            if (s.dayOfWeek == 2 && s.studyType == u"EVENING" && s.weeklyHours == 1.5 && !s.roomId) madeId = s.id;
        ASSERT_FALSE(madeId.isEmpty());

        // The same group again at that day and period: refused, nothing reloaded.
        click(page, QStringLiteral("tt_add_slot"));
        // A new dialog with nothing carried over from the first, so section, room, instructor and
        // day are all picked again. The hours are left alone, as they play no part in the clash.
        dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("tt_slot_dialog"));
        ASSERT_NE(dialog, nullptr);
        choose(dialog, "tt_field_section", nuvra::sandbox::education::departmentdemo::unassignedSectionId);
        choose(dialog, "tt_field_room", QString());
        choose(dialog, "tt_field_instructor", QString());
        choose(dialog, "tt_field_day", QStringLiteral("2"));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        EXPECT_EQ(toast(), et("edu_err_group_conflict"));
        // Still one more than at the start: the first lecture stays and the refused one was not
        // added.
        EXPECT_EQ(page->slotList().size(), lectures + 1);

        // Opened from its card on Tuesday's evening and deleted without a question.
        page->setStudyType(QStringLiteral("EVENING"));
        // The week matrix shows all its days together, so Tuesday's card can be found while the
        // page's chosen day is still Saturday.
        page->setViewMode(2);
        settle();
        TimetableLectureCard* card = page->findChild<TimetableLectureCard*>(QStringLiteral("tt_card_") + madeId);
        ASSERT_NE(card, nullptr);
        // Checked before the call, since calling an empty std::function throws.
        ASSERT_TRUE(card->params().onTap);
        card->params().onTap();
        auto* detail = shownDialogNamed<QDialog>(QStringLiteral("tt_detail_dialog"));
        ASSERT_NE(detail, nullptr);
        auto* hours = detail->findChild<QWidget*>(QStringLiteral("tt_detail_hours"));
        ASSERT_NE(hours, nullptr);
        // The label's wording depends on the language, so only its start is compared. The space
        // after 1.5 makes sure the number ends there.
        bool shownHours = false;
        for (QLabel* label : hours->findChildren<QLabel*>()) shownHours |= label->text().startsWith(QStringLiteral("1.5 "));
        EXPECT_TRUE(shownHours);
        nuvra::testing::saveScreenshot(detail, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_detail_%1").arg(QLatin1String(language)));
        // No confirmation follows: the click closes the detail dialog and sends the delete, so the
        // test waits for the action at once.
        click(detail, QStringLiteral("tt_detail_delete"));
        waitForAction(*page);
        EXPECT_EQ(page->slotList().size(), lectures);
        EXPECT_FALSE(shownCards(*page).contains(madeId));
        delete page;
    });
}

// Runs three exports in a row on one page: two that are saved and one that the user cancels in the
// file dialog.
TEST_F(DepartmentTimetablePageTest, TheExportIsSavedUnderItsStudyTypeAndACancelShowsNothing) {
    // Set before the table below, because et() gives its text in the language active at that
    // moment.
    useLanguage(QStringLiteral("en"));
    DepartmentTimetablePage* page = openOnStandIn();
    QTemporaryDir folder;
    const struct {
        const char* study;
        bool save;
        QString toast;
    } rows[] = {
        {"MORNING", true, et("edu_export_ready")}, {"EVENING", true, et("edu_export_ready")}, {"EVENING", false, QString()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.study);
        // Removes the toast of the previous row. Otherwise the cancelled export would find the
        // success message of the row before it and fail.
        toasts.hideCurrent();
        page->setStudyType(QString::fromLatin1(row.study));
        const QString name = QStringLiteral("timetable_%1.xlsx").arg(QLatin1String(row.study));
        const QString path = folder.filePath(name);
        // Rows two and three share timetable_EVENING.xlsx. Without this, the file saved by row two
        // would still be there when row three checks that nothing was written.
        QFile::remove(path);
        // Queued before the click, as the file dialog is answered from this list. An empty
        // optional plays the user cancelling.
        files->saveAnswers.push_back(row.save ? std::optional<QString>(path) : std::nullopt);
        click(page, QStringLiteral("tt_export"));
        waitForAction(*page);
        // Compares the end of the name only, which leaves room for a folder in front of it.
        EXPECT_TRUE(files->saveRequests.back().suggestedName.endsWith(name));
        EXPECT_EQ(QFile::exists(path), row.save);
        EXPECT_EQ(toast(), row.toast);
    }
    delete page;
}

// Runs the page against a backend whose answers are written in the test, for cases that depend on
// timing or on the exact request.
class DepartmentTimetablePageScripted : public testing::ScriptedDepartmentFixture<TimetablePageFixture> {
protected:
    void SetUp() override {
        ScriptedDepartmentFixture::SetUp();
        // Rooms, sections and instructors all answer with empty lists, so the page can finish
        // loading. The timetable is left to the test, which needs to control its delay.
        for (const auto& [rest, key] : {std::pair{"rooms/", "rooms"}, {"sections/", "sections"}, {"instructors/", "instructors"}})
            backend.on("GET", path(rest)).reply(200, envelope(Json{{key, Json::array()}}));
    }
};

// Covers two things on one page: a slow first load that is overtaken by a refresh, and the
// parameters sent with an export.
TEST_F(DepartmentTimetablePageScripted, OnlyTheNewestLoadIsShownAndTheExportSendsTheStudyTypeAndTerm) {
    int loads = 0;
    // The first request gets the lecture "old" after 500 ms and the second gets "new" without
    // delay, so the answers arrive in the opposite order to the requests.
    backend.on("GET", path("timetable/")).handle([&loads](const nuvra::testing::RecordedRequest&) {
        // The first answer comes last.
        const bool first = ++loads == 1;
        Json lecture{{"id", first ? "old" : "new"}, {"study_type", "MORNING"}, {"day_of_week", 6}, {"period_number", 1}};
        return nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"slots", Json::array({lecture})}}))
            .withDelay(first ? 500 : 0);
    });
    backend.on("GET", path("timetable/export/")).replyRaw(200, "PK-bytes", "application/octet-stream");
    // Built here and not through open(), which waits for the load to finish and passes no term.
    // This test has to act while the first load is still running.
    auto* page =
        new DepartmentTimetablePage({.facilityId = QStringLiteral("f-1"), .termId = QStringLiteral("t-9"), .clock = &saturday()},
                                    testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")), &window);
    page->show();
    // The refresh must not start before the first timetable request has arrived, or it would be
    // unclear which load gets the "old" answer.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", path("timetable/"), 1));
    page->frame()->refreshAction()->trigger();
    ASSERT_TRUE(waitUntil([&] { return loads == 2 && !page->isLoading(); }, std::chrono::seconds(5)));
    // Longer than the 500 ms delay, so the late first answer has had time to arrive and could
    // overwrite the list if it were still adopted.
    QTest::qWait(700);
    settle();
    ASSERT_EQ(page->slotList().size(), 1);
    EXPECT_EQ(page->slotList().front().id, QStringLiteral("new"));
    // The empty lists scripted in SetUp show here: without sections the add button has no handler,
    // and without rooms there is no card.
    EXPECT_EQ(page->findChild<design::NuvraButton*>(QStringLiteral("tt_add_slot"))->isEnabled(), false) << "no sections";
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("tt_rooms_card")), nullptr) << "no rooms";

    page->setStudyType(QStringLiteral("EVENING"));
    // Cancelling the save keeps the test free of files; what matters is the request the export
    // sends.
    files->saveAnswers.push_back(std::nullopt);
    click(page, QStringLiteral("tt_export"));
    waitForAction(*page);
    const std::vector<nuvra::testing::RecordedRequest> exports = backend.requestsTo("GET", path("timetable/export/"));
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].queryValue(QStringLiteral("study_type")), QStringLiteral("EVENING"));
    EXPECT_EQ(exports[0].queryValue(QStringLiteral("term_id")), QStringLiteral("t-9"));
    // Study type and term, and nothing besides: an extra parameter would fail here even with the
    // two values above correct.
    EXPECT_EQ(exports[0].query.size(), 2);
    delete page;
}

}  // namespace
}  // namespace nuvra::attendance
