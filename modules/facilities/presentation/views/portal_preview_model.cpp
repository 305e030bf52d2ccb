/*
 * Picks the texts a preview shows out of a JSON page model. The title and the block heading each
 * try a fixed chain of members and stop at the first one found, while the body is a single read
 * with no fallback.
 */
#include "modules/facilities/presentation/views/portal_preview_model.h"

namespace nuvra::facilities {

namespace {

// The text of a member when it is one (numbers in their text form).
std::optional<QString> presentText(const Json& object, std::string_view key) {
    // The lookup decides, not the text: a member that is found with an empty text still ends the
    // caller's fallback chain.
    if (findMember(object, key) == nullptr) return std::nullopt;
    return readText(object, key);
}

}  // namespace

QString previewTitle(const Json& model) {
    const Json identity = readObject(model, "identity");
    if (const auto title = presentText(readObject(identity, "localized"), "title")) return *title;
    if (const auto name = presentText(identity, "officialName")) return *name;
    return QStringLiteral("بوابة المنشأة");
}

QString previewBlockHeading(const Json& block) {
    const QString type = readText(block, "type");
    const Json content = readObject(block, "content");
    // For a block with only the type "Map" both lookups miss, so the result is "Map: Map".
    const QString heading = presentText(content, "title").value_or(presentText(content, "heading").value_or(type));
    return type + QStringLiteral(": ") + heading;
}

QString previewBlockBody(const Json& block) { return readString(readObject(block, "content"), "body"); }

}  // namespace nuvra::facilities
