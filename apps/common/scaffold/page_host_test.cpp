/*
 * Exercises `PageHost` through a fixture that shows a host with a plain screen at `/home`. Its
 * `push` wraps the host's task so that a shared flag turns true on completion, and the tests
 * compare that flag with the widget on show. Completion arrives through the event loop, so the
 * tests wait for the flag with `waitUntil` instead of reading it straight after a close.
 */
#include "apps/common/scaffold/page_host.h"

#include "apps/common/scaffold/scaffold_test_tasks.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra {
namespace {

using scaffoldtest::noteWhenDone;
using testing::waitUntil;

// The object name is how `shownName` later tells which widget is current. The widget has no parent
// until the host takes it.
QWidget* named(const QString& name) {
    auto* widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

// A page with its own back control.
QWidget* pageWithBackButton(const QString& name) {
    auto* page = named(name);
    auto* layout = new QVBoxLayout(page);
    auto* back = new QPushButton(QStringLiteral("Back"), page);
    back->setObjectName(QStringLiteral("back"));
    // Passes the button, not the page, so `closePage` has to climb the parents to find the host.
    QObject::connect(back, &QPushButton::clicked, page, [back] { PageHost::closePage(back); });
    layout->addWidget(back);
    return page;
}

class PageHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<PageHost>();
        host->setScreen(named(QStringLiteral("screen")), QStringLiteral("/home"));
        host->resize(400, 300);
        host->show();
    }

    // Pushes `page`; the flag turns true when the push completes.
    std::shared_ptr<bool> push(QWidget* page) {
        // Shared with the wrapper task, so the flag stays valid whichever of the two finishes
        // first.
        auto done = std::make_shared<bool>(false);
        auto pushing = host->push(page);
        running.push_back(noteWhenDone(std::move(pushing), done));
        return done;
    }

    QString shownName() const { return host->currentWidget() ? host->currentWidget()->objectName() : QString(); }

    std::unique_ptr<PageHost> host;
    // Holds the wrapper tasks for the length of the test. Declared after `host`, it is destroyed
    // before it.
    std::vector<QCoro::Task<>> running;
};

TEST_F(PageHostTest, APageClosedByItsOwnControlCompletesItsPush) {
    QWidget* page = pageWithBackButton(QStringLiteral("detail"));
    const QPointer<QWidget> alive(page);
    auto done = push(page);
    EXPECT_EQ(shownName(), QStringLiteral("detail"));
    EXPECT_EQ(host->topPage(), page);
    EXPECT_FALSE(*done);

    // Goes through `closePage` and `back` with the leave check the constructor installed, as this
    // test sets none.
    page->findChild<QPushButton*>(QStringLiteral("back"))->click();
    ASSERT_TRUE(waitUntil([&] { return *done; }));
    EXPECT_EQ(shownName(), QStringLiteral("screen"));
    EXPECT_EQ(host->topPage(), nullptr);
    // `closeTop` uses `deleteLater`, and the deletion runs here because deferred deletes are
    // posted events that have to be sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the closed page is deleted";
}

TEST_F(PageHostTest, ASecondPushStacksAndBackUnwindsInOrder) {
    auto first = push(named(QStringLiteral("first")));
    auto second = push(named(QStringLiteral("second")));
    ASSERT_EQ(host->pages().size(), 2u);
    EXPECT_EQ(shownName(), QStringLiteral("second"));

    EXPECT_TRUE(testing::runTask(host->back()));
    EXPECT_TRUE(waitUntil([&] { return *second; }));
    // Closing the upper page must resume its own pusher and leave the lower one suspended.
    EXPECT_FALSE(*first);
    EXPECT_EQ(shownName(), QStringLiteral("first"));
    EXPECT_TRUE(testing::runTask(host->back()));
    EXPECT_TRUE(waitUntil([&] { return *first; }));
    EXPECT_EQ(shownName(), QStringLiteral("screen"));
    EXPECT_FALSE(testing::runTask(host->back())) << "nothing is left to close";
    EXPECT_EQ(host->screen()->objectName(), QStringLiteral("screen"));
}

TEST_F(PageHostTest, TheLeaveCheckIsAskedFirstAndARefusalKeepsThePage) {
    std::vector<QString> asked;
    bool allow = false;
    host->setLeaveCheck([&](QWidget* page) -> QCoro::Task<bool> {
        asked.push_back(page->objectName());
        // The inner coroutine takes the answer as a parameter, so its frame holds a copy of
        // `allow` from the moment of asking. It captures nothing, so the temporary lambda may go
        // before the task does.
        return [](bool answer) -> QCoro::Task<bool> { co_return answer; }(allow);
    });
    auto done = push(named(QStringLiteral("editor")));

    EXPECT_FALSE(testing::runTask(host->back()));
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("editor")});
    // Gives a wrongly queued completion the chance to arrive, so that the next check means
    // something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(*done);
    EXPECT_EQ(shownName(), QStringLiteral("editor"));

    allow = true;
    EXPECT_TRUE(testing::runTask(host->back()));
    // One question for each `back`: the refused one and the granted one.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(waitUntil([&] { return *done; }));
    EXPECT_EQ(shownName(), QStringLiteral("screen"));
}

TEST_F(PageHostTest, ANewScreenClosesEveryPageOfTheOldRoute) {
    const QPointer<QWidget> oldScreen = host->screen();
    auto first = push(named(QStringLiteral("first")));
    auto second = push(named(QStringLiteral("second")));
    // Two pages are open, so both pushes must complete from this single call without `back` being
    // used.
    host->setScreen(named(QStringLiteral("workspace")), QStringLiteral("/workspace"));
    EXPECT_TRUE(waitUntil([&] { return *first && *second; }));
    EXPECT_TRUE(host->pages().empty());
    EXPECT_EQ(host->route(), QStringLiteral("/workspace"));
    EXPECT_EQ(shownName(), QStringLiteral("workspace"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldScreen.isNull());
}

TEST_F(PageHostTest, APageThatGoesAwayOnItsOwnOrWithTheHostCompletesItsPush) {
    QWidget* page = named(QStringLiteral("self-closing"));
    auto gone = push(page);
    auto kept = push(named(QStringLiteral("over")));
    // Deletes a covered page directly, so the entry is removed through the `destroyed` connection
    // rather than `closeTop`. The page above it must stay current and its push pending.
    delete page;
    EXPECT_TRUE(waitUntil([&] { return *gone; }));
    EXPECT_FALSE(*kept);
    EXPECT_EQ(host->pages().size(), 1u);
    EXPECT_EQ(shownName(), QStringLiteral("over"));

    // The remaining push completes after the host is gone, because the awaited signal object lives
    // in the coroutine frame and not in the host.
    host.reset();
    EXPECT_TRUE(waitUntil([&] { return *kept; }));
}

}  // namespace
}  // namespace nuvra
