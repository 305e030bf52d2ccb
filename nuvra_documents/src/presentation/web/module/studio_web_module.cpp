// The entry of the web view library the application loads when a studio
// first opens.

#include "nuvra_documents/src/presentation/web/webengine_studio_view.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT nuvra::documents::StudioWebView* nuvraMakeStudioWebView(
    const nuvra::documents::StudioWebViewRequest& request, QWidget* parent, QString* failure) {
    return nuvra::documents::makeWebEngineStudioView(request, parent, failure);
}
