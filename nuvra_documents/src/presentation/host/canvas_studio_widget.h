#pragma once

#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QWidget>

namespace nuvra::documents {

// The canvas area of the studio: a host view for the controller's bridge in
// the interface language. A new language gives a new host view (a new server
// and page); the controller then hears the new page announce itself.
class CanvasStudioWidget final : public QWidget {
    Q_OBJECT
public:
    CanvasStudioWidget(DocumentStudioController& controller, CanvasStudioAssetLocator assetLocator,
                       StudioFallbackBuilder fallbackBuilder, DocumentStudioHostOptions options = {}, QWidget* parent = nullptr);

    DocumentStudioHostView* hostView() const { return hostView_; }

    // The language code of the default locale, Central Kurdish as "ku".
    static QString interfaceLanguage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildHostView();
    void followHostPhase();

    QPointer<DocumentStudioController> controller_;
    CanvasStudioAssetLocator assetLocator_;
    StudioFallbackBuilder fallbackBuilder_;
    DocumentStudioHostOptions options_;
    DocumentStudioHostView* hostView_ = nullptr;
    // Session, page path and language the host view was made for.
    QString identity_;
};

}  // namespace nuvra::documents
