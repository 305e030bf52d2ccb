/*
 * Keeps the field types in a list for their order and in a hash from code to list index for
 * lookup, both in one process-wide state. Registration writes straight to that state, while the
 * lookups first make sure the built-in types are in. Codes are upper-cased when stored and again
 * when asked for, which makes the lookup blind to case.
 */
#include "platform/dynamic_builder/runtime/dynamic_field_type_registry.h"

#include <QHash>

namespace nuvra::dynamic_builder {

namespace {

// The hash holds positions in `ordered`, so entries may be appended or overwritten in place, but
// removing or moving one means rebuilding the hash.
struct RegistryState {
    QList<FieldTypeDescriptor> ordered;
    QHash<QString, qsizetype> indexByCode;
    bool initialised = false;
};

// Built on first use, so a registration made while another source file initialises its statics
// finds a live object.
RegistryState& state() {
    static RegistryState registry;
    return registry;
}

// Adds a descriptor, or replaces the one with the same code where it stands. Registering "text"
// over the built-ins becomes TEXT, finds index 0 and overwrites that entry.
void store(FieldTypeDescriptor descriptor) {
    RegistryState& s = state();
    descriptor.code = descriptor.code.toUpper();
    const auto it = s.indexByCode.constFind(descriptor.code);
    if (it != s.indexByCode.constEnd()) {
        s.ordered[*it] = std::move(descriptor);
        return;
    }
    // The size before the append is the index the new entry will get, so the insert comes first;
    // it also needs the code before the descriptor is moved away.
    s.indexByCode.insert(descriptor.code, s.ordered.size());
    s.ordered.append(std::move(descriptor));
}

FieldTypeDescriptor builtIn(const char* code, const char* labelKey, const char* icon, bool outlined, const char* category,
                            bool range, bool pattern, bool options, bool numeric, bool unit, bool formula) {
    return FieldTypeDescriptor{QString::fromLatin1(code),
                               QString::fromLatin1(labelKey),
                               MaterialSymbol{QString::fromLatin1(icon), outlined},
                               QString::fromLatin1(category),
                               range,
                               pattern,
                               options,
                               numeric,
                               unit,
                               formula,
                               std::nullopt};
}

}  // namespace

void DynamicFieldTypeRegistry::ensureInitialized() {
    RegistryState& s = state();
    if (s.initialised) {
        return;
    }
    s.initialised = true;
    // A type registered before the first lookup overrides the built-in of
    // the same code but leaves the others in place.
    const QList<FieldTypeDescriptor> earlier = s.ordered;
    // Emptied so that the built-ins take the first places. The earlier registrations are replayed
    // at the end: a GEO that was at index 0 lands at 14, behind the fourteen built-ins.
    s.ordered.clear();
    s.indexByCode.clear();
    //            code            label key               icon            outl.  category     range  patt.  opt.   num.   unit
    //            formula
    store(builtIn("TEXT", "fieldTypeText", "text_fields", false, "PRIMITIVE", false, true, false, false, false, false));
    store(builtIn("NUMBER", "fieldTypeNumber", "numbers", false, "PRIMITIVE", true, false, false, true, true, false));
    store(builtIn("DECIMAL", "fieldTypeDecimal", "pin", true, "PRIMITIVE", true, false, false, true, true, false));
    store(builtIn("INTEGER", "fieldTypeInteger", "pin", false, "PRIMITIVE", true, false, false, true, true, false));
    store(builtIn("BOOLEAN", "fieldTypeBoolean", "check_box", true, "PRIMITIVE", false, false, false, false, false, false));
    store(builtIn("DATE", "fieldTypeDate", "calendar_today", false, "PRIMITIVE", false, false, false, false, false, false));
    store(builtIn("DATETIME", "fieldTypeDateTime", "schedule", false, "PRIMITIVE", false, false, false, false, false, false));
    store(builtIn("TIME", "fieldTypeTime", "access_time", false, "PRIMITIVE", false, false, false, false, false, false));
    store(builtIn("LIST", "fieldTypeList", "list", false, "SELECTION", false, false, true, false, false, false));
    store(builtIn("MULTI_SELECT", "fieldTypeMultiSelect", "checklist", false, "SELECTION", false, false, true, false, false,
                  false));
    store(builtIn("FILE", "fieldTypeFile", "attach_file", false, "COMPLEX", false, false, false, false, false, false));
    // The only built-in with a formula; it is numeric and has a unit, but no range, unlike the
    // three number types.
    store(builtIn("CALCULATED", "fieldTypeCalculated", "calculate", true, "COMPLEX", false, false, false, true, true, true));
    store(builtIn("SECTION", "fieldTypeSection", "view_agenda", true, "LAYOUT", false, false, false, false, false, false));
    store(builtIn("HTML", "fieldTypeHtml", "html", false, "LAYOUT", false, false, false, false, false, false));
    for (const FieldTypeDescriptor& descriptor : earlier) {
        store(descriptor);
    }
}

// Does not load the built-ins itself. Before the first lookup the entry just waits in the state
// until ensureInitialized() merges it.
void DynamicFieldTypeRegistry::registerType(const FieldTypeDescriptor& descriptor) { store(descriptor); }

std::optional<FieldTypeDescriptor> DynamicFieldTypeRegistry::get(const QString& typeCode) {
    ensureInitialized();
    const RegistryState& s = state();
    const auto it = s.indexByCode.constFind(typeCode.toUpper());
    if (it == s.indexByCode.constEnd()) {
        return std::nullopt;
    }
    // Handed out as a copy, so a later registration does not change a descriptor the caller
    // already holds.
    return s.ordered.at(*it);
}

QList<FieldTypeDescriptor> DynamicFieldTypeRegistry::getAll() {
    ensureInitialized();
    return state().ordered;
}

void DynamicFieldTypeRegistry::resetForTesting() { state() = RegistryState{}; }

}  // namespace nuvra::dynamic_builder
