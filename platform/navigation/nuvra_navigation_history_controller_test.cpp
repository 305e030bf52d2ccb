/*
 * Checks the entry's value semantics and then the history's stack, limit, notifications and
 * context clearing. Each history test builds its own controller, so no state passes between tests.
 * Spies are mostly attached after the set-up steps, so that they count just the signals of the
 * step under test.
 */
#include "platform/navigation/nuvra_navigation_history_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Leaves the arguments and entity id absent, so such pages differ by id and context alone.
NuvraNavigationEntry page(const QString& id, std::optional<QString> context = std::nullopt) {
    return NuvraNavigationEntry{id, std::nullopt, std::nullopt, std::move(context)};
}

QStringList pageIds(const QList<NuvraNavigationEntry>& entries) {
    QStringList ids;
    for (const auto& entry : entries) ids << entry.pageId;
    return ids;
}

TEST(NuvraNavigationEntryTest, EqualityHashAndTextForm) {
    const NuvraNavigationEntry a{"lab.requests.detail", QVariantMap{{"tab", "open"}, {"n", 1}}, "r-1", "org-1"};
    // The same arguments written in another order: the map sorts by key, so equality and hash must
    // not notice.
    const NuvraNavigationEntry same{"lab.requests.detail", QVariantMap{{"n", 1}, {"tab", "open"}}, "r-1", "org-1"};
    EXPECT_EQ(a, same);
    EXPECT_EQ(qHash(a), qHash(same));

    // Each entry differs from the first one in a single member, so a member left out of the
    // comparison would show up here.
    const NuvraNavigationEntry differences[] = {
        {"lab.requests", a.args, a.entityId, a.contextKey},
        {a.pageId, QVariantMap{{"tab", "closed"}, {"n", 1}}, a.entityId, a.contextKey},
        {a.pageId, std::nullopt, a.entityId, a.contextKey},
        {a.pageId, a.args, std::nullopt, a.contextKey},
        {a.pageId, a.args, a.entityId, "org-2"},
    };
    for (const auto& other : differences) EXPECT_NE(a, other) << other.toString().toStdString();
    EXPECT_EQ(page("x"), page("x"));  // two absent maps

    EXPECT_EQ(NuvraNavigationEntry({"lab.samples", QVariantMap{{"id", "s1"}}, std::nullopt, "org"}).toString(),
              QStringLiteral("NuvraNavigationEntry(pageId: lab.samples, entityId: null, contextKey: org, args: {id: s1})"));
}

TEST(NuvraNavigationHistoryControllerTest, PushingTheCurrentEntryAgainChangesNothing) {
    NuvraNavigationHistoryController history(NuvraNavigationEntry{"lab.requests", QVariantMap{{"a", 1}}, "e", "c"});
    QSignalSpy changed(&history, &NuvraNavigationHistoryController::changed);
    // A separate but equal object, which shows that push() compares values and not identity.
    EXPECT_FALSE(history.push(NuvraNavigationEntry{"lab.requests", QVariantMap{{"a", 1}}, "e", "c"}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(history.canGoBack());

    EXPECT_TRUE(history.push(page("lab.samples")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(history.canGoBack());
    EXPECT_EQ(history.current()->pageId, QStringLiteral("lab.samples"));
}

TEST(NuvraNavigationHistoryControllerTest, TheStackKeepsTheFiftyMostRecentEntries) {
    NuvraNavigationHistoryController history(page("p0"));
    // Sixty pushes stack p0 to p59 and leave p60 current. The limit of 50 drops p0 to p9, so p10
    // is the oldest entry left.
    for (int i = 1; i <= 60; ++i) ASSERT_TRUE(history.push(page(QStringLiteral("p%1").arg(i))));
    ASSERT_EQ(history.stack().size(), 50);
    EXPECT_EQ(history.stack().first().pageId, QStringLiteral("p10"));
    EXPECT_EQ(history.stack().last().pageId, QStringLiteral("p59"));

    QSignalSpy changed(&history, &NuvraNavigationHistoryController::changed);
    // Fifty steps back use up the whole stack and end on p10. The next call must fail without a
    // signal, which is why the count stays at 50.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(history.goBack()) << i;
    EXPECT_EQ(history.current()->pageId, QStringLiteral("p10"));
    EXPECT_FALSE(history.goBack());
    EXPECT_EQ(changed.count(), 50);
}

TEST(NuvraNavigationHistoryControllerTest, ReplaceAndGoHomeNotifications) {
    NuvraNavigationHistoryController history(page("home"));
    // Pushed before the spy exists, so its signal is not counted below.
    history.push(page("a"));
    QSignalSpy changed(&history, &NuvraNavigationHistoryController::changed);

    history.replace(page("a"));
    EXPECT_EQ(changed.count(), 0);
    history.replace(page("b"));
    EXPECT_EQ(changed.count(), 1);
    // The replaced page "a" must not turn up on the stack; only the entry pushed over earlier is
    // there.
    EXPECT_EQ(pageIds(history.stack()), QStringList{"home"});

    history.goHome(page("b"));  // equal to current: still notifies
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(history.canGoBack());
    EXPECT_EQ(history.current()->pageId, QStringLiteral("b"));
}

TEST(NuvraNavigationHistoryControllerTest, InvalidateContextTable) {
    struct Case {
        const char* name;
        // Context keys of the stacked entries, oldest first; they become pages s0, s1 and so on.
        QList<std::optional<QString>> stackKeys;
        std::optional<QString> currentKey;
        QString key;
        QStringList expectedStack;
        bool currentStays;
        int notifications;
    };
    // In the second case s1 has no key and s2 has another one, so both go and s0 stays, with a
    // single signal. The fourth case shows that a missing key is tolerated on the current entry,
    // though not on the stack.
    const Case cases[] = {
        {"every entry already in the context", {"org-1", "org-1"}, "org-1", "org-1", {"s0", "s1"}, true, 0},
        {"other and absent keys leave the stack", {"org-1", std::nullopt, "org-2"}, "org-1", "org-1", {"s0"}, true, 1},
        {"a current entry of another context goes", {"org-1"}, "org-2", "org-1", {"s0"}, false, 1},
        {"a current entry without key stays", {}, std::nullopt, "org-1", {}, true, 0},
        {"both change, one notification", {"org-2"}, "org-2", "org-1", {}, false, 1},
    };
    for (const auto& c : cases) {
        // The first key belongs to the initial entry, so the loop starts at 1. Pushing "current"
        // afterwards moves the last of these pages onto the stack.
        NuvraNavigationHistoryController history(page("s0", c.stackKeys.value(0, std::nullopt)));
        for (int i = 1; i < c.stackKeys.size(); ++i) history.push(page(QStringLiteral("s%1").arg(i), c.stackKeys[i]));
        history.push(page("current", c.currentKey));
        // With no keys the controller still began with s0, which the push above has stacked;
        // goHome() clears it so that the case really starts with an empty stack.
        if (c.stackKeys.isEmpty()) history.goHome(page("current", c.currentKey));

        // Made after the set-up, so that its pushes do not count as notifications.
        QSignalSpy changed(&history, &NuvraNavigationHistoryController::changed);
        history.invalidateContext(c.key);
        EXPECT_EQ(pageIds(history.stack()), c.expectedStack) << c.name;
        EXPECT_EQ(history.current().has_value(), c.currentStays) << c.name;
        EXPECT_EQ(changed.count(), c.notifications) << c.name;
    }
}

}  // namespace
}  // namespace nuvra
