#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::documents {

// Serves one canvas folder on 127.0.0.1, on a port the system picks, under
// "/document-studio/". It lives as long as the view that started it.
class LocalDocumentStudioServer final {
public:
    explicit LocalDocumentStudioServer(QString assetDirectory);
    ~LocalDocumentStudioServer();
    LocalDocumentStudioServer(const LocalDocumentStudioServer&) = delete;
    LocalDocumentStudioServer& operator=(const LocalDocumentStudioServer&) = delete;

    // The canvas folder of this process (see findCanvasFolder), or none.
    static std::optional<QString> resolveAssetDirectory();

    const QString& assetDirectory() const { return assetDirectory_; }

    // The port; the running one when already started. A StateError when the
    // folder is gone or no port could be bound.
    QCoro::Task<quint16> start();
    // Closes at once: open connections are dropped, not drained.
    QCoro::Task<> stop();

    bool isRunning() const { return static_cast<bool>(server_); }
    quint16 port() const { return port_; }

private:
    class Handler;

    QString assetDirectory_;
    std::unique_ptr<Handler> server_;
    quint16 port_ = 0;
};

}  // namespace nuvra::documents
