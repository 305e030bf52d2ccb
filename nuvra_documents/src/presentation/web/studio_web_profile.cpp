/*
 * Creates the browser profile the studio's pages share, checks whether the web engine can start
 * here, and builds the script that links a page to the host. The runtime check asks for the
 * profile itself, so after a successful check it already exists when a view takes it. In the
 * script, text posted early waits in order and goes out once the channel hands over the host's
 * object; later posts go straight through.
 */
#include "nuvra_documents/src/presentation/web/studio_web_profile.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace nuvra::documents {

namespace {

// The page side of the channel; `target` is the object the canvas listens on.
constexpr const char* kShim = R"JS(
(function () {
  if (window.nuvraStudioHost) return;
  var target = new EventTarget();
  var host = null;
  var queued = [];
  target.postMessage = function (text) {
    text = String(text);
    if (host) host.post(text); else queued.push(text);
  };
  Object.defineProperty(window, 'nuvraStudioHost', { value: target, writable: false, configurable: false });
  function connect() {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      host = channel.objects.nuvraStudioHost;
      host.hostMessage.connect(function (text) {
        target.dispatchEvent(new MessageEvent('message', { data: text }));
      });
      var pending = queued;
      queued = [];
      pending.forEach(function (text) { host.post(text); });
    });
  }
  if (window.qt && window.qt.webChannelTransport) connect();
  else document.addEventListener('DOMContentLoaded', connect);
})();
)JS";

}  // namespace

// The static's initialiser runs on the first call and later calls return the same pointer. The
// application object must exist by then, as Qt WebEngine needs it.
QWebEngineProfile* studioWebProfile() {
    static QWebEngineProfile* profile = [] {
        // Parentless and off the record; it lives as long as the process.
        auto* made = new QWebEngineProfile();
        made->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* settings = made->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        return made;
    }();
    return profile;
}

bool studioWebRuntimeAvailable(QString* reason) {
    // A path from the environment wins and is used as it stands; just the derived path gets the
    // Windows suffix.
    QString program = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (program.isEmpty()) {
        program = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
#ifdef Q_OS_WIN
        program += QStringLiteral(".exe");
#endif
    }
    // False for an absent file too, so one test covers a missing and a non-executable helper.
    if (!QFileInfo(program).isExecutable()) {
        if (reason) *reason = QStringLiteral("The web view's helper program %1 is not installed.").arg(program);
        return false;
    }
    // Asked after the helper check, so a missing helper returns before this function creates a
    // profile.
    if (!studioWebProfile()->isOffTheRecord()) {
        if (reason) *reason = QStringLiteral("The studio's web profile could not be made.");
        return false;
    }
    return true;
}

QString studioChannelScriptSource() {
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (library.open(QIODevice::ReadOnly)) source = QString::fromUtf8(library.readAll());
    // The library comes first because the shim calls its QWebChannel constructor. The newline
    // keeps the shim from running on from the library's last line.
    return source + QLatin1Char('\n') + QString::fromLatin1(kShim);
}

}  // namespace nuvra::documents
