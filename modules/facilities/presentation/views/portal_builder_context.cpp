/*
 * Answers the editors' questions about time, language and blocks from the live studio state. A key
 * is compared with keys computed afresh from the current list, so nothing has to be registered
 * when blocks change.
 */
#include "modules/facilities/presentation/views/portal_builder_context.h"

#include "modules/facilities/presentation/views/portal_blocks.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/clock.h"

namespace nuvra::facilities {

QDate PortalBuilderContext::today() const { return clock->now().toLocalTime().date(); }

qint64 PortalBuilderContext::nowMs() const { return clock->now().toMSecsSinceEpoch(); }

// A block without an id at position 2 gets "#2", which names it only while the order stands.
QString portalBlockKey(const Json& block, std::size_t position) {
    const QString id = portalBlockId(block);
    return id.isEmpty() ? u'#' + QString::number(position) : id;
}

Json* PortalBuilderContext::block(const QString& key) const {
    std::vector<Json>& blocks = state.editableBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The pointer leads into the vector itself, so use it before anything adds, removes or
        // moves blocks.
        if (portalBlockKey(blocks[i], i) == key) return &blocks[i];
    }
    return nullptr;
}

QString PortalBuilderContext::editingLocale() const { return state.editingLocale(); }

void PortalBuilderContext::redraw() const { state.notifyChanged(); }

}  // namespace nuvra::facilities
