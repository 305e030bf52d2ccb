#pragma once

#include "platform/identity/runtime_context.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::lab {

// What the form's access check looks at, gathered once per check.
struct LabRequestAccessFacts {
    bool inShell = false;
    bool shellAdmin = false;
    std::function<bool(const QString&)> shellHasCapability;
    bool hasContext = false;
    bool bypass = false;
    QSet<QString> permissions;
};

// Creating needs "laboratory.request.create"; editing an existing request
// needs "laboratory.request.update" (the create right does not open one).
bool labRequestFormAllowed(const LabRequestAccessFacts& facts, bool editMode);
// The facts at `widget`: its shell, if any, and the runtime context.
LabRequestAccessFacts labRequestAccessFactsAt(const QWidget* widget, const std::optional<RuntimeContext>& context);

// The runtime context's effective permissions; empty without a context.
QSet<QString> labResolveCapabilities(const std::optional<RuntimeContext>& context);
// Whether the form offers save and approve: "laboratory.request.update" or "*".
bool labCanApproveRequests(const QSet<QString>& capabilities);
bool labCanApproveRequests();

}  // namespace nuvra::lab
