#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <QString>

#include <vector>

namespace nuvra::lab {

// Pure readers and writers of the catalog's wire forms. Malformed answers
// throw LabRecordReadError.
struct LabCatalogMapper {
    // The listing is an array of definitions; each becomes its versions, or
    // itself read as one version when it has none.
    static std::vector<LabTestVersionDTO> versionsFromDefinitions(const Json& data);
    // The answer of a draft save or a publish, with its lifecycle state folded
    // into the configuration and the active flag.
    static LabTestVersionDTO fromLifecycleJson(const Json& answer);
    // Any well-formed UUID: the builder's own ids fail it, a server's id of any
    // version passes, so a draft is never created twice.
    static bool isServerUuid(const QString& id);
    static Json draftBody(const LabTestVersionDTO& draft);
};

}  // namespace nuvra::lab
