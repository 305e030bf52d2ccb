#pragma once

#include "platform/dynamic_builder/contracts/material_symbol.h"

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// A field type and the inputs the field editor offers for it.
struct FieldTypeDescriptor {
    QString code;  // upper case, as stored in data_type
    QString labelKey;
    MaterialSymbol icon;
    QString category;  // "PRIMITIVE", "SELECTION", "COMPLEX" or "LAYOUT"
    bool supportsRange = false;
    bool supportsPattern = false;
    bool supportsOptions = false;
    bool isNumeric = false;
    bool supportsUnit = false;
    bool supportsFormula = false;
    // Free hint a registrant may attach; no built-in type sets it.
    std::optional<QString> rendererHint;

    bool operator==(const FieldTypeDescriptor&) const = default;
};

}  // namespace nuvra::dynamic_builder
