#pragma once

#include "platform/common/json.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace nuvra::documents {

// The control occurrences of a canvas document value: the element lists under
// "main", "header" and "footer" (and the cells of their tables) walked in
// order. The consecutive elements of one control are one occurrence; an
// element counts only when its id is bound or it is a tagged report object.
// A tagged element without an id is a DocumentStudioValidationException.
QStringList collectCanvasControls(const Json& editorValue, const QSet<QString>& bindingIds);

}  // namespace nuvra::documents
