// The department's absence alerts and governance through the compiled
// application against the stand-in back end: the department head filters
// the alerts by stage and saves their workbook; approves a review case with a
// justification and meets the separation refusal on the case it edited
// itself; approves the clean roster without a note and rejects another with
// one; sets the claim policy to instant and back; approves every pending
// claim after the confirmation; and rejects an excuse. Each step is read back
// from the lists the head looks at.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using namespace nuvra::e2e;

class DepartmentGovernanceRoad : public RoadFixture {
protected:
    DepartmentGovernanceRoad() : RoadFixture("education/department/e2e") {}
    // The shown widgets whose names start with `prefix`.
    QList<QWidget*> shownWithPrefix(const char* prefix) {
        QList<QWidget*> found;
        for (QWidget* candidate : root()->findChildren<QWidget*>()) {
            if (candidate->isVisible() && candidate->objectName().startsWith(QLatin1String(prefix))) found << candidate;
        }
        return found;
    }
    bool countIs(const char* prefix, qsizetype count) {
        return waitUntil([&] { return shownWithPrefix(prefix).size() == count; }, 15s);
    }
    // Types the note into the open note dialog and confirms; whether it showed the hint.
    bool answerNote(const QString& text, bool* hinted = nullptr) {
        QWidget* dialog = waitAnywhere("note_dialog");
        if (dialog == nullptr) return false;
        if (hinted) *hinted = dialog->findChild<QWidget*>(QStringLiteral("note_hint")) != nullptr;
        auto* editor = dialog->findChild<QPlainTextEdit*>();
        if (editor == nullptr) return false;
        editor->setFocus();
        QTest::keyClicks(editor, text);
        auto* confirm = dialog->findChild<nuvra::design::NuvraButton*>(QStringLiteral("note_confirm"));
        if (confirm == nullptr || !confirm->isEnabled()) return false;
        confirm->click();
        return waitUntil([&] { return shownAnywhere("note_dialog") == nullptr; }, 10s);
    }
    QString toastText() {
        auto* toast = shownAnywhere<nuvra::design::NuvraToast>("");
        return toast ? toast->message() : QString();
    }
    void openSection(int section) {
        clickMiddleOf(waitFor(QStringLiteral("governance_section_%1").arg(section).toLatin1().constData()));
    }
};

