// A students answer of 5,000 records, as the department's students tab gets it.
// Counter read_ratio: parsing the answer and reading its records, against the
// bare parse of the same text (goal: at most 3).
// Counter visible_ratio: the visible list (the group filter, then the roster
// order by absence) against a plain stable sort of the records by raw name
// (goal: at most 3).

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <string>

namespace {

using nuvra::bench::reportMeanMs;

using namespace nuvra::attendance;

// Also the modulus of the student numbers below. They stay unique only while this shares no factor
// with 7919.
constexpr int kStudents = 5000;

// Builds the answer from the index alone, so every run measures the same text. Given and family
// names repeat after 80 records, and the index appended to the name keeps each full name distinct.
std::string studentsAnswer() {
    const char* const given[] = {"محمد", "أحمد", "إبراهيم", "فاطمة", "عائشة", "يوسف", "آمنة", "مريم", "علي", "حسن"};
    const char* const family[] = {"العبيدي", "الجبوري", "الحسيني", "التميمي", "الدليمي", "الربيعي", "الزبيدي", "الكبيسي"};
    Json students = Json::array();
    for (int i = 0; i < kStudents; ++i) {
        const int total = i % 17;
        // The remainder lies between 0 and total, so attended sessions cannot go below zero.
        // Record 23 has 23 % 17 = 6 sessions and 23 % 7 = 2 absences, hence 4 attended and about
        // 66.7 percent. Record 17 has no sessions, so its percentage is null instead of a division
        // by zero.
        const int absent = total == 0 ? 0 : i % (total + 1);
        // Multiplying by 7919 modulo 5000 scatters the student numbers without repeating one:
        // record 1 gets CE102919, record 2 gets CE100838.
        students.push_back(Json{{"id", "s-" + std::to_string(i)},
                                {"student_number", "CE" + std::to_string(100000 + (i * 7919) % kStudents)},
                                {"full_name", std::string(given[i % 10]) + " " + family[(i / 10) % 8] + " " + std::to_string(i)},
                                {"stage", 1 + i % 4},
                                {"study_type", i % 3 == 0 ? "EVENING" : "MORNING"},
                                {"group_code", i % 2 == 0 ? "A" : "B"},
                                {"academic_group_id", "g-" + std::to_string(i % 8)},
                                {"is_linked", i % 5 == 0},
                                {"claim_code", nullptr},
                                {"enrolled_sections_count", 3},
                                {"total_sessions", total},
                                {"attended_sessions", total - absent},
                                {"excused_sessions", 0},
                                {"absent_sessions", absent},
                                {"attendance_pct", total == 0 ? Json(nullptr) : Json(100.0 * (total - absent) / total)},
                                {"active_devices_count", i % 2}});
    }
    return Json{{"success", true}, {"data", {{"students", students}}}}.dump();
}

// Keeps the order of the answer. at() throws when "data" or "students" is missing, so a malformed
// answer stops the benchmark instead of yielding an empty list.
QList<FacilityStudent> readStudents(const Json& answer) {
    QList<FacilityStudent> records;
    const Json& list = answer.at("data").at("students");
    records.reserve(qsizetype(list.size()));
    for (const Json& item : list) records.append(FacilityStudent::fromJson(item));
    return records;
}

void readFiveThousandStudents(benchmark::State& state) {
    const std::string text = studentsAnswer();
    double parseNs = 0;
    double readNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Json bare = Json::parse(text);
        parseNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(bare);
        timer.restart();
        // The text is parsed again inside this timing, so the read share contains a full parse and
        // the ratio shows what the records add: 10 ms bare and 25 ms here give 2.5. The temporary
        // Json is also destroyed before the clock is read, while the bare one lives on until the
        // iteration ends.
        const QList<FacilityStudent> records = readStudents(Json::parse(text));
        readNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(records);
    }
    reportMeanMs(state, {{"parse_ms", parseNs / 1e6}, {"read_ms", readNs / 1e6}});
    // Both sums cover the same iterations, so their quotient needs no division by the count.
    state.counters["read_ratio"] = readNs / parseNs;
}

BENCHMARK(readFiveThousandStudents)->Iterations(10)->Unit(benchmark::kMillisecond);

void visibleListOfFiveThousandStudents(benchmark::State& state) {
    const QList<FacilityStudent> loaded = readStudents(Json::parse(studentsAnswer()));
    // Group ids repeat every 8 records, so 5000 / 8 = 625 records carry g-3. The plain sort it is
    // compared with orders all 5,000.
    const std::optional<QString> group = QStringLiteral("g-3");
    double visibleNs = 0;
    double sortNs = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QList<FacilityStudent> visible = visibleStudents(loaded, group, nuvra::attendance::RosterSortMode::highestAbsence);
        visibleNs += double(timer.nsecsElapsed());
        shown = visible.size();
        benchmark::DoNotOptimize(visible);
        // QList shares its data until one copy is written to, so this line is cheap. The records
        // are really copied by the non-const begin() below, inside the sort timing, and loaded
        // stays unsorted for the next iteration.
        QList<FacilityStudent> plain = loaded;
        timer.restart();
        // Compares the names as stored, by code unit, without locale rules or any folding of
        // letters.
        std::stable_sort(plain.begin(), plain.end(), [](const FacilityStudent& a, const FacilityStudent& b) {
            return QString::compare(a.fullName, b.fullName) < 0;
        });
        sortNs += double(timer.nsecsElapsed());
        benchmark::DoNotOptimize(plain);
    }
    reportMeanMs(state, {{"visible_ms", visibleNs / 1e6}, {"sort_ms", sortNs / 1e6}});
    state.counters["visible_ratio"] = visibleNs / sortNs;
    state.counters["shown"] = double(shown);
}

BENCHMARK(visibleListOfFiveThousandStudents)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

// Nothing here creates a widget, so a QCoreApplication is enough.
int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
