#include "platform/support/presentation/admin_desk_texts.h"

#include "platform/common/text_table.h"

namespace nuvra {

QString deskText(QStringView key) {
    // The table travels inside the program; read once.
    static const TextTable table = TextTable::packaged(QStringLiteral(":/platform/support/presentation/admin_desk_texts.json"));
    return table.get(u"ar", key);
}

}  // namespace nuvra
