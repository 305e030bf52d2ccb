#include "platform/common/ui/left_to_right_text.h"

namespace nuvra {

QString leftToRightEmbedded(const QString& text) {
    if (text.isEmpty()) return text;
    // Left-to-right embedding and pop directional formatting.
    return QChar(0x202A) + text + QChar(0x202C);
}

}  // namespace nuvra
