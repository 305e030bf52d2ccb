#pragma once

#include "platform/common/json.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QString>

namespace nuvra::reporting {

// Rewrites a loosely shaped query payload (designer lists of dimensions and
// measures, lower-case roles, `field` and `filter` spellings, saved bindings
// the strict reader refused) into a canonical query binding with the help of
// the catalog: what it can interpret is kept, the rest dropped, defaults
// filled in. Static and pure.
class SemanticQueryDesignerPayloadService {
public:
    // The canonical binding object, keys in the contract's order. Throws
    // ReportingTypeError for a list key holding no list, and
    // QueryBindingFormatError for what normalization cannot repair (no
    // application or model code anywhere, a filter tree that breaks the
    // contract, a forbidden key in the filter or a parameter default).
    static Json normalizeBinding(const StatisticalSemanticCatalog& catalog, const QString& applicationCode,
                                 const QString& semanticModelCode, const Json& payload);
    static SemanticQueryBindingV2 normalizeToBindingV2(const StatisticalSemanticCatalog& catalog, const QString& applicationCode,
                                                       const QString& semanticModelCode, const Json& payload);
};

}  // namespace nuvra::reporting
