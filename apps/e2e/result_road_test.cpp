// A cube test's result from the bench to its report, through the compiled
// application against the stand-in back end: the technician starts the test,
// enters values and submits, the reviewer verifies, the director approves,
// issues the report and opens its PDF. A screenshot of every step.

#include "apps/e2e/road_fixture.h"
#include "platform/common/external_opener.h"
#include "platform/external/platform_file_environment.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using namespace nuvra::e2e;

const char kRequestNumber[] = "LAB-2026-0004";
const char kCubeCard[] = "lab.execution.card:t-6f1c2a10-0000-4000-8000-00000000a004-CONC-CUBE";

// Stands in for the system's default program: keeps the files it is handed.
class KeepingOpener final : public nuvra::ExternalOpener {
public:
    bool openUrl(const QUrl&) override { return false; }
    bool openFile(const QString& path) override {
        openedFiles.push_back(path);
        return true;
    }
    std::vector<QString> openedFiles;
};

class ResultRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("laboratory/e2e");
        privateFolder = data.filePath(QStringLiteral("private"));
        QDir().mkpath(privateFolder);
        nuvra::PlatformFileEnvironment environment = nuvra::PlatformFileEnvironment::desktop();
        environment.opener = opener;
        environment.privateFolder = [folder = privateFolder] { return folder; };
        nuvra::PlatformFileEnvironment::setCurrent(environment);
    }

    void TearDown() override {
        RoadFixture::TearDown();
        nuvra::PlatformFileEnvironment::resetForTesting();
    }

    // Signs in, reaches the laboratory and opens one of its navigation entries.
    void openLaboratoryAs(const char* email, const char* pageId) {
        signInAs(QString::fromLatin1(email));
        if (HasFatalFailure()) return;
        // Some accounts land in the laboratory at once; the others reach home (through the
        // facility switcher when it asks) and open its laboratory card.
        const bool arrived = waitUntil(
            [&] {
                if (waitFor("LaboratoryShell", 50ms) != nullptr) return true;
                if (auto* choose = waitForPrefix<QAbstractButton>("facilitySelect:", 50ms)) choose->click();
                if (auto* open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002001", 50ms)) open->click();
                return false;
            },
            30s);
        if (!arrived) {
            screenshot("result_road_failed_sign_in");
            FAIL() << email << " did not reach the laboratory";
        }
        auto* entry = waitFor<QAbstractButton>(("labNavItem:" + QByteArray(pageId)).constData());
        ASSERT_NE(entry, nullptr) << pageId;
        entry->click();
        ASSERT_TRUE(laboratoryShows(QString::fromLatin1(pageId))) << pageId;
    }

    void signOutOfTheLaboratory() {
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }

    // Picks the page's card view in its toolbar.
    void showCards() {
        auto* cards = waitFor<QAbstractButton>("view_mode_cards");
        ASSERT_NE(cards, nullptr);
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->rect().center());
    }

    // The visible child named `name` of the widget named `parent`.
    template <typename T = QWidget>
    T* waitForChild(const char* parent, const char* name, std::chrono::milliseconds limit = 20s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                found = nullptr;
                QWidget* holder = waitFor(parent, 50ms);
                if (holder == nullptr) return false;
                for (T* candidate : holder->findChildren<T*>(QString::fromLatin1(name))) {
                    if (candidate->isVisible()) found = candidate;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }

    // Scrolls `widget` into view, as a person would before clicking it.
    static void bringIntoView(QWidget* widget) {
        for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget);
        }
    }

    // Clicks the visible child `name` of `parent` the moment it is found: pages
    // rebuild their cards as answers arrive.
    void clickChild(const char* parent, const char* name) {
        auto* button = waitForChild<QAbstractButton>(parent, name);
        ASSERT_NE(button, nullptr) << parent << " " << name;
        ASSERT_TRUE(waitUntil(
            [&] {
                button = waitForChild<QAbstractButton>(parent, name, 50ms);
                return button != nullptr && button->isEnabled();
            },
            10s))
            << parent << " " << name;
        bringIntoView(button);
        button->click();
    }

    // Waits until the visible field `name` of `parent` reads `text`; panels are rebuilt
    // after a seeding, so the field is looked up afresh each time.
    bool fieldReads(const char* parent, const char* name, const QString& text) {
        QString last;
        const bool reads = waitUntil(
            [&] {
                auto* field = waitForChild<QLineEdit>(parent, name, 50ms);
                last = field != nullptr ? field->text() : QStringLiteral("<none>");
                return last == text;
            },
            10s);
        EXPECT_TRUE(reads) << parent << " " << name << " reads " << last.toStdString() << ", not " << text.toStdString();
        return reads;
    }

    // Clicks the button `name` on the request's result card the moment it is found.
    void clickOnTheResultCard(const char* name) {
        QAbstractButton* button = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                QWidget* card = waitForResultCard(50ms);
                button = card != nullptr ? card->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
                return button != nullptr && button->isVisible() && button->isEnabled();
            },
            20s))
            << name;
        bringIntoView(button);
        button->click();
    }

    // The result card of the cube test's request, once the hub shows it alone.
    QWidget* waitForResultCard(std::chrono::milliseconds limit = 20s) {
        QWidget* card = nullptr;
        waitUntil(
            [&] {
                card = nullptr;
                for (QWidget* candidate : root()->findChildren<QWidget*>(QStringLiteral("lab_result_card"))) {
                    if (candidate->isVisible() && labelReading(candidate, QString::fromLatin1(kRequestNumber)) != nullptr)
                        card = candidate;
                }
                return card != nullptr;
            },
            limit);
        return card;
    }

    // From the results hub: finds the request's result and opens it.
    void openTheResultFromTheHub() {
        type(waitFor("lab.results.search"), QString::fromLatin1(kRequestNumber));
        showCards();
        QWidget* card = waitForResultCard();
        ASSERT_NE(card, nullptr);
        auto* code = card->findChild<QLabel*>(QStringLiteral("result_card_code"));
        ASSERT_NE(code, nullptr);
        QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));
        ASSERT_NE(waitFor("result_review_action"), nullptr);
    }

    void showResultTab(int index) {
        auto* tabs = waitFor<QTabBar>("result_tabs");
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_TRUE(waitUntil([&] { return tabs->currentIndex() == index; }, 5s));
    }

    // Clicks the review action and waits until the next step's action takes its place.
    void clickTheReviewAction() {
        auto* action = waitFor<QAbstractButton>("result_review_action");
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(waitUntil([&] { return action->isEnabled(); }, 10s));
        const QString before = action->text();
        action->click();
        QPointer<QAbstractButton> watched(action);
        ASSERT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible() || watched->text() != before; }, 15s))
            << before.toStdString();
    }

    QString privateFolder;
    std::shared_ptr<KeepingOpener> opener = std::make_shared<KeepingOpener>();
};

