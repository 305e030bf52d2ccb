/*
 * Gives semantic commands their equality and a one-line text form for messages.
 */
#include "nuvra_documents/src/runtime/studio_semantic_command.h"

namespace nuvra::documents {

namespace {
bool sameMaps(const std::optional<Json>& a, const std::optional<Json>& b) {
    // Past this line both sides hold arguments or neither does, so testing `a` alone is enough
    // before both are dereferenced.
    if (a.has_value() != b.has_value()) return false;
    // The unordered form compares objects without regard to key order.
    return !a || nlohmann::json(*a) == nlohmann::json(*b);
}
}  // namespace

QString StudioSemanticCommand::text() const {
    // Missing arguments and a JSON null print alike, although operator== tells them apart.
    const QString argsText = args ? toQString(args->dump()) : QStringLiteral("null");
    return QStringLiteral("StudioSemanticCommand(") + command + QStringLiteral(", args: ") + argsText +
           QStringLiteral(", isMutation: ") + (isMutation ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral(", context: ") + context.value_or(QStringLiteral("null")) + QStringLiteral(")");
}

bool operator==(const StudioSemanticCommand& a, const StudioSemanticCommand& b) {
    return a.command == b.command && a.isMutation == b.isMutation && a.context == b.context && sameMaps(a.args, b.args);
}

}  // namespace nuvra::documents
