#pragma once

#include "platform/common/json.h"

namespace nuvra::sandbox::reporting {

// The stand-in's check of a studio template's definition, the canonical
// document the studio loads and saves: its schema id and version, the editor
// section, the layout and the shape of every binding. A definition the check
// refuses is answered with 400, the rule's code and a message naming the
// field ("definition.editor.engine", "definition.bindings[2].kind", ...).
void requireCanonicalDefinition(const Json& definition);

}  // namespace nuvra::sandbox::reporting
