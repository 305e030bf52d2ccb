#pragma once

// Helpers of the tests that run real web views.

#include "nuvra_documents/src/presentation/host/studio_print_service.h"
#include "testing/run_task.h"

#include <QString>
#include <QVariant>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace nuvra::testing {

// What a page script evaluates to, as text.
inline QString evaluate(QWebEnginePage* page, const QString& script) {
    QString result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }, std::chrono::seconds(10))) << script.toStdString();
    return result;
}

// Records what would be printed instead of opening the print dialog.
class RecordingPrintService final : public documents::StudioPrintService {
public:
    QCoro::Task<> print(QWebEngineView* view) override {
        printed.push_back(view);
        co_return;
    }
    std::vector<QWebEngineView*> printed;
};

}  // namespace nuvra::testing
