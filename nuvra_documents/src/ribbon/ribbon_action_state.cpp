#include "nuvra_documents/src/ribbon/ribbon_action_state.h"

#include <QHashFunctions>

namespace nuvra::documents {
namespace {

QLatin1String flagText(bool flag) { return flag ? QLatin1String("true") : QLatin1String("false"); }

}  // namespace

QString RibbonActionState::text() const {
    return QStringLiteral("RibbonActionState(visible: ") + flagText(visible) + QStringLiteral(", enabled: ") + flagText(enabled) +
           QStringLiteral(", selected: ") + flagText(selected) + QStringLiteral(", reject: ") +
           (reject ? ribbonRejectReasonText(*reject) : QStringLiteral("null")) + QLatin1Char(')');
}

std::size_t RibbonActionState::hash() const {
    // The reason's absence is its own value, apart from every member.
    const int reason = reject ? int(*reject) + 1 : 0;
    return qHashMulti(0, visible, enabled, selected, reason);
}

}  // namespace nuvra::documents
