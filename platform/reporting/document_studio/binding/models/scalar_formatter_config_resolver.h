#pragma once

#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include <QString>

namespace nuvra::reporting {

// Reads the older one-word format texts ("DECIMAL_3", "CURRENCY_USD" ...).
class ScalarFormatterConfigResolver {
public:
    // ContractValidationException for a bare or code-less currency;
    // std::invalid_argument for a word no reader knows.
    static ScalarFormatterConfig fromLegacyString(const QString& text);
};

}  // namespace nuvra::reporting
