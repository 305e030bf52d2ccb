/*
 * Joins the database, stores, routes and listener, and carries each request from the socket to its
 * reply. The listener checks the head and asks for the body limit, then the queue hands the
 * request to respond(), which calls handle(). There the route runs inside guarded(), in a
 * transaction unless the method is GET or HEAD. A reply with slow work is started rather than
 * delivered: offloadWork() runs that part on a worker thread and finishes it on the thread of
 * `home`, in a transaction of its own.
 */
#include "sandbox/sandbox_server.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/endpoints.h"
#include "sandbox/password_hash.h"
#include "sandbox/sandbox_request.h"

#include "sandbox/sandbox_listener.h"

#include <QHostAddress>
#include <QThread>

#include <stdexcept>

#include <sys/resource.h>

namespace nuvra::sandbox {

// The port, gateway, slot length, notification and dispatch options are not carried over here; the
// port, for one, is an argument of listen().
SandboxServer::Settings SandboxServer::settingsFrom(const SandboxOptions& options) {
    Settings s;
    s.databasePath = options.databasePath.isEmpty() ? defaultSandboxDatabasePath() : options.databasePath;
    s.reset = options.reset;
    s.maxBodyBytes = options.maxBodyBytes;
    s.demoPassword = options.demoPassword;
    s.passwordHashIterations = options.passwordHashIterations;
    s.attachmentUrlSeconds = options.attachmentUrlSeconds;
    return s;
}

// The stores are built on db, the guard on the stores, and the routes on the guard. C++ builds
// members in the order the class declares them, whatever this list says, so that declaration has
// to keep the same order.
SandboxServer::SandboxServer(const Settings& s)
    : settings(s),
      db(s.databasePath),
      resourceStore(db),
      userDirectory(db),
      tokenStore(db),
      guard(resourceStore, tokenStore, userDirectory),
      routeTable(resourceStore, guard),
      queue([this](const SandboxRequest& request, const HttpReply::Delivery& deliver) { respond(request, deliver); },
            isHealthProbe) {
    // Without a set count, half the cores but at least two threads: 8 cores give 4, 2 cores give
    // 2.
    workers.setMaxThreadCount(s.hashThreads > 0 ? s.hashThreads : std::max(2, QThread::idealThreadCount() / 2));
    userDirectory.setHashIterations(s.passwordHashIterations);
    // Must come before the seeding below, or it would drop the demo data just written.
    if (s.reset) db.reset();
    password = s.demoPassword;
    if (password.isEmpty()) {
        password = randomToken(12);
        generatedPassword = true;
    }
    if (s.seedDemo && !seedDemoData(db, resourceStore, userDirectory, password)) {
        // The password is a setting read at each start, so the stored demo
        // accounts follow it.
        userDirectory.setDemoPassword(password);
    }
    registerEndpoints(*this);
}

SandboxServer::~SandboxServer() = default;

QString SandboxServer::mintAccessToken(const QString& userId, int lifetimeSeconds) {
    return tokenStore.mint(userId, TokenKind::Access, lifetimeSeconds);
}

// Turns what body throws into a reply: an ApiError keeps its own status, another std::exception is
// logged and answered with a plain 500. In a write the exception passes through transaction()
// first, so the changes are rolled back before the reply is made. An error reply that body returns
// instead of throwing does not roll back.
HttpReply SandboxServer::guarded(const QString& what, bool write, const std::function<HttpReply()>& body) {
    try {
        std::optional<HttpReply> reply;
        if (write) {
            db.transaction([&] { reply = body(); });
        } else {
            reply = body();
        }
        return *reply;
    } catch (const ApiError& e) {
        return HttpReply::error(e);
    } catch (const std::exception& e) {
        qWarning("sandbox: %s failed: %s", qPrintable(what), e.what());
        return HttpReply::error(ApiError(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("Internal server error.")));
    }
}

// Needs only the method and target, so the limit is known before the body is read. A route can
// lower the general limit but not raise it: with 10 MiB set, a route limit of 20 MiB still gives
// 10.
qint64 SandboxServer::bodyLimitFor(const QString& method, const QByteArray& target) const {
    SandboxRequest probe;
    probe.method = method;
    probe.setTarget(target);
    const qint64 routeLimit = routeTable.bodyLimit(probe);
    return routeLimit > 0 ? std::min(routeLimit, settings.maxBodyBytes) : settings.maxBodyBytes;
}

HttpReply SandboxServer::handle(const SandboxRequest& request) {
    const bool reads = request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD");
    return guarded(request.method + u' ' + request.path, !reads, [&] {
        bool ok = false;
        const qint64 declared = request.header("content-length").toLongLong(&ok);
        const qint64 limit = bodyLimitFor(request.method, request.path.toLatin1());
        // Either size is enough to refuse: with a limit of 100, a declared 5000 fails even if the
        // body is empty. Without a readable Content-Length only the real size counts.
        if ((ok && declared > limit) || request.body.size() > limit) {
            throw ApiError(413, QStringLiteral("PAYLOAD_TOO_LARGE"), QStringLiteral("The request body is too large."),
                           Json{{"max_bytes", limit}});
        }
        // Runs ahead of every dispatch, GET included. In a write the settlers share the route's
        // transaction, so their changes are undone too when the route throws.
        for (const auto& settle : settlers) settle();
        std::optional<HttpReply> reply = routeTable.dispatch(request);
        if (!reply) throw ApiError::notFound(QStringLiteral("No such endpoint."));
        return *reply;
    });
}

void SandboxServer::respond(const SandboxRequest& request, const HttpReply::Delivery& deliver) {
    HttpReply reply = handle(request);
    if (!reply.later) {
        deliver(reply);
        return;
    }
    // handle() has returned and its transaction is over, so what runs later cannot count on it.
    const auto start = std::move(reply.later);
    start(deliver);
}

// `work` runs on a pool thread and must leave the database alone, since a Qt SQL connection
// belongs to the thread that opened it. Database changes go into the function it returns, which is
// also the place to throw an ApiError that should keep its status.
HttpReply SandboxServer::offloadWork(std::function<std::function<HttpReply()>()> work) {
    return HttpReply::deferred([this, work = std::move(work)](HttpReply::Delivery deliver) {
        workers.start([this, work, deliver] {
            // Slow work yields the CPU to the event loop thread, which answers everyone else.
            static thread_local const bool lowered = ::setpriority(PRIO_PROCESS, 0, 10) == 0;
            Q_UNUSED(lowered);
            std::function<HttpReply()> finish;
            try {
                finish = work();
            } catch (const std::exception& e) {
                // The failure is carried over as text and thrown again inside guarded(), so the
                // client still gets an answer, a 500.
                finish = [what = std::string(e.what())]() -> HttpReply { throw std::runtime_error(what); };
            }
            // Queued to the thread of `home`, whose event loop must be running for the reply to go
            // out. Qt drops the call if `home` is destroyed first.
            QMetaObject::invokeMethod(
                &home, [this, finish, deliver] { deliver(guarded(QStringLiteral("deferred work"), true, finish)); },
                Qt::QueuedConnection);
        });
    });
}

std::optional<WireRefusal> SandboxServer::checkHead(const WireRequest& head) const {
    // Only this server's own names: a page whose DNS name was rebound to
    // 127.0.0.1 still sends its own Host.
    int hosts = 0;
    QByteArray host;
    for (const auto& [name, value] : head.headers) {
        if (name == "host") {
            ++hosts;
            host = value.toLower();
        }
    }
    const QByteArray port = QByteArray::number(listeningPort);
    // No Host header, or two of them, is refused. On port 8765 "LOCALHOST:8765" passes, while
    // "localhost" without the port does not.
    if (hosts == 1 && (host == "127.0.0.1:" + port || host == "localhost:" + port)) return std::nullopt;
    return WireRefusal{400, QStringLiteral("INVALID_HOST"), QStringLiteral("The Host header does not name this server.")};
}

int SandboxServer::connectionCount() const { return listener ? listener->connectionCount() : 0; }

quint16 SandboxServer::listen(quint16 requested) {
    if (listener) throw std::logic_error("the sandbox server is already listening");
    listener = std::make_unique<SandboxListener>(
        settings.connections,
        [this](const WireRequest& head) { return bodyLimitFor(QString::fromLatin1(head.method), head.target); },
        [this](const WireRequest& head) { return checkHead(head); },
        [this](SandboxRequest request, HttpReply::Delivery deliver) { queue.enqueue(std::move(request), std::move(deliver)); });
    if (!listener->listen(QHostAddress::LocalHost, requested)) {
        // Cleared so that listen() can be tried again, perhaps with another port; otherwise the
        // check at the top would throw.
        listener.reset();
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(requested));
    }
    // Asked from the socket because a request for port 0 lets the system choose. checkHead()
    // compares the Host header with this number.
    listeningPort = listener->serverPort();
    return listeningPort;
}

}  // namespace nuvra::sandbox
