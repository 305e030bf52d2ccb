/*
 * Gives the lookup enums their fixed text names and hashes a lookup query on the same fields its
 * equality compares.
 */
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

namespace nuvra::design {

QString lookupScopeName(NuvraLookupScope scope) {
    switch (scope) {
    case NuvraLookupScope::facility: return QStringLiteral("facility");
    case NuvraLookupScope::organization: return QStringLiteral("organization");
    case NuvraLookupScope::unit: return QStringLiteral("unit");
    }
    // Reached only when the value is none of the named enumerators; the empty string then leaves
    // toString() with just its prefix.
    return {};
}

QString toString(NuvraLookupScope scope) { return QStringLiteral("NuvraLookupScope.") + lookupScopeName(scope); }

QString toString(NuvraAutocompleteSelectionPolicy policy) {
    switch (policy) {
    case NuvraAutocompleteSelectionPolicy::suggestionOnly:
        return QStringLiteral("NuvraAutocompleteSelectionPolicy.suggestionOnly");
    case NuvraAutocompleteSelectionPolicy::freeTextAllowed:
        return QStringLiteral("NuvraAutocompleteSelectionPolicy.freeTextAllowed");
    case NuvraAutocompleteSelectionPolicy::freeTextCreateable:
        return QStringLiteral("NuvraAutocompleteSelectionPolicy.freeTextCreateable");
    }
    return {};
}

// Must cover no field that operator== skips, so filters stay out. A missing scope hashes as -1,
// which no enumerator has, since they run from 0 to 2.
size_t qHash(const NuvraLookupQuery& query, size_t seed) {
    return qHashMulti(seed, query.text, query.scope ? int(*query.scope) : -1, query.page, query.pageSize);
}

}  // namespace nuvra::design
