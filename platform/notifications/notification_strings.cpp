#include "platform/notifications/notification_strings.h"

#include <array>

namespace nuvra {
namespace {

struct Row {
    const char16_t* key;
    const char16_t* ar;
    const char16_t* en;
    const char16_t* ku;
    const char16_t* tr;
};

// One row per key, in the table's order.
constexpr std::array kRows = {
    Row{u"appSettings", u"هذا التطبيق", u"This application", u"ئەم ئاپە", u"Bu uygulama"},
    Row{u"generalSettings", u"عام (كل التطبيقات)", u"General (all applications)", u"گشتی (هەموو ئاپەکان)",
        u"Genel (tüm uygulamalar)"},
    Row{u"channelUnavailable", u"غير متاحة بعد", u"Not available yet", u"هێشتا بەردەست نییە", u"Henüz kullanılamıyor"},
    Row{u"reasonNoProvider", u"غير مُعدّة لمؤسستك", u"Not set up for your organization", u"بۆ ڕێکخراوەکەت ڕێکنەخراوە",
        u"Kuruluşunuz için kurulmadı"},
    Row{u"reasonNoContact", u"لا توجد وسيلة اتصال موثّقة في حسابك", u"No verified contact on your account",
        u"هیچ پەیوەندییەکی پشتڕاستکراو لە هەژمارەکەتدا نییە", u"Hesabınızda doğrulanmış iletişim yok"},
    Row{u"reasonNoDevice", u"لا يوجد جهاز مسجّل", u"No registered device", u"هیچ ئامێرێکی تۆمارکراو نییە", u"Kayıtlı cihaz yok"},
    Row{u"source", u"المصدر", u"Source", u"سەرچاوە", u"Kaynak"},
    Row{u"allApplications", u"كل التطبيقات", u"All applications", u"هەموو ئاپەکان", u"Tüm uygulamalar"},
    Row{u"eventTypes", u"أنواع الأحداث", u"Event types", u"جۆرەکانی ڕووداو", u"Olay türleri"},
    Row{u"eventTypesHelp", u"خصّص فئة لحدث معيّن. الأحداث التي لم تختر لها شيئاً تتبع فئتها.",
        u"Override a category for a specific event. Events without a choice follow their category.",
        u"جۆرێک بۆ ڕووداوێکی دیاریکراو بگۆڕە. ئەو ڕووداوانەی هەڵبژاردنیان نییە شوێن جۆرەکەیان دەکەون.",
        u"Belirli bir olay için kategoriyi geçersiz kılın. Seçim yapılmayan olaylar kategorilerini izler."},
    Row{u"viewAll", u"عرض كل الإشعارات", u"View all notifications", u"هەموو ئاگادارکردنەوەکان ببینە", u"Tüm bildirimleri gör"},
    Row{u"title", u"الإشعارات", u"Notifications", u"ئاگادارکردنەوەکان", u"Bildirimler"},
    Row{u"all", u"الكل", u"All", u"هەموو", u"Tümü"},
    Row{u"unread", u"غير المقروءة", u"Unread", u"نەخوێندراوەکان", u"Okunmamış"},
    Row{u"markAll", u"تحديد الكل كمقروء", u"Mark all read", u"هەموویان وەک خوێندراو دیاری بکە", u"Tümünü okundu işaretle"},
    Row{u"empty", u"لا توجد إشعارات", u"No notifications", u"ئاگادارکردنەوە نییە", u"Bildirim yok"},
    Row{u"emptyHelp", u"ستظهر الإشعارات الجديدة هنا.", u"New notifications will appear here.",
        u"ئاگادارکردنەوە نوێکان لێرە دەردەکەون.", u"Yeni bildirimler burada görünecek."},
    Row{u"settings", u"إعدادات الإشعارات", u"Notification Settings", u"ڕێکخستنەکانی ئاگادارکردنەوە", u"Bildirim Ayarları"},
    Row{u"settingsHelp", u"حدد القنوات المسموح بها لكل نوع من الإشعارات.",
        u"Choose the allowed channels for each notification category.",
        u"کەناڵە ڕێگەپێدراوەکان بۆ هەر جۆرێکی ئاگادارکردنەوە دیاری بکە.",
        u"Her bildirim türü için izin verilen kanalları seçin."},
    Row{u"open", u"فتح الإشعارات", u"Open notifications", u"کردنەوەی ئاگادارکردنەوەکان", u"Bildirimleri aç"},
    Row{u"newNotification", u"إشعار جديد", u"New notification", u"ئاگادارکردنەوەی نوێ", u"Yeni bildirim"},
    Row{u"refresh", u"تحديث", u"Refresh", u"نوێکردنەوە", u"Yenile"},
    Row{u"dismiss", u"إخفاء الإشعار", u"Dismiss notification", u"شاردنەوەی ئاگادارکردنەوە", u"Bildirimi gizle"},
    Row{u"retry", u"إعادة المحاولة", u"Try again", u"دووبارە هەوڵدان", u"Yeniden dene"},
    Row{u"loadFailed", u"تعذر تحميل الإشعارات.", u"Unable to load notifications.", u"بارکردنی ئاگادارکردنەوەکان سەرکەوتوو نەبوو.",
        u"Bildirimler yüklenemedi."},
    Row{u"saveFailed", u"تعذر حفظ إعداد الإشعار.", u"Unable to save notification preference.",
        u"پاشەکەوتکردنی ڕێکخستنی ئاگادارکردنەوە سەرکەوتوو نەبوو.", u"Bildirim tercihi kaydedilemedi."},
    Row{u"categoryGlobal", u"عام", u"Global", u"گشتی", u"Genel"},
    Row{u"categoryWorkflow", u"سير العمل والموافقات", u"Workflow & Approvals", u"ڕەوتی کار و پەسەندکردن", u"İş akışı ve onaylar"},
    Row{u"categorySecurity", u"الأمان", u"Security", u"ئاسایش", u"Güvenlik"},
    Row{u"categoryEmergency", u"الطوارئ", u"Emergency", u"فریاکەوتن", u"Acil Durum"},
    Row{u"categoryMedical", u"طبي وسريري", u"Medical & Clinical", u"پزیشکی و کلینیکی", u"Tıbbi ve Klinik"},
    Row{u"categoryFinance", u"المالية", u"Finance", u"دارایی", u"Finans"},
    Row{u"categoryMarketing", u"التسويق", u"Marketing", u"بازاڕگەری", u"Pazarlama"},
    Row{u"channelInApp", u"داخل التطبيق", u"In-app", u"ناو بەرنامە", u"Uygulama içi"},
    Row{u"channelPush", u"إشعارات الهاتف", u"Push", u"Push", u"Anlık bildirim"},
    Row{u"channelEmail", u"البريد الإلكتروني", u"Email", u"ئیمەیڵ", u"E-posta"},
    Row{u"channelSms", u"رسائل SMS", u"SMS", u"نامەی SMS", u"SMS"},
    Row{u"channelWhatsapp", u"واتساب", u"WhatsApp", u"واتسئاپ", u"WhatsApp"},
    Row{u"preferenceDetails", u"تفضيلات التسليم", u"Delivery preferences", u"هەڵبژاردنەکانی گەیاندن", u"Teslimat tercihleri"},
    Row{u"deliveryMode", u"طريقة التسليم", u"Delivery mode", u"شێوازی گەیاندن", u"Teslimat biçimi"},
    Row{u"deliveryImmediate", u"فوري", u"Immediate", u"دەستبەجێ", u"Anında"},
    Row{u"deliveryDigest", u"ملخّص مجمّع", u"Digest", u"کورتەی کۆکراوە", u"Özet"},
    Row{u"quietHours", u"ساعات الهدوء", u"Quiet hours", u"کاتژمێرەکانی بێدەنگی", u"Sessiz saatler"},
    Row{u"quietHoursHelp", u"تأجيل الإشعارات الاختيارية خلال هذه الفترة الزمنية.",
        u"Delay optional notifications during this time window.", u"دواخستنی ئاگادارکردنەوە هەڵبژاردەییەکان لەم ماوەیەدا.",
        u"İsteğe bağlı bildirimleri bu zaman aralığında ertele."},
    Row{u"quietStart", u"بداية ساعات الهدوء", u"Quiet hours start", u"دەستپێکی کاتژمێرەکانی بێدەنگی",
        u"Sessiz saatler başlangıcı"},
    Row{u"quietEnd", u"نهاية ساعات الهدوء", u"Quiet hours end", u"کۆتایی کاتژمێرەکانی بێدەنگی", u"Sessiz saatler bitişi"},
    Row{u"timezone", u"المنطقة الزمنية", u"Time zone", u"ناوچەی کات", u"Saat dilimi"},
    Row{u"timezoneHint", u"مثال: Asia/Baghdad", u"Example: Asia/Baghdad", u"نموونە: Asia/Baghdad", u"Örnek: Asia/Baghdad"},
    Row{u"timezoneRequired", u"المنطقة الزمنية مطلوبة.", u"Time zone is required.", u"ناوچەی کات پێویستە.",
        u"Saat dilimi gereklidir."},
    Row{u"quietHoursRequired", u"اختر بداية ساعات الهدوء ونهايتها معاً.", u"Choose both quiet-hours start and end.",
        u"هەم دەستپێک و هەم کۆتایی کاتژمێرەکانی بێدەنگی هەڵبژێرە.", u"Sessiz saatlerin hem başlangıcını hem bitişini seçin."},
    Row{u"configurePreference", u"ضبط التسليم", u"Configure delivery", u"ڕێکخستنی گەیاندن", u"Teslimatı yapılandır"},
    Row{u"mandatoryCategory", u"إشعار إلزامي لا يمكن تعطيله.", u"Mandatory notification. It cannot be disabled.",
        u"ئاگادارکردنەوەی ناچاری. ناتوانرێت ناچالاک بکرێت.", u"Zorunlu bildirim. Devre dışı bırakılamaz."},
    Row{u"cancel", u"إلغاء", u"Cancel", u"هەڵوەشاندنەوە", u"İptal"},
    Row{u"save", u"حفظ", u"Save", u"پاشەکەوتکردن", u"Kaydet"},
    Row{u"searchHint", u"ابحث في الإشعارات...", u"Search notifications...", u"گەڕان لە ئاگادارکردنەوەکان...",
        u"Bildirimlerde ara..."},
    Row{u"categoryFilter", u"الفئة", u"Category", u"جۆر", u"Kategori"},
    Row{u"categoryAll", u"كل الفئات", u"All categories", u"هەموو جۆرەکان", u"Tüm kategoriler"},
    Row{u"priorityFilter", u"الأولوية", u"Priority", u"پێشینەیی", u"Öncelik"},
    Row{u"priorityAll", u"كل الأولويات", u"All priorities", u"هەموو پێشینەییەکان", u"Tüm öncelikler"},
    Row{u"priorityUrgent", u"عاجلة", u"Urgent", u"پەلەدار", u"Acil"},
    Row{u"priorityHigh", u"عالية", u"High", u"بەرز", u"Yüksek"},
    Row{u"priorityNormal", u"عادية", u"Normal", u"ئاسایی", u"Normal"},
    Row{u"priorityLow", u"منخفضة", u"Low", u"نزم", u"Düşük"},
    Row{u"showing", u"عرض {start}-{end} من {count}", u"Showing {start}-{end} of {count}", u"پیشاندانی {start}-{end} لە {count}",
        u"{count} kayıttan {start}-{end} gösteriliyor"},
    Row{u"pageSummary", u"الصفحة {page} من {pages}", u"Page {page} of {pages}", u"لاپەڕە {page} لە {pages}",
        u"Sayfa {page} / {pages}"},
    Row{u"previousPage", u"الصفحة السابقة", u"Previous page", u"لاپەڕەی پێشوو", u"Önceki sayfa"},
    Row{u"nextPage", u"الصفحة التالية", u"Next page", u"لاپەڕەی داهاتوو", u"Sonraki sayfa"},
};

const char16_t* Row::*columnOf(QStringView language) {
    if (language == u"ar") return &Row::ar;
    if (language == u"en") return &Row::en;
    if (language == u"ku") return &Row::ku;
    if (language == u"tr") return &Row::tr;
    return nullptr;
}

const Row* rowOf(QStringView key) {
    for (const Row& row : kRows) {
        if (key == QStringView(row.key)) return &row;
    }
    return nullptr;
}

}  // namespace

const QStringList& NotificationStrings::languages() {
    static const QStringList codes = {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return codes;
}

QString NotificationStrings::text(QStringView language, QStringView key) {
    const auto column = columnOf(language);
    const Row* row = rowOf(key);
    if (column == nullptr || row == nullptr) return {};
    return QString::fromUtf16(row->*column);
}

QString NotificationStrings::get(QStringView locale, QStringView key) {
    const qsizetype dash = locale.indexOf(u'-');
    const QStringView language = dash < 0 ? locale : locale.left(dash);
    QString found = text(language, key);
    if (found.isNull()) found = text(u"en", key);
    if (found.isNull()) return key.toString();
    return found;
}

QStringList NotificationStrings::keys(QStringView language) {
    QStringList out;
    if (columnOf(language) == nullptr) return out;
    for (const Row& row : kRows) out << QString::fromUtf16(row.key);
    return out;
}

QString NotificationStrings::fill(QString text, const QList<QPair<QString, QString>>& values) {
    for (const auto& [name, value] : values) {
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    }
    return text;
}

}  // namespace nuvra
