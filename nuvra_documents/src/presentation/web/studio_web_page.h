#pragma once

#include "platform/common/external_opener.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

#include <memory>

namespace nuvra::documents {

// Refuses every request of the page that leaves its loopback origin.
class StudioRequestFilter final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    StudioRequestFilter(QUrl canvasPage, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), canvasPage_(std::move(canvasPage)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QUrl canvasPage_;
};

// The page of one studio view: it stays on its canvas page, opens no window,
// and is granted no permission.
class StudioWebPage final : public QWebEnginePage {
    Q_OBJECT
public:
    StudioWebPage(QWebEngineProfile* profile, QUrl canvasPage, std::shared_ptr<ExternalOpener> opener, QObject* parent);

    const QUrl& canvasPage() const { return canvasPage_; }
    // Permission requests refused so far.
    int refusedPermissions() const { return refusedPermissions_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    QUrl canvasPage_;
    std::shared_ptr<ExternalOpener> opener_;
    int refusedPermissions_ = 0;
};

}  // namespace nuvra::documents
