/*
 * Checks the governance rules as plain functions, then drives the pages as widgets through clicks
 * and dialogs. The page tests come in two kinds: some run once per language against a
 * DepartmentStandIn whose database can be read and changed, the others script HTTP replies and
 * compare the exact request bodies. Both use the fixture's host window and its page pusher, which
 * hands an opened page to the test through pushed. A test shows a page, waits for its load, acts,
 * waits for the signal that ends the action, and only then looks at toasts and lists.
 */
#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_claim_requests_page.h"
#include "modules/education/attendance/presentation/department/department_excuses_page.h"
#include "modules/education/attendance/presentation/department/department_governance_page.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_governance_test_support.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/department/governance_list_page.h"
#include "modules/education/attendance/presentation/department/note_dialog.h"
#include "modules/education/attendance/presentation/department/review_case_pages.h"
#include "modules/education/attendance/presentation/department/roster_approval_pages.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/education/department_demo_seed.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>

namespace nuvra::attendance {
namespace {

using edutext::et;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using testing::envelope;
using testing::shownChild;
using testing::shownDialogNamed;
using widgettest::settle;

const QString kGovFacility = nuvra::sandbox::demo::educationFacilityId;

// ---- pure rules ----

TEST(GovernanceRules, ClaimLinesBadgesAndTheApproveAllCheck) {
    // Stage and group are unset here, so the line has three parts: study type, username and email.
    // With stage 2 and group B set below it grows to five, the stage in front and the group before
    // the username.
    ClaimRequestItem request;
    request.studyType = QStringLiteral("EVENING");
    request.requesterUsername = QStringLiteral("u");
    request.requesterEmail = QStringLiteral("u@x");
    EXPECT_EQ(claimDetailText(request), et("edu_acad_evening") + QStringLiteral(" · u · u@x"));
    request.stage = 2;
    request.groupCode = QStringLiteral("B");
    EXPECT_EQ(claimDetailText(request),
              et("edu_acad_stage") + QStringLiteral(" 2 · ") + et("edu_acad_evening") + QStringLiteral(" · B · u · u@x"));
    // The claim badge is optional because a pending claim has none, while excuseBadge returns a
    // label for a pending excuse too.
    struct Badge {
        const char* status;
        std::optional<const char*> claim;
        const char* excuse;
    };
    // WITHDRAWN stands for a status beyond the three usual ones, and the two rules treat it in
    // opposite ways: a claim falls to SUCCESS, an excuse to DANGER. A change to either fallback
    // shows up in this row.
    const Badge badges[] = {{"PENDING", std::nullopt, "WARNING"},
                            {"APPROVED", "SUCCESS", "SUCCESS"},
                            {"REJECTED", "DANGER", "DANGER"},
                            {"WITHDRAWN", "SUCCESS", "DANGER"}};
    for (const Badge& b : badges) {
        request.status = QString::fromLatin1(b.status);
        ExcuseRequestItem excuse;
        excuse.status = request.status;
        const std::optional<StatusLabel> claim = claimDecisionBadge(request);
        EXPECT_EQ(claim.has_value(), b.claim.has_value()) << b.status;
        // The labels are compared only when both sides have one. If just one is set, the check
        // above has already failed, and reading the empty one here would be undefined behaviour.
        if (claim && b.claim) {
            EXPECT_EQ(claim->status, QString::fromLatin1(*b.claim)) << b.status;
        }
        EXPECT_EQ(excuseBadge(excuse).status, QString::fromLatin1(b.excuse)) << b.status;
    }
    // No text means the counts agree. A difference in either direction gives one: 4 approved where
    // 3 were shown, or 0 of 3.
    EXPECT_FALSE(approveAllMismatchText(3, {.approved = 3}));
    EXPECT_TRUE(approveAllMismatchText(3, {.approved = 4}));
    EXPECT_TRUE(approveAllMismatchText(3, {.approved = 0}));
    // Those left pending are named with the reason.
    const std::optional<QString> partial = approveAllMismatchText(
        4, {.approved = 3,
            .notApproved = {{QStringLiteral("c4"), QStringLiteral("Sara Ali"), QStringLiteral("STUDENT_ALREADY_EXISTS")}}});
    // A fatal check, since the lines below dereference the optional.
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->contains(QStringLiteral("Sara Ali"))) << partial->toStdString();
    EXPECT_TRUE(partial->contains(EducationText::et(QStringLiteral("edu_err_student_exists")))) << partial->toStdString();
    // Both figures have to be in the text, the 3 approved and the 4 that were shown.
    EXPECT_TRUE(partial->contains(u'3') && partial->contains(u'4')) << partial->toStdString();
}

TEST(GovernanceRules, EvidenceSubtitlesAndRosterReports) {
    const auto row = [](std::optional<QString> time, QStringList reasons) {
        return EvidenceRow{QStringLiteral("qr"), QStringLiteral("OK"), std::move(time), std::move(reasons)};
    };
    EXPECT_EQ(evidenceSubtitle(row(std::nullopt, {})), QString());
    // A time that is present but empty counts as no time, so the reasons start the text without a
    // line break before them.
    EXPECT_EQ(evidenceSubtitle(row(QString(), {QStringLiteral("a"), QStringLiteral("b")})), QStringLiteral("a, b"));
    EXPECT_EQ(evidenceSubtitle(row(QStringLiteral("09:41"), {QStringLiteral("a")})), QStringLiteral("09:41\na"));
    EXPECT_EQ(evidenceSubtitle(row(QStringLiteral("09:41"), {})), QStringLiteral("09:41"));

    RosterDetail detail;
    // The counts put UNKNOWN_STUDENT first while the entries put MATCHED first. The report has to
    // follow the counts, so its first line is the one ending in 1.
    detail.counts = {{QStringLiteral("UNKNOWN_STUDENT"), 1}, {QStringLiteral("MATCHED"), 4}};
    detail.entries = {{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("MATCHED")},
                      {QStringLiteral("9"), QStringLiteral("Z"), QStringLiteral("UNKNOWN_STUDENT")}};
    const QStringList lines = rosterReportLines(detail);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": 1"))) << "the server's order";
    EXPECT_EQ(lines[0], et("edu_roster_s_UNKNOWN_STUDENT") + QStringLiteral(": 1"));
    // A figure above zero adds a line of its own: two count lines, one for the 2 missing from the
    // file and one for the 3 name mismatches make four.
    detail.missingFromFileCount = 2;
    detail.nameMismatches = 3;
    EXPECT_EQ(rosterReportLines(detail).size(), 4);
    // The entry marked MATCHED is dropped, which leaves student 9.
    ASSERT_EQ(unmatchedEntries(detail).size(), 1);
    EXPECT_EQ(unmatchedEntries(detail).first().studentNumber, QStringLiteral("9"));
}

