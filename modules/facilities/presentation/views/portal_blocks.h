#pragma once

#include "platform/common/json.h"

#include <QString>

#include <vector>

namespace nuvra::facilities {

// One row of the page's kinds of block. Kinds with an item title key have
// an items list in each language.
struct PortalBlockKind {
    QString wireName;
    QString label;
    QString icon;
    QString itemTitleKey;
    QString itemBodyKey;
    bool hasItems() const { return !itemTitleKey.isEmpty(); }
};

// The known kinds, in the order of the add menu.
const std::vector<PortalBlockKind>& portalBlockKinds();
// The kind of a wire name; an unknown name is its own label with a
// generic icon and no items.
PortalBlockKind portalKindOf(const QString& wireName);
// The kind of a block: its `type`, "Hero" when absent.
PortalBlockKind portalKindOfBlock(const Json& block);

// "block-" + `ms`, then "-2", "-3" ... while the id is taken in `blocks`.
QString uniquePortalBlockId(qint64 ms, const std::vector<Json>& blocks);
// A new block of the kind with the kind's label as title in all four
// languages.
Json newPortalBlock(const QString& wireName, const QString& id);
// New blocks of the kinds in order, appended to `blocks`, each with an id
// unique among them.
void appendPortalBlocks(std::vector<Json>& blocks, const std::vector<QString>& wireNames, qint64 ms);

QString portalBlockId(const Json& block);
// The block's live content in one language, created when missing; null
// when `localizedContent` or the language entry holds something that is
// not an object (kept as it is).
Json* portalLocaleContent(Json& block, const QString& language);
// Only "HIDDEN" hides a block.
bool isPortalBlockVisible(const Json& block);
void setPortalBlockVisible(Json& block, bool visible);
// Moves the block at `index` one place up (-1) or down (+1); false when
// it cannot move.
bool movePortalBlock(std::vector<Json>& blocks, std::size_t index, int step);

// The card's subtitle: `title`, else `heading`; "بدون عنوان" when empty.
QString portalBlockSubtitle(const Json& content);

// Deep copy through JSON text, as the template undo keeps blocks.
std::vector<Json> copyPortalBlocks(const std::vector<Json>& blocks);

}  // namespace nuvra::facilities
