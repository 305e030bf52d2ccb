// The support desk's list over many tickets. list_ratio: reading 2,000
// tickets into records and resetting the desk's list model with them,
// against parsing the same body (goal at most 2).

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "platform/support/contracts/support_ticket_records.h"
#include "platform/support/presentation/support_ticket_list_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;

// Builds one JSON text of generated tickets, then times two stages over it in each iteration:
// parsing the text, and turning the parsed objects into records that are handed to the list model.
// The generator works from the index alone, so every run sees the same data. Both stages add to
// their own total, and the quotient of the totals is the figure to watch, as it depends less on
// the machine than the times do.
constexpr int kTickets = 2000;

const char* const kStatuses[] = {"PENDING", "IN_PROGRESS", "RESOLVED", "REJECTED"};
const char* const kTypes[] = {"BUG", "SUGGESTION", "INQUIRY"};

// Values are picked by remainders of the index, so the mix is fixed. Type and attachment count
// share the remainder by 3: BUG tickets have no attachment, SUGGESTION tickets one and INQUIRY
// tickets two.
Json ticketJson(int i) {
    Json attachments = Json::array();
    // Ticket 5 gets two files, a picture and then a voice note. Over the whole list that makes
    // 1,999 attachments.
    for (int f = 0; f < i % 3; ++f) {
        attachments.push_back(Json{{"id", QStringLiteral("att-%1-%2").arg(i).arg(f).toStdString()},
                                   {"file_name", f == 0 ? "screen.png" : "voice_1766222100000.m4a"},
                                   {"file_size", 48213 + f},
                                   {"content_type", f == 0 ? "image/png" : "audio/mp4"},
                                   {"view_url", QStringLiteral("/api/v1/support/attachments/att-%1-%2/content/?expires=1766"
                                                               "223000&signature=9f2c4d1e8b7a6f5e4d3c2b1a0f9e8d7c")
                                                    .arg(i)
                                                    .arg(f)
                                                    .toStdString()},
                                   {"created_at", "2026-12-20T09:15:00.000Z"}});
    }
    // The index is padded to 12 digits to keep the shape of a UUID; ticket 42 ends in
    // 000000000042.
    return Json{{"id", QStringLiteral("6f1c2a10-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')).toStdString()},
                {"ticket_number", QStringLiteral("SUP-2026-%1").arg(i + 1, 4, 10, QLatin1Char('0')).toStdString()},
                {"ticket_type", kTypes[i % 3]},
                {"ticket_type_label", "مشكلة برمجية"},
                {"severity", "HIGH"},
                {"severity_label", "مهم"},
                {"status", kStatuses[i % 4]},
                {"status_label", "بانتظار المراجعة"},
                {"title", QStringLiteral("تعذر حفظ نتيجة الفحص رقم %1").arg(i).toStdString()},
                {"description", "عند الضغط على حفظ في شاشة إدخال النتائج تظهر رسالة خطأ ولا تحفظ القيم في السجل."},
                {"admin_notes", i % 5 == 0 ? "قيد الدراسة مع الفريق." : ""},
                {"user_id", "6f1c2a10-0000-4000-8000-000000001003"},
                {"user_username", "lab.technician"},
                {"user_display_name", "Laboratory Technician"},
                {"user_email", "lab.technician@demo.nuvra.local"},
                {"user_phone", "+964 770 123 4567"},
                {"page_route", "/nuvra/laboratory/results"},
                {"client_meta", Json{{"platform", "windows"}, {"app", "unified"}, {"facility_id", "fac-1"}}},
                {"attachments", attachments},
                {"created_at", "2026-12-20T09:15:00.000Z"},
                {"updated_at", "2026-12-21T10:00:00.000Z"},
                {"resolved_at", nullptr}};
}

void BM_TicketList(benchmark::State& state) {
    Json body = Json::array();
    for (int i = 0; i < kTickets; ++i) body.push_back(ticketJson(i));
    // Made once, outside the timing, so that building and writing the JSON count in neither stage.
    const std::string text = body.dump();
    // One moment serves for all tickets, so reading the clock is no part of the mapping.
    const QDateTime now = QDateTime::currentDateTime();
    // Kept across iterations: from the second one on, setTickets replaces a full list, as a
    // refresh would.
    SupportTicketListModel model;
    double parseMs = 0;
    double listMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const Json parsed = Json::parse(text);
        parseMs += msSince(timer);
        // Everything from here to the row count is the list's share, the allocation of the record
        // vector included.
        timer.restart();
        std::vector<SupportTicketDTO> tickets;
        tickets.reserve(parsed.size());
        for (const Json& object : parsed) tickets.push_back(SupportTicketDTO::fromJson(object, now));
        model.setTickets(std::move(tickets));
        // Uses the model's result, so the compiler cannot treat the work as unneeded.
        benchmark::DoNotOptimize(model.rowCount());
        listMs += msSince(timer);
    }
    reportMeanMs(state, {{"parse_ms", parseMs}, {"list_ms", listMs}});
    // Both totals cover the same iterations, so their quotient equals that of the means.
    state.counters["list_ratio"] = listMs / parseMs;
}
BENCHMARK(BM_TicketList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
