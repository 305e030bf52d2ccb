#pragma once

#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "testing/document_studio/canvas_report_objects.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace nuvra::testing {

// A canvas that answers a bridge by table, in place of the web page: it is the
// bridge's sender, records every request, and raises events as the page would.
// Unscripted actions succeed with {}; the handshake reports the pinned identity
// and "snapshot" gives a small valid document holding the canvas's report
// objects. The report-object actions change those objects, and each change but
// an insert (the host's own) is reported with "reportObjectsChanged" after its
// reply (see knobs()).
class ScriptedCanvas final : public QObject {
    Q_OBJECT
public:
    // The full reply message for one request; the answer of answerWith().
    using ReplyBuilder = std::function<Json(const Json& request)>;

    struct Received {
        QString action;
        std::optional<Json> payload;
        Json message;
    };

    ScriptedCanvas(documents::DocumentStudioBridge& bridge, Clock& clock);
    ~ScriptedCanvas() override;

    // Replies come on a later turn, or `delay` later on the clock.
    void answer(const QString& action, Json result, std::chrono::milliseconds delay = {});
    // A failed reply carrying `error` as it stands (a text, "" or any value).
    void refuse(const QString& action, Json error, std::chrono::milliseconds delay = {});
    void staySilent(const QString& action);
    // The default answer, `delay` later on the clock.
    void answerLater(const QString& action, std::chrono::milliseconds delay);
    // Any message at all as the reply, such as one with another session.
    void answerWith(const QString& action, ReplyBuilder reply, std::chrono::milliseconds delay = {});
    // Back to the default answer.
    void reset(const QString& action);

    // {channel, session, requestId} of the request, the base of every reply.
    Json replyTo(const Json& request) const;

    // Events, addressed to the bridge's session.
    void raise(const QString& event, Json payload);
    void announceReady() { raise(QStringLiteral("bridgeReady"), Json::object()); }
    // Any message, as the page posted it.
    void post(const Json& message);

    const std::vector<Received>& received() const { return received_; }
    QStringList actions() const;
    // The payloads sent with `action`, oldest first.
    std::vector<Json> payloadsOf(const QString& action) const;

    // The canvas's report objects; tests may seed them.
    CanvasReportObjects& reportObjects() { return reportObjects_; }
    ReportObjectKnobs& knobs() { return knobs_; }
    // Raises "reportObjectsChanged" with the current objects, as after a user's edit.
    void reportObjectsNow() { raise(QStringLiteral("reportObjectsChanged"), reportObjects_.report()); }

    // The handshake of a canvas that matches every pin of this build.
    static Json pinnedHandshake();
    static Json minimalDocument();

private:
    struct Script {
        ReplyBuilder reply;  // none: stay silent, unless byDefault
        std::chrono::milliseconds delay{};
        bool byDefault = false;
    };

    void receive(const Json& request);
    // The reply, and the report that follows a change, for an unscripted action.
    std::vector<Json> defaultMessages(const QString& action, const Json& request);
    void deliver(std::vector<Json> messages, std::chrono::milliseconds delay);

    QPointer<documents::DocumentStudioBridge> bridge_;
    Clock& clock_;
    std::map<QString, Script> scripts_;
    std::vector<Received> received_;
    CanvasReportObjects reportObjects_;
    ReportObjectKnobs knobs_;
};

}  // namespace nuvra::testing
