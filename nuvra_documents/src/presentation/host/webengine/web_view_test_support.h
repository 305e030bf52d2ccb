#pragma once

// Helpers of the tests that run real web views.

#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/presentation/host/studio_print_service.h"
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/presentation/web/webengine_studio_view.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QString>
#include <QVariant>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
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

// The web engine's view and page of a host view; null before it made them.
inline documents::WebEngineStudioView* webEngineView(const documents::DocumentStudioHostView& host) {
    return dynamic_cast<documents::WebEngineStudioView*>(host.webView());
}
inline documents::StudioWebPage* studioPage(const documents::DocumentStudioHostView& host) {
    documents::WebEngineStudioView* view = webEngineView(host);
    return view ? view->studioPage() : nullptr;
}

// Records what would be printed instead of opening the print dialog.
class RecordingPrintService final : public documents::StudioPrintService {
public:
    QCoro::Task<> print(documents::StudioWebView* view) override {
        printed.push_back(view);
        co_return;
    }
    std::vector<documents::StudioWebView*> printed;
};

// The canvas bundle as the installed client finds it: beside the program,
// whose folder the test's environment names (NUVRA_RUNTIME_DIR).
inline documents::CanvasAssetSearch realCanvasSearch() {
    const QString programFolder = qEnvironmentVariable("NUVRA_RUNTIME_DIR");
    return documents::CanvasAssetSearch{programFolder, programFolder, {}, false};
}

// A host view's surroundings on the real bundle, opening and printing nothing.
inline documents::DocumentStudioHostOptions realCanvasHostOptions(
    std::shared_ptr<documents::StudioPrintService> printService = std::make_shared<RecordingPrintService>()) {
    documents::DocumentStudioHostOptions options;
    options.assetSearch = realCanvasSearch();
    options.opener = std::make_shared<RecordingExternalOpener>();
    options.printService = std::move(printService);
    return options;
}

// The whole studio on the real bundle, with the default ribbon, shown at 1280 by 900.
inline std::unique_ptr<documents::NuvraDocumentStudio> showRealCanvasStudio(documents::DocumentStudioController& controller) {
    auto studio = std::make_unique<documents::NuvraDocumentStudio>(
        controller, [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); },
        documents::DocumentStudioConfiguration::defaults(), documents::DocumentStudioDataActions{}, nullptr,
        realCanvasHostOptions());
    studio->resize(1280, 900);
    studio->show();
    return studio;
}

// What the controller noted, one line each, for a failed check's message.
inline std::string studioDiagnostics(const documents::DocumentStudioController& controller) {
    return controller.diagnostics().join(QLatin1Char('\n')).toStdString();
}

}  // namespace nuvra::testing
