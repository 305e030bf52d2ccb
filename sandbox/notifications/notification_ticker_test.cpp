/*
 * Checks one ticker round through the HTTP endpoints instead of waiting for the timer. Unread
 * counts are taken before and after for three demo users, then the first inbox entry of each is
 * compared with the text the ticker writes.
 */
#include "sandbox/notifications/notification_ticker.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/notifications/notification_test_support.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::notifications {
namespace {

using notificationtest::kInbox;

class NotificationTicker : public notificationtest::NotificationFamilyStandIn {
protected:
    // Counts for whoever signed in last, so signInAs must come before it.
    int unread() {
        const auto answer = client.get(kInbox + QStringLiteral("unread-count/"));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"]["unread_count"].get<int>();
    }
};

TEST_F(NotificationTicker, EachTickReachesEveryDemoInboxAsNewestAndUnread) {
    const QString users[] = {demo::users::admin, demo::users::technician, demo::users::student};
    std::vector<int> before;
    for (const QString& user : users) {
        signInAs(user);
        before.push_back(unread());
    }
    // A lower bound, because demoAccounts() may hold more people than the three checked here.
    EXPECT_GE(addNotificationForEveryDemoUser(server, 7), int(std::size(users)));
    for (std::size_t i = 0; i < std::size(users); ++i) {
        SCOPED_TRACE(users[i].toStdString());
        signInAs(users[i]);
        EXPECT_EQ(unread(), before[i] + 1);
        // A page of one entry shows that the new notification sorts first, and lang=en selects the
        // English title.
        const Json page = client.get(kInbox + QStringLiteral("?page=1&page_size=1&lang=en")).json();
        const Json& newest = page["data"]["results"][0];
        EXPECT_EQ(newest["title"], "Work waiting for you #7");
        EXPECT_EQ(newest["action_url"], "/my-work");
        EXPECT_EQ(newest["is_read"], false);
    }
}

}  // namespace
}  // namespace nuvra::sandbox::notifications
