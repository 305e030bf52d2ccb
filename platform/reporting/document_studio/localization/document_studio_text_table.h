#pragma once

#include "platform/common/language_text_table.h"

namespace nuvra::reporting {

// The studio's packaged text table (four maps of the same keys), read once.
struct DocumentStudioTextTable {
    static const LanguageTextTable& instance();
    // The packaged file as it stands, in its order.
    static Json packagedJson();
};

}  // namespace nuvra::reporting