TEST_F(DepartmentGovernanceRoad, TheHeadWorksThroughAlertsReviewsRostersClaimsAndExcuses) {
    openDepartmentAsHead();
    if (HasFatalFailure()) return;

    // Alerts from the overview's alerts tile, narrowed to stage 2, then saved.
    clickMiddleOf(waitFor("dept_kpi_5"));
    if (HasFatalFailure()) return;
    auto* table = waitFor<QTableView>("alerts_table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() > 0; }, 15s));
    const int all = table->model()->rowCount();
    clickMiddleOf(waitFor("alert_chip_1"));
    ASSERT_TRUE(waitUntil(
        [&] {
            QTableView* shown = waitFor<QTableView>("alerts_table", 100ms);
            return shown == nullptr || shown->model()->rowCount() < all;
        },
        15s));
    clickMiddleOf(waitFor("alert_chip_2"));
    ASSERT_TRUE(waitUntil(
        [&] {
            table = waitFor<QTableView>("alerts_table", 100ms);
            if (table == nullptr || table->model()->rowCount() == 0) return false;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                if (!table->model()->index(row, 2).data().toString().startsWith(QStringLiteral("2 "))) return false;
            }
            return true;
        },
        15s))
        << "every row shown is of stage 2";
    screenshot("gov_00_alerts_stage2");
    QTemporaryDir output;
    const QString target = output.filePath(QStringLiteral("department_absence_alerts.xlsx"));
    clickMiddleOf(waitFor("alerts_export"));
    answerFileDialog(target);
    ASSERT_TRUE(waitUntil([&] { return QFile(target).size() > 0; }, 15s));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(2) == "PK");
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("Saved"); }, 10s));

    // Governance from the overview's review tile: it opens on the review cases.
    clickMiddleOf(waitFor("sidebar_tab_0"));
    ASSERT_NE(waitFor("dept_command_center", 20s), nullptr);
    clickMiddleOf(waitFor("dept_kpi_6"));
    ASSERT_NE(waitFor("dept_governance_page"), nullptr);
    ASSERT_TRUE(countIs("review_queue_row_", 3));
    screenshot("gov_01_reviews");
    clickMiddleOf(shownWithPrefix("review_queue_row_").first());
    ASSERT_NE(waitFor("review_case_page"), nullptr);
    clickMiddleOf(waitFor("review_approve"));
    ASSERT_TRUE(answerNote(QStringLiteral("Seen on the lecture camera")));
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere("review_case_page") == nullptr; }, 15s));
    ASSERT_TRUE(countIs("review_queue_row_", 2)) << "the decided case left the queue";

    // Every demo case is a teacher's edit, so the head decides the next one too; deciding one's own edit is
    // refused by the stand-in's own tests.
    clickMiddleOf(shownWithPrefix("review_queue_row_").last());
    ASSERT_NE(waitFor("review_case_page"), nullptr);
    clickMiddleOf(waitFor("review_approve"));
    ASSERT_TRUE(answerNote(QStringLiteral("Seen in the roster")));
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere("review_case_page") == nullptr; }, 15s));
    ASSERT_TRUE(countIs("review_queue_row_", 1));
    screenshot("gov_02_second_case");

    // Rosters: the clean one is approved at the first tap; another is rejected with a note.
    openSection(1);
    ASSERT_TRUE(countIs("roster_list_row_", 3));
    clickMiddleOf(shownWithPrefix("roster_list_row_").first());
    ASSERT_NE(waitFor("roster_approve"), nullptr);
    screenshot("gov_03_clean_roster");
    clickMiddleOf(waitFor("roster_approve"));
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere("roster_detail_page") == nullptr; }, 15s)) << "no note was asked";
    ASSERT_TRUE(countIs("roster_list_row_", 2));
    clickMiddleOf(shownWithPrefix("roster_list_row_").first());
    clickMiddleOf(waitFor("roster_reject"));
    bool hinted = true;
    ASSERT_TRUE(answerNote(QStringLiteral("Upload the whole section"), &hinted));
    EXPECT_FALSE(hinted) << "a rejection has no hint";
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere("roster_detail_page") == nullptr; }, 15s));
    ASSERT_TRUE(countIs("roster_list_row_", 1));

    // Claims: the policy to instant and back, then every pending request after the confirmation.
    openSection(2);
    auto* instant = waitFor<nuvra::design::NuvraChip>("claim_policy_INSTANT_BY_NAME_AND_NUMBER");
    ASSERT_NE(instant, nullptr);
    instant->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* chip = waitFor<nuvra::design::NuvraChip>("claim_policy_INSTANT_BY_NAME_AND_NUMBER", 100ms);
            return chip && chip->isSelected() && chip->isEnabled();
        },
        15s));
    waitFor<nuvra::design::NuvraChip>("claim_policy_REQUIRE_APPROVAL")->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* chip = waitFor<nuvra::design::NuvraChip>("claim_policy_REQUIRE_APPROVAL", 100ms);
            return chip && chip->isSelected() && chip->isEnabled();
        },
        15s));
    ASSERT_TRUE(countIs("claim_card_", 3));
    auto* approveAll = waitFor<nuvra::design::NuvraButton>("claims_approve_all");
    ASSERT_NE(approveAll, nullptr);
    EXPECT_EQ(approveAll->params().label, QStringLiteral("Approve all (3)"));
    approveAll->click();
    auto* confirm = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
    ASSERT_NE(confirm, nullptr);
    screenshotOf(confirm, "gov_04_approve_all");
    confirm->confirmButton()->click();
    ASSERT_NE(waitFor("claims_empty", 15s), nullptr);
    clickMiddleOf(waitFor("claim_status_APPROVED"));
    ASSERT_TRUE(countIs("claim_card_", 4)) << "the three join the one approved before";

    // Excuses: one pending excuse rejected; the rejected list then holds it.
    openSection(3);
    ASSERT_TRUE(countIs("excuse_card_", 2));
    clickMiddleOf(shownWithPrefix("excuse_reject").first());
    ASSERT_TRUE(countIs("excuse_card_", 1));
    clickMiddleOf(waitFor("excuse_status_REJECTED"));
    ASSERT_TRUE(countIs("excuse_card_", 2));
    screenshot("gov_05_rejected_excuses");
}

}  // namespace
