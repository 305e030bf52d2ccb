/*
 * Opens LabSamplesHubPage in a shown frame against stubbed HTTP replies and checks which face it
 * shows, which toasts it raises and what survives when samples change. A test registers its
 * replies on the backend, calls open() or one of the helpers built on it, and waits until the
 * controller holds the samples before it looks at widgets. The tests on keeping the user's place
 * compare widget identity, scroll, focus and current row before and after a reload or an accept,
 * and count the controller's changed signal as whole renders. The fixture holds the shell state,
 * frame and toast host, while the page belongs to the frame, so the order of teardown matters.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_page.h"

#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "modules/laboratory/presentation/samples_hub/lab_bulk_accept_test_support.h"
#include "modules/laboratory/presentation/samples_hub/lab_sample_card.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_test_support.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_table.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_workbench.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace nuvra::lab {
namespace {

using namespace test;
using Face = LabSamplesHubPage::Face;

// The view right is what brings up the hub face, and the accept right adds the accept actions; the
// tests that change samples open the page with both.
const QStringList kAcceptor{QStringLiteral("laboratory.sample.view"), QStringLiteral("laboratory.sample.accept")};

// Sixty samples of three requests as the back end sends them; `accepted`
// ones are accepted, the others received.
Json registerPageJson(const QSet<int>& accepted) {
    // Integer division puts twenty samples in each request: s0 to s19 in req-0, s20 to s39 in
    // req-1 and s40 to s59 in req-2. The tests act on s31 to s34 because they all lie in the
    // middle group, so one grouped table shows both the changed and the unchanged rows.
    Json samples = Json::array();
    for (int i = 0; i < 60; ++i) {
        const QString request = QStringLiteral("req-%1").arg(i / 20);
        samples.push_back(sampleJson(QStringLiteral("s%1").arg(i), accepted.contains(i) ? "ACCEPTED" : "RECEIVED", request,
                                     QStringLiteral("LAB-%1").arg(i / 20)));
    }
    return pageJson(samples);
}

// Owns everything a page needs around it. The page is only borrowed here: it is a child of the
// frame and dies with it, so deleting it separately or using the pointer after a second open()
// would be wrong.
class LabSamplesHubPageTest : public ::testing::Test, public SamplesHubFixture {
protected:
    // The ready path is answered before any page opens, so a test registers just the sample paths
    // it cares about.
    void SetUp() override { backend.on("GET", kReadyPath).reply(200, tasksJson()); }
    void TearDown() override {
        // The pointer is cleared, not deleted, because resetting the frame deletes the page. The
        // toast host was built on the frame and goes before it, and the shell state goes after it
        // because the page reads that state.
        page = nullptr;
        toasts.reset();
        frame.reset();
        state.reset();
        // The current scanner is shared beyond the fixture, so one set by a test is removed before
        // the next test runs.
        LabRecordScanner::setCurrent(nullptr);
    }

    // Builds a fresh shell and page and returns the page, which may still be waiting for its
    // samples. An empty tenant is still a given value, unlike nullopt, which would let the page
    // take the tenant of the runtime context; that is how a test reaches the missing context
    // panel.
    LabSamplesHubPage* open(const QStringList& capabilities, std::optional<QString> tenant = QStringLiteral("ten-1")) {
        LabShellStateOptions options;
        options.tenantId = QStringLiteral("ten-1");
        options.facilityId = QStringLiteral("fac-1");
        options.capabilities = capabilities;
        options.initialPageId = QStringLiteral("lab.samples");
        // The page of an earlier open goes before the shell state it reads.
        page = nullptr;
        toasts.reset();
        // Deletes the earlier page along with its frame, so a test may call open() several times,
        // but widgets and models found in the earlier page are then gone.
        frame.reset();
        state = std::make_unique<LabShellState>(options);
        frame = std::make_unique<QWidget>();
        new QVBoxLayout(frame.get());
        toasts = std::make_unique<design::NuvraToastHost>(frame.get());
        // Attached before the page is built, so the scope is already on the parent that the page
        // receives in its constructor.
        LabShellScope::attach(frame.get(), state.get());
        LabSamplesHubPageInputs inputs;
        inputs.tenantId = std::move(tenant);
        inputs.facilityId = QStringLiteral("fac-1");
        inputs.userId = QStringLiteral("user-1");
        inputs.services = services();
        page = new LabSamplesHubPage(std::move(inputs), frame.get());
        frame->layout()->addWidget(page);
        // Automatic mode gives the table from a width of 900 on, and 1200 stays above that, so the
        // register opens with tables unless a test sets another mode.
        frame->resize(1200, 800);
        frame->show();
        QCoreApplication::processEvents();
        return page;
    }

    // The register of sixty received samples, opened by an acceptor.
    void openRegisterOfSixty() {
        // The empty set leaves all sixty samples received, so they can still be ticked and
        // accepted.
        backend.on("GET", kSamplesPath).reply(200, registerPageJson({}));
        open(kAcceptor);
        // A failed ASSERT leaves just this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(testing::waitUntil([this] { return page->controller().samples().size() == 60; }));
    }

    // The register of sixty, its middle request's grouped table scrolled to
    // the middle of the register, focused, with s31 its current row.
    void openRegisterAtTheMiddleTable() {
        ASSERT_NO_FATAL_FAILURE(openRegisterOfSixty());
        QCoreApplication::processEvents();
        groupedTable = page->findChild<LabSamplesRegisterTable*>(QStringLiteral("grouped_table_req-1"));
        ASSERT_NE(groupedTable, nullptr);
        groupedBar = page->workbench()->groupedView()->findChild<QScrollArea*>()->verticalScrollBar();
        // The scroll range is known only after layout has run. Halving a maximum of zero would
        // leave the register at the top, where a later check for a kept scroll position could
        // hardly fail.
        ASSERT_TRUE(testing::waitUntil([this] { return groupedBar->maximum() > 0; }));
        groupedBar->setValue(groupedBar->maximum() / 2);
        groupedTable->setFocus();
        // The current cell is in the check column, so that a Space key press ticks the sample.
        groupedTable->setCurrentIndex(groupedCell(QStringLiteral("s31"), LabSamplesRegisterModel::checkColumn));
    }

    // Counts the hub's whole renders from now on.
    void countWholeRenders() {
        // The controller's changed signal stands for a whole render. Call this once the set-up is
        // done, or the changes made by the set-up are counted too; the counter starts at zero
        // because each test gets a new fixture object.
        QObject::connect(&page->controller(), &LabSamplesHubController::changed, [this] { ++wholeRenders; });
    }

    // One state the page shows while an action runs, and after it ends.
    struct RunningLook {
        const char* what;
        bool whileRunning;
        bool after;
        std::function<bool()> read;
    };

    // Runs `action`; the looks are read when it starts running and when it
    // ends, whenever `present` finds what they read on the page.
    void expectLooksWhileRunningAndAfter(const std::vector<RunningLook>& looks, const std::function<bool()>& present,
                                         const std::function<void()>& action) {
        QList<QList<bool>> seen;  // the controller's running flag, then each look
        // The lambda holds local variables by reference, so the connection has to be cut before
        // this function returns.
        const QMetaObject::Connection watch =
            QObject::connect(&page->controller(), &LabSamplesHubController::actionRunningChanged, [&] {
                // A signal that arrives while a watched widget is missing records nothing. The
                // count of two below then fails, so a widget that was rebuilt or removed at the
                // wrong moment is noticed without a null pointer being read.
                if (!present()) return;
                QList<bool> now{page->controller().isActionRunning()};
                for (const RunningLook& look : looks) now.append(look.read());
                seen.append(now);
            });
        action();
        QObject::disconnect(watch);
        // Exactly one start and one end are expected. The check is fatal because the lines below
        // index both entries.
        ASSERT_EQ(seen.size(), 2);
        EXPECT_TRUE(seen[0][0]);
        EXPECT_FALSE(seen[1][0]);
        for (std::size_t i = 0; i < looks.size(); ++i) {
            SCOPED_TRACE(looks[i].what);
            // Looks are shifted by one because position 0 holds the running flag: the first look
            // is at 1, the second at 2.
            EXPECT_EQ(seen[0][int(i) + 1], looks[i].whileRunning);
            EXPECT_EQ(seen[1][int(i) + 1], looks[i].after);
        }
    }

    // Finds the row by uuid on each call, so the result stays right after a reload, where an index
    // kept from earlier might not. It needs groupedTable, which openRegisterAtTheMiddleTable()
    // sets.
    QModelIndex groupedCell(const QString& uuid, int column) const {
        return groupedTable->registerModel()->index(groupedTable->registerModel()->rowOf(uuid), column);
    }

    // Gives an empty text when no toast is showing, so a missing toast fails the comparison in the
    // test instead of crashing it.
    QString toast() const {
        design::NuvraToast* current = toasts->current();
        return current ? current->message() : QString();
    }

    std::unique_ptr<LabShellState> state;
    std::unique_ptr<QWidget> frame;
    std::unique_ptr<design::NuvraToastHost> toasts;
    LabSamplesHubPage* page = nullptr;
    // Turns null if the page deletes the table, which lets a test tell a kept table from a
    // replaced one.
    QPointer<LabSamplesRegisterTable> groupedTable;
    QScrollBar* groupedBar = nullptr;
    int wholeRenders = 0;
};

// The wildcard alone ends at the access panel here, although labSampleRequestIsLink accepts it as
// a right to link. The acceptor rights are the same in the last two cases, so the tenant alone
// decides between the missing context panel and the hub.
TEST_F(LabSamplesHubPageTest, PanelsForMissingContextAndMissingViewRight) {
    EXPECT_EQ(open({QStringLiteral("*")})->face(), Face::accessDenied) << "the wildcard is not the view right";
    EXPECT_EQ(open(kAcceptor, QString())->face(), Face::missingContext);
    EXPECT_EQ(open(kAcceptor)->face(), Face::hub);
}

TEST_F(LabSamplesHubPageTest, ActionOutcomesAndBulkCountsBecomeToasts) {
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED")})));
    open(kAcceptor);
    ASSERT_TRUE(testing::waitUntil([this] { return page->controller().samples().size() == 1; }));
    const LabSampleDTO sample = page->controller().samples().front();

    // A refusal carries its own message, and the toast is expected to show that text word for
    // word, not a translated one.
    backend.on("POST", kSamplesPath + "s1/accept/")
        .reply(409, Json{{"code", "INVALID_SAMPLE_TRANSITION"}, {"message", "A sample in status ACCEPTED cannot be accepted."}});
    testing::runTask(page->acceptSample(sample));
    EXPECT_EQ(toast(), QStringLiteral("A sample in status ACCEPTED cannot be accepted."));
    // Replaces the refusal for the same path, so the second attempt with the same sample record
    // succeeds and gives the translated text.
    backend.on("POST", kSamplesPath + "s1/accept/").reply(200, tasksJson(sampleJson("s1", "ACCEPTED")));
    testing::runTask(page->acceptSample(sample));
    EXPECT_EQ(toast(), nuvra::tr("msg_sample_accepted", {}, "laboratory"));

    // The request itself succeeds with status 200, yet nothing was accepted. The toast has to
    // follow the count, not the status, and say that none were accepted.
    backend.on("POST", kSamplesPath + "bulk-accept/").reply(200, tasksJson(Json{{"accepted_count", 0}, {"skipped_count", 1}}));
    page->controller().toggleSampleSelection(QStringLiteral("s1"));
    test::acceptSelectionInTheDialog(page);
    EXPECT_EQ(toast(), nuvra::tr("msg_bulk_accept_none", {}, "laboratory"));
}

// What a person with the view right alone sees: the register without any
// action that changes a sample; without the view right, the access panel.
TEST_F(LabSamplesHubPageTest, ViewerAndAccessDeniedScreenshotsInBothLanguages) {
    backend.on("GET", kSamplesPath)
        .reply(200, pageJson(Json::array({sampleJson("s1", "RECEIVED"), sampleJson("s2", "COLLECTED"),
                                          sampleJson("s3", "ACCEPTED", QStringLiteral("req-b"))})));
    const QStringList viewer{QStringLiteral("laboratory.sample.view")};
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // Set before open(), so that the page is built with its texts in this language.
        useLabTestLanguage(QString::fromLatin1(language));
        const QString suffix = QLatin1Char('_') + QLatin1String(language);

        open(viewer);
        ASSERT_TRUE(testing::waitUntil([this] { return page->controller().samples().size() == 3; }));
        QCoreApplication::processEvents();
        // s3 belongs to req-b, so this table is the group of the samples that are not accepted,
        // where action buttons and check boxes would appear for someone with the rights.
        auto* table = page->findChild<LabSamplesRegisterTable*>(QStringLiteral("grouped_table_req-a"));
        ASSERT_NE(table, nullptr);
        LabSamplesRegisterModel* rows = table->registerModel();
        const int s1 = rows->rowOf(QStringLiteral("s1"));
        ASSERT_GE(s1, 0);
        using Model = LabSamplesRegisterModel;
        // An invalid check state means that the cell has no box at all, which differs from a box
        // that is not ticked.
        for (int row = 0; row < rows->rowCount(); ++row) {
            EXPECT_EQ(rows->index(row, Model::actionColumn).data(Model::actionRole), QString()) << row;
            EXPECT_FALSE(rows->index(row, Model::checkColumn).data(Qt::CheckStateRole).isValid()) << row;
        }
        for (const char* acting : {"btn_accept_all_request_req-a", "samples_bulk_action_bar"}) {
            EXPECT_EQ(page->findChild<QWidget*>(QString::fromLatin1(acting)), nullptr) << acting;
        }
        EXPECT_FALSE(testing::saveScreenshot(frame.get(), QStringLiteral("laboratory"), QStringLiteral("samples_viewer") + suffix)
                         .isNull());

        // This replaces the page, so table and rows from above must not be used after this point.
        EXPECT_EQ(open({QStringLiteral("laboratory.request.view")})->face(), Face::accessDenied);
        EXPECT_FALSE(
            testing::saveScreenshot(frame.get(), QStringLiteral("laboratory"), QStringLiteral("samples_access_denied") + suffix)
                .isNull());
    }
    // Language and layout direction belong to the whole process. Without this reset, later tests
    // would run in Arabic and from right to left, as the loop ends with "ar".
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// A reload from the server and a tick change only their rows: the hub does
// not render the page again, and the register keeps its scroll, focus and row.
TEST_F(LabSamplesHubPageTest, AReloadAndATickChangeOnlyTheirRowsAndKeepTheRegistersPlace) {
    using Model = LabSamplesRegisterModel;
    ASSERT_NO_FATAL_FAILURE(openRegisterAtTheMiddleTable());
    QCoreApplication::processEvents();
    // Confirms the starting focus, as the check at the end would prove nothing if the table had
    // never had it.
    ASSERT_EQ(frame->focusWidget(), groupedTable.data());
    const int scrolled = groupedBar->value();
    countWholeRenders();

    // The stand-in's data changed: s34 was accepted elsewhere.
    backend.on("GET", kSamplesPath).reply(200, registerPageJson({34}));
    page->reload();
    ASSERT_TRUE(testing::waitUntil([&] {
        return groupedCell(QStringLiteral("s34"), Model::statusColumn).data(Model::statusRole) == QStringLiteral("ACCEPTED");
    }));
    QCoreApplication::processEvents();
    // A local mutation: Space ticks the current row's box.
    QTest::keyClick(groupedTable, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(groupedCell(QStringLiteral("s31"), Model::checkColumn).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(page->controller().selectedSampleIds(), QStringList{QStringLiteral("s31")});
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("samples_bulk_action_bar")), nullptr);
    EXPECT_EQ(wholeRenders, 0);
    // Compares the pointer and not just the name, since a rebuilt table would carry the same name.
    EXPECT_EQ(page->findChild<LabSamplesRegisterTable*>(QStringLiteral("grouped_table_req-1")), groupedTable.data());
    EXPECT_EQ(groupedBar->value(), scrolled);
    EXPECT_EQ(frame->focusWidget(), groupedTable.data());
    EXPECT_EQ(groupedTable->currentIndex().data(Model::uuidRole), QStringLiteral("s31"));
    EXPECT_FALSE(groupedCell(QStringLiteral("s34"), Model::checkColumn).data(Qt::CheckStateRole).isValid())
        << "an accepted sample has nothing to select";
}

// The flat table and the flat cards keep the user's place on a reload that
// changes one sample: the table's current row and scroll, and the cards of
// the samples that did not change.
TEST_F(LabSamplesHubPageTest, AReloadKeepsTheFlatTablesRowAndTheUnchangedCards) {
    ASSERT_NO_FATAL_FAILURE(openRegisterOfSixty());
    // Grouping is on when the page opens, so it is switched off first to reach the flat table.
    page->controller().setGroupByRequest(false);
    page->controller().setViewMode(NuvraWorkbenchViewMode::table);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->workbench()->face(), LabSamplesWorkbench::Face::table);
    auto* view = page->workbench()->table()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // Reloads with these samples accepted and waits for the newest one.
    const auto reloadWith = [&](const QSet<int>& accepted, int newest) {
        // The reply describes the whole register, so samples accepted by an earlier reload must be
        // listed again: the second call passes 41 and 7, and only s7 changes.
        backend.on("GET", kSamplesPath).reply(200, registerPageJson(accepted));
        page->reload();
        const QString wanted = QStringLiteral("s%1").arg(newest);
        ASSERT_TRUE(testing::waitUntil([&] {
            const QList<LabSampleDTO> now = page->controller().samples();
            return std::any_of(now.begin(), now.end(),
                               [&](const LabSampleDTO& s) { return s.uuid == wanted && s.status == LabSampleStatus::accepted; });
        }));
        QCoreApplication::processEvents();
    };
    view->setFocus();
    const QModelIndex current = view->model()->index(40, 1);
    view->setCurrentIndex(current);
    view->scrollTo(current, QAbstractItemView::PositionAtCenter);
    const int scrolled = view->verticalScrollBar()->value();
    // At zero, a register that jumped back to the top could not be told from one that kept its
    // place.
    ASSERT_GT(scrolled, 0);
    reloadWith({41}, 41);
    EXPECT_EQ(view->currentIndex().row(), 40);
    EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(frame->focusWidget(), view);

    page->controller().setViewMode(NuvraWorkbenchViewMode::cards);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->workbench()->face(), LabSamplesWorkbench::Face::cards);
    // Guarded pointers become null when a card is deleted, so a new card that happens to get the
    // same address is not taken for the old one.
    QHash<QString, QPointer<LabSampleCard>> before;
    for (LabSampleCard* card : page->workbench()->cardGrid()->findChildren<LabSampleCard*>())
        before.insert(card->sample().uuid, card);
    ASSERT_EQ(before.size(), 60);
    reloadWith({41, 7}, 7);
    int kept = 0;
    for (LabSampleCard* card : page->workbench()->cardGrid()->findChildren<LabSampleCard*>()) {
        const QString uuid = card->sample().uuid;
        if (before.value(uuid) == card) ++kept;
        if (uuid == QStringLiteral("s7")) {
            EXPECT_NE(before.value(uuid), card) << "the changed sample's card shows its new status";
            EXPECT_EQ(card->sample().status, LabSampleStatus::accepted);
        }
    }
    // Of sixty cards only that of s7 is replaced. s41 was accepted before the cards were noted, so
    // its card counts as kept.
    EXPECT_EQ(kept, 59);
}

// In card form the grouped register shows a running bulk accept in place and
// renders nothing when it succeeds: the kept cards wait while it runs, and
// afterwards only the accepted sample's card is built again.
TEST_F(LabSamplesHubPageTest, ABulkAcceptInCardFormKeepsTheCardsAndRendersNothing) {
    ASSERT_NO_FATAL_FAILURE(openRegisterOfSixty());
    page->controller().setViewMode(NuvraWorkbenchViewMode::cards);
    QCoreApplication::processEvents();
    const auto cardOf = [&](const QString& uuid) {
        return page->findChild<QWidget*>(QStringLiteral("grouped_sample_card_") + uuid);
    };
    ASSERT_NE(cardOf(QStringLiteral("s33")), nullptr);
    page->controller().toggleSampleSelection(QStringLiteral("s31"));
    QCoreApplication::processEvents();
    QHash<QString, QPointer<QWidget>> before;
    // Noted after the tick on s31, so that any change the tick itself makes to the cards is not
    // blamed on the accept.
    for (int i = 0; i < 60; ++i) before.insert(QStringLiteral("s%1").arg(i), cardOf(QStringLiteral("s%1").arg(i)));
    countWholeRenders();
    // s33 is in the same group as s31 but is not accepted, so its card should stay and show the
    // waiting state. Both lookups start from the card's name each time and give null when the card
    // is missing.
    const auto checkOf = [&] {
        QWidget* card = cardOf(QStringLiteral("s33"));
        return card ? card->findChild<QCheckBox*>() : nullptr;
    };
    const auto acceptOf = [&] {
        QWidget* card = cardOf(QStringLiteral("s33"));
        return card ? card->findChild<design::NuvraButton*>(QStringLiteral("btn_accept_sample")) : nullptr;
    };

    // The bulk reply holds just counts; the new status of s31 comes from the sample list, so both
    // replies have to be in place before the action runs.
    backend.on("POST", kSamplesPath + "bulk-accept/").reply(200, tasksJson(Json{{"accepted_count", 1}, {"skipped_count", 0}}));
    backend.on("GET", kSamplesPath).reply(200, registerPageJson({31}));
    expectLooksWhileRunningAndAfter(
        {{"a kept card's check", false, true, [&] { return checkOf()->isEnabled(); }},
         {"a kept card's accept button", false, true, [&] { return acceptOf()->params().isEnabled(); }}},
        [&] { return checkOf() && acceptOf(); },
        [&] {
            // Calls the controller directly, which leaves out the confirmation dialog of the page.
            testing::runTask(page->controller().bulkAcceptSamples(QStringLiteral("fac-1"), std::nullopt, std::nullopt,
                                                                  QStringList{QStringLiteral("s31")}, QStringLiteral("ten-1")));
            QCoreApplication::processEvents();
        });
    // A fatal failure in the helper ends the helper alone, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    EXPECT_EQ(wholeRenders, 0);
    EXPECT_TRUE(page->controller().selectedSampleIds().isEmpty());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("samples_bulk_action_bar")), nullptr);
    int kept = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The null check comes first because a deleted old card and a missing new one would
        // otherwise compare equal and count as kept.
        if (it.value() && cardOf(it.key()) == it.value().data()) ++kept;
    }
    EXPECT_EQ(kept, 59);
    QWidget* accepted = cardOf(QStringLiteral("s31"));
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->findChild<QCheckBox*>(), nullptr) << "an accepted sample has nothing to select";
}

// Accepting a sample shows the running action in place: the rows, the
// group header and the selection bar are kept, with the scroll and focus,
// and the page is not rendered again, neither when it starts nor when it ends.
TEST_F(LabSamplesHubPageTest, AnAcceptShowsItsRunningInPlaceWithoutRenderingThePage) {
    using Model = LabSamplesRegisterModel;
    ASSERT_NO_FATAL_FAILURE(openRegisterAtTheMiddleTable());
    QTest::keyClick(groupedTable, Qt::Key_Space);  // a chosen sample shows the selection bar
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->focusWidget(), groupedTable.data());
    // Guarded pointers are used for the buttons and the bar, so that one deleted during the action
    // reads as null in the looks below.
    QPointer<design::NuvraButton> acceptAll =
        page->findChild<design::NuvraButton*>(QStringLiteral("btn_accept_all_request_req-1"));
    QPointer<QWidget> bulkBar = page->findChild<QWidget*>(QStringLiteral("samples_bulk_action_bar"));
    ASSERT_TRUE(acceptAll && bulkBar);
    QPointer<design::NuvraButton> acceptSelected =
        bulkBar->findChild<design::NuvraButton*>(QStringLiteral("btn_bulk_accept_selected"));
    ASSERT_NE(acceptSelected, nullptr);
    ASSERT_TRUE(acceptAll->params().isEnabled() && acceptSelected->params().isEnabled());
    const int scrolled = groupedBar->value();
    countWholeRenders();

    backend.on("POST", kSamplesPath + "s32/accept/").reply(200, tasksJson(sampleJson("s32", "ACCEPTED")));
    backend.on("GET", kSamplesPath).reply(200, registerPageJson({32}));
    // The list keeps the order of the reply, so position 32 is s32; the next line stops the test
    // if that ever changes.
    const LabSampleDTO s32 = page->controller().samples().at(32);
    ASSERT_EQ(s32.uuid, QStringLiteral("s32"));
    // Accepting one sample is expected to hold back other rows and both bulk buttons, while just
    // the group's own button also shows as loading.
    expectLooksWhileRunningAndAfter(
        {{"another row's action waits while one runs", false, true,
          [&] { return groupedCell(QStringLiteral("s33"), Model::actionColumn).data(Model::actionEnabledRole).toBool(); }},
         {"accept all is enabled", false, true, [&] { return acceptAll->params().isEnabled(); }},
         {"accept all is loading", true, false, [&] { return acceptAll->params().isLoading; }},
         {"accept selected is enabled", false, true, [&] { return acceptSelected->params().isEnabled(); }}},
        [&] { return groupedTable && acceptAll && acceptSelected; },
        [&] {
            testing::runTask(page->acceptSample(s32));
            QCoreApplication::processEvents();
        });
    if (HasFatalFailure()) return;
    EXPECT_EQ(wholeRenders, 0);
    EXPECT_EQ(page->findChild<LabSamplesRegisterTable*>(QStringLiteral("grouped_table_req-1")), groupedTable.data());
    EXPECT_EQ(page->findChild<design::NuvraButton*>(QStringLiteral("btn_accept_all_request_req-1")), acceptAll.data());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("samples_bulk_action_bar")), bulkBar.data());
    EXPECT_EQ(groupedCell(QStringLiteral("s32"), Model::statusColumn).data(Model::statusRole), QStringLiteral("ACCEPTED"));
    EXPECT_EQ(groupedBar->value(), scrolled);
    EXPECT_EQ(frame->focusWidget(), groupedTable.data());
    EXPECT_EQ(groupedTable->currentIndex().data(Model::uuidRole), QStringLiteral("s31"));
}

TEST_F(LabSamplesHubPageTest, AScannedTokenFillsTheSearchAndLoadsAtOnce) {
    backend.on("GET", kSamplesPath).reply(200, pageJson(Json::array()));
    open(kAcceptor);
    // Waits for the first load, so that the second request counted below can only follow from the
    // scan.
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 1u; }));
    LabRecordScanner::setCurrent(std::make_shared<RecordingLabScanner>(QStringLiteral("TOKEN-7")));
    testing::runTask(page->scanIntoSearch());
    ASSERT_TRUE(testing::waitUntil([this] { return pageRequests().size() == 2u; }));
    EXPECT_EQ(pageRequests().back().queryValue("search"), QStringLiteral("TOKEN-7"));
}

}  // namespace
}  // namespace nuvra::lab
