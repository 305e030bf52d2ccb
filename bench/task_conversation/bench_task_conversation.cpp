// The task conversation over 2,000 mixed comments: reading the task record
// (model_ms), the tab's first paint, one page of scrolling, and the first
// paint set against a bare QListView over a QStringListModel of the same
// bodies in the same run (counter paint_ratio; the goal is at most 3).

#include "bench/run_benchmarks.h"
#include "platform/common/clock.h"
#include "platform/tasks/screens/task_detail/task_comment_list_view.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

namespace {

using namespace nuvra;

// Builds one task record with a fixed mix of comments, then times reading it into a model,
// painting the conversation for the first time and scrolling it by a page. A plain list view over
// the same comment bodies follows in the same iteration as the yardstick. The JSON is made once
// and shared, while the model and the widgets are new each time. The figures are overwritten in
// each iteration, so the last one is what gets reported.
constexpr int kComments = 2000;

// Texts, links, files, pictures, locations and voice notes by three people.
const Json& taskJson() {
    // Built on the first call, which falls inside the model timing of the first iteration. The
    // later iterations replace that figure, so the benchmark needs more than one.
    static const Json task = [] {
        Json comments = Json::array();
        const char* authors[] = {"u-me", "u-dana", "u-sami"};
        for (int i = 0; i < kComments; ++i) {
            std::string body;
            // Six kinds of body take turns while three authors do, so an author always writes the
            // same two kinds: "u-me" has the plain texts and the locations.
            switch (i % 6) {
            case 0: body = "Comment " + std::to_string(i) + " about the sample and its second check at the bench"; break;
            case 1: body = "See https://lab.example/methods/" + std::to_string(i) + " (page 4)."; break;
            case 2: body = "\xF0\x9F\x93\x8E [file:f-pdf:report.pdf]"; break;
            case 3: body = "\xF0\x9F\x93\x8D [loc:33.312805,44.361488]"; break;
            // The number varies from note to note: comment 4 carries 5 and comment 10 carries 11.
            // The id after it matches the audio attachment below.
            case 4: body = "\xF0\x9F\x8E\x99 [voice:" + std::to_string(1 + i % 90) + ":v-1]"; break;
            default: body = "\xF0\x9F\x93\x8E [file:f-png:photo.png]"; break;
            }
            comments.push_back({{"uuid", "c-" + std::to_string(i)},
                                {"author_user_uuid", authors[i % 3]},
                                {"author_display_snapshot", authors[i % 3]},
                                {"body", body},
                                {"created_at", "2026-12-01T08:00:00Z"}});
        }
        // The file_uuid is the link to the comments: it must equal the id inside a body's marker,
        // such as f-pdf in [file:f-pdf:report.pdf].
        auto attachment = [](const char* file, const char* name, const char* mime) {
            return Json{{"uuid", std::string(file) + "-a"},
                        {"file_uuid", file},
                        {"filename_snapshot", name},
                        {"mime_type_snapshot", mime},
                        {"file_size_bytes_snapshot", 2048},
                        {"download_path", std::string("/api/v1/files/attachments/") + file + "/download/"}};
        };
        // Three attachments serve all comments, as every marker of a kind names the same file.
        return Json{{"uuid", "t1"},
                    {"task_number", "TSK-1"},
                    {"title", "Bench"},
                    {"status", "OPEN"},
                    {"comments", std::move(comments)},
                    {"attachments",
                     Json::array({attachment("f-pdf", "report.pdf", "application/pdf"),
                                  attachment("f-png", "photo.png", "image/png"), attachment("v-1", "note.m4a", "audio/mp4")})}};
    }();
    return task;
}

// Processes the pending events so that the layout settles, then grabs the widget, which paints it
// whether or not the window reached a screen.
void paintNow(QWidget* widget) {
    widget->show();
    QApplication::processEvents();
    (void)widget->grab();
}

// Collecting the bodies is part of the time, as it is this view's way of taking in the task. The
// size equals that of the conversation's window, so both paint the same area.
double bareFirstPaintMs(const PlatformTaskModel& task) {
    QElapsedTimer timer;
    timer.start();
    QStringList bodies;
    for (const TaskCommentModel& comment : task.comments) bodies << comment.body;
    QStringListModel model(bodies);
    QListView view;
    view.resize(900, 700);
    view.setModel(&model);
    paintNow(&view);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_TaskConversation(benchmark::State& state) {
    ManualClock clock;  // nothing here waits for time
    double modelMs = 0, firstPaint = 0, scroll = 0, bare = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const PlatformTaskModel task = PlatformTaskModel::fromJson(taskJson());
        modelMs = double(timer.nsecsElapsed()) / 1e6;

        // Reading the record is timed on its own above; from here on the clock covers building the
        // widgets, handing over the task and painting.
        timer.restart();
        QWidget window;
        window.resize(900, 700);
        auto* field = new TaskComposerField;
        // Downloads never finish: the pictures stay in their waiting boxes.
        TaskConversationActions actions;
        actions.downloadAttachmentBytes = [](QString) -> QCoro::Task<QByteArray> { co_return QByteArray(); };
        // The user given here is one of the three authors, so a third of the comments are their
        // own. The window is the parent and deletes the conversation at the end of the iteration.
        auto* conversation = new TaskDetailConversation(field, actions, QStringLiteral("u-me"), clock, &window);
        // No layout manages the window, so the conversation has to be given its size by hand.
        conversation->resize(window.size());
        conversation->setTask(task, false);
        paintNow(&window);
        firstPaint = double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        QScrollBar* bar = conversation->messages()->verticalScrollBar();
        // One page further brings rows into view that the first paint did not show, and the grab
        // makes their painting part of the time.
        bar->setValue(bar->value() + bar->pageStep());
        (void)window.grab();
        scroll = double(timer.nsecsElapsed()) / 1e6;

        // Run while the conversation still exists, on the very model it shows.
        bare = bareFirstPaintMs(task);
    }
    state.counters["model_ms"] = modelMs;
    state.counters["first_paint_ms"] = firstPaint;
    state.counters["scroll_ms"] = scroll;
    state.counters["paint_ratio"] = bare > 0 ? firstPaint / bare : 0;
}
// A fixed count keeps the run short, as each iteration builds and paints two full windows.
BENCHMARK(BM_TaskConversation)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