// ---- pages against the stand-in and a scripted back end ----

class GovernancePagesTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        // A pushed page shows in its own window until it goes away.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            // Set before the page is shown; runOpen waits for this pointer to become non-null.
            pushed = page;
            // setParent hides the widget, so the show() below is needed. The Qt::Window flag keeps
            // it a window of its own although host.window is now its parent and will delete it if
            // it is still there at the end.
            page->setParent(&host.window, Qt::Window);
            page->resize(900, 800);
            page->show();
            // The push counts as finished when the page object is destroyed, not when it is closed
            // or hidden. The list behind it can then reload, which the tests see as
            // reloadedAfterPage.
            for (QPointer<QWidget> guard(page); guard;) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                // Deferred deletes are delivered by hand because a nested event loop need not run
                // them. A page that had called deleteLater could otherwise stay alive and keep
                // this loop turning.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
    }
    void TearDown() override {
        // The pusher is static and its lambda holds this fixture, so it has to go before the
        // fixture does.
        PlatformRoutingService::resetForTesting();
        EducationWidgetTest::TearDown();
    }
    template <typename Page>
    Page* settled(Page* page) {
        // A page is shown before its load is awaited. After 10 seconds the wait fails the test but
        // still returns the page, so the caller carries on and later checks may fail as well.
        host.show(page);
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
        settle();
        return page;
    }
    void shot(QWidget* widget, const QString& name, const char* language) {
        settle();
        // The language is added to the name so that runs in several languages don't overwrite each
        // other: "claims" with language "en" is saved as "claims_en".
        nuvra::testing::saveScreenshot(widget, QStringLiteral("education/department"),
                                       name + u'_' + QString::fromLatin1(language));
    }
    // Types into the open note dialog and confirms it.
    static void answerNote(const QString& text, bool expectHint) {
        // A failed ASSERT in this helper leaves the helper only. The calling test goes on and will
        // probably fail next at its wait for the action.
        auto* dialog = shownDialogNamed<NoteDialog>(QStringLiteral("note_dialog"));
        ASSERT_NE(dialog, nullptr);
        // The hint is judged by whether the label exists at all, not by whether it is visible.
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("note_hint")) != nullptr, expectHint);
        dialog->editor()->setPlainText(text);
        settle();
        ASSERT_TRUE(dialog->confirmButton()->isEnabled());
        dialog->confirmButton()->click();
    }
    // Opens an item by a tap on its row and waits for its page.
    void runOpen(GovernanceListPage* list, const QString& key) {
        // Cleared first, or a page left from an earlier open would satisfy the wait below at once.
        pushed = nullptr;
        // Row names come from the list's own name without its last five characters, "_page". For
        // "review_queue_page" and key c1 the row is "review_queue_row_c1", so renaming a list page
        // also changes the rows looked for here.
        QWidget* row = shownChild<QWidget>(list, list->objectName().chopped(5) + QStringLiteral("_row_") + key);
        ASSERT_NE(row, nullptr) << key.toStdString();
        // Sends a real mouse click to the row, as it is a plain widget here and has no click() to
        // call.
        QTest::mouseClick(row, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !pushed.isNull(); }));
        settle();
    }
    template <typename Page>
    static bool waitForAction(Page* page, int n = 1) {
        // Counting starts at this call, which comes after the caller's click. It therefore suits
        // actions that end later, from the event loop; one that ended inside click() would be
        // missed and the wait would time out.
        testing::EmitCount finished(page, &Page::actionFinished);
        return finished.waitFor(n);
    }

    // Becomes null by itself when the page is destroyed, so a test can use it to tell whether an
    // opened page is still there.
    testing::ToastWindow host;
    QPointer<QWidget> pushed;
};

