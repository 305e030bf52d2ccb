#pragma once

#include "sandbox/access_guard.h"
#include "sandbox/http_reply.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_options.h"
#include "sandbox/token_store.h"
#include "sandbox/user_directory.h"

#include <QString>

#include <memory>

class QHttpServer;

namespace nuvra::sandbox {

struct SandboxRequest;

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
        int passwordHashIterations = 120000;
    };

    explicit SandboxServer(const Settings& settings);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    static Settings settingsFrom(const SandboxOptions& options);

    // Listens on 127.0.0.1 only (0: a free port); gives the port; throws on failure.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return listeningPort; }

    // The whole request pipeline without the socket: size limit, routing,
    // one transaction per write, error bodies.
    HttpReply handle(const SandboxRequest& request);

    const QString& demoPassword() const { return password; }
    bool passwordGenerated() const { return generatedPassword; }

    SandboxDatabase& database() { return db; }
    ResourceStore& resources() { return resourceStore; }
    UserDirectory& users() { return userDirectory; }
    TokenStore& tokens() { return tokenStore; }
    RouteTable& routes() { return routeTable; }

    // A fresh access token for a user (sign-in is served elsewhere).
    QString mintAccessToken(const QString& userId, int lifetimeSeconds = 900);

private:
    Settings settings;
    SandboxDatabase db;
    ResourceStore resourceStore;
    UserDirectory userDirectory;
    TokenStore tokenStore;
    AccessGuard guard;
    RouteTable routeTable;
    QString password;
    bool generatedPassword = false;
    std::unique_ptr<QHttpServer> http;
    quint16 listeningPort = 0;
};

}  // namespace nuvra::sandbox
