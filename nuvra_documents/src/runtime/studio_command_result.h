#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <variant>

namespace nuvra::documents {

// Why a command was not sent to the canvas.
enum class RibbonRejectReason { disabled, readOnly, unsupported, invalidContext, protocolMismatch };

QString ribbonRejectReasonName(RibbonRejectReason reason);
// "RibbonRejectReason." followed by the member's name.
QString ribbonRejectReasonText(RibbonRejectReason reason);

// The canvas carried the command out; `data` is its reply's result.
struct StudioCommandSuccess {
    std::optional<Json> data;
    QString text() const;
    // Any two successes are equal whatever their data.
    friend bool operator==(const StudioCommandSuccess&, const StudioCommandSuccess&) { return true; }
};

// The command was refused before it was sent.
struct StudioCommandRejected {
    RibbonRejectReason reason = RibbonRejectReason::disabled;
    QString message;
    QString text() const;
    friend bool operator==(const StudioCommandRejected&, const StudioCommandRejected&) = default;
};

// The command was sent and failed, or could not be sent.
struct StudioCommandFailed {
    QString code;
    QString message;
    QString text() const;
    friend bool operator==(const StudioCommandFailed&, const StudioCommandFailed&) = default;
};

using StudioCommandResult = std::variant<StudioCommandSuccess, StudioCommandRejected, StudioCommandFailed>;

QString studioCommandResultText(const StudioCommandResult& result);

}  // namespace nuvra::documents
