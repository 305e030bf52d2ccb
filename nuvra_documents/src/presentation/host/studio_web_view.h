#pragma once

#include "platform/common/external_opener.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;
class QPrinter;
class QWidget;

namespace nuvra::documents {

// The web view that shows one canvas page. It is made by the web view
// library, which is loaded only when a studio first opens: the web engine is
// a large part of the start-up's loading work and memory, and most sessions
// never open a studio. Only plain types cross, so the host and the library
// share no class with a meta-object.
class StudioWebView {
public:
    virtual ~StudioWebView() = default;
    // The view itself; its parent owns it.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    // Where the page is now.
    virtual QUrl pageUrl() const = 0;
    // Prints the page; `finished` runs once the job ended, and may hold the printer until then.
    virtual void print(QPrinter* printer, std::function<void(bool ok)> finished) = 0;
};

// What a web view is made with.
struct StudioWebViewRequest {
    // The one page the view stays on; it reloads it when its renderer ends.
    QUrl canvasPage;
    std::shared_ptr<ExternalOpener> opener;
    // Given to the page's script as `window.nuvraStudioHost` (see studioChannelScriptSource).
    QObject* hostObject = nullptr;
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    // The page called window.print().
    std::function<void()> printRequested;
};

// Makes the view under `parent`, or answers null and says why in `failure`
// (the web engine's helper program missing, no profile).
using StudioWebViewMaker = StudioWebView* (*)(const StudioWebViewRequest& request, QWidget* parent, QString* failure);

// The maker's name in the web view library.
inline constexpr char kStudioWebViewMakerEntry[] = "nuvraMakeStudioWebView";

}  // namespace nuvra::documents
