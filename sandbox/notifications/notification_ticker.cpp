/*
 * Puts a numbered workflow notification into the inbox of each demo account that exists as a user,
 * once on request or repeatedly from a timer. The timer's callback calls the same function that
 * tests can call directly with a number of their own.
 */
#include "sandbox/notifications/notification_ticker.h"

#include "sandbox/demo_seed.h"
#include "sandbox/notifications/notification_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::notifications {

int addNotificationForEveryDemoUser(SandboxServer& server, int sequence) {
    int added = 0;
    server.database().transaction([&] {
        for (const DemoAccount& account : demoAccounts()) {
            const std::optional<UserAccount> user = server.users().findByEmail(account.email);
            // A demo account without a user is skipped and not counted, so the result can be lower
            // than the number of accounts.
            if (!user) continue;
            NotificationDraft draft;
            draft.userId = user->id;
            draft.tenant = demo::tenantId;
            draft.category = QStringLiteral("WORKFLOW");
            draft.titleEn = QStringLiteral("Work waiting for you #%1").arg(sequence);
            draft.titleAr = QStringLiteral("عمل بانتظارك #%1").arg(sequence);
            draft.bodyEn = QStringLiteral("Open My Work to see what is new.");
            draft.bodyAr = QStringLiteral("افتح أعمالي لترى الجديد.");
            draft.actionUrl = QStringLiteral("/my-work");
            addNotification(server.database(), draft);
            ++added;
        }
    });
    return added;
}

// The callback holds the server by reference, so the server must outlive the returned timer.
std::unique_ptr<QTimer> startNotificationTicker(SandboxServer& server, int seconds) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::chrono::seconds(seconds));
    // Shared with the callback so the count survives this function's return; it is raised before
    // use, so the first round is #1.
    auto sequence = std::make_shared<int>(0);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [&server, sequence] { addNotificationForEveryDemoUser(server, ++*sequence); });
    timer->start();
    return timer;
}

}  // namespace nuvra::sandbox::notifications
