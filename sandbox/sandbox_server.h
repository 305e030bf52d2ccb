#pragma once

#include "sandbox/access_guard.h"
#include "sandbox/http_connection.h"
#include "sandbox/http_reply.h"
#include "sandbox/request_queue.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_forward.h"
#include "sandbox/sandbox_options.h"
#include "sandbox/token_store.h"
#include "sandbox/user_directory.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <vector>

namespace nuvra::sandbox {

class SandboxListener;

// The stand-in back end: the database, the identity stores, the route table
// and a Qt HTTP server on 127.0.0.1.
class SandboxServer {
public:
    struct Settings {
        QString databasePath = QStringLiteral(":memory:");
        bool reset = false;
        qint64 maxBodyBytes = 10 * 1024 * 1024;
        QString demoPassword;  // empty: a random one (see demoPassword())
        bool seedDemo = true;
        // PBKDF2-HMAC-SHA256 rounds of new password hashes (tests lower it).
        int passwordHashIterations = 600000;
        ConnectionLimits connections;
        int hashThreads = 0;                 // 0: half the cores, at least two
        int attachmentUrlSeconds = 15 * 60;  // lifetime of signed support attachment addresses
    };

    explicit SandboxServer(const Settings& settings);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    static Settings settingsFrom(const SandboxOptions& options);

    // Listens on 127.0.0.1 only (0: a free port); gives the port; throws on failure.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return listeningPort; }
    int connectionCount() const;

    // The whole request pipeline without the socket: size limit, routing,
    // one transaction per write, error bodies. A reply may come later
    // (HttpReply::later); respond() waits for it.
    HttpReply handle(const SandboxRequest& request);
    void respond(const SandboxRequest& request, const HttpReply::Delivery& deliver);

    // The largest body a request to this method and target may carry.
    qint64 bodyLimitFor(const QString& method, const QByteArray& target) const;

    // Runs `work` on the worker threads and `finish` with its result back on
    // the server's thread, in a transaction and with the usual error bodies,
    // so slow work such as password hashing never holds up other requests.
    template <typename T>
    HttpReply offload(std::function<T()> work, std::function<HttpReply(T)> finish) {
        return offloadWork([work = std::move(work), finish = std::move(finish)]() -> std::function<HttpReply()> {
            auto result = std::make_shared<T>(work());
            return [finish, result] { return finish(std::move(*result)); };
        });
    }
    QThreadPool& workerThreads() { return workers; }

    const QString& demoPassword() const { return password; }
    bool passwordGenerated() const { return generatedPassword; }

    SandboxDatabase& database() { return db; }
    ResourceStore& resources() { return resourceStore; }
    UserDirectory& users() { return userDirectory; }
    TokenStore& tokens() { return tokenStore; }
    RouteTable& routes() { return routeTable; }
    const Settings& configuration() const { return settings; }

    // Runs before every request is routed: what falls due with time (a
    // session that ran out) is settled before anyone reads it.
    void beforeEachRequest(std::function<void()> settle) { settlers.push_back(std::move(settle)); }

    // A fresh access token for a user (sign-in is served elsewhere).
    QString mintAccessToken(const QString& userId, int lifetimeSeconds = 900);

private:
    HttpReply offloadWork(std::function<std::function<HttpReply()>()> work);
    HttpReply guarded(const QString& what, bool write, const std::function<HttpReply()>& body);
    std::optional<WireRefusal> checkHead(const WireRequest& head) const;

    Settings settings;
    SandboxDatabase db;
    ResourceStore resourceStore;
    UserDirectory userDirectory;
    TokenStore tokenStore;
    AccessGuard guard;
    RouteTable routeTable;
    std::vector<std::function<void()>> settlers;
    QString password;
    bool generatedPassword = false;
    quint16 listeningPort = 0;
    // Declared last: the listener goes first, then the workers finish,
    // while the stores they use still exist.
    QObject home;  // deferred replies are finished on its thread
    QThreadPool workers;
    RequestQueue queue;  // requests off the sockets wait here for their turn
    std::unique_ptr<SandboxListener> listener;
};

}  // namespace nuvra::sandbox
