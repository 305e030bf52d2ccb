#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace nuvra::google {

// The answer to one request; none leaves the request unanswered (the
// connection is dropped).
struct RedirectAnswer {
    int status = 404;
    QByteArray body;  // empty: no body
};

// A short-lived HTTP server on 127.0.0.1 at a port the system picks, for
// the browser's redirect after consent. Requests are handed, one at a time
// and in arrival order, to the handler.
class LoopbackRedirectServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<std::optional<RedirectAnswer>(const QString& method, const QUrl& url)>;

    explicit LoopbackRedirectServer(QObject* parent = nullptr);
    ~LoopbackRedirectServer() override;

    // Listens on 127.0.0.1, port 0; the port; throws std::runtime_error when
    // the system refuses.
    quint16 start();
    quint16 port() const { return port_; }
    bool isListening() const;

    // Empty: requests are not answered.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Stops listening and drops open connections (a written answer is still
    // flushed). Emits closed() the first time.
    void close();
    bool isClosed() const { return closed_; }

signals:
    void closed();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler handler_;
    quint16 port_ = 0;
    bool closed_ = false;
};

}  // namespace nuvra::google
