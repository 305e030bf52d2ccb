#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/clock.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"

#include <QCoreApplication>

namespace nuvra::testing {

// A controller on a manual clock with its scripted canvas, brought to ready
// with a chosen handshake, whose selection the test then sets as the canvas would.
struct StudioSession {
    explicit StudioSession(bool canEdit = true) : controller(canEdit, clock), canvas(controller.bridge(), clock) {}

    void becomeReady(const Json& handshake = ScriptedCanvas::pinnedHandshake()) {
        canvas.answer(QStringLiteral("describeCapabilities"), handshake);
        canvas.announceReady();
        runTask(controller.waitUntilReady());
    }

    // Raises a "selectionChange" with the next sequence number and lets it arrive.
    void select(Json formatting, Json context = Json::object()) {
        canvas.raise(QStringLiteral("selectionChange"),
                     Json{{"seq", ++seq}, {"formatting", std::move(formatting)}, {"context", std::move(context)}});
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // The "command" of every "executeSemanticCommand" sent, oldest first.
    QStringList commandsSent() const {
        QStringList sent;
        for (const Json& payload : canvas.payloadsOf(QStringLiteral("executeSemanticCommand")))
            sent.append(QString::fromStdString(payload.value("command", std::string())));
        return sent;
    }

    ManualClock clock;
    documents::DocumentStudioController controller;
    ScriptedCanvas canvas;
    qint64 seq = 0;
};

}  // namespace nuvra::testing
