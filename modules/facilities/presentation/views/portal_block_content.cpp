/*
 * Reads and edits the JSON inside a portal block: settings that go into all languages at once, and
 * item lists that belong to one language. Block-level access goes through portalLocaleContent,
 * which creates a missing language entry and gives null where something other than an object is
 * stored, so that language is skipped and not overwritten. Item functions then go through
 * portalItemsOf, and the pointers they hand out point into the block itself, so they must not be
 * kept across changes to its JSON. The rest supplies item defaults, display fallbacks, the date
 * picker's range and the parsing of pasted lines.
 */
#include "modules/facilities/presentation/views/portal_block_content.h"

#include "modules/facilities/contracts/facility_portal_contracts.h"

namespace nuvra::facilities {

namespace {

// A language whose content is not an object is skipped while the others are still written. Looking
// up a missing language creates its entry, so even an erase can leave a new empty object behind.
void writeEverywhere(Json& block, const std::string& key, const QString& text, bool removeWhenEmpty) {
    for (const QString& language : portalLanguages()) {
        Json* content = portalLocaleContent(block, language);
        if (!content) continue;
        if (text.isEmpty() && removeWhenEmpty) {
            content->erase(key);
        } else {
            (*content)[key] = toStdString(text);
        }
    }
}

}  // namespace

void setPortalBlockValueEverywhere(Json& block, const std::string& key, const QString& text) {
    writeEverywhere(block, key, text, true);
}

void storePortalBlockValueEverywhere(Json& block, const std::string& key, const QString& text) {
    writeEverywhere(block, key, text, false);
}

QString portalBlockSharedValue(Json& block, const QString& language, const std::string& key) {
    // Presence decides here, not emptiness: an empty value stored under "ar" is returned as it is,
    // and the edited language is not asked. The lookup can create a missing language entry, which
    // is why a read takes a block that is not const.
    if (Json* arabic = portalLocaleContent(block, QStringLiteral("ar")); arabic && findMember(*arabic, key)) {
        return readText(*arabic, key);
    }
    Json* content = portalLocaleContent(block, language);
    return content ? readText(*content, key) : QString();
}

Json* portalItemsOf(Json& block, const QString& language) {
    Json* content = portalLocaleContent(block, language);
    if (!content) return nullptr;
    // A missing key appears here as null, and the next line turns it, like any other value that is
    // not a list, into an empty list. A text stored under "items" is replaced.
    Json& items = (*content)["items"];
    if (!items.is_array()) items = Json::array();
    return &items;
}

Json* portalItemAt(Json& block, const QString& language, std::size_t index) {
    Json* items = portalItemsOf(block, language);
    if (!items || index >= items->size()) return nullptr;
    // The index counts elements that are not objects too, so it names the same position that
    // removePortalItem erases.
    Json& item = (*items)[index];
    return item.is_object() ? &item : nullptr;
}

Json newPortalItem(const PortalBlockKind& kind, const QDate& today) {
    Json item = Json::object();
    const std::string date = toStdString(portalDateText(today));
    if (kind.wireName == QStringLiteral("Announcements")) {
        // Level and badge repeat the "notice" row of portalAnnouncementLevels, so a new
        // announcement opens with that chip selected; change both places together.
        item["level"] = "notice";
        item["badge"] = "تنبيه";
        item["date"] = date;
    } else if (kind.wireName == QStringLiteral("News")) {
        item["date"] = date;
    } else if (kind.wireName == QStringLiteral("Services")) {
        item["actionLabel"] = "طلب الخدمة";
    }
    item["imageSize"] = "medium";
    return item;
}

void addPortalItem(Json& block, const QString& language, const PortalBlockKind& kind, const QDate& today) {
    // The new item goes in at the front, so the index of each older item in this language grows by
    // one.
    if (Json* items = portalItemsOf(block, language)) items->insert(items->begin(), newPortalItem(kind, today));
}

void removePortalItem(Json& block, const QString& language, std::size_t index) {
    Json* items = portalItemsOf(block, language);
    if (items && index < items->size()) items->erase(items->begin() + qint64(index));
}

void appendPortalItems(Json& block, const QString& language, std::vector<Json> items) {
    Json* list = portalItemsOf(block, language);
    if (!list) return;
    for (Json& item : items) list->push_back(std::move(item));
}

const std::vector<PortalAnnouncementLevel>& portalAnnouncementLevels() {
    // The chip's label and the stored badge can differ: the "notice" chip reads "تنبيه هام" but
    // stores "تنبيه".
    static const std::vector<PortalAnnouncementLevel> levels = {
        {QStringLiteral("عاجل"), QStringLiteral("urgent"), QStringLiteral("عاجل"), QStringLiteral("#D32F2F")},
        {QStringLiteral("عرض خاص"), QStringLiteral("offer"), QStringLiteral("عرض خاص"), QStringLiteral("#2E7D32")},
        {QStringLiteral("تنبيه هام"), QStringLiteral("notice"), QStringLiteral("تنبيه"), QStringLiteral("#F59E0B")},
        {QStringLiteral("فعالية"), QStringLiteral("event"), QStringLiteral("فعالية"), QStringLiteral("#1E88E5")},
    };
    return levels;
}

bool isPortalLevelSelected(const Json& item, const PortalAnnouncementLevel& level) {
    // The default covers a missing key only. A stored level that matches no row leaves all chips
    // unselected.
    if (!findMember(item, "level")) return level.level == QStringLiteral("notice");
    return readText(item, "level") == level.level;
}

void setPortalItemLevel(Json& item, const PortalAnnouncementLevel& level) {
    item["level"] = toStdString(level.level);
    item["badge"] = toStdString(level.badge);
}

QString portalServiceTag(const Json& item) {
    // A tag that is present but empty still wins, so clearing the field does not bring the old
    // category back.
    return findMember(item, "tag") ? readText(item, "tag") : readText(item, "category");
}

void setPortalServiceTag(Json& item, const QString& text) {
    item["tag"] = toStdString(text);
    item["category"] = toStdString(text);
}

QString portalServiceActionLabel(const Json& item) {
    return findMember(item, "actionLabel") ? readText(item, "actionLabel") : QStringLiteral("طلب الخدمة");
}

QString portalItemDateLabel(const Json& item) {
    const QString date = readText(item, "date");
    return date.isEmpty() ? QStringLiteral("اختيار تاريخ العنصر") : QStringLiteral("التاريخ: ") + date;
}

QDate portalPickerFirstDate() { return QDate(2000, 1, 1); }
QDate portalPickerLastDate() { return QDate(2100, 1, 1); }

QDate portalItemPickerStart(const Json& item, const QDate& today) {
    const QString text = readText(item, "date");
    // The first ten characters hold the date part, so "2025-03-04T10:00:00Z" parses as 4 March
    // 2025.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    // Both ends of the range are allowed: 2100-01-01 is kept, while 2100-01-02 gives `today`.
    if (!date.isValid() || date < portalPickerFirstDate() || date > portalPickerLastDate()) return today;
    return date;
}

QString portalDateText(const QDate& date) { return date.toString(Qt::ISODate).left(10); }

std::vector<Json> parsePortalBulkPaste(const PortalBlockKind& kind, const QString& text) {
    std::vector<Json> items;
    const bool gallery = kind.wireName == QStringLiteral("Gallery");
    const bool faq = kind.wireName == QStringLiteral("FAQ");
    for (const QString& line : text.split(u'\n')) {
        QStringList parts = line.split(u'|');
        // Trimming also removes the '\r' that Windows line ends leave on the last part.
        for (QString& part : parts) part = part.trimmed();
        // split gives at least one part even for an empty line, so first() has an element to read.
        if (parts.first().isEmpty()) continue;
        Json item = Json::object();
        item[toStdString(kind.itemTitleKey)] = toStdString(parts[0]);
        if (gallery) {
            // A gallery line has no body, so its second part is the image link.
            if (parts.size() > 1 && !parts[1].isEmpty()) item["imageUrl"] = toStdString(parts[1]);
        } else {
            // An empty body is kept when its bar was typed: "Scan |" gives a service with
            // description "", while "Scan" alone gives no description key. An empty image link is
            // dropped on the next line, and parts after the third are ignored.
            if (!kind.itemBodyKey.isEmpty() && parts.size() > 1) item[toStdString(kind.itemBodyKey)] = toStdString(parts[1]);
            if (!faq && parts.size() > 2 && !parts[2].isEmpty()) item["imageUrl"] = toStdString(parts[2]);
        }
        items.push_back(std::move(item));
    }
    return items;
}

QString portalBulkPasteHint(const PortalBlockKind& kind) {
    if (kind.wireName == QStringLiteral("FAQ")) return QStringLiteral("سطر لكل سؤال:\nالسؤال | الجواب");
    if (kind.wireName == QStringLiteral("Gallery")) return QStringLiteral("سطر لكل صورة:\nوصف الصورة | رابط الصورة");
    return QStringLiteral("سطر لكل عنصر:\nالعنوان | الوصف | رابط الصورة (اختياري)");
}

}  // namespace nuvra::facilities
