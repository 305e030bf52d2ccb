#pragma once

#include "platform/theme/package/component_token_registry.h"
#include "platform/theme/package/theme_metadata.h"
#include "platform/theme/validation/validation_result.h"

namespace nuvra::theme {

class ManifestValidator {
public:
    static ValidationResult validate(const ThemeManifest& manifest);
};

// Identity, variants, component values, status rules and sidebar contrast.
class MetadataValidator {
public:
    static ValidationResult validate(const ThemeMetadata& metadata, const ComponentTokenRegistry& registry);
};

// The manifest, the metadata and the palette completeness check.
class ThemeValidator {
public:
    static ValidationResult validate(const ThemeMetadata& metadata,
                                     const ComponentTokenRegistry& registry = ComponentTokenRegistry());
};

}  // namespace nuvra::theme
