#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::facilities {

// What the preview draws of the back end's page model.
// The localized title, else the official name, else "بوابة المنشأة".
QString previewTitle(const Json& model);
// "type: title", else "type: heading", else "type: type".
QString previewBlockHeading(const Json& block);
// The content's body text; empty when it has none.
QString previewBlockBody(const Json& block);

}  // namespace nuvra::facilities
