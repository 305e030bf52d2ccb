/*
 * Turns task events into inbox notices and runs the reminders stored inside task documents. The
 * assignment, delegation, mention and reminder paths all go through one helper, which fills the
 * notice from the task's JSON. Reminders are found through a flag on the task, which the sweep
 * keeps in step with the list it has just walked. A timer repeats that sweep and reads the current
 * UTC time on each tick.
 */
#include "sandbox/tasks/task_notices.h"

#include "sandbox/notifications/event_notice.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_pools.h"
#include "sandbox/tasks/task_rules.h"

#include <QTimer>

namespace nuvra::sandbox::tasks {
namespace {

// Assignment and delegation share this event code; the title tells them apart.
const QString kAssigned = QStringLiteral("nuvra.task.assigned");

// Both titles must hold a %1, which takes the task number. The task's own title is the body in
// both languages, as it is not translated here.
void tell(SandboxServer& server, const Json& task, const QString& userId, const QString& event, const QString& titleEn,
          const QString& titleAr) {
    notifications::EventNotice notice;
    notice.userId = userId;
    notice.tenant = readString(task, "tenant_id");
    notice.eventCode = event;
    const QString title = readString(task, "title");
    const QString number = readString(task, "task_number");
    notice.titleEn = titleEn.arg(number);
    notice.titleAr = titleAr.arg(number);
    notice.bodyEn = title;
    notice.bodyAr = title;
    notice.routeKey = QStringLiteral("my_work.task_detail");
    notice.resourceUuid = readString(task, "uuid");
    notifications::raiseEventNotice(server.database(), notice);
}

}  // namespace

void noticeAssigned(SandboxServer& server, const Json& task, const QString& actorId) {
    const QString type = readString(task, "assignee_type");
    // A personal assignee is the single recipient. For any other type the pool in
    // `active_assignment` is expanded to its accounts, so the assignment must already be written
    // into the task when this is called.
    const QStringList people = type == QLatin1String("USER_ACCOUNT")
                                   ? QStringList{readString(task, "assignee_user_uuid")}
                                   : poolAccounts(server, readString(task, "tenant_id"), type,
                                                  readString(readObject(task, "active_assignment"), "assignee_uuid"));
    for (const QString& person : people) {
        if (person != actorId) {
            tell(server, task, person, kAssigned, QStringLiteral("Task %1 was given to you"),
                 QStringLiteral("أُسندت إليك المهمة %1"));
        }
    }
}

void noticeDelegated(SandboxServer& server, const Json& task, const QString& delegateeId) {
    tell(server, task, delegateeId, kAssigned, QStringLiteral("Task %1 was delegated to you"),
         QStringLiteral("فُوّضت إليك المهمة %1"));
}

void noticeMentioned(SandboxServer& server, const Json& task, const QStringList& userIds, const QString& actorId) {
    for (const QString& person : userIds) {
        if (person != actorId) {
            tell(server, task, person, QStringLiteral("nuvra.task.mentioned"), QStringLiteral("You were mentioned on task %1"),
                 QStringLiteral("ذُكرت في المهمة %1"));
        }
    }
}

int fireDueReminders(SandboxServer& server, const QDateTime& now) {
    ListQuery query;
    query.collection = QLatin1String(kTasks);
    // Limits the sweep to tasks whose flag is set; a reminder added without setting the flag would
    // not be found.
    query.conditions.push_back({QStringLiteral("$.has_pending_reminders"), true});
    query.limit = 100000;
    int fired = 0;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        Json task = row.document;
        bool pending = false;
        bool changed = false;
        for (Json& reminder : task["reminders"]) {
            if (readString(reminder, "status") != QLatin1String("PENDING")) continue;
            const QDateTime at = QDateTime::fromString(readString(reminder, "fire_at"), Qt::ISODateWithMs);
            // A moment equal to `now` is due. A later or unreadable one stays PENDING and keeps
            // the task in the sweep.
            if (!at.isValid() || at > now) {
                pending = true;
                continue;
            }
            changed = true;
            // A due reminder of a finished task is closed without a notice and is not counted in
            // the result.
            if (terminal(readString(task, "status"))) {
                reminder["status"] = "CANCELLED";
                continue;
            }
            reminder["status"] = "SENT";
            reminder["sent_at"] = toStdString(now.toUTC().toString(Qt::ISODateWithMs));
            tell(server, task, readString(reminder, "user_uuid"), QStringLiteral("nuvra.task.reminder_due"),
                 QStringLiteral("Reminder: task %1"), QStringLiteral("تذكير: المهمة %1"));
            ++fired;
        }
        // With reminders at 09:00 and 11:00, a sweep at 10:00 sends the first and leaves the flag
        // true; a sweep at 11:00 sends the second and clears it.
        task["has_pending_reminders"] = pending;
        // A task whose reminders all lie ahead is not rewritten. One with nothing pending is
        // written even if no reminder changed, so that its flag is cleared.
        if (changed || !pending) server.resources().update(row, task);
    }
    return fired;
}

// The server is captured by reference and must outlive the returned timer. The first sweep comes
// after one full interval, not at once.
std::unique_ptr<QTimer> startReminderSweep(SandboxServer& server, std::chrono::milliseconds interval) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(interval);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [&server] { fireDueReminders(server, QDateTime::currentDateTimeUtc()); });
    timer->start();
    return timer;
}

}  // namespace nuvra::sandbox::tasks
