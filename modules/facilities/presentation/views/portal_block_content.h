#pragma once

#include "modules/facilities/presentation/views/portal_blocks.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvra::facilities {

// Writers of a block's shared settings and of its items. A block setting
// goes into all four languages; an item lives in one language's list.

// A non-empty text is stored under `key` in every language, an empty one
// removes it (the image link, the custom height, the map value, the address).
void setPortalBlockValueEverywhere(Json& block, const std::string& key, const QString& text);
// Stores `text` under `key` in every language, also when empty (fit, size).
void storePortalBlockValueEverywhere(Json& block, const std::string& key, const QString& text);
// An image or location value as the editor shows it: from "ar" first, else
// from the edited language.
QString portalBlockSharedValue(Json& block, const QString& language, const std::string& key);

// The items list of one language, made an empty list when it is not one.
// Elements that are not objects stay in place and are not shown.
Json* portalItemsOf(Json& block, const QString& language);
// The item at `index` when it is an object.
Json* portalItemAt(Json& block, const QString& language, std::size_t index);

// A new item of the kind: its defaults, then "imageSize".
Json newPortalItem(const PortalBlockKind& kind, const QDate& today);
void addPortalItem(Json& block, const QString& language, const PortalBlockKind& kind, const QDate& today);
void removePortalItem(Json& block, const QString& language, std::size_t index);
void appendPortalItems(Json& block, const QString& language, std::vector<Json> items);

// The level chips of an announcement.
struct PortalAnnouncementLevel {
    QString label;
    QString level;
    QString badge;
    QString tint;
};
const std::vector<PortalAnnouncementLevel>& portalAnnouncementLevels();
// A missing level selects "notice".
bool isPortalLevelSelected(const Json& item, const PortalAnnouncementLevel& level);
void setPortalItemLevel(Json& item, const PortalAnnouncementLevel& level);

// A service's tag field shows `tag`, else `category`, and writes both.
QString portalServiceTag(const Json& item);
void setPortalServiceTag(Json& item, const QString& text);
QString portalServiceActionLabel(const Json& item);

// The date button's text and the date the picker starts at: the stored
// date, or `today` when it does not parse or lies outside the picker.
QString portalItemDateLabel(const Json& item);
QDate portalItemPickerStart(const Json& item, const QDate& today);
QDate portalPickerFirstDate();
QDate portalPickerLastDate();
QString portalDateText(const QDate& date);

// Lines of "part | part | part" into items of the kind; lines whose first
// part is empty are skipped.
std::vector<Json> parsePortalBulkPaste(const PortalBlockKind& kind, const QString& text);
QString portalBulkPasteHint(const PortalBlockKind& kind);

}  // namespace nuvra::facilities
