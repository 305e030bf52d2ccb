#pragma once

#include "platform/common/language_text_table.h"

namespace nuvra::documents {

// The ribbon's packaged text table, read once.
struct RibbonTextTable {
    static const LanguageTextTable& instance();
    // The packaged file as it stands, in its order.
    static Json packagedJson();
};

}  // namespace nuvra::documents
