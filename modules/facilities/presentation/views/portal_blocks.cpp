/*
 * Holds the table of block kinds and the functions that create, identify, reorder, hide and copy
 * portal blocks, which are kept as raw JSON. A block's "type" is looked up in the table, and the
 * kind found there gives a new block its title and decides whether it gets item lists. Texts are
 * reached through portalLocaleContent, which hands out pointers into the block. Appending or
 * moving blocks changes the vector, so positions and pointers taken before are stale afterwards,
 * while the id stays with its block.
 */
#include "modules/facilities/presentation/views/portal_blocks.h"

#include "modules/facilities/contracts/facility_portal_contracts.h"

#include <algorithm>

namespace nuvra::facilities {

const std::vector<PortalBlockKind>& portalBlockKinds() {
    // The first column is what a block stores as its "type", so changing it turns stored blocks
    // into unknown kinds. The last two name the item's title and body keys: both empty means no
    // items, and Gallery has a title key only, so its items have no body.
    static const std::vector<PortalBlockKind> kinds = {
        {QStringLiteral("Hero"), QStringLiteral("غلاف الصفحة"), QStringLiteral("panorama"), {}, {}},
        {QStringLiteral("About"), QStringLiteral("عن المنشأة"), QStringLiteral("info"), {}, {}},
        {QStringLiteral("Services"), QStringLiteral("الخدمات"), QStringLiteral("medical_services"), QStringLiteral("title"),
         QStringLiteral("description")},
        {QStringLiteral("Announcements"), QStringLiteral("الإعلانات والتنبيهات"), QStringLiteral("campaign"),
         QStringLiteral("title"), QStringLiteral("body")},
        {QStringLiteral("News"), QStringLiteral("الأخبار"), QStringLiteral("newspaper"), QStringLiteral("title"),
         QStringLiteral("summary")},
        {QStringLiteral("OpeningHours"), QStringLiteral("ساعات العمل"), QStringLiteral("schedule"), {}, {}},
        {QStringLiteral("ContactInformation"), QStringLiteral("معلومات الاتصال والتواصل"), QStringLiteral("call"), {}, {}},
        {QStringLiteral("Location"), QStringLiteral("الخريطة والموقع الجغرافي"), QStringLiteral("location_on"), {}, {}},
        {QStringLiteral("Gallery"), QStringLiteral("معرض الصور"), QStringLiteral("collections"), QStringLiteral("caption"), {}},
        {QStringLiteral("CallToAction"), QStringLiteral("دعوة لإجراء"), QStringLiteral("touch_app"), {}, {}},
        {QStringLiteral("FAQ"), QStringLiteral("الأسئلة الشائعة"), QStringLiteral("help"), QStringLiteral("question"),
         QStringLiteral("answer")},
    };
    return kinds;
}

PortalBlockKind portalKindOf(const QString& wireName) {
    for (const PortalBlockKind& kind : portalBlockKinds()) {
        // The comparison is exact: "faq" does not match "FAQ" and comes back as an unknown kind
        // labelled "faq".
        if (kind.wireName == wireName) return kind;
    }
    return {wireName, wireName, QStringLiteral("category"), {}, {}};
}

PortalBlockKind portalKindOfBlock(const Json& block) {
    const Json* type = findMember(block, "type");
    // A type that is not a string is treated like a missing one.
    if (!type || !type->is_string()) return portalKindOf(QStringLiteral("Hero"));
    return portalKindOf(toQString(type->get<std::string>()));
}

QString portalBlockId(const Json& block) { return readText(block, "id"); }

QString uniquePortalBlockId(qint64 ms, const std::vector<Json>& blocks) {
    const QString base = QStringLiteral("block-") + QString::number(ms);
    const auto taken = [&](const QString& id) {
        return std::any_of(blocks.begin(), blocks.end(), [&](const Json& block) { return portalBlockId(block) == id; });
    };
    QString id = base;
    // Takes the first free suffix: with "block-1000" and "block-1000-2" in the list the result is
    // "block-1000-3". A suffix freed by a deletion is used again.
    for (int n = 2; taken(id); ++n) id = base + u'-' + QString::number(n);
    return id;
}

Json newPortalBlock(const QString& wireName, const QString& id) {
    const PortalBlockKind kind = portalKindOf(wireName);
    Json content = Json::object();
    for (const QString& language : portalLanguages()) {
        Json entry = {{"title", toStdString(kind.label)}, {"body", ""}, {"imageSize", "medium"}};
        // Each language gets its own list, so items are added and removed per language.
        if (kind.hasItems()) entry["items"] = Json::array();
        content[toStdString(language)] = std::move(entry);
    }
    return Json{{"id", toStdString(id)},
                {"type", toStdString(wireName)},
                {"visibility", "VISIBLE"},
                {"localizedContent", std::move(content)}};
}

void appendPortalBlocks(std::vector<Json>& blocks, const std::vector<QString>& wireNames, qint64 ms) {
    // The id is worked out before the block is appended and sees the blocks appended earlier in
    // this loop, which keeps ids distinct although all share one `ms`.
    for (const QString& wireName : wireNames) blocks.push_back(newPortalBlock(wireName, uniquePortalBlockId(ms, blocks)));
}

Json* portalLocaleContent(Json& block, const QString& language) {
    if (!block.is_object()) return nullptr;
    Json& all = block["localizedContent"];
    // Indexing a missing key inserts null, so this test covers both an absent member and a stored
    // null. The language entry below is handled the same way.
    if (all.is_null()) all = Json::object();
    if (!all.is_object()) return nullptr;
    Json& entry = all[toStdString(language)];
    if (entry.is_null()) entry = Json::object();
    return entry.is_object() ? &entry : nullptr;
}

bool isPortalBlockVisible(const Json& block) { return readText(block, "visibility") != QStringLiteral("HIDDEN"); }

void setPortalBlockVisible(Json& block, bool visible) { block["visibility"] = visible ? "VISIBLE" : "HIDDEN"; }

bool movePortalBlock(std::vector<Json>& blocks, std::size_t index, int step) {
    // Signed arithmetic lets a step up from index 0 give -1, which the next line refuses, instead
    // of wrapping to a huge index.
    const qint64 target = qint64(index) + step;
    if (index >= blocks.size() || target < 0 || target >= qint64(blocks.size())) return false;
    Json block = std::move(blocks[index]);
    blocks.erase(blocks.begin() + qint64(index));
    // `target` needs no correction after the erase. Moving A down in [A, B, C] leaves [B, C], and
    // inserting at 1 gives [B, A, C].
    blocks.insert(blocks.begin() + target, std::move(block));
    return true;
}

QString portalBlockSubtitle(const Json& content) {
    const Json* title = findMember(content, "title");
    // A title that is present but empty still hides the heading, and the card then reads "بدون
    // عنوان".
    const Json* shown = title ? title : findMember(content, "heading");
    QString text;
    // A value that is not a string is shown as its JSON text, so the number 7 reads "7".
    if (shown) text = shown->is_string() ? toQString(shown->get<std::string>()) : toQString(shown->dump());
    return text.isEmpty() ? QStringLiteral("بدون عنوان") : text;
}

std::vector<Json> copyPortalBlocks(const std::vector<Json>& blocks) {
    std::vector<Json> copy;
    copy.reserve(blocks.size());
    // The copy shares nothing with its source, so later edits on one side do not show on the
    // other.
    for (const Json& block : blocks) copy.push_back(Json::parse(block.dump()));
    return copy;
}

}  // namespace nuvra::facilities
