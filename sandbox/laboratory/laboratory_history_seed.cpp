#include "sandbox/laboratory/laboratory_history_seed.h"

#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QDateTime>

namespace nuvra::sandbox::laboratory {
namespace {

struct HistoryTest {
    const char* code;
    const char* nameEn;
    const char* nameAr;
};

constexpr HistoryTest kHistoryTests[] = {
    {"CONC-CUBE", "Concrete cube compressive strength", "مقاومة الضغط لمكعبات الخرسانة"},
    {"SLUMP", "Slump test", "فحص الهطول"},
    {"AGG-GRAD", "Aggregate grading", "تدرج الركام"},
    {"SOIL-CBR", "California bearing ratio", "نسبة تحمل كاليفورنيا"},
    {"ASPH-MARSHALL", "Marshall stability", "ثبات مارشال"},
    {"WATER-PH", "Water pH", "الأس الهيدروجيني للماء"},
    {"SIEVE", "Sieve analysis", "التحليل المنخلي"},
    {"ABRASION", "Los Angeles abrasion", "تآكل لوس أنجلوس"},
    {"CORE-STR", "Core compressive strength", "مقاومة ضغط اللباب"},
    {"DENSITY", "Field density", "الكثافة الحقلية"},
    {"STEEL-TENSILE", "Rebar tensile strength", "شد حديد التسليح"},
};
constexpr int kHistoryTestCount = int(sizeof(kHistoryTests) / sizeof(kHistoryTests[0]));
constexpr const char* kProjects[] = {"Ring road bridge", "Euphrates crossing", "Airport apron"};

std::string at(const QDateTime& moment) { return toStdString(moment.toString(Qt::ISODate)); }
QDateTime afterHours(const QDateTime& from, double hours) { return from.addSecs(qint64(hours * 3600)); }

}  // namespace

void seedLaboratoryHistory(SandboxServer& server) {
    const QString first = QStringLiteral("6f1c2a10-0000-4000-8000-0000000d0001");
    if (server.resources().find(QLatin1String(kHistory), first, ResourceScope{})) return;
    const QDateTime now = QDateTime::fromString(server.resources().timestampNow(), Qt::ISODateWithMs).toUTC();
    Caller system;
    system.tenant = demo::tenantId;
    system.organization = demo::organizationId;
    int index = 0;
    for (int day = 89; day >= 1; --day) {
        for (int k = 0; k <= day % 3; ++k) {
            ++index;
            const HistoryTest& test = kHistoryTests[(day * 7 + k * 3) % kHistoryTestCount];
            const QDateTime created(now.date().addDays(-day), QTime(8 + 2 * k, 0), Qt::UTC);
            const QDateTime collected = afterHours(created, 4);
            const QDateTime received = afterHours(collected, 2 + index % 5);
            const QDateTime accepted = afterHours(received, 1 + (index % 3) * 0.5);
            const QDateTime scheduled = afterHours(accepted, 2);
            const QDateTime measured = afterHours(scheduled, 6 + (index % 4) * 3);
            const QDateTime verified = afterHours(measured, 3 + index % 6);
            const QDateTime completed = afterHours(verified, 1);
            // Every seventh test was due within a day, which it missed.
            const QDateTime due = afterHours(created, index % 7 == 0 ? 24 : 96);
            // Every thirteenth sample was rejected at acceptance: its test never ran.
            const bool rejected = index % 13 == 0;
            Json record{
                {"uuid", toStdString(QStringLiteral("6f1c2a10-0000-4000-8000-0000000d%1").arg(index, 4, 10, QLatin1Char('0')))},
                {"request_number", toStdString(QStringLiteral("LAB-H-%1").arg(index, 4, 10, QLatin1Char('0')))},
                {"project_name", kProjects[index % 3]},
                {"laboratory_test_code", test.code},
                {"test_name_en", test.nameEn},
                {"test_name_ar", test.nameAr},
                {"created_at", at(created)},
                {"collected_at", at(collected)},
                {"received_at", at(received)},
                {"due_at", at(due)},
                {"sample_status", rejected ? "REJECTED" : "ACCEPTED"},
                {"status", rejected ? "CANCELLED" : "COMPLETED"}};
            if (!rejected) {
                record["accepted_at"] = at(accepted);
                record["scheduled_at"] = at(scheduled);
                record["measured_at"] = at(measured);
                record["verified_at"] = at(verified);
                record["completed_at"] = at(completed);
            }
            insertRow(server, kHistory, system, demo::laboratoryFacilityId, record);
        }
    }
}

}  // namespace nuvra::sandbox::laboratory