TEST_F(GovernancePagesTest, TheTabOpensOnReviewCasesAndEachSectionIsBuiltAfresh) {
    inEachLanguage([&](const char* language) {
        testing::DepartmentStandIn standIn;
        auto* page = host.show(new DepartmentGovernancePage(kGovFacility, standIn.sourceFor(testing::kDepartmentHeadId)));
        EXPECT_EQ(page->section(), DepartmentGovernancePage::reviews);
        EXPECT_EQ(page->sectionPage()->objectName(), QStringLiteral("review_queue_page"));
        // Both arrays are indexed by section number, so their order has to match the Section enum.
        const char* names[] = {"review_queue_page", "roster_list_page", "dept_claims_page", "dept_excuses_page"};
        const char* shots[] = {"governance_reviews", "governance_rosters", "governance_claims", "governance_excuses"};
        // The first round clicks the chip of the section that is already open, so section 0 checks
        // that the starting page survives two clicks.
        for (int section : {0, 1, 2, 3}) {
            page->chips()->chip(QString::number(section))->click();
            QWidget* shown = page->sectionPage();
            ASSERT_EQ(shown->objectName(), QString::fromLatin1(names[section]));
            page->chips()->chip(QString::number(section))->click();
            EXPECT_EQ(page->sectionPage(), shown) << "the selected chip keeps its page";
            EXPECT_TRUE(page->chips()->chip(QString::number(section))->isSelected());
            QTest::qWait(150);
            shot(&host.window, QString::fromLatin1(shots[section]), language);
        }
        // Back to claims: a new page that loads again.
        QPointer<QWidget> excuses = page->sectionPage();
        page->selectSection(DepartmentGovernancePage::claims);
        settle();
        // settle() has run the deferred delete by now. Without the QPointer this would be a
        // dangling pointer and not a null one.
        EXPECT_TRUE(excuses.isNull()) << "the old section page went";
        auto* claims = qobject_cast<DepartmentClaimRequestsPage*>(page->sectionPage());
        ASSERT_NE(claims, nullptr);
        // The new page may still be loading or may already have its requests, depending on timing.
        // Either shows that it started a load of its own.
        EXPECT_TRUE(claims->isLoading() || !claims->queue().requests.isEmpty());
        delete page;
    });
}