TEST_F(ResultRoad, ATestIsRunEnteredReviewedApprovedAndReported) {
    startClient();

    // The technician starts the cube test from the worklist.
    openLaboratoryAs("lab.technician@demo.nuvra.local", "lab.execution");
    if (HasFatalFailure()) return;
    type(waitFor("lab.execution.search"), QString::fromLatin1(kRequestNumber));
    showCards();
    ASSERT_NE(waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:start"), nullptr);
    QTest::qWait(500);  // let the search settle before the picture
    auto* start = waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:start");
    ASSERT_NE(start, nullptr);
    bringIntoView(start);
    screenshot("result_road_01_worklist_ready");
    clickChild(kCubeCard, "lab.execution.action:start");
    if (HasFatalFailure()) return;
    auto* enter = waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:enter_results");
    ASSERT_NE(enter, nullptr) << "the started test offers result entry";
    bringIntoView(enter);
    screenshot("result_road_02_worklist_started");
    clickChild(kCubeCard, "lab.execution.action:enter_results");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));

    // Preliminary values, saved as they are typed; the calculated strength follows.
    for (const auto& [code, value] : {std::pair{"result_input_length_mm", "150"}, std::pair{"result_input_width_mm", "150"},
                                      std::pair{"result_input_load_kn", "742.5"}}) {
        type(waitForChild("preliminary_result_panel", code), QString::fromLatin1(value));
        if (HasFatalFailure()) return;
    }
    ASSERT_NE(waitForChild("preliminary_result_panel", "result_row_strength_mpa"), nullptr);
    ASSERT_TRUE(waitUntil(
        [&] {
            QWidget* row = waitForChild("preliminary_result_panel", "result_row_strength_mpa", 50ms);
            return row != nullptr && labelReading(row, QStringLiteral("33.0")) != nullptr;
        },
        10s))
        << "742.5 kN over 150 x 150 mm";
    QTest::qWait(1500);  // past the autosave pause
    screenshot("result_road_03_preliminary_entered");

    // The final draft starts from the saved preliminary values; one is corrected and saved.
    showResultTab(1);
    if (HasFatalFailure()) return;
    auto* seed = waitForChild<QAbstractButton>("final_result_panel", "btn_seed_final_draft_once");
    ASSERT_NE(seed, nullptr);
    screenshot("result_road_04_final_not_created");
    ASSERT_TRUE(waitUntil([&] { return seed->isEnabled(); }, 10s));
    seed->click();
    // Seeded from the autosaved preliminary value.
    ASSERT_TRUE(fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("742.5")));
    type(waitForChild("final_result_panel", "result_input_load_kn"), QStringLiteral("720"));
    auto* saveFinal = waitForChild<QAbstractButton>("final_result_panel", "btn_save_final_draft");
    ASSERT_NE(saveFinal, nullptr);
    ASSERT_TRUE(waitUntil([&] { return saveFinal->isEnabled(); }, 10s));
    saveFinal->click();
    ASSERT_TRUE(waitUntil([&] { return saveFinal->isEnabled(); }, 10s));
    // The final strength follows the corrected load.
    EXPECT_TRUE(waitUntil(
        [&] {
            QWidget* row = waitForChild("final_result_panel", "result_row_strength_mpa", 50ms);
            return row != nullptr && labelReading(row, QStringLiteral("32.0")) != nullptr;
        },
        10s))
        << "720 kN over 150 x 150 mm";
    QTest::qWait(500);
    screenshot("result_road_05_final_saved");

    // Leaving and coming back shows the saved final draft.
    auto* back = waitFor<QAbstractButton>("btn_back");
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.execution")));
    clickChild(kCubeCard, "lab.execution.action:enter_results");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));
    showResultTab(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("720")));
    showResultTab(2);
    if (HasFatalFailure()) return;
    screenshot("result_road_06_changes");

    clickTheReviewAction();
    if (HasFatalFailure()) return;
    screenshot("result_road_07_submitted");
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The reviewer finds the submitted result, with the technician's values, and verifies it.
    openLaboratoryAs("lab.reviewer@demo.nuvra.local", "lab.results");
    if (HasFatalFailure()) return;
    openTheResultFromTheHub();
    if (HasFatalFailure()) return;
    fieldReads("preliminary_result_panel", "result_input_load_kn", QStringLiteral("742.5"));
    showResultTab(1);
    if (HasFatalFailure()) return;
    fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("720"));
    screenshot("result_road_08_reviewer_final");
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    // A verified result is no longer edited.
    EXPECT_TRUE(waitUntil(
        [&] {
            auto* field = waitForChild<QLineEdit>("final_result_panel", "result_input_load_kn", 50ms);
            return field != nullptr && !field->isEnabled();
        },
        10s));
    screenshot("result_road_09_verified");
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The director approves: no review step is left.
    openLaboratoryAs("lab.director@demo.nuvra.local", "lab.results");
    if (HasFatalFailure()) return;
    openTheResultFromTheHub();
    if (HasFatalFailure()) return;
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return waitFor("result_action_bar", 50ms) == nullptr; }, 10s));
    screenshot("result_road_10_approved");

    // Back in the hub the approved result offers its report; issuing it offers the PDF.
    auto* toHub = waitFor<QAbstractButton>("btn_back");
    ASSERT_NE(toHub, nullptr);
    toHub->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results")));
    type(waitFor("lab.results.search"), QString::fromLatin1(kRequestNumber));
    ASSERT_NE(waitForResultCard(), nullptr);
    QTest::qWait(500);  // let the search settle before the picture
    screenshot("result_road_11_report_offered");
    clickOnTheResultCard("result_card_create");
    if (HasFatalFailure()) return;
    QTest::qWait(500);
    screenshot("result_road_12_report_issued");
    clickOnTheResultCard("result_card_view");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return !opener->openedFiles.empty(); }, 15s));
    ASSERT_EQ(opener->openedFiles.size(), 1u);
    const QFileInfo opened(opener->openedFiles.front());
    EXPECT_EQ(opened.absolutePath(), QDir(privateFolder).absolutePath());
    EXPECT_EQ(opened.suffix(), QStringLiteral("pdf"));
    QFile pdf(opened.filePath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << opened.filePath().toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(16).toStdString();
    EXPECT_TRUE(bytes.contains(kRequestNumber)) << "the report names the request";
    screenshot("result_road_13_report_opened");
}

}  // namespace
