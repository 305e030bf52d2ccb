/*
 * Gives two demo people a filled notification inbox, once per database. Each person gets the same
 * series, in which the running index alone decides topic, priority, read state, age and link
 * target, so the result is repeatable apart from the clock. The people are looked up by email, so
 * their accounts must exist before this runs.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/notifications/notification_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"

#include <QSqlQuery>

#include <array>

namespace nuvra::sandbox::notifications {
namespace {

// The texts are UTF-16 literals because half of them are Arabic; QString::fromUtf16 takes them
// over without a conversion from a narrow encoding.
struct Topic {
    const char* category;
    const char16_t* titleEn;
    const char16_t* titleAr;
    const char16_t* bodyEn;
    const char16_t* bodyAr;
};

constexpr std::array kTopics = {
    Topic{"GLOBAL", u"Platform update", u"تحديث المنصة", u"New features are available in your workspace.",
          u"ميزات جديدة متاحة في مساحة عملك."},
    Topic{"WORKFLOW", u"Task assigned to you", u"مهمة مسندة إليك", u"A sample review task is waiting for you.",
          u"مهمة مراجعة عينة بانتظارك."},
    Topic{"SECURITY", u"New sign-in", u"تسجيل دخول جديد", u"Your account was used to sign in from a new device.",
          u"تم استخدام حسابك لتسجيل الدخول من جهاز جديد."},
    Topic{"EMERGENCY", u"Building evacuation drill", u"تمرين إخلاء المبنى", u"An evacuation drill starts at 10:00.",
          u"يبدأ تمرين الإخلاء الساعة 10:00."},
    Topic{"MEDICAL", u"Critical result reported", u"نتيجة حرجة", u"A result outside the reference range was approved.",
          u"تمت الموافقة على نتيجة خارج المدى المرجعي."},
    Topic{"FINANCE", u"Invoice issued", u"صدور فاتورة", u"An invoice for your test request was issued.",
          u"صدرت فاتورة لطلب الفحص الخاص بك."},
    Topic{"MARKETING", u"Training webinar", u"ندوة تدريبية", u"Join the quality-control webinar next week.",
          u"انضم إلى ندوة ضبط الجودة الأسبوع القادم."},
};
constexpr std::array kPriorities = {"URGENT", "HIGH", "NORMAL", "LOW"};
constexpr int kPerPerson = 45;

// The demo tasks both inboxes' people may open.
const std::array<const QString*, 4> kDemoTasks = {&tasks::demo_tasks::openForTechnician,
                                                  &tasks::demo_tasks::inProgressForTechnician, &tasks::demo_tasks::withContract,
                                                  &tasks::demo_tasks::sequential};

}  // namespace

void seedDemoNotifications(SandboxServer& server) {
    auto& db = server.database();
    QSqlQuery seeded = db.run("SELECT COUNT(*) FROM notifications");
    // A single notification of any person or origin is enough to skip the seeding.
    if (seeded.next() && seeded.value(0).toInt() > 0) return;
    const QDateTime newest = db.now();
    for (const char* email : {"admin@demo.nuvra.local", "lab.technician@demo.nuvra.local"}) {
        const std::optional<UserAccount> user = server.users().findByEmail(QString::fromLatin1(email));
        // A missing account is passed over and the other person is still seeded.
        if (!user) continue;
        for (int i = 0; i < kPerPerson; ++i) {
            const Topic& topic = kTopics[size_t(i) % kTopics.size()];
            NotificationDraft draft;
            draft.userId = user->id;
            draft.tenant = demo::tenantId;
            draft.category = QString::fromLatin1(topic.category);
            // The topic changes with each step, the priority after each round of seven. Indexes 0
            // to 6 are URGENT and 7 to 13 HIGH, so the first 28 cover each topic in each priority;
            // 28 starts again at URGENT.
            draft.priority = QString::fromLatin1(kPriorities[size_t(i / 7) % kPriorities.size()]);
            // The number tells apart entries that repeat a topic.
            draft.titleEn = QString::fromUtf16(topic.titleEn) + QStringLiteral(" #%1").arg(i + 1);
            draft.titleAr = QString::fromUtf16(topic.titleAr) + QStringLiteral(" #%1").arg(i + 1);
            draft.bodyEn = QString::fromUtf16(topic.bodyEn);
            draft.bodyAr = QString::fromUtf16(topic.bodyAr);
            // Every third entry is read, 15 of the 45, which leaves 30 unread.
            draft.read = i % 3 == 2;
            // Entries lie 47 minutes apart, going back in time: index 0 is the newest and index 44
            // is 2068 minutes old, so the list spans more than one day.
            draft.createdAt = newest.addSecs(-qint64(i) * 47 * 60);
            // Covers the kinds of target: index 1 links to the inbox, multiples of four open a
            // task by route key, index 3 has no target, and the others link to the notification
            // list.
            if (i == 1) {
                draft.actionUrl = QStringLiteral("/my-work");
            } else if (i != 3 && i % 4 == 0) {
                draft.routeKey = QStringLiteral("my_work.task_detail");
                // Dividing by four first walks through the tasks in turn: indexes 0, 4, 8 and 12
                // take the four tasks and 16 begins again. Using i itself would pick the first one
                // each time.
                draft.resourceUuid = *kDemoTasks[size_t(i / 4) % kDemoTasks.size()];
            } else if (i != 3) {
                draft.actionUrl = QStringLiteral("/notifications");
            }
            addNotification(db, draft);
        }
    }
}

}  // namespace nuvra::sandbox::notifications
