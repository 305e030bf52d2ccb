/*
 * Seeds the demo data of the public portals: the services of two facilities, a published
 * laboratory portal and an education portal that was never saved. Small builders put the JSON
 * together, from texts keyed by language up to blocks, placements and a whole portal document, and
 * the seed stores the results as rows scoped to their facility. portal() gives the unsaved state,
 * which the laboratory's document then overwrites field by field. The content hash has to be
 * computed after the content is filled in and before the row is stored.
 */
#include "sandbox/public_portals/public_portal_store.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/public_portals/portal_content.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::public_portals {

namespace {

// Fixed ids, so a later run finds the rows of an earlier one. The laboratory's id also serves as
// the mark that the seed has run.
const QString kLabPortalId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e001");
const QString kEducationPortalId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e002");

void add(SandboxServer& server, const char* collection, const QString& id, const QString& facility, const Json& document) {
    insertDemoRow(server.resources(), collection, id, document, facility);
}

// One text per language, each wrapped in an object under `key`, so that further fields can be
// added beside it. texts("a", "b", "c", "d") gives {"ar": {"title": "a"}, "en": {"title": "b"},
// ...}; the FAQ block passes "heading" instead.
Json texts(const char* ar, const char* en, const char* ku, const char* tr, const char* key = "title") {
    return Json{{"ar", Json{{key, ar}}}, {"en", Json{{key, en}}}, {"ku", Json{{key, ku}}}, {"tr", Json{{key, tr}}}};
}

// `content` is keyed by language first and by field second, the shape texts() returns. A block is
// VISIBLE unless the caller says otherwise.
Json block(const char* id, const char* type, Json content, const char* visibility = "VISIBLE") {
    return Json{{"id", id}, {"type", type}, {"visibility", visibility}, {"localizedContent", std::move(content)}};
}

// Adds a body beside the title of each language. It works on its own copy and returns it, so calls
// can be nested as withBodies(texts(...), ...).
Json withBodies(Json content, const char* ar, const char* en, const char* ku, const char* tr) {
    content["ar"]["body"] = ar;
    content["en"]["body"] = en;
    content["ku"]["body"] = ku;
    content["tr"]["body"] = tr;
    return content;
}

Json openingHours() {
    Json content = withBodies(texts("ساعات العمل", "Opening hours", "کاتەکانی کار", "Çalışma saatleri"), "من 8 إلى 4",
                              "8 am to 4 pm", "لە 8 تا 4", "08:00 - 16:00");
    // Only Arabic gets these two fields; the other languages have just a title and a body, so a
    // reader of this block can't count on them.
    content["ar"]["weekdays"] = "8:00 - 16:00";
    content["ar"]["emergencyHours"] = "24 ساعة";
    return content;
}

// Two announcements of different levels, so the studio's level chips and badges show.
Json announcements() {
    Json content = texts("الإعلانات", "Announcements", "ڕاگەیاندنەکان", "Duyurular");
    const auto item = [](const char* level, const char* badge, const char* title, const char* body, const char* date) {
        return Json{{"level", level}, {"badge", badge}, {"title", title},
                    {"body", body},   {"date", date},   {"imageSize", "medium"}};
    };
    // The items are written for Arabic and English only. Kurdish and Turkish keep the title alone,
    // with no "items" key at all, not an empty list.
    content["ar"]["items"] =
        Json::array({item("urgent", "عاجل", "إغلاق مؤقت يوم الجمعة", "يغلق المختبر يوم الجمعة للصيانة.", "2026-12-20"),
                     item("offer", "عرض خاص", "خصم على تحليل الدهون", "خصم 20% طوال الشهر.", "2026-12-01")});
    content["en"]["items"] = Json::array(
        {item("urgent", "Urgent", "Closed on Friday", "The laboratory closes on Friday for maintenance.", "2026-12-20"),
         item("offer", "Offer", "Lipid profile discount", "20% off all month.", "2026-12-01")});
    return content;
}

// The map link and the coordinates are shared by every language; the address is written per language.
Json location() {
    Json content = texts("الموقع", "Find us", "شوێن", "Konum");
    // Gives every language the English address first, so that none is left without one; the Arabic
    // address replaces its copy after the loop and would be lost if it were set before.
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        content[language]["mapLink"] = "https://maps.example.org/?q=33.3152,44.3661";
        content[language]["address"] = "Baghdad, Al-Mansour Street 14";
        content[language]["latitude"] = 33.3152;
        content[language]["longitude"] = 44.3661;
    }
    content["ar"]["address"] = "بغداد، شارع المنصور 14";
    return content;
}

// The order of the array is the order of the blocks on the page, and tests pick blocks by index,
// so a new block belongs at the end. block-5 is the only hidden one, which leaves six of the seven
// in a preview.
Json labBlocks() {
    return Json::array({block("block-1", "Hero",
                              withBodies(texts("المختبر المركزي", "Central Laboratory", "تاقیگەی ناوەندی", "Merkez Laboratuvarı"),
                                         "تحاليل دقيقة ونتائج سريعة", "Accurate tests, fast results",
                                         "پشکنینی ورد و ئەنجامی خێرا", "Doğru testler, hızlı sonuçlar")),
                        block("block-2", "About",
                              withBodies(texts("عن المختبر", "About the laboratory", "دەربارەی تاقیگە", "Laboratuvar hakkında"),
                                         "نخدم المدينة منذ عام 2005.", "Serving the city since 2005.",
                                         "لە ساڵی 2005ەوە خزمەتی شار دەکەین.", "2005'ten beri şehre hizmet veriyoruz.")),
                        block("block-3", "Services", texts("خدماتنا", "Our services", "خزمەتگوزارییەکانمان", "Hizmetlerimiz")),
                        block("block-4", "OpeningHours", openingHours()),
                        block("block-5", "FAQ", texts("أسئلة شائعة", "Questions", "پرسیارەکان", "Sorular", "heading"), "HIDDEN"),
                        block("block-6", "Announcements", announcements()), block("block-7", "Location", location())});
}

