#pragma once

#include "platform/common/json.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/resource_store.h"

#include <QString>

namespace nuvra::sandbox::document_registry {

inline constexpr const char* bindingsCollection = "document_numbering_bindings";

// The checked fields of a new binding.
struct BindingDraft {
    QString documentTypeCode;
    QString scopeType;  // UNIT, FACILITY, ORGANIZATION, TENANT or PLATFORM
    QString scopeId;    // empty when none was given
    QString schemeId;
    bool active = true;
};

// Reads a create body; 400 for a blank type or scheme, an unknown scope type,
// or a scope id given for the tenant or platform scope.
BindingDraft readBindingDraft(const Json& body);

// A draft below the tenant without a scope id takes the caller's own scope:
// its organization, or the facility it works at; 400 naming scope_id when
// there is none (a unit, or a facility binding made outside a facility).
BindingDraft inCallersScope(BindingDraft draft, const QString& organization, const QString& facility);

// Stores a binding of one of the owner's schemes. 400 for a scheme the owner
// does not hold or a scope id outside the owner's organization; 409 when an
// active binding of the same type, scope type and scope id exists.
// `flatScheme` stores the scheme's code and name on the row, as older rows
// carry them (demo data only), and `fixedId` is for demo data too.
ResourceRow createBinding(SandboxServer& server, const SchemeOwner& owner, const BindingDraft& draft, bool flatScheme = false,
                          const QString& fixedId = {});
// Switches the owner's binding on or off; 404 for another owner's, 409 when
// switching on would make a second active binding of its kind.
ResourceRow setBindingActive(SandboxServer& server, const SchemeOwner& owner, const QString& bindingId, bool active);

// A binding as the client reads it: the scheme nested {id, code, name}, or
// flat (scheme, scheme_code, scheme_name) on rows stored that way.
Json bindingRecord(SandboxServer& server, const ResourceRow& row);

}  // namespace nuvra::sandbox::document_registry
