#pragma once

#include "nuvra_documents/src/presentation/host/studio_web_view.h"
#include "nuvra_documents/src/presentation/web/studio_web_page.h"

#include <QWebEngineView>

namespace nuvra::documents {

// The studio's web view: one StudioWebPage on the studio profile, the host's
// object on its web channel and the channel shim injected before any page
// script runs.
class WebEngineStudioView final : public QWebEngineView, public StudioWebView {
    Q_OBJECT
public:
    WebEngineStudioView(const StudioWebViewRequest& request, QWidget* parent);

    QWidget* widget() override { return this; }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    QUrl pageUrl() const override { return page()->url(); }
    void print(QPrinter* printer, std::function<void(bool ok)> finished) override;

    StudioWebPage* studioPage() const { return page_; }

private:
    StudioWebPage* page_ = nullptr;
};

// The maker the web view library exports (see StudioWebViewMaker).
StudioWebView* makeWebEngineStudioView(const StudioWebViewRequest& request, QWidget* parent, QString* failure);

}  // namespace nuvra::documents