TEST_F(GovernancePagesTest, ThePolicyChangesOneKeyAndApproveAllAsksWithTheCountShown) {
    inEachLanguage([&](const char* language) {
        testing::DepartmentStandIn standIn;
        auto* page = settled(new DepartmentClaimRequestsPage(kGovFacility, standIn.sourceFor(testing::kDepartmentHeadId)));
        ASSERT_EQ(page->queue().requests.size(), 3);
        EXPECT_TRUE(page->queue().allowCodeClaim);
        auto* newBadge = shownChild<QWidget>(page, QStringLiteral("claim_new_badge"));
        EXPECT_NE(newBadge, nullptr) << "the new student's request carries its badge";
        // Code claims are switched off and search claims have to stay on, which shows that
        // changing one setting leaves the other alone.
        shownChild<design::NuvraChip>(page, QStringLiteral("claim_method_code"))->click();
        ASSERT_TRUE(waitForAction(page));
        EXPECT_FALSE(page->queue().allowCodeClaim);
        EXPECT_TRUE(page->queue().allowSearchClaim);
        EXPECT_EQ(host.toast(), et("edu_acad_saved"));
        // The end of the chip's name is the very mode value that the queue reports back after the
        // save.
        shownChild<design::NuvraChip>(page, QStringLiteral("claim_policy_INSTANT_BY_NAME_AND_NUMBER"))->click();
        ASSERT_TRUE(waitForAction(page));
        EXPECT_EQ(page->queue().claimMode, QStringLiteral("INSTANT_BY_NAME_AND_NUMBER"));
        EXPECT_TRUE(shownChild<design::NuvraChip>(page, QStringLiteral("claim_policy_INSTANT_BY_NAME_AND_NUMBER"))->isSelected());
        shot(&host.window, QStringLiteral("claims"), language);

        // Approve-all names the count shown and asks first; a cancel sends nothing.
        auto* all = shownChild<design::NuvraButton>(page, QStringLiteral("claims_approve_all"));
        ASSERT_NE(all, nullptr);
        // The label carries the number of requests on the page, here 3. The same number is what
        // the result is later compared with.
        EXPECT_EQ(all->params().label, et("edu_claim_approve_all", {{QStringLiteral("count"), QStringLiteral("3")}}));
        all->click();
        auto* confirm = shownDialogNamed<design::NuvraConfirmationDialog>({});
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(confirm->findChildren<QLabel*>().size() > 0);
        confirm->cancelButton()->click();
        settle();
        QSqlQuery pending = standIn.server.database().run(
            QStringLiteral("SELECT COUNT(*) FROM edu_claim_requests WHERE status = 'PENDING' AND facility = ?"), {kGovFacility});
        ASSERT_TRUE(pending.next());
        EXPECT_EQ(pending.value(0).toInt(), 3) << "a cancelled confirmation approves nothing";
        // Looked up again so the test does not depend on the earlier button having survived since
        // the cancel.
        all = shownChild<design::NuvraButton>(page, QStringLiteral("claims_approve_all"));
        all->click();
        confirm = shownDialogNamed<design::NuvraConfirmationDialog>({});
        ASSERT_NE(confirm, nullptr);
        confirm->confirmButton()->click();
        ASSERT_TRUE(waitForAction(page));
        EXPECT_TRUE(page->queue().requests.isEmpty());
        EXPECT_EQ(host.toastType(), design::NuvraSnackBarType::success) << "as many approved as shown: no warning";
        // With the pending list empty there is nothing to approve, and the button is gone rather
        // than disabled.
        EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("claims_approve_all")), nullptr);
        shownChild<design::NuvraChip>(page, QStringLiteral("claim_status_APPROVED"))->click();
        // A status chip starts a load and not an action, so there is no actionFinished to wait
        // for. The status is checked as well because isLoading() alone could be false before the
        // change takes effect.
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->status() == u"APPROVED"; }));
        settle();
        EXPECT_EQ(page->queue().requests.size(), 4);
        EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("claims_approve_all")), nullptr) << "only on the pending list";
        delete page;
    });
}

