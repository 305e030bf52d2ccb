#include "modules/education/attendance/presentation/student/student_claim_card.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/claim_rules.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::education::educationdemo::newStudentUserId;
using nuvra::sandbox::education::educationdemo::studentUserId;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// These rules need no widget or back end, so their edge cases are pinned here and the card tests
// can stay with the flow.
TEST(ClaimRules, PathsButtonsSearchesAndJoins) {
    struct PathCase {
        bool search, code, selfRegister;
        const char* path;
    };
    // The order is search, then code, then new. The last row matters most: a department that
    // allows nothing still gets "new", so there is no empty path to handle.
    const PathCase paths[] = {
        {true, true, true, "search"}, {false, true, true, "code"}, {false, false, true, "new"}, {false, false, false, "new"}};
    for (const PathCase& c : paths) {
        ClaimableDepartment department;
        department.allowSearchClaim = c.search;
        department.allowCodeClaim = c.code;
        department.allowSelfRegisterRequest = c.selfRegister;
        EXPECT_EQ(claimPathFor(department), c.path);
    }
    ClaimableStudentCandidate candidate;
    // A code of blanks counts as no code, so the button offers to send a request. With "K7" it
    // becomes a direct submit, and a candidate in the instant mode gets that even without a code.
    EXPECT_EQ(candidateSubmitKey(candidate, QStringLiteral("  ")), "edu_claim_send_request");
    EXPECT_EQ(candidateSubmitKey(candidate, QStringLiteral("K7")), "edu_claim_submit");
    candidate.claimMode = QStringLiteral("INSTANT_BY_NAME_AND_NUMBER");
    EXPECT_EQ(candidateSubmitKey(candidate, {}), "edu_claim_submit");
    // Length is measured after trimming: " a " has three characters but only one counts, below the
    // minimum of two.
    EXPECT_FALSE(isClaimSearchLongEnough(QStringLiteral(" a ")));
    EXPECT_TRUE(isClaimSearchLongEnough(QStringLiteral("ab")));
    const NewStudentJoin withGroup = newStudentJoinOf(QStringLiteral("g1"), 3);
    EXPECT_EQ(withGroup.academicGroupId, "g1");
    EXPECT_FALSE(withGroup.stage);  // a group never sends a stage
    // Group and stage exclude each other: "g1" with stage 3 sends only the group, while no group
    // with stage 1 sends the stage.
    const NewStudentJoin withoutGroup = newStudentJoinOf(std::nullopt, 1);
    EXPECT_FALSE(withoutGroup.academicGroupId);
    EXPECT_EQ(withoutGroup.stage, 1);
    EXPECT_EQ(claimRequestLookOf(QStringLiteral("PENDING")).badgeStatus, "WARNING");
    EXPECT_EQ(claimRequestLookOf(QStringLiteral("REJECTED")).badgeStatus, "DANGER");
    EXPECT_EQ(claimRequestLookOf(QStringLiteral("APPROVED")).badgeStatus, "ACTIVE");
}

class StudentClaimCardTest : public EducationWidgetTest {
protected:
    // processEvents() alone does not carry out deleteLater(), so the deferred deletes are sent
    // explicitly. Otherwise widgets replaced by a rebuild would linger and findChild could still
    // return them.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing::StudentStandIn standIn;
    testing::StudentStandIn::Device device;
};

// The callback must come from the initial load alone: nothing is chosen or submitted, and the
// claim action is empty.
TEST_F(StudentClaimCardTest, ALinkedUserIsHandedStraightBack) {
    auto runtime = standIn.runtimeFor(device, studentUserId);
    int claimed = 0;
    StudentClaimCard card(runtime->bundles, {}, [&] { ++claimed; });
    ASSERT_TRUE(waitUntil([&] { return claimed == 1; }, std::chrono::seconds(10)));
    EXPECT_TRUE(card.isLoadingDepartments());  // the host replaces the card
}

TEST_F(StudentClaimCardTest, DepartmentSearchAndNewStudentRequest) {
    nuvra::testing::ScreenshotLook look;
    auto runtime = standIn.runtimeFor(device, newStudentUserId);
    QWidget window;
    // Declared after the window, so it is destroyed first and leaves its parent before the window
    // deletes its remaining children. The card is made with new because the window owns it.
    design::NuvraToastHost toasts(&window);
    int claimed = 0;
    auto* card = new StudentClaimCard(
        runtime->bundles, [&](QString n, QString c) { return runtime->bundles.claimAccount(n, c); }, [&] { ++claimed; }, &window);
    window.resize(720, 900);
    card->resize(720, 900);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !card->isLoadingDepartments(); }, std::chrono::seconds(10)));
    settle();
    ASSERT_FALSE(card->departments().isEmpty());
    EXPECT_EQ(claimed, 0);
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        look.useFontFor(language);
        // A fresh card is built after each language switch, so its texts come from that language
        // from the start. It submits nothing, hence the empty claim action.
        StudentClaimCard shown(runtime->bundles, {}, [] {});
        ASSERT_TRUE(waitUntil([&] { return !shown.isLoadingDepartments(); }, std::chrono::seconds(10)));
        settle();
        // Sized to its own hint, so the screenshot shows the whole list rather than a cut-off
        // part.
        shown.resize(720, shown.sizeHint().height());
        shown.show();
        settle();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(&shown, "education", QStringLiteral("student_claim_departments_") + language)
                         .isNull());
    }

    ClaimableDepartment department = card->departments().first();
    department.allowSearchClaim = true;
    card->chooseDepartment(department);
    EXPECT_EQ(card->path(), "search");
    // One character is below the minimum, so the counter stays at 0; the two characters that
    // follow raise it to 1.
    runTask(card->searchRecords(QStringLiteral("a")));
    EXPECT_EQ(card->recordSearches(), 0);
    EXPECT_TRUE(card->candidates().isEmpty());
    runTask(card->searchRecords(QStringLiteral("ab")));
    EXPECT_EQ(card->recordSearches(), 1);

    // A new student asks to join: the request shows on the card.
    card->setPath(QStringLiteral("new"));
    // The path change swaps the form, so the "new" inputs are looked up only after it has settled.
    settle();
    card->field(QStringLiteral("new_name"))->lineEdit()->setText(QStringLiteral("  طالب جديد "));
    runTask(card->submitNewStudent());  // no number: nothing sent
    EXPECT_FALSE(card->request());
    // The blanks around the number are deliberate: the request must come back with "2026-777",
    // which shows that the input is trimmed.
    card->field(QStringLiteral("new_number"))->lineEdit()->setText(QStringLiteral(" 2026-777 "));
    runTask(card->submitNewStudent());
    settle();
    ASSERT_TRUE(card->request());
    EXPECT_EQ(card->request()->studentNumber, "2026-777");
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_claim_req_submitted")));
    EXPECT_NE(card->findChild<QWidget*>(QStringLiteral("claim_request_banner")), nullptr);
    // Unlike the department screenshots, these reuse the same card, so the request made above is
    // still held by it.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(window, look, language);
        card->setPath(QStringLiteral("new"));
        settle();
        card->resize(720, card->sizeHint().height());
        EXPECT_FALSE(nuvra::testing::saveScreenshot(card, "education", QStringLiteral("student_claim_new_") + language).isNull());
    }
}

