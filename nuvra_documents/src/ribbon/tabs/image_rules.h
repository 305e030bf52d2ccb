#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <optional>

namespace nuvra::documents {

// The size to set: a blank or non-numeric field counts as absent; both absent,
// or a present value not above 0, gives none.
std::optional<StudioSemanticCommand> imageDimensionsApplied(const QString& width, const QString& height);

// The crop to apply: all four fields numbers, x and y not below 0, width and
// height above 0; none otherwise.
std::optional<StudioSemanticCommand> imageCropApplied(const QString& x, const QString& y, const QString& width,
                                                      const QString& height);

}  // namespace nuvra::documents
