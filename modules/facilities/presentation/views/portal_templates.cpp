/*
 * Holds the fixed catalogues of page templates and colour themes, and turns a chosen template into
 * blocks and into the texts shown before and after it is applied. A template names its theme only
 * by code, and nothing here checks that the code exists, so the two lists must be kept in step by
 * hand. Applying the blocks and the theme to a page is left to the caller.
 */
#include "modules/facilities/presentation/views/portal_templates.h"

#include "modules/facilities/presentation/views/portal_blocks.h"

namespace nuvra::facilities {

const std::vector<PortalTemplate>& portalTemplates() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // or pointers to entries. The initialisers are positional: title, category, description, theme
    // code, icon, then block kinds. The first five are all strings, so a swapped pair would
    // compile unnoticed.
    static const std::vector<PortalTemplate> templates = {
        {QStringLiteral("قالب المجمع الطبي والمستشفى"),
         QStringLiteral("الرعاية الصحية"),
         QStringLiteral("هيكل متكامل للعيادات التخصصية، إعلانات الأطباء، ساعات العمل والطوارئ، والموقع الجغرافي."),
         QStringLiteral("emerald-care"),
         QStringLiteral("local_hospital"),
         {"Hero", "Announcements", "Services", "OpeningHours", "Location", "FAQ", "CallToAction"}},
        {QStringLiteral("قالب مختبر التحاليل والتشخيص"),
         QStringLiteral("المختبرات الطبية"),
         QStringLiteral("باقات التحاليل والفحوصات، مواعيد سحب العينات، إرشادات الصيام، وخريطة الفروع والنتائج."),
         QStringLiteral("teal-clinic"),
         QStringLiteral("biotech"),
         {"Hero", "Services", "Announcements", "OpeningHours", "Location", "ContactInformation", "FAQ"}},
        {QStringLiteral("قالب الصيدلية ومستودع الأدوية"),
         QStringLiteral("صيدليات ومستلزمات"),
         QStringLiteral("استشارات صيدلانية، صرف وصفات، المناوبة الدوائية، وأقسام الاتصال السريع والطلبات."),
         QStringLiteral("emerald-care"),
         QStringLiteral("medication"),
         {"Hero", "Services", "Announcements", "OpeningHours", "Location", "CallToAction"}},
        {QStringLiteral("قالب الشركات والخدمات الهندسية"),
         QStringLiteral("شركات واستشارات"),
         QStringLiteral("استعراض المشاريع والإنجازات عبر معرض الصور، الأخبار المهنية، والخدمات التخصصية."),
         QStringLiteral("graphite-gold"),
         QStringLiteral("business"),
         {"Hero", "About", "Services", "Gallery", "News", "ContactInformation", "CallToAction"}},
        {QStringLiteral("قالب الأكاديميات والتدريب والتعليم"),
         QStringLiteral("تعليم وتطوير"),
         QStringLiteral("الدورات والبرامج المعتمدة، مواعيد التسجيل، إعلانات الورش، والأسئلة الشائعة للدارسين."),
         QStringLiteral("royal-violet"),
         QStringLiteral("school"),
         {"Hero", "Announcements", "Services", "About", "News", "FAQ", "ContactInformation"}},
    };
    return templates;
}

// Starts from an empty list, so the result replaces a page's blocks rather than extending them.
// The kinds are handed over in the template's order.
std::vector<Json> buildPortalTemplateBlocks(const PortalTemplate& portalTemplate, qint64 ms) {
    std::vector<Json> blocks;
    appendPortalBlocks(blocks, portalTemplate.blockKinds, ms);
    return blocks;
}

// The number comes from the block kinds, so it follows the catalogue: the pharmacy template gives
// 6, the other four give 7. The theme appears as its code, not its label. The text promises that
// nothing is published before saving and that the change can be undone until then, so the caller
// has to keep both promises.
QString portalTemplateConfirmText(const PortalTemplate& portalTemplate) {
    return QStringLiteral("سيُستبدل كل محتوى البوابة الحالي (النصوص والصور والأقسام) بأقسام نموذجية (") +
           QString::number(portalTemplate.blockKinds.size()) + QStringLiteral(" أقسام) وتُضبط السمة على \"") +
           portalTemplate.themeCode +
           QStringLiteral("\".\n\nلن يُنشر شيء حتى تضغط «حفظ»، ويمكنك التراجع قبل الحفظ.\n\nهل ترغب بالاستمرار؟");
}

QString portalTemplateAppliedText(const PortalTemplate& portalTemplate) {
    return QStringLiteral("طُبّق \"") + portalTemplate.title + QStringLiteral("\". راجع منشئ الكتل واحفظ، أو تراجع قبل الحفظ.");
}

// The code is the key that a template's themeCode must equal letter for letter: "teal-clinic"
// leads to the colour 08 75 8A. Renaming a code here means renaming it in the templates too. Two
// of the six codes are used by no template.
const std::vector<PortalTheme>& portalThemes() {
    static const std::vector<PortalTheme> themes = {
        {QStringLiteral("nuvra-blue"), QColor(0x16, 0x58, 0xC7), QStringLiteral("أزرق نوفري القياسي (Nuvra Blue)")},
        {QStringLiteral("emerald-care"), QColor(0x0D, 0x7A, 0x67), QStringLiteral("زمردي الرعاية الصحية (Emerald Care)")},
        {QStringLiteral("royal-violet"), QColor(0x5C, 0x43, 0xB4), QStringLiteral("بنفسجي ملكي (Royal Violet)")},
        {QStringLiteral("warm-sand"), QColor(0x9B, 0x65, 0x14), QStringLiteral("رملي دافئ (Warm Sand)")},
        {QStringLiteral("teal-clinic"), QColor(0x08, 0x75, 0x8A), QStringLiteral("تركواز عيادات (Teal Clinic)")},
        {QStringLiteral("graphite-gold"), QColor(0x26, 0x36, 0x4D), QStringLiteral("غرافيت وذهبي كلاسيكي (Graphite Gold)")},
    };
    return themes;
}

}  // namespace nuvra::facilities
