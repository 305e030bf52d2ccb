/*
 * Turns the canvas's JSON answer into a checked handshake, or throws a FormatError at the first
 * entry that breaks a rule. The identity strings are read first, then the commands and features,
 * and last the capabilities, which depend on the commands. The capabilities the canvas lists are
 * compared with those its commands can support; without such a list, the supported ones are taken
 * as they are.
 */
#include "nuvra_documents/src/capabilities/canvas_engine_handshake.h"

#include "platform/common/error_kinds.h"

#include <QRegularExpression>

namespace nuvra::documents {

namespace {

using CommandMap = std::map<StudioCapability, std::set<QString>>;

[[noreturn]] void refuseHandshake(const QString& message) { throw FormatError(message); }

QString identityString(const Json& payload, const char* key) {
    const auto found = payload.find(key);
    if (found == payload.end() || !found->is_string())
        refuseHandshake(QStringLiteral("Malformed Document Studio capability handshake."));
    return toQString(found->get<std::string>());
}

// Trimming serves only to refuse blank entries; callers store the identifier as it came.
bool isCommandIdentifier(const Json& entry) {
    return entry.is_string() && !toQString(entry.get<std::string>()).trimmed().isEmpty();
}

// Every canonical row whose whole command set the canvas supports.
CommandMap defaultCapabilityMapping(const std::set<QString>& supported) {
    CommandMap mapping;
    for (int index = 0; index < kStudioCapabilityCount; ++index) {
        // The cast needs the enum values to run without gaps from 0 to kStudioCapabilityCount - 1.
        const auto capability = static_cast<StudioCapability>(index);
        const auto commands = canonicalCommands(capability);
        // Without this skip a capability that has no commands would pass the size comparison below
        // as 0 == 0 and count as supported.
        if (commands.empty()) continue;
        std::set<QString> kept;
        for (const std::string_view command : commands) {
            const QString id = QString::fromLatin1(command.data(), static_cast<qsizetype>(command.size()));
            if (supported.contains(id)) kept.insert(id);
        }
        // All or nothing: if a row has two commands and the canvas supports one, the capability is
        // left out. As `kept` is a set, the comparison also needs the canonical commands of a row
        // to be distinct.
        if (kept.size() == commands.size()) mapping.emplace(capability, std::move(kept));
    }
    return mapping;
}

// The canvas may list fewer capabilities than the reference holds, but no others. An empty object
// therefore passes and yields no capabilities at all.
CommandMap advertisedCapabilityMapping(const Json& advertised, const CommandMap& reference) {
    CommandMap mapping;
    for (const auto& [key, commands] : advertised.items()) {
        const QString name = toQString(key);
        if (!commands.is_array() || commands.empty())
            refuseHandshake(QStringLiteral("Capability handshake contains an invalid capability mapping."));
        const auto capability = studioCapabilityFromName(key);
        if (!capability) refuseHandshake(QStringLiteral("Capability handshake contains unknown capability: ") + name);
        if (isHostOwned(*capability))
            refuseHandshake(QStringLiteral("Canvas handshake cannot advertise host-owned capability: ") + name);
        std::set<QString> listed;
        for (const Json& command : commands) {
            if (!isCommandIdentifier(command))
                refuseHandshake(QStringLiteral("Capability ") + name +
                                QStringLiteral(" contains an invalid command identifier."));
            const QString id = toQString(command.get<std::string>());
            // A repeated command is an error here, whereas in the top-level command list it merely
            // collapses.
            if (!listed.insert(id).second)
                refuseHandshake(QStringLiteral("Capability ") + name + QStringLiteral(" contains duplicate command: ") + id);
        }
        const auto expected = reference.find(*capability);
        // The reference lacks capabilities whose commands are not all supported, so listing one of
        // those fails here as well. Sets are compared, so the order of the commands does not
        // matter.
        if (expected == reference.end() || expected->second != listed)
            refuseHandshake(QStringLiteral("Capability ") + name + QStringLiteral(" does not match its canonical command set."));
        mapping.emplace(*capability, std::move(listed));
    }
    return mapping;
}

bool isAssetHash(const QString& hash) {
    static const QRegularExpression pattern(QStringLiteral("^sha256:[0-9a-fA-F]{64}$"));
    return pattern.match(hash).hasMatch();
}

}  // namespace

CanvasEngineHandshake CanvasEngineHandshake::fromPayload(const Json& payload) {
    if (!payload.is_object()) refuseHandshake(QStringLiteral("Malformed Document Studio capability handshake."));
    CanvasEngineHandshake handshake;
    handshake.engineVersion = identityString(payload, "engineVersion");
    handshake.engineBuildId = identityString(payload, "engineBuildId");
    handshake.assetHash = identityString(payload, "assetHash");
    handshake.protocolVersion = identityString(payload, "protocolVersion");
    handshake.registryVersion = identityString(payload, "registryVersion");
    const auto commands = payload.find("supportedSemanticCommands");
    const auto features = payload.find("features");
    if (commands == payload.end() || !commands->is_array() || features == payload.end() || !features->is_object())
        refuseHandshake(QStringLiteral("Malformed Document Studio capability handshake."));

    // Of the five identity strings only these two are checked for content; the others need only be
    // strings. A different protocol version is accepted here and left to isProtocolCompatible().
    if (handshake.engineBuildId.trimmed().isEmpty() || !isAssetHash(handshake.assetHash))
        refuseHandshake(QStringLiteral("Document Studio handshake build identity is missing or invalid."));

    for (const Json& command : *commands) {
        if (!isCommandIdentifier(command))
            refuseHandshake(QStringLiteral("Capability handshake contains an invalid command identifier."));
        handshake.supportedSemanticCommands.insert(toQString(command.get<std::string>()));
    }

    for (const auto& [key, value] : features->items()) {
        if (!value.is_boolean()) refuseHandshake(QStringLiteral("Capability handshake contains an invalid feature entry."));
        handshake.features.emplace(toQString(key), value.get<bool>());
    }

    // Must follow the command loop, since the reference is derived from the finished set.
    const CommandMap reference = defaultCapabilityMapping(handshake.supportedSemanticCommands);
    const auto advertised = payload.find("capabilities");
    // A "capabilities" value that is missing or not an object selects the reference instead of
    // raising an error.
    const bool listed = advertised != payload.end() && advertised->is_object();
    handshake.capabilities =
        DocumentStudioCapabilities::fromMap(listed ? advertisedCapabilityMapping(*advertised, reference) : reference);
    return handshake;
}

}  // namespace nuvra::documents
