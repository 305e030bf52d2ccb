/*
 * Turns a command name from the canvas into an enum value and works out what a rename has to
 * write. The functions hold no state and leave the binding untouched: a rename yields changed
 * copies of both JSON maps, and storing them is left to the caller.
 */
#include "platform/reporting/document_studio/dispatcher/document_studio_object_commands.h"

#include <array>
#include <utility>

namespace nuvra::reporting {

namespace {

constexpr std::array<std::pair<const char*, DocumentStudioObjectCommand>, 5> kCommands{{
    {"edit", DocumentStudioObjectCommand::edit},
    {"rename", DocumentStudioObjectCommand::rename},
    {"remove", DocumentStudioObjectCommand::remove},
    {"moveUp", DocumentStudioObjectCommand::moveUp},
    {"moveDown", DocumentStudioObjectCommand::moveDown},
}};

// The member's text form; none when absent or null.
std::optional<QString> textForm(const Json& map, std::string_view key) {
    // A null value counts as absent here, so a null label in displayConfig lets the lookup go on
    // to the spec.
    const Json* member = findMember(map, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_string() || member->is_number() || member->is_boolean()) return readText(map, key);
    // Arrays and objects have no plain text, so they are shown as their JSON.
    return toQString(member->dump());
}

}  // namespace

std::optional<DocumentStudioObjectCommand> documentStudioObjectCommand(const QString& name) {
    for (const auto& [wire, command] : kCommands) {
        if (name == QLatin1String(wire)) return command;
    }
    return std::nullopt;
}

QString documentStudioCurrentLabel(const documents::DocumentStudioReportBinding& binding) {
    if (auto label = textForm(binding.displayConfig(), "label")) return *label;
    if (binding.bindingSpec()) {
        if (auto label = textForm(*binding.bindingSpec(), "label")) return *label;
    }
    return {};
}

std::optional<DocumentStudioRenamePlan> documentStudioRenamePlan(const documents::DocumentStudioReportBinding& binding,
                                                                 const QString& newName) {
    if (newName.isEmpty() || newName == documentStudioCurrentLabel(binding)) return std::nullopt;
    const std::string name = toStdString(newName);

    // A binding without a spec gets an empty object. That has no label, so the rename adds none to
    // it.
    Json spec = binding.bindingSpec().value_or(Json::object());
    if (spec.is_object() && spec.contains("label")) spec["label"] = name;

    Json display = binding.displayConfig().is_object() ? binding.displayConfig() : Json::object();
    display["label"] = name;
    // The title follows even when it differed from the old label: renaming "Sales" to "Revenue"
    // turns a title "Q1" into "Revenue" too, while an empty or missing title stays as it is. The
    // other chart options are kept, because the whole map is copied and one member replaced.
    if (const Json* options = findMember(display, "chartOptions"); options != nullptr && options->is_object()) {
        if (!textForm(*options, "title").value_or(QString()).isEmpty()) {
            Json renamed = *options;
            renamed["title"] = name;
            display["chartOptions"] = std::move(renamed);
        }
    }
    return DocumentStudioRenamePlan{std::move(spec), std::move(display)};
}

}  // namespace nuvra::reporting