// Adds a scripted back end to the page fixture, so the pusher, the host window and the helpers
// above work here too. A test registers the replies it needs before it creates the page, because
// the first load goes out as soon as the page is up.
class GovernanceScripted : public testing::ScriptedDepartmentFixture<GovernancePagesTest> {
protected:
    // Review cases and rosters are addressed through this prefix, while claims and excuses use the
    // path() helper of the base fixture.
    static QString attendance(const QString& rest) { return QStringLiteral("/api/v1/education/attendance/") + rest; }
    DepartmentRuntimeSource source() { return testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")); }
    // Has no stage and no group code, so a claim made from it also covers a reply in which these
    // optional keys are absent.
    static Json claimJson(const char* id, const char* status) {
        return Json{{"id", id},
                    {"status", status},
                    {"is_new_student", false},
                    {"student_number", "N"},
                    {"student_name", "S"},
                    {"study_type", "MORNING"},
                    {"requester_username", "u"},
                    {"requester_email", "e"}};
    }
    // The attachment note is empty on purpose: the excuse page is expected to show no note widget
    // for it.
    static Json excuseJson(const char* id, const char* status) {
        return Json{{"id", id},           {"student_number", "N"}, {"student_name", "S"},
                    {"course_code", "C"}, {"course_name", "CN"},   {"excuse_date", "2026-12-20"},
                    {"reason", "R"},      {"attachment_note", ""}, {"status", status}};
    }
};

TEST_F(GovernanceScripted, ClaimDecisionsSendTheirBodiesAndTheCountCheckWarns) {
    // This reply stays the same after r1 is decided, so the list still holds two pending requests
    // when approve-all is pressed further down. It also carries no policy keys, which leaves the
    // page on its defaults.
    backend.on("GET", path("claim-requests/"))
        .reply(200, envelope(Json{{"requests", Json::array({claimJson("r1", "PENDING"), claimJson("r2", "PENDING")})}}));
    // The delay of 300 ms holds the decision open long enough for the checks on disabled controls
    // to run while it is under way.
    backend.on("POST", path("claim-requests/r1/decide/"))
        .reply(nuvra::testing::ScriptedResponse::json(200, envelope(claimJson("r1", "APPROVED"))).withDelay(300));
    backend.on("POST", path("claim-requests/approve-all/")).reply(200, envelope(Json{{"approved_count", 3}}));
    backend.on("PUT", path("claim-policy/")).reply(200, envelope(Json::object()));
    auto* page = settled(new DepartmentClaimRequestsPage(QStringLiteral("f-1"), source()));
    EXPECT_EQ(backend.requestsTo("GET", path("claim-requests/")).back().queryValue(QStringLiteral("status")),
              QStringLiteral("PENDING"));

    // While one decision runs, every action is off and the status chips stay on.
    shownChild<design::NuvraButton>(page, QStringLiteral("claim_approve"))->click();
    // Once the request has reached the back end, the page is known to be in the middle of the
    // decision. Checking straight after the click could be too early.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", path("claim-requests/r1/decide/"), 1));
    settle();
    EXPECT_TRUE(page->isBusy());
    // The search takes in all buttons below the page, so it is narrowed to visible ones whose
    // names start with "claim".
    for (auto* button : page->findChildren<design::NuvraButton*>()) {
        if (button->isVisible() && button->objectName().startsWith(QStringLiteral("claim"))) {
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        }
    }
    EXPECT_TRUE(shownChild<design::NuvraChip>(page, QStringLiteral("claim_status_REJECTED"))->isEnabled());
    EXPECT_FALSE(shownChild<QWidget>(page, QStringLiteral("claim_method"))->isEnabled());
    ASSERT_TRUE(waitForAction(page));
    // A decision without a note still sends the key, with an empty string.
    EXPECT_EQ(backend.requestsTo("POST", path("claim-requests/r1/decide/")).back().json(),
              (Json{{"approve", true}, {"note", ""}}));

    shownChild<design::NuvraChip>(page, QStringLiteral("claim_method_search"))->click();
    ASSERT_TRUE(waitForAction(page));
    // The toggle sends false although the list reply never mentioned search claims, so a missing
    // key is read as allowed. The body holds this one key, which leaves the rest of the policy
    // untouched on the server.
    EXPECT_EQ(backend.requestsTo("PUT", path("claim-policy/")).back().json(), (Json{{"allow_search_claim", false}}));
    shownChild<design::NuvraChip>(page, QStringLiteral("claim_policy_REQUIRE_APPROVAL"))->click();
    ASSERT_TRUE(waitForAction(page));
    EXPECT_EQ(backend.requestsTo("PUT", path("claim-policy/")).back().json(), (Json{{"claim_mode", "REQUIRE_APPROVAL"}}))
        << "the current mode is sent again";

    // Three approved where two were shown: a warning after the count.
    shownChild<design::NuvraButton>(page, QStringLiteral("claims_approve_all"))->click();
    auto* confirm = shownDialogNamed<design::NuvraConfirmationDialog>({});
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    ASSERT_TRUE(waitForAction(page));
    EXPECT_EQ(backend.requestsTo("POST", path("claim-requests/approve-all/")).back().json(), (Json{{"note", ""}}));
    EXPECT_EQ(host.toastType(), design::NuvraSnackBarType::warning);
    // The expected text is made by the same rule the page uses. It can be dereferenced because 3
    // differs from 2; with equal counts there would be no value.
    EXPECT_EQ(host.toast(), *approveAllMismatchText(2, {.approved = 3}));
    delete page;
}

TEST_F(GovernanceScripted, ExcusesAllSendsNoStatusAndEveryApproveSpinsWhileOneIsDecided) {
    // Two pending excuses and a rejected one: the third is there to show that a decided excuse
    // gets no buttons.
    backend.on("GET", path("excuses/"))
        .reply(200, envelope(Json{{"excuses", Json::array({excuseJson("e1", "PENDING"), excuseJson("e2", "PENDING"),
                                                           excuseJson("e3", "REJECTED")})}}));
    backend.on("POST", path("excuses/e2/decide/"))
        .reply(nuvra::testing::ScriptedResponse::json(200, envelope(excuseJson("e2", "REJECTED"))).withDelay(300));
    auto* page = settled(new DepartmentExcusesPage(QStringLiteral("f-1"), source()));
    EXPECT_EQ(backend.requestsTo("GET", path("excuses/")).back().queryValue(QStringLiteral("status")), QStringLiteral("PENDING"));
    ASSERT_EQ(page->approveButtons().size(), 2) << "only pending excuses carry buttons";
    EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("excuse_note")), nullptr);
    // Index 1 is the second row with a reject button, e2. The rejected e3 has none and so does not
    // shift the count.
    page->findChildren<design::NuvraButton*>(QStringLiteral("excuse_reject")).at(1)->click();
    ASSERT_TRUE(backend.waitForRequestsTo("POST", path("excuses/e2/decide/"), 1));
    settle();
    // Both approve buttons spin and are disabled, although the click was on the reject button of
    // just one row.
    for (design::NuvraButton* approve : page->approveButtons()) {
        EXPECT_TRUE(approve->params().isLoading);
        EXPECT_FALSE(approve->isEnabled());
    }
    ASSERT_TRUE(waitForAction(page));
    EXPECT_EQ(backend.requestsTo("POST", path("excuses/e2/decide/")).back().json(), (Json{{"approve", false}, {"note", ""}}));
    for (design::NuvraButton* approve : page->approveButtons()) EXPECT_FALSE(approve->params().isLoading);
    shownChild<design::NuvraChip>(page, QStringLiteral("excuse_status_ALL"))->click();
    // Three requests are the first load, the reload after the decision and the one caused by this
    // chip. Waiting for the count avoids accepting the idle moment before the last one is sent.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", path("excuses/")).size() >= 3 && !page->isLoading(); }));
    // For ALL the status parameter is left out altogether; the word itself is not sent.
    EXPECT_EQ(backend.requestsTo("GET", path("excuses/")).back().queryValue(QStringLiteral("status")), std::nullopt);
    delete page;
}

