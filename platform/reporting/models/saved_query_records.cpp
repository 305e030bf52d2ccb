/*
 * Reads saved query sources and query verdicts from JSON, and turns a draft result into JSON and
 * into a hash value. The readers build on the shared tolerant helpers: a missing key leaves a
 * default, while a refused kind throws out of `fromJson`, so no half-filled record reaches the
 * caller. The draft result goes the other way only, from its fields to JSON.
 */
#include "platform/reporting/models/saved_query_records.h"

#include "platform/reporting/models/tolerant_record_reading.h"

#include <QHashFunctions>

namespace nuvra::reporting {

using namespace tolerant;

namespace {

// The JSON true, else an `allowedActions` object that does not deny preview.
bool usable(const Json& json) {
    // A `canUse` of false does not end the matter: the actions object is still asked, and there a
    // missing `canPreview` counts as allowed.
    if (defaultFalseFlag(json, "canUse")) return true;
    const Json* actions = findMember(json, "allowedActions");
    return actions != nullptr && actions->is_object() && defaultTrueFlag(*actions, "canPreview");
}

}  // namespace

StatisticalSavedQuerySource StatisticalSavedQuerySource::fromJson(const Json& json) {
    StatisticalSavedQuerySource source;
    source.code = text(json, "code");
    source.name = labelMap(json, "name");
    source.applicationCode = text(json, "applicationCode");
    source.semanticModelCode = text(json, "semanticModelCode");
    source.savedQueryRef = text(json, "savedQueryRef", text(json, "id"));
    // Passing the field's initial value as the fallback keeps the default shape in one place, the
    // struct.
    source.outputShape = text(json, "outputShape", source.outputShape);
    source.outputSchema = objectCopies(json, "outputSchema");
    source.canUse = usable(json);
    source.revision = integer(json, "revision").value_or(1);
    return source;
}

Json SavedQueryDraftResult::toJson() const {
    return Json{{"queryUuid", toStdString(queryUuid)},
                {"revision", revision},
                {"queryFingerprint", toStdString(queryFingerprint)},
                {"noOp", noOp}};
}

std::size_t qHash(const SavedQueryDraftResult& result, std::size_t seed) {
    // Covers the same four fields as the defaulted equality; equal results must hash alike, or a
    // QSet would hold both.
    return qHashMulti(seed, result.queryUuid, result.revision, result.queryFingerprint, result.noOp);
}

StatisticalQueryValidation StatisticalQueryValidation::fromJson(const Json& json) {
    // A missing or null error reads as an empty object, which leaves `path` and `code` blank
    // below.
    const Json error = object(json, "error");
    // The snake-case fingerprint key is consulted only when the camel-case one is not found.
    return StatisticalQueryValidation{.valid = defaultFalseFlag(json, "valid"),
                                      .path = text(error, "path"),
                                      .queryFingerprint = findMember(json, "queryFingerprint") != nullptr
                                                              ? optionalText(json, "queryFingerprint")
                                                              : optionalText(json, "query_fingerprint"),
                                      .code = text(error, "code")};
}

}  // namespace nuvra::reporting
