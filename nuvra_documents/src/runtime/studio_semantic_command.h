#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// One editing action the host asks of the canvas, sent as the payload of
// "executeSemanticCommand".
struct StudioSemanticCommand {
    QString command;
    // An object with the arguments in the order they are sent, or none.
    std::optional<Json> args;
    // Changes the document, so it is refused in read-only mode.
    bool isMutation = true;
    // "table", "image" or "control": what must be active at the caret.
    std::optional<QString> context;

    QString text() const;
};

// Same id, equal argument maps (key order aside), same flag and context.
bool operator==(const StudioSemanticCommand& a, const StudioSemanticCommand& b);

}  // namespace nuvra::documents
