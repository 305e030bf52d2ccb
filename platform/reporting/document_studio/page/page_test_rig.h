/*
 * Runs a studio page in tests without a real server or web canvas. The rig's constructor scripts
 * an empty query list and starts the back end, serve() adds a document, and open() makes the page
 * with hooks that fill `canvases` and `log`. Set silentLoads before open(), as it is read while
 * the page makes its studio controller.
 */
#pragma once

#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

// A studio page over a scripted loopback back end, each studio controller it
// makes attached to a scripted canvas; `log` holds the page's runtime steps.
namespace nuvra::reporting::page_test {

using nuvra::testing::ScriptedCanvas;
using nuvra::testing::waitUntil;

inline const QString kCollection = QStringLiteral("/api/v1/reporting/document-studio/");

// assetPath("r1") gives "/api/v1/reporting/document-studio/r1/"; the closing slash is part of the
// scripted path.
inline QString assetPath(const QString& id) { return kCollection + id + QLatin1Char('/'); }

inline Json assetReply(const QString& id) {
    return Json{{"reportUuid", id.toStdString()},
                {"revision", 3},
                {"definitionHash", "h3"},
                {"definition", ScriptedCanvas::minimalDocument()}};
}

// Pass std::nullopt as the report to open a new document, or another facility than "fac-7" to get
// parameters that make the page rebuild.
inline DocumentStudioPageParameters scope(const char* facility = "fac-7",
                                          std::optional<QString> reportUuid = QStringLiteral("r1")) {
    DocumentStudioPageParameters parameters;
    parameters.tenantId = QStringLiteral("tenant-1");
    parameters.facilityId = QString::fromLatin1(facility);
    parameters.canEditTemplates = true;
    parameters.reportUuid = std::move(reportUuid);
    return parameters;
}

// A page over a scripted back end, each studio controller it makes attached
// to a scripted canvas; `log` holds the page's runtime steps.
struct PageRig {
    PageRig() {
        backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/")).reply(200, Json{{"data", Json::array()}});
        backend.start();
    }

    DocumentStudioPageOptions options() {
        DocumentStudioPageOptions made;
        // Called once for each runtime the page makes, so a rebuild gets a new repository on the
        // same back end.
        made.makeRepository = [this](const DocumentStudioPageParameters&) {
            return std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        };
        made.onStudioMade = [this](documents::DocumentStudioController& studio) {
            // A rebuild adds another canvas and keeps the earlier ones, so back() belongs to the
            // newest studio controller. The silence is set before the canvas announces itself
            // ready, so that the first load is already covered.
            canvases.push_back(std::make_unique<ScriptedCanvas>(studio.bridge(), SystemClock::instance()));
            if (silentLoads) canvases.back()->staySilent(QStringLiteral("load"));
            canvases.back()->announceReady();
        };
        made.trace = [this](const QString& line) { log.append(line); };
        // No canvas folder: the canvas area shows its fallback at once.
        made.hostOptions.assetSearch =
            documents::CanvasAssetSearch{QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent")};
        return made;
    }

    void open(DocumentStudioPageParameters parameters = scope()) {
        page = std::make_unique<PlatformDocumentStudioPage>(std::move(parameters), options());
        page->resize(1200, 800);
    }

    void serve(const QString& id) { backend.on(QStringLiteral("GET"), assetPath(id)).reply(200, assetReply(id)); }

    // Waits for the exact line, such as "loaded r1", because loads finish in tasks after open()
    // has returned.
    bool logged(const QString& line) {
        return waitUntil([&] { return log.contains(line); });
    }

    // The page is declared last and so destroyed first: its destructor still writes "closed" to
    // `log`, and its controllers go before the canvases and the back end.
    nuvra::testing::TestBackend backend;
    std::vector<std::unique_ptr<ScriptedCanvas>> canvases;
    bool silentLoads = false;
    QStringList log;
    std::unique_ptr<PlatformDocumentStudioPage> page;
};

}  // namespace nuvra::reporting::page_test
