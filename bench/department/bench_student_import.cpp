// A group import of 20,000 students into the stand-in's database on disk, as
// the department head's import button sends it. Counters: rows_per_second,
// seconds, and within_client_wait (1 when the answer came within the wait the
// client gives the import call).

#include "modules/education/attendance/data/department_service.h"
#include "modules/education/attendance/infrastructure/education_endpoints.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_service_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace nuvra::sandbox;
using nuvra::sandbox::education::WorkbookCell;

// Both the size of the workbook and the number of created students the import must report.
constexpr int kRows = 20000;

// Every row has its own student number, BULK-0 to BULK-19999, so no row repeats another within the
// workbook. The email cell is left empty.
QByteArray studentsWorkbook() {
    QList<QList<WorkbookCell>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.append({QStringLiteral("BULK-%1").arg(i), QStringLiteral("Student %1").arg(i), QString()});
    return education::workbookBytes(QStringLiteral("Students"),
                                    {QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Email")},
                                    rows);
}

void importTwentyThousandStudents(benchmark::State& state) {
    const QByteArray workbook = studentsWorkbook();
    double seconds = 0;
    for (auto _ : state) {
        // Starting the server and its database is kept out of the benchmark's time; the counters
        // use their own timer around the import alone.
        state.PauseTiming();
        // Declared before the server because locals are destroyed in reverse order: the server
        // goes first, and only then is the directory with its database file removed.
        QTemporaryDir data;
        SandboxServer::Settings settings = testsupport::quickSettings();
        settings.databasePath = data.filePath(QStringLiteral("bench.sqlite"));
        SandboxServer server(settings);
        education::registerEducation(server);
        const quint16 port = server.listen();
        education::MemoryDepartmentCache cache;
        nuvra::attendance::DepartmentService head =
            education::departmentServiceAs(server, port, education::departmentdemo::headId);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const nuvra::attendance::StudentImportResult result = nuvra::testing::runTask(
            head.importGroupStudentsExcel(demo::educationFacilityId, nuvra::testing::demo_ids::student_groups::groupA, workbook,
                                          QStringLiteral("bulk.xlsx"), {}));
        // Assigned, not summed, so the counters describe the last iteration, which is the only one
        // as registered below.
        seconds = double(timer.nsecsElapsed()) / 1e9;
        // A partial import would look fast, so anything but a created student for every row marks
        // the run as failed.
        if (result.createdStudents != kRows) state.SkipWithError("not every row was imported");
    }
    state.counters["seconds"] = seconds;
    // 20,000 rows in 4 seconds give 5,000; a time of zero gives 0 instead of a division by zero.
    state.counters["rows_per_second"] = seconds > 0 ? kRows / seconds : 0;
    // Converted to seconds as a double, so that the wait compares directly with the measured time.
    // An import lasting exactly as long as the wait counts as 0.
    const double wait = std::chrono::duration<double>(nuvra::attendance::EducationEndpoints::kWorkbookWait).count();
    state.counters["within_client_wait"] = seconds < wait ? 1 : 0;
}
// Wall-clock time is reported because the CPU time of the benchmark thread would leave out waiting
// and work done on other threads.
BENCHMARK(importTwentyThousandStudents)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