TEST_F(GovernanceScripted, CaseAndRosterDecisionsSendTheirBodiesAndRefusalsShowTheirTexts) {
    // The empty evidence list is what brings up the review_no_evidence widget checked below.
    const Json caseJson{{"id", "c1"},
                        {"reason", "R"},
                        {"record", {{"student_number", "N1"}, {"status", "PENDING_REVIEW"}}},
                        {"evidence", Json::array()}};
    backend.on("GET", attendance(QStringLiteral("review-cases/"))).reply(200, envelope(Json::array({caseJson})));
    // The refusal carries both a code and a message. The toast has to show the translated text for
    // CASE_NOT_OPEN, not the raw "closed".
    backend.on("POST", attendance(QStringLiteral("review-cases/c1/decide/")))
        .reply(409, Json{{"code", "CASE_NOT_OPEN"}, {"message", "closed"}});
    backend.on("POST", attendance(QStringLiteral("review-cases/c1/request-info/"))).reply(200, envelope(Json::object()));
    GovernanceListPage* queue = settled(makeReviewQueuePage(source()));
    ASSERT_EQ(queue->items().size(), 1);
    runOpen(queue, QStringLiteral("c1"));
    auto* page = qobject_cast<ReviewCasePage*>(pushed.data());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("review_no_evidence")), nullptr);
    shownChild<design::NuvraButton>(page, QStringLiteral("review_reject"))->click();
    answerNote(QStringLiteral(" late  scan "), false);
    ASSERT_TRUE(waitForAction(page));
    // Spaces at both ends are removed but the double space inside stays: " late  scan " is sent as
    // "late  scan".
    EXPECT_EQ(backend.requestsTo("POST", attendance(QStringLiteral("review-cases/c1/decide/"))).back().json(),
              (Json{{"decision", "REJECT"}, {"justification", "late  scan"}}));
    EXPECT_EQ(host.toast(), et("edu_err_case_closed"));
    // A refusal also ends the action. The page stays open and usable, and the next step relies on
    // that by asking for information on the same page.
    EXPECT_FALSE(page->isBusy());
    // The note is not kept: the next try asks again.
    testing::EmitCount reloaded(queue, &GovernanceListPage::reloadedAfterPage);
    // The counter above is created before this click because the reload comes only after the page
    // has gone, at a moment the test does not control.
    shownChild<design::NuvraButton>(page, QStringLiteral("review_ask_info"))->click();
    answerNote(QStringLiteral("Send the note"), false);
    ASSERT_TRUE(reloaded.waitFor(1));
    EXPECT_EQ(backend.requestsTo("POST", attendance(QStringLiteral("review-cases/c1/request-info/"))).back().json(),
              (Json{{"message", "Send the note"}}));
    EXPECT_EQ(host.toast(), et("edu_review_saved"));
    // One request for the first load and one after the page went. The refused decision in between
    // caused no reload.
    EXPECT_EQ(backend.requestsTo("GET", attendance(QStringLiteral("review-cases/"))).size(), 2u);
    delete queue;

    const Json summary{{"id", "r1"}, {"section", "CE201 A"}, {"version", 2}, {"source_filename", ""}};
    // The detail reply is the summary with a report and entries added, so the id, section and
    // version agree in both.
    Json detail = summary;
    detail["report"] =
        Json{{"counts", {{"MATCHED", 3}, {"NOT_ENROLLED", 0}}}, {"missing_from_file", Json::array()}, {"name_mismatches", 2}};
    detail["entries"] = Json::array();
    backend.on("GET", attendance(QStringLiteral("rosters/pending/"))).reply(200, envelope(Json::array({summary})));
    backend.on("GET", attendance(QStringLiteral("rosters/r1/"))).reply(200, envelope(detail));
    backend.on("POST", attendance(QStringLiteral("rosters/r1/reject/")))
        .reply(409, Json{{"code", "ROSTER_NOT_DRAFT"}, {"message", "x"}});
    backend.on("POST", attendance(QStringLiteral("rosters/r1/approve/"))).reply(200, envelope(Json::object()));
    GovernanceListPage* list = settled(makeRosterApprovalsPage(source()));
    runOpen(list, QStringLiteral("r1"));
    auto* roster = qobject_cast<RosterDetailPage*>(pushed.data());
    // The detail is loaded separately after the page opens, so having the page is not enough. A
    // failed cast makes this wait time out instead of reading through a null pointer.
    ASSERT_TRUE(waitUntil([&] { return roster && roster->detail().has_value(); }));
    settle();
    EXPECT_EQ(roster->title(), et("edu_roster_version", {{QStringLiteral("section"), QStringLiteral("CE201 A")},
                                                         {QStringLiteral("version"), QStringLiteral("2")}}));
    // An empty file name still gives the file line, with nothing in the place of the name.
    EXPECT_EQ(shownChild<QLabel>(roster, QStringLiteral("roster_file"))->text(),
              et("edu_roster_file", {{QStringLiteral("name"), QString()}}));
    // Rejecting asks for a note without the hint, unlike approving a roster that has problems.
    shownChild<design::NuvraButton>(roster, QStringLiteral("roster_reject"))->click();
    answerNote(QStringLiteral("wrong file"), false);
    ASSERT_TRUE(waitForAction(roster));
    EXPECT_EQ(backend.requestsTo("POST", attendance(QStringLiteral("rosters/r1/reject/"))).back().json(),
              (Json{{"note", "wrong file"}}));
    EXPECT_EQ(host.toast(), et("edu_err_roster_closed"));
    testing::EmitCount back(list, &GovernanceListPage::reloadedAfterPage);
    shownChild<design::NuvraButton>(roster, QStringLiteral("roster_approve"))->click();
    ASSERT_TRUE(back.waitFor(1)) << "a count of 0 beside the matched ones and name mismatches need no note";
    // Approving went out without a dialog, and the body still has the note key with an empty
    // string.
    EXPECT_EQ(backend.requestsTo("POST", attendance(QStringLiteral("rosters/r1/approve/"))).back().json(), (Json{{"note", ""}}));
    delete list;
}