// The placement with order 1 is the featured one; there is no separate argument for it. `service`
// must be the id of a row in the services collection and `name` that row's name, since both are
// copied into the document.
Json placement(const char* uuid, const char* service, const char* name, int order, bool visible, const char* variant) {
    return Json{{"uuid", uuid},          {"facilityServiceUuid", service},
                {"serviceName", name},   {"localizedPresentation", Json::object()},
                {"displayOrder", order}, {"isFeatured", order == 1},
                {"isVisible", visible},  {"callToActionVariant", variant}};
}

// A portal as it stands before its first save: a DRAFT with null version and publication fields
// and no blocks, texts or placements. Every key is present from the start, so readers find null or
// an empty value where nothing is set yet.
Json portal(const QString& id, const QString& facility, const char* slug) {
    return Json{{"portalUuid", toStdString(id)},
                {"facilityUuid", toStdString(facility)},
                {"slug", slug},
                {"visibility", "PUBLIC"},
                {"lifecycleStatus", "ACTIVE"},
                {"defaultLocale", "ar"},
                {"themeCode", "nuvra-blue"},
                {"templateCode", "QUILLON_DEFAULT_V1"},
                {"versionUuid", nullptr},
                {"versionNumber", nullptr},
                {"status", "DRAFT"},
                {"localizedMeta", Json::object()},
                {"blocks", Json::array()},
                {"seo", Json::object()},
                {"contentHash", ""},
                {"publishedVersionNumber", nullptr},
                {"firstPublishedAt", nullptr},
                {"placements", Json::array()}};
}

}  // namespace

void seedPublicPortalDemo(SandboxServer& server) {
    // Runs once: if the laboratory's portal is there, nothing is written, so edits made to the
    // demo portals since then survive a restart on the same data.
    if (server.resources().find(QLatin1String(portalsCollection), kLabPortalId, {})) return;
    // The portals hang on the demo facilities. Without the laboratory's row nothing is seeded, and
    // a later call can still do it.
    if (!server.resources().find(QLatin1String(facilitiesCollection), demo::laboratoryFacilityId, {})) return;
    // The inserts go in as one transaction because the check above looks only at the laboratory's
    // portal: if that row stayed and the education one were missing, no later call would add it.
    server.database().transaction([&] {
        // The ids and names are used twice, for the service rows and for the placements further
        // down, so the two can't drift apart.
        const struct {
            const char* id;
            const char* name;
        } labServices[] = {{"6f1c2a10-0000-4000-8000-00000000e101", "Complete blood count"},
                           {"6f1c2a10-0000-4000-8000-00000000e102", "Blood glucose"},
                           {"6f1c2a10-0000-4000-8000-00000000e103", "Home sample collection"},
                           {"6f1c2a10-0000-4000-8000-00000000e104", "Lipid profile"}};
        for (const auto& s : labServices)
            add(server, servicesCollection, QLatin1String(s.id), demo::laboratoryFacilityId, Json{{"name", s.name}});
        add(server, servicesCollection, QStringLiteral("6f1c2a10-0000-4000-8000-00000000e201"), demo::educationFacilityId,
            Json{{"name", "Student enrolment"}});

        Json lab = portal(kLabPortalId, demo::laboratoryFacilityId, "central-lab");
        lab["localizedMeta"] = Json{{"ar", Json{{"title", "المختبر المركزي"}, {"description", "مختبر تحاليل طبية"}}},
                                    {"en", Json{{"title", "Central Laboratory"}, {"description", "Medical testing laboratory"}}},
                                    {"ku", Json{{"title", "تاقیگەی ناوەندی"}, {"description", "تاقیگەی پزیشکی"}}},
                                    {"tr", Json{{"title", "Merkez Laboratuvarı"}, {"description", "Tıbbi test laboratuvarı"}}}};
        lab["blocks"] = labBlocks();
        // These five fields describe one published version and belong together: version 1 is both
        // the current and the published one, with a time of first publication.
        lab["versionUuid"] = "6f1c2a10-0000-4000-8000-00000000e011";
        lab["versionNumber"] = 1;
        lab["publishedVersionNumber"] = 1;
        lab["status"] = "PUBLISHED";
        lab["firstPublishedAt"] = "2026-01-05T08:00:00Z";
        // Orders 1 to 4 follow the services above. The third, home sample collection, is the
        // hidden one that tests count on.
        lab["placements"] = Json::array(
            {placement("6f1c2a10-0000-4000-8000-00000000e111", labServices[0].id, labServices[0].name, 1, true, "BOOK"),
             placement("6f1c2a10-0000-4000-8000-00000000e112", labServices[1].id, labServices[1].name, 2, true, "DETAILS"),
             placement("6f1c2a10-0000-4000-8000-00000000e113", labServices[2].id, labServices[2].name, 3, false, "CONTACT"),
             placement("6f1c2a10-0000-4000-8000-00000000e114", labServices[3].id, labServices[3].name, 4, true, "DETAILS")});
        // Comes last, once the content is complete. A hashed field changed after this line would
        // leave a stored hash that no longer matches the portal.
        lab["contentHash"] = toStdString(contentHashOf(lab));
        add(server, portalsCollection, kLabPortalId, demo::laboratoryFacilityId, lab);
        add(server, portalsCollection, kEducationPortalId, demo::educationFacilityId,
            portal(kEducationPortalId, demo::educationFacilityId, "education-department"));
    });
}

}  // namespace nuvra::sandbox::public_portals
