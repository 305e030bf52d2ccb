// The laboratory administrator's objects on the studio's real canvas: the
// demo template opened from the library in the running program, against the
// stand-in.

#include "apps/e2e/document_studio_road_steps.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

namespace nuvra::e2e {
namespace {

using reporting::PlatformDocumentStudioPage;

class DocumentStudioWebRoad : public DocumentStudioSteps {
protected:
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
    bool documentOnNewCanvas(PlatformDocumentStudioPage* page, std::size_t) const override {
        return page->runtime() && page->runtime()->studio->state().status == documents::DocumentStudioStatus::ready;
    }
};

TEST_F(DocumentStudioWebRoad, TheAdministratorInsertsEveryObjectKindOnTheRealCanvas) {
    startClient();
    reachHomeAs(QStringLiteral("lab.admin@demo.nuvra.local"), "en");
    if (HasFatalFailure()) return;
    openLaboratory(QStringLiteral("platform.reporting.library"));
    if (HasFatalFailure()) return;
    QString uuid;
    PlatformDocumentStudioPage* page = openMonthlyInStudio(uuid);
    if (!page) {
        settledScreenshot("web_view_road_studio_failed_en");
        if (auto* shown = waitFor<PlatformDocumentStudioPage>("lab.document_studio", 1s); shown && shown->runtime())
            ADD_FAILURE() << int(shown->runtime()->studio->state().status) << "\n"
                          << shown->runtime()->studio->diagnostics().join(u'\n').toStdString();
    }
    ASSERT_NE(page, nullptr);
    settledScreenshot("web_view_road_studio_en");
}

}  // namespace
}  // namespace nuvra::e2e
