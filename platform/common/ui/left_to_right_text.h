#pragma once

#include <QString>

namespace nuvra {

// Phone numbers, codes and addresses read left to right in any interface
// direction; in a right-to-left line a leading "+" would otherwise move to
// the end. Empty text stays empty.
QString leftToRightEmbedded(const QString& text);

}  // namespace nuvra