TEST_F(GovernancePagesTest, AReviewCaseIsDecidedWithATrimmedNoteAndItsEditorIsRefused) {
    inEachLanguage([&](const char* language) {
        testing::DepartmentStandIn standIn;
        GovernanceListPage* queue = settled(makeReviewQueuePage(standIn.sourceFor(testing::kDepartmentHeadId)));
        ASSERT_EQ(queue->items().size(), 3);
        runOpen(queue, queue->items().at(0).key);
        auto* page = qobject_cast<ReviewCasePage*>(pushed.data());
        ASSERT_NE(page, nullptr);
        // The title is built from the student number of the case, in the language of this run.
        EXPECT_EQ(page->title(), et("edu_review_student", {{QStringLiteral("number"), page->reviewCase().studentNumber}}));
        shot(page, QStringLiteral("review_case"), language);
        // A blank note keeps the confirm off; spaces around the words go.
        shownChild<design::NuvraButton>(page, QStringLiteral("review_approve"))->click();
        auto* dialog = shownDialogNamed<NoteDialog>(QStringLiteral("note_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("note_hint")), nullptr);
        // Three spaces are text to the editor but trim to nothing, so they don't count as a note.
        dialog->editor()->setPlainText(QStringLiteral("   "));
        settle();
        EXPECT_FALSE(dialog->confirmButton()->isEnabled());
        dialog->editor()->setPlainText(QStringLiteral("  Seen  on camera "));
        settle();
        shot(dialog, QStringLiteral("note_dialog"), language);
        testing::EmitCount reloaded(queue, &GovernanceListPage::reloadedAfterPage);
        dialog->confirmButton()->click();
        ASSERT_TRUE(reloaded.waitFor(1));
        EXPECT_EQ(host.toast(), et("edu_review_saved"));
        // The decided case has left the open ones: three before, two now.
        EXPECT_EQ(queue->items().size(), 2);
        // Reads the stored justification, so the trimming is checked where it ends up and not just
        // in the dialog.
        QSqlQuery q =
            standIn.server.database().run(QStringLiteral("SELECT justification FROM edu_review_cases WHERE status = 'APPROVED'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("Seen  on camera"));

        // The head's own edit: refused, the page stays, and going back reloads.
        const QString own = queue->items().last().key;
        standIn.server.database().run(QStringLiteral("UPDATE edu_review_cases SET edited_by = ? WHERE id = ?"),
                                      {nuvra::sandbox::education::departmentdemo::headId, own});
        runOpen(queue, own);
        page = qobject_cast<ReviewCasePage*>(pushed.data());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->reviewCase().evidence.size(), 1);
        shownChild<design::NuvraButton>(page, QStringLiteral("review_reject"))->click();
        answerNote(QStringLiteral("not mine to decide"), false);
        ASSERT_TRUE(waitForAction(page));
        EXPECT_EQ(host.toast(), et("edu_err_separation"));
        // The QPointer is still set, so the refusal did not destroy the page.
        EXPECT_TRUE(pushed);
        testing::EmitCount back(queue, &GovernanceListPage::reloadedAfterPage);
        // Closing without a decision has to reload the list too. The count stays at two, as the
        // refused case is still open.
        page->close();
        ASSERT_TRUE(back.waitFor(1));
        EXPECT_EQ(queue->items().size(), 2);
        delete queue;
    });
}

TEST_F(GovernancePagesTest, ACleanRosterIsApprovedAtOnceAndAnotherNeedsANote) {
    inEachLanguage([&](const char* language) {
        testing::DepartmentStandIn standIn;
        GovernanceListPage* list = settled(makeRosterApprovalsPage(standIn.sourceFor(testing::kDepartmentHeadId)));
        ASSERT_EQ(list->items().size(), 3);
        shot(&host.window, QStringLiteral("rosters"), language);
        runOpen(list, list->items().at(1).key);  // one line of nobody
        auto* page = qobject_cast<RosterDetailPage*>(pushed.data());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil([&] { return page->detail().has_value(); }));
        settle();
        // The roster has one entry without a match, and one entry row is shown for it.
        EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("roster_entry")).size(), 1);
        shot(page, QStringLiteral("roster_detail"), language);
        shownChild<design::NuvraButton>(page, QStringLiteral("roster_approve"))->click();
        auto* dialog = shownDialogNamed<NoteDialog>(QStringLiteral("note_dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->findChild<QLabel*>(QStringLiteral("note_hint")), nullptr) << "approving with problems shows the hint";
        // Dismissing the dialog cancels the approval before it starts, so the page must not be
        // left busy.
        dialog->reject();
        settle();
        EXPECT_FALSE(page->isBusy());
        testing::EmitCount back(list, &GovernanceListPage::reloadedAfterPage);
        // Nothing was decided, so this roster stays in the list and index 0 below is still the
        // clean one.
        page->close();
        ASSERT_TRUE(back.waitFor(1));

        // The clean roster: no dialog, an empty note.
        runOpen(list, list->items().at(0).key);
        page = qobject_cast<RosterDetailPage*>(pushed.data());
        ASSERT_TRUE(waitUntil([&] { return page && page->detail().has_value(); }));
        // This is the condition that lets the approve button skip the dialog. If the seeded roster
        // had a problem, the click below would open one and the wait for the reload would time
        // out.
        EXPECT_FALSE(page->detail()->needsNote());
        testing::EmitCount closed(list, &GovernanceListPage::reloadedAfterPage);
        shownChild<design::NuvraButton>(page, QStringLiteral("roster_approve"))->click();
        ASSERT_TRUE(closed.waitFor(1));
        EXPECT_EQ(list->items().size(), 2);

        // A rejection always asks, without the hint.
        runOpen(list, list->items().at(0).key);
        // After the approval the list has moved up, so index 0 is now a different roster from the
        // one just approved.
        page = qobject_cast<RosterDetailPage*>(pushed.data());
        ASSERT_TRUE(waitUntil([&] { return page && page->detail().has_value(); }));
        testing::EmitCount rejected(list, &GovernanceListPage::reloadedAfterPage);
        shownChild<design::NuvraButton>(page, QStringLiteral("roster_reject"))->click();
        answerNote(QStringLiteral("Upload the whole list"), false);
        ASSERT_TRUE(rejected.waitFor(1));
        // Three rosters at the start, less the approved one and the rejected one.
        EXPECT_EQ(list->items().size(), 1);
        delete list;
    });
}

}  // namespace
}  // namespace nuvra::attendance
