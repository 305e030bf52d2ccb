#pragma once

// What the studio roads on the real canvas share: the client's own canvas
// bundle, the studio ready once its canvas is, and the canvas's page.

#include "apps/e2e/document_studio_road_steps.h"
#include "nuvra_documents/src/presentation/host/webengine/web_view_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

namespace nuvra::e2e {

class DocumentStudioWebRoad : public DocumentStudioSteps {
protected:
    DocumentStudioWebRoad() : DocumentStudioSteps(OpenedFiles::kept, "document_studio/web_view") {}

    void SetUp() override {
        // The canvas the client program's build put beside it (this program runs from another folder).
        qputenv("NUVRA_DOCUMENT_STUDIO_DEV", "1");
        qputenv("DOCUMENT_STUDIO_DIR", (qEnvironmentVariable("NUVRA_RUNTIME_DIR") + "/data/assets/document-studio").toUtf8());
        DocumentStudioSteps::SetUp();
    }
    void TearDown() override {
        DocumentStudioSteps::TearDown();
        qunsetenv("NUVRA_DOCUMENT_STUDIO_DEV");
        qunsetenv("DOCUMENT_STUDIO_DIR");
    }

    std::size_t canvasesMade() const override { return 0; }
    bool documentOnNewCanvas(reporting::PlatformDocumentStudioPage* page, std::size_t) const override {
        return page->runtime() && page->runtime()->studio->state().status == documents::DocumentStudioStatus::ready;
    }

    // Back in the template library, LAB-MONTHLY (saved as `uuid`) opened again; null when it does not open.
    reporting::PlatformDocumentStudioPage* reopenMonthly(const QString& uuid) {
        openLaboratoryEntry("platform.reporting.library");
        if (HasFatalFailure()) return nullptr;
        QString reopenedUuid;
        reporting::PlatformDocumentStudioPage* reopened = openMonthlyInStudio(reopenedUuid);
        EXPECT_EQ(reopenedUuid, uuid);
        return reopened;
    }

    static QWebEnginePage* webPage(reporting::PlatformDocumentStudioPage* page) {
        auto* host = page->findChild<documents::DocumentStudioHostView*>();
        return host ? nuvra::testing::webEngineView(*host)->page() : nullptr;
    }
};

}  // namespace nuvra::e2e
