#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/file_dialog_service.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/io/document_studio_io_coordinator.h"
#include "platform/reporting/presentation/temporary_file_environment.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// An IO coordinator over a studio controller on a scripted canvas and a
// repository on a scripted loopback back end; exports are saved into a
// temporary folder. `messages` holds "key|error|suffix" lines.
namespace nuvra::reporting {

// The back end has to be started first, because the client is built on its base URL.
inline PlatformApiClient ioClient(nuvra::testing::TestBackend& backend) {
    backend.start();
    return nuvra::testing::clientOn(backend.baseUrl());
}

class IoCoordinatorTest : public ::testing::Test {
protected:
    // The canvas announces itself before the wait, so a test body begins once waitUntilReady() has
    // completed.
    IoCoordinatorTest() {
        canvas.announceReady();
        nuvra::testing::runTask(studio.waitUntilReady());
    }

    DocumentStudioIOPrompts prompts() {
        DocumentStudioIOPrompts p;
        // The prompts read `shown` and `confirmAnswer` when they are called, so a test may change
        // either between two actions.
        p.isShown = [this] { return shown; };
        p.confirm = [this](QString title, QString, QString, QString) -> QCoro::Task<bool> {
            confirmations << title;
            co_return confirmAnswer;
        };
        // Completes at once with no dialog; each call adds one list to `reports`.
        p.showImportReport = [this](QList<ImportReportEntry> entries) -> QCoro::Task<> {
            reports.append(entries);
            co_return;
        };
        return p;
    }

    // The next save dialog answers with this file of the folder.
    QString saveAs(const QString& name) {
        // This gives back a path and queues it, but creates no file. Save answers go through
        // `files.dialogs`, while pick() queues open answers on `fileDialogs`.
        const QString path = files.folder.filePath(name);
        files.dialogs->saveAnswers.push_back(path);
        return path;
    }

    void pick(PickedFile file) { fileDialogs.openAnswers.push_back({std::move(file)}); }

    void letEventsRun() {
        // Handling one event can post another, hence several rounds. The number is fixed, so this
        // does not wait for a slow reply.
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    }

    ManualClock clock;
    documents::DocumentStudioController studio{true, clock};
    nuvra::testing::ScriptedCanvas canvas{studio.bridge(), clock};
    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{ioClient(backend)};
    ScriptedFileDialogService fileDialogs;
    TemporaryFileEnvironment files;
    bool shown = true;
    bool confirmAnswer = true;
    QStringList confirmations;
    QList<QList<ImportReportEntry>> reports;
    QStringList messages;
    // Declared last because it takes the members above by reference and prompts() captures the
    // fixture. A message with key "k", an error and suffix "s" is stored as "k|error|s"; without a
    // suffix it ends in the bar.
    DocumentStudioIOCoordinator io{studio,
                                   repository,
                                   QStringLiteral("tenant-1"),
                                   QStringLiteral("fac-7"),
                                   [this](const QString& key, bool isError, const QString& suffix) {
                                       messages
                                           << key + (isError ? QStringLiteral("|error|") : QStringLiteral("|info|")) + suffix;
                                   },
                                   fileDialogs,
                                   prompts(),
                                   clock};
};

}  // namespace nuvra::reporting
