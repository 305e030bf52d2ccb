#pragma once

#include "nuvra_documents/src/presentation/host/studio_web_view.h"

#include <QString>

namespace nuvra::documents {

// The maker of studio web views: the one a program linking the web view code
// set, else the one of the web view library beside the application library,
// loaded on the first call. Null, with the reason in `failure`, when it
// cannot be loaded.
StudioWebViewMaker studioWebViewMaker(QString* failure);

// Programs that link the web view code (its tests) use it directly.
void setStudioWebViewMaker(StudioWebViewMaker maker);

// The maker of the library at `path` (with or without its platform's prefix
// and suffix), or null with the reason.
StudioWebViewMaker loadStudioWebViewMaker(const QString& path, QString* failure);

// Where the application's web view library is looked for.
QString studioWebLibraryPath();

}  // namespace nuvra::documents
