/*
 * Fills an empty support desk with a fixed table of demo tickets. seedDemoTickets first consults a
 * marker in the database and the store itself, then files each row through the store as a real
 * submission and moves it to its final status with an update. The sample files are built in
 * memory, from encoded text, a literal and a computed tone. Tickets and marker are written within
 * the same transaction call.
 */
#include "sandbox/support/support_demo_tickets.h"

#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/support/support_ticket_store.h"

#include <QtEndian>

#include <cmath>

namespace nuvra::sandbox::support {
namespace {

// A small screen picture: a title bar and a form with a red mark.
const char kScreenPng[] =
    "iVBORw0KGgoAAAANSUhEUgAAAUAAAADICAMAAACu2siZAAAAElBMVEX19/o5Sav////IztbTLy94goy6wWo0AAABNklEQVR42u3aMQ6AIBBFQUS9/5VtbIzJ"
    "WqCI7rwjTPWXUCY1VRAABAgQoAACBAhQjYB1DwtAgAABCiBAgIa0AAIECFAAAQIEKID3A0qSJEmSlL1ZYdeAVUEAAQIECBAgQIAAAQIECBAgQIAAxwZcPxJA"
    "gAABAgQIECBAQxogQIACCBAgQAEECBCgWgAz/HsGCBAgQIAAxwQUQIAAAQogQIAABdB7YMezDSBAgAABAnwZUAABAgQogAABAhRA74EdzzaAAAECBAjQjLED"
    "AQogQIAABRAgQIAAAQIECBAgQICHlocCCBAgQIAAAQIECBAgQIAAAQIECBAgQIAAAQIECBAgQIAAAQIECBAgQIAAAQIECBAgwB8HECBAgAABAgQIECBAgAAB"
    "AjwBKqxIkiRJkiRJkiQlbAOipJjEUMlL7AAAAABJRU5ErkJggg==";

// The content has to begin like a PDF, since the file passes through the store's checks under a
// ".pdf" name.
QByteArray demoPdf() {
    return QByteArrayLiteral(
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
        "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >> endobj\n"
        "trailer << /Root 1 0 R >>\n%%EOF\n");
}

// Half a second of a soft tone as 8 kHz, 8-bit mono PCM in a WAVE file.
QByteArray demoVoice() {
    constexpr int rate = 8000;
    // Half the rate gives 4000 samples of one byte each.
    QByteArray samples(rate / 2, '\0');
    // 8-bit WAVE samples are unsigned with silence at 128, so a swing of 40 stays between 88 and
    // 168 and fits a byte.
    for (int i = 0; i < samples.size(); ++i) samples[i] = char(128 + int(40 * std::sin(2 * M_PI * 440 * i / rate)));
    // WAVE headers store their numbers with the low byte first, whatever the byte order of the
    // machine.
    const auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    // The 36 counts the header bytes after the RIFF size field: 4 for "WAVE", 8 + 16 for the
    // format chunk and 8 for the data chunk's head. With 4000 samples the sizes written are 4036
    // and 4000. The rate appears twice because at one byte per sample the bytes per second equal
    // the samples per second.
    return "RIFF" + u32(36 + quint32(samples.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate) + u16(1) +
           u16(8) + "data" + u32(quint32(samples.size())) + samples;
}

struct DemoTicket {
    const char* reporterId;
    const char* type;
    const char* severity;
    const char* title;
    const char* description;
    const char* pageRoute;
    const char* status;  // after filing
    // Empty means that no note is sent to the store.
    const char* notes;
    // ISO date with milliseconds; the form must match what seedDemoTickets parses.
    const char* createdAt;
    bool withFiles;
};

// Older than anything filed today, so their numbers never meet new ones.
const DemoTicket kTickets[] = {
    {"6f1c2a10-0000-4000-8000-000000001003", "BUG", "HIGH", "تعذر حفظ نتيجة الفحص",
     "عند الضغط على حفظ في شاشة إدخال النتائج تظهر رسالة خطأ ولا تحفظ القيم.", "/nuvra/laboratory/results", "PENDING", "",
     "2025-12-20T09:15:00.000Z", true},
    {"6f1c2a10-0000-4000-8000-000000001005", "SUGGESTION", "NORMAL", "تصدير الحضور إلى Excel",
     "نقترح إضافة زر لتصدير سجل حضور الشعبة إلى ملف Excel مباشرة من الجلسة.", "/nuvra/teacher", "IN_PROGRESS",
     "قيد الدراسة مع فريق التعليم.", "2025-12-18T11:40:00.000Z", false},
    {"6f1c2a10-0000-4000-8000-000000001004", "INQUIRY", "LOW", "كيف أضيف مرحلة دراسية؟",
     "أحتاج شرحاً لطريقة إضافة مرحلة جديدة في الهيكل الأكاديمي للقسم.", "/nuvra/department", "RESOLVED",
     "تم إرسال دليل الاستخدام إلى البريد.", "2025-12-15T08:05:00.000Z", false},
    {"6f1c2a10-0000-4000-8000-000000001006", "BUG", "CRITICAL", "رمز الحضور لا يقبل",
     "أدخلت الرمز المكون من ستة أرقام خلال الوقت المحدد لكن التطبيق رفضه.", "/nuvra/student", "REJECTED",
     "انتهت صلاحية الرمز قبل الإدخال.", "2025-12-10T13:30:00.000Z", false},
    {"6f1c2a10-0000-4000-8000-000000001007", "SUGGESTION", "HIGH", "Bulk approval of results",
     "Reviewers would like to approve several result sheets at once from the review list.", "/nuvra/laboratory/review", "PENDING",
     "", "2025-12-05T16:20:00.000Z", false},
};

}  // namespace

void seedDemoTickets(SandboxServer& server, SupportTicketStore& store) {
    const QString key = QStringLiteral("support.demo_seeded");
    SandboxDatabase& db = server.database();
    if (db.meta(key) == QLatin1String("1")) return;
    // A database that already holds tickets is marked without seeding, so emptying the desk later
    // does not bring the demo tickets in.
    if (!store.isEmpty()) {
        db.setMeta(key, QStringLiteral("1"));
        return;
    }
    bool seeded = false;
    db.transaction([&] {
        for (const DemoTicket& demo : kTickets) {
            const auto reporter = server.users().findById(QString::fromLatin1(demo.reporterId));
            if (!reporter) continue;
            std::vector<UploadedFile> files;
            if (demo.withFiles) {
                files = {{QStringLiteral("results-screen.png"), QByteArray::fromBase64(kScreenPng), "image/png"},
                         {QStringLiteral("sample-report.pdf"), demoPdf(), "application/pdf"},
                         {QStringLiteral("voice_1766222100000.wav"), demoVoice(), "audio/wav"}};
            }
            // Title and description hold Arabic and need the UTF-8 reading; the other columns are
            // plain ASCII.
            const TicketFields fields{
                QString::fromLatin1(demo.type),      QString::fromLatin1(demo.severity),
                QString::fromUtf8(demo.title),       QString::fromUtf8(demo.description),
                QString::fromLatin1(demo.pageRoute), QStringLiteral(R"({"platform":"windows","app":"unified"})")};
            const QDateTime at = QDateTime::fromString(QString::fromLatin1(demo.createdAt), Qt::ISODateWithMs);
            const Json ticket = store.create(*reporter, fields, files, at);
            // The row's status cannot be given to create, so it follows as an update. A PENDING
            // row without notes sends nothing, while the IN_PROGRESS row sends both status and
            // notes.
            Json changes = Json::object();
            if (QLatin1String(demo.status) != QLatin1String("PENDING")) changes["status"] = demo.status;
            if (*demo.notes) changes["admin_notes"] = demo.notes;
            if (!changes.empty()) store.update(QString::fromStdString(ticket["id"].get<std::string>()), changes);
            seeded = true;
        }
        // Without a single known reporter the marker stays unset, and the next start tries again.
        if (seeded) db.setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::support
