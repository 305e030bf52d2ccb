#include "platform/support/presentation/support_form_texts.h"

#include "platform/common/text_table.h"

namespace nuvra::support_form {

QString formText(QStringView key, bool arabicShown) {
    // The table travels inside the program; read once.
    static const TextTable table = TextTable::packaged(QStringLiteral(":/platform/support/presentation/support_form_texts.json"));
    return table.get(arabicShown ? u"ar" : u"en", key);
}

}  // namespace nuvra::support_form
