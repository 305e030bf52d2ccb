/*
 * Builds the fixed registry of standard components from a table written in code, and hands out one
 * shared instance. Each table entry gives a component's id, an optional description and its rows
 * of field name, type and default. A helper turns an entry into a definition, and the registry
 * constructor stores it under its id in table order. Defaults starting with "@" are stored as
 * plain text; nothing here resolves them. The registry takes shape on the first call to standard()
 * and is not changed afterwards.
 */
#include "platform/theme/package/component_token_registry.h"

#include <utility>

namespace nuvra::theme {
namespace {

// One field of the table. The default is a Json so that a row can hold either a reference text or
// a literal number such as 0. The name and type pointers are borrowed, which is fine for the
// string literals used below.
struct FieldRow {
    const char* name;
    const char* type;
    Json defaultValue;
};

// The id must not be null, while a null description means the definition has none. Texts are read
// as Latin-1, so a literal with characters outside that range would come out garbled.
ComponentTokenDefinition definition(const char* id, const char* description, std::initializer_list<FieldRow> fields) {
    ComponentTokenDefinition out;
    out.componentId = QString::fromLatin1(id);
    if (description != nullptr) out.description = QString::fromLatin1(description);
    for (const auto& row : fields) {
        ComponentTokenField field;
        field.type = QString::fromLatin1(row.type);
        // Copied, not moved, because the elements of an initializer_list are const.
        field.defaultValue = row.defaultValue;
        // Appending skips the duplicate check, so a field name must occur once per component. A
        // second row of the same name would be stored too, but find would return the first.
        out.fields.append(QString::fromLatin1(row.name), std::move(field));
    }
    return out;
}

// Fields keep required at its default of false, since the rows have no column for it. The schema
// version likewise stays at the default "1.0.0" of the definition type.
ComponentTokenRegistry buildStandard() {
    const char* color = "color";
    const char* number = "number";
    // The order of the entries is visible outside: it is the order of definitions(), of keys() and
    // of equality between registries. A repeated id would not fail but replace the earlier entry
    // in its place, leaving one component fewer. To add a field, write a row of name, type and
    // default; a new component is a further definition call, and its position decides where it
    // appears.
    return ComponentTokenRegistry({
        definition("card", "Canonical card appearance",
                   {{"background", color, "@cardBackground"},
                    {"border", color, "@border"},
                    {"shadowColor", color, "@shadow"},
                    {"radius", number, "@radius.md"},
                    {"elevation", number, "@elevation.md"}}),
        definition("dataTable", "Canonical data table appearance",
                   {{"background", color, "@surface"},
                    {"headerBackground", color, "@tableHeaderBackground"},
                    {"rowEven", color, "@tableRowEven"},
                    {"rowOdd", color, "@tableRowOdd"},
                    {"rowHover", color, "@tableRowHover"},
                    {"rowSelected", color, "@tableRowSelected"},
                    {"divider", color, "@tableDivider"},
                    {"border", color, "@border"},
                    {"radius", number, "@radius.md"},
                    {"elevation", number, 0}}),
        definition(
            "searchBox", "Search and filter field",
            {{"background", color, "@searchBoxBackground"}, {"border", color, "@border"}, {"radius", number, "@radius.md"}}),
        definition("input", "Text and form inputs",
                   {{"background", color, "@surfaceContainerLowest"},
                    {"border", color, "@border"},
                    {"focusBorder", color, "@primary"},
                    {"errorBorder", color, "@danger"},
                    {"radius", number, "@radius.md"}}),
        definition("button", "Primary button appearance",
                   {{"background", color, "@primary"},
                    {"foreground", color, "@onPrimary"},
                    {"hoverBackground", color, "@primaryContainer"},
                    {"border", color, "@primary"},
                    {"radius", number, "@radius.md"},
                    {"elevation", number, "@elevation.md"}}),
        definition("dialog", "Dialog and modal appearance",
                   {{"background", color, "@surface"},
                    {"border", color, "@border"},
                    {"radius", number, "@radius.lg"},
                    {"elevation", number, "@elevation.lg"}}),
        definition(
            "dropdown", nullptr,
            {{"background", color, "@surfaceContainerLowest"}, {"border", color, "@border"}, {"radius", number, "@radius.md"}}),
        definition("tabs", nullptr,
                   {{"background", color, "@surface"},
                    {"selected", color, "@primary"},
                    {"unselected", color, "@textSecondary"},
                    {"indicator", color, "@primary"}}),
        definition("badge", nullptr,
                   {{"background", color, "@primaryContainer"},
                    {"foreground", color, "@primary"},
                    {"radius", number, "@radius.circular"}}),
        definition("sidebar", nullptr,
                   {{"background", color, "@sidebarBackground"},
                    {"foreground", color, "@sidebarForeground"},
                    {"selectedBackground", color, "@sidebarSelectedBackground"},
                    {"selectedForeground", color, "@sidebarSelectedForeground"},
                    {"hoverBackground", color, "@sidebarHoverBackground"},
                    {"radius", number, 0}}),
        definition("navigation", nullptr,
                   {{"background", color, "@navigation"}, {"foreground", color, "@onSurface"}, {"selected", color, "@primary"}}),
        definition("drawer", nullptr,
                   {{"background", color, "@surface"}, {"border", color, "@border"}, {"radius", number, "@radius.lg"}}),
        definition("pagination", nullptr,
                   {{"background", color, "@surface"},
                    {"selectedBackground", color, "@primary"},
                    {"selectedForeground", color, "@onPrimary"},
                    {"foreground", color, "@textPrimary"},
                    {"radius", number, "@radius.sm"}}),
        definition("tooltip", nullptr,
                   {{"background", color, "@onSurface"}, {"foreground", color, "@surface"}, {"radius", number, "@radius.sm"}}),
        definition("snackbar", nullptr,
                   {{"background", color, "@onSurface"}, {"foreground", color, "@surface"}, {"radius", number, "@radius.sm"}}),
    });
}

}  // namespace

const ComponentTokenRegistry& ComponentTokenRegistry::standard() {
    // A function-local static is built once, on the first call, even when several threads arrive
    // together. Callers share this one object, so the reference stays valid until static objects
    // are destroyed at program exit.
    static const ComponentTokenRegistry registry = buildStandard();
    return registry;
}

}  // namespace nuvra::theme