TEST_F(StudentClaimCardTest, AWrongCodeKeepsTheTypedTexts) {
    auto runtime = standIn.runtimeFor(device, newStudentUserId);
    QWidget window;
    design::NuvraToastHost toasts(&window);
    auto* card = new StudentClaimCard(
        runtime->bundles, [&](QString n, QString c) { return runtime->bundles.claimAccount(n, c); }, [] {}, &window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !card->isLoadingDepartments(); }, std::chrono::seconds(10)));
    ClaimableDepartment department = card->departments().first();
    // Search wins over code when both are allowed, so it has to be off for the card to land on
    // "code".
    department.allowSearchClaim = false;
    department.allowCodeClaim = true;
    card->chooseDepartment(department);
    EXPECT_EQ(card->path(), "code");
    card->field(QStringLiteral("code_number"))->lineEdit()->setText(QStringLiteral("CE999"));
    card->field(QStringLiteral("code_code"))->lineEdit()->setText(QStringLiteral("WRONG"));
    // The refused claim must end as an error toast with the form usable again: the typed number
    // stays for correction, and the submitting flag is cleared so another try is possible.
    runTask(card->submitCode());
    settle();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(card->field(QStringLiteral("code_number"))->text(), "CE999");
    EXPECT_FALSE(card->isSubmitting());
}

TEST_F(StudentClaimCardTest, ThePageKeepsTheChosenDepartmentAndTypedTextsAcrossSyncAndReload) {
    auto runtime = standIn.runtimeFor(device, newStudentUserId);
    StudentAttendancePage page(runtime);
    page.resize(480, 220);  // short: the card scrolls
    page.show();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, std::chrono::seconds(15)));
    settle();
    auto* card = page.findChild<StudentClaimCard*>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !card->isLoadingDepartments(); }, std::chrono::seconds(10)));
    ClaimableDepartment department = card->departments().first();
    department.allowSearchClaim = false;
    department.allowCodeClaim = true;
    card->chooseDepartment(department);
    card->field(QStringLiteral("code_number"))->lineEdit()->setText(QStringLiteral("CE123"));
    // The pointer is kept for the focus check later. Comparing it with the focused widget shows
    // that the very same input survived, not just a new one filled with the old text.
    QLineEdit* code = card->field(QStringLiteral("code_code"))->lineEdit();
    code->setText(QStringLiteral("K7Q"));
    code->setFocus();
    settle();
    auto* scroll = page.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The scroll range comes with the next layout pass, which a loaded machine may run late.
    ASSERT_TRUE(waitUntil([&] { return scroll->verticalScrollBar()->maximum() > 0; }, std::chrono::seconds(5)));
    // Halfway down, so a jump to either the top or the bottom would change the value.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    const int scrolled = scroll->verticalScrollBar()->value();

    // Run once after the sync and once after the reload. A failed ASSERT inside leaves only this
    // lambda, not the test.
    const auto expectKept = [&] {
        settle();
        // The same pointer means the page kept its card instead of building a new one and copying
        // the state over.
        EXPECT_EQ(page.findChild<StudentClaimCard*>(), card);
        ASSERT_TRUE(card->selectedDepartment());
        EXPECT_EQ(card->selectedDepartment()->facilityId, department.facilityId);
        EXPECT_EQ(card->field(QStringLiteral("code_number"))->text(), "CE123");
        EXPECT_EQ(card->field(QStringLiteral("code_code"))->text(), "K7Q");
        EXPECT_EQ(page.focusWidget(), code);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
    };
    runTask(page.syncNow());  // "Sync now" on the pending banner
    expectKept();
    // The spy is attached before the key is sent, so a reload that settles quickly is not missed.
    QSignalSpy settled(&page, &StudentAttendancePage::settled);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // Sent straight to the page, because the keyboard focus sits in the code input.
    QCoreApplication::sendEvent(&page, &f5);
    ASSERT_TRUE(waitUntil([&] { return !settled.isEmpty(); }, std::chrono::seconds(15)));
    // The user is still unlinked after the reload, so the page has a reason to go on showing the
    // card.
    EXPECT_TRUE(page.data().showsClaimCard());
    expectKept();
}

}  // namespace
}  // namespace nuvra::attendance
