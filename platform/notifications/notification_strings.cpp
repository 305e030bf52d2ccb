#include "platform/notifications/notification_strings.h"

#include "platform/common/endp_text_table.h"

#include <array>

namespace nuvra {
namespace {

// One row per key, in the table's order.
constexpr std::array kNotificationRows = {
    TextRow{u"appSettings", u"هذا التطبيق", u"This application", u"ئەم ئاپە", u"Bu uygulama"},
    TextRow{u"generalSettings", u"عام (كل التطبيقات)", u"General (all applications)", u"گشتی (هەموو ئاپەکان)",
            u"Genel (tüm uygulamalar)"},
    TextRow{u"channelUnavailable", u"غير متاحة بعد", u"Not available yet", u"هێشتا بەردەست نییە", u"Henüz kullanılamıyor"},
    TextRow{u"reasonNoProvider", u"غير مُعدّة لمؤسستك", u"Not set up for your organization", u"بۆ ڕێکخراوەکەت ڕێکنەخراوە",
            u"Kuruluşunuz için kurulmadı"},
    TextRow{u"reasonNoContact", u"لا توجد وسيلة اتصال موثّقة في حسابك", u"No verified contact on your account",
            u"هیچ پەیوەندییەکی پشتڕاستکراو لە هەژمارەکەتدا نییە", u"Hesabınızda doğrulanmış iletişim yok"},
    TextRow{u"reasonNoDevice", u"لا يوجد جهاز مسجّل", u"No registered device", u"هیچ ئامێرێکی تۆمارکراو نییە",
            u"Kayıtlı cihaz yok"},
    TextRow{u"source", u"المصدر", u"Source", u"سەرچاوە", u"Kaynak"},
    TextRow{u"allApplications", u"كل التطبيقات", u"All applications", u"هەموو ئاپەکان", u"Tüm uygulamalar"},
    TextRow{u"eventTypes", u"أنواع الأحداث", u"Event types", u"جۆرەکانی ڕووداو", u"Olay türleri"},
    TextRow{u"eventTypesHelp", u"خصّص فئة لحدث معيّن. الأحداث التي لم تختر لها شيئاً تتبع فئتها.",
            u"Override a category for a specific event. Events without a choice follow their category.",
            u"جۆرێک بۆ ڕووداوێکی دیاریکراو بگۆڕە. ئەو ڕووداوانەی هەڵبژاردنیان نییە شوێن جۆرەکەیان دەکەون.",
            u"Belirli bir olay için kategoriyi geçersiz kılın. Seçim yapılmayan olaylar kategorilerini izler."},
    TextRow{u"viewAll", u"عرض كل الإشعارات", u"View all notifications", u"هەموو ئاگادارکردنەوەکان ببینە",
            u"Tüm bildirimleri gör"},
    TextRow{u"title", u"الإشعارات", u"Notifications", u"ئاگادارکردنەوەکان", u"Bildirimler"},
    TextRow{u"all", u"الكل", u"All", u"هەموو", u"Tümü"},
    TextRow{u"unread", u"غير المقروءة", u"Unread", u"نەخوێندراوەکان", u"Okunmamış"},
    TextRow{u"markAll", u"تحديد الكل كمقروء", u"Mark all read", u"هەموویان وەک خوێندراو دیاری بکە", u"Tümünü okundu işaretle"},
    TextRow{u"empty", u"لا توجد إشعارات", u"No notifications", u"ئاگادارکردنەوە نییە", u"Bildirim yok"},
    TextRow{u"emptyHelp", u"ستظهر الإشعارات الجديدة هنا.", u"New notifications will appear here.",
            u"ئاگادارکردنەوە نوێکان لێرە دەردەکەون.", u"Yeni bildirimler burada görünecek."},
    TextRow{u"settings", u"إعدادات الإشعارات", u"Notification Settings", u"ڕێکخستنەکانی ئاگادارکردنەوە", u"Bildirim Ayarları"},
    TextRow{u"settingsHelp", u"حدد القنوات المسموح بها لكل نوع من الإشعارات.",
            u"Choose the allowed channels for each notification category.",
            u"کەناڵە ڕێگەپێدراوەکان بۆ هەر جۆرێکی ئاگادارکردنەوە دیاری بکە.",
            u"Her bildirim türü için izin verilen kanalları seçin."},
    TextRow{u"open", u"فتح الإشعارات", u"Open notifications", u"کردنەوەی ئاگادارکردنەوەکان", u"Bildirimleri aç"},
    TextRow{u"newNotification", u"إشعار جديد", u"New notification", u"ئاگادارکردنەوەی نوێ", u"Yeni bildirim"},
    TextRow{u"refresh", u"تحديث", u"Refresh", u"نوێکردنەوە", u"Yenile"},
    TextRow{u"dismiss", u"إخفاء الإشعار", u"Dismiss notification", u"شاردنەوەی ئاگادارکردنەوە", u"Bildirimi gizle"},
    TextRow{u"retry", u"إعادة المحاولة", u"Try again", u"دووبارە هەوڵدان", u"Yeniden dene"},
    TextRow{u"loadFailed", u"تعذر تحميل الإشعارات.", u"Unable to load notifications.",
            u"بارکردنی ئاگادارکردنەوەکان سەرکەوتوو نەبوو.", u"Bildirimler yüklenemedi."},
    TextRow{u"saveFailed", u"تعذر حفظ إعداد الإشعار.", u"Unable to save notification preference.",
            u"پاشەکەوتکردنی ڕێکخستنی ئاگادارکردنەوە سەرکەوتوو نەبوو.", u"Bildirim tercihi kaydedilemedi."},
    TextRow{u"categoryGlobal", u"عام", u"Global", u"گشتی", u"Genel"},
    TextRow{u"categoryWorkflow", u"سير العمل والموافقات", u"Workflow & Approvals", u"ڕەوتی کار و پەسەندکردن",
            u"İş akışı ve onaylar"},
    TextRow{u"categorySecurity", u"الأمان", u"Security", u"ئاسایش", u"Güvenlik"},
    TextRow{u"categoryEmergency", u"الطوارئ", u"Emergency", u"فریاکەوتن", u"Acil Durum"},
    TextRow{u"categoryMedical", u"طبي وسريري", u"Medical & Clinical", u"پزیشکی و کلینیکی", u"Tıbbi ve Klinik"},
    TextRow{u"categoryFinance", u"المالية", u"Finance", u"دارایی", u"Finans"},
    TextRow{u"categoryMarketing", u"التسويق", u"Marketing", u"بازاڕگەری", u"Pazarlama"},
    TextRow{u"channelInApp", u"داخل التطبيق", u"In-app", u"ناو بەرنامە", u"Uygulama içi"},
    TextRow{u"channelPush", u"إشعارات الهاتف", u"Push", u"Push", u"Anlık bildirim"},
    TextRow{u"channelEmail", u"البريد الإلكتروني", u"Email", u"ئیمەیڵ", u"E-posta"},
    TextRow{u"channelSms", u"رسائل SMS", u"SMS", u"نامەی SMS", u"SMS"},
    TextRow{u"channelWhatsapp", u"واتساب", u"WhatsApp", u"واتسئاپ", u"WhatsApp"},
    TextRow{u"preferenceDetails", u"تفضيلات التسليم", u"Delivery preferences", u"هەڵبژاردنەکانی گەیاندن", u"Teslimat tercihleri"},
    TextRow{u"deliveryMode", u"طريقة التسليم", u"Delivery mode", u"شێوازی گەیاندن", u"Teslimat biçimi"},
    TextRow{u"deliveryImmediate", u"فوري", u"Immediate", u"دەستبەجێ", u"Anında"},
    TextRow{u"deliveryDigest", u"ملخّص مجمّع", u"Digest", u"کورتەی کۆکراوە", u"Özet"},
    TextRow{u"quietHours", u"ساعات الهدوء", u"Quiet hours", u"کاتژمێرەکانی بێدەنگی", u"Sessiz saatler"},
    TextRow{u"quietHoursHelp", u"تأجيل الإشعارات الاختيارية خلال هذه الفترة الزمنية.",
            u"Delay optional notifications during this time window.", u"دواخستنی ئاگادارکردنەوە هەڵبژاردەییەکان لەم ماوەیەدا.",
            u"İsteğe bağlı bildirimleri bu zaman aralığında ertele."},
    TextRow{u"quietStart", u"بداية ساعات الهدوء", u"Quiet hours start", u"دەستپێکی کاتژمێرەکانی بێدەنگی",
            u"Sessiz saatler başlangıcı"},
    TextRow{u"quietEnd", u"نهاية ساعات الهدوء", u"Quiet hours end", u"کۆتایی کاتژمێرەکانی بێدەنگی", u"Sessiz saatler bitişi"},
    TextRow{u"timezone", u"المنطقة الزمنية", u"Time zone", u"ناوچەی کات", u"Saat dilimi"},
    TextRow{u"timezoneHint", u"مثال: Asia/Baghdad", u"Example: Asia/Baghdad", u"نموونە: Asia/Baghdad", u"Örnek: Asia/Baghdad"},
    TextRow{u"timezoneRequired", u"المنطقة الزمنية مطلوبة.", u"Time zone is required.", u"ناوچەی کات پێویستە.",
            u"Saat dilimi gereklidir."},
    TextRow{u"quietHoursRequired", u"اختر بداية ساعات الهدوء ونهايتها معاً.", u"Choose both quiet-hours start and end.",
            u"هەم دەستپێک و هەم کۆتایی کاتژمێرەکانی بێدەنگی هەڵبژێرە.", u"Sessiz saatlerin hem başlangıcını hem bitişini seçin."},
    TextRow{u"configurePreference", u"ضبط التسليم", u"Configure delivery", u"ڕێکخستنی گەیاندن", u"Teslimatı yapılandır"},
    TextRow{u"mandatoryCategory", u"إشعار إلزامي لا يمكن تعطيله.", u"Mandatory notification. It cannot be disabled.",
            u"ئاگادارکردنەوەی ناچاری. ناتوانرێت ناچالاک بکرێت.", u"Zorunlu bildirim. Devre dışı bırakılamaz."},
    TextRow{u"cancel", u"إلغاء", u"Cancel", u"هەڵوەشاندنەوە", u"İptal"},
    TextRow{u"save", u"حفظ", u"Save", u"پاشەکەوتکردن", u"Kaydet"},
    TextRow{u"searchHint", u"ابحث في الإشعارات...", u"Search notifications...", u"گەڕان لە ئاگادارکردنەوەکان...",
            u"Bildirimlerde ara..."},
    TextRow{u"categoryFilter", u"الفئة", u"Category", u"جۆر", u"Kategori"},
    TextRow{u"categoryAll", u"كل الفئات", u"All categories", u"هەموو جۆرەکان", u"Tüm kategoriler"},
    TextRow{u"priorityFilter", u"الأولوية", u"Priority", u"پێشینەیی", u"Öncelik"},
    TextRow{u"priorityAll", u"كل الأولويات", u"All priorities", u"هەموو پێشینەییەکان", u"Tüm öncelikler"},
    TextRow{u"priorityUrgent", u"عاجلة", u"Urgent", u"پەلەدار", u"Acil"},
    TextRow{u"priorityHigh", u"عالية", u"High", u"بەرز", u"Yüksek"},
    TextRow{u"priorityNormal", u"عادية", u"Normal", u"ئاسایی", u"Normal"},
    TextRow{u"priorityLow", u"منخفضة", u"Low", u"نزم", u"Düşük"},
    TextRow{u"showing", u"عرض {start}-{end} من {count}", u"Showing {start}-{end} of {count}",
            u"پیشاندانی {start}-{end} لە {count}", u"{count} kayıttan {start}-{end} gösteriliyor"},
    TextRow{u"pageSummary", u"الصفحة {page} من {pages}", u"Page {page} of {pages}", u"لاپەڕە {page} لە {pages}",
            u"Sayfa {page} / {pages}"},
    TextRow{u"previousPage", u"الصفحة السابقة", u"Previous page", u"لاپەڕەی پێشوو", u"Önceki sayfa"},
    TextRow{u"nextPage", u"الصفحة التالية", u"Next page", u"لاپەڕەی داهاتوو", u"Sonraki sayfa"},
};

constexpr TextTable kNotificationTexts{kNotificationRows};

}  // namespace

const QStringList& NotificationStrings::languages() { return TextTable::languages(); }

QString NotificationStrings::text(QStringView language, QStringView key) { return kNotificationTexts.text(language, key); }

QString NotificationStrings::get(QStringView locale, QStringView key) { return kNotificationTexts.get(locale, key); }

QStringList NotificationStrings::keys(QStringView language) { return kNotificationTexts.keys(language); }

QString NotificationStrings::fill(QString text, const QList<QPair<QString, QString>>& values) {
    for (const auto& [name, value] : values) {
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    }
    return text;
}

}  // namespace nuvra
