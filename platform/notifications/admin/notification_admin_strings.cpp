#include "platform/notifications/admin/notification_admin_strings.h"

#include <array>

namespace nuvra {
namespace {

struct Row {
    const char16_t* key;
    const char16_t* en;
    const char16_t* ar;
    const char16_t* ku;
    const char16_t* tr;
};

// One row per key, in the table's order.
constexpr std::array kRows = {
    Row{u"categoryGlobal", u"Global", u"عام", u"گشتی", u"Genel"},
    Row{u"categoryWorkflow", u"Workflow & Approvals", u"سير العمل والموافقات", u"ڕەوتی کار و پەسەندکردنەکان",
        u"İş Akışı ve Onaylar"},
    Row{u"categorySecurity", u"Security", u"الأمان", u"ئاسایش", u"Güvenlik"},
    Row{u"categoryEmergency", u"Emergency", u"الطوارئ", u"فریاکەوتن", u"Acil Durum"},
    Row{u"categoryMedical", u"Medical & Clinical", u"طبي وسريري", u"پزیشکی و کلینیکی", u"Tıbbi ve Klinik"},
    Row{u"categoryFinance", u"Finance", u"المالية", u"دارایی", u"Finans"},
    Row{u"categoryMarketing", u"Marketing", u"التسويق", u"بازاڕکردن", u"Pazarlama"},
    Row{u"channelInApp", u"In-app", u"داخل التطبيق", u"ناو ئاپ", u"Uygulama içi"},
    Row{u"channelPush", u"Push", u"إشعار فوري", u"ئاگادارکردنەوەی خێرا", u"Anlık bildirim"},
    Row{u"channelEmail", u"Email", u"البريد الإلكتروني", u"ئیمەیڵ", u"E-posta"},
    Row{u"channelSms", u"SMS", u"رسالة نصية", u"نامەی کورت", u"SMS"},
    Row{u"channelWhatsapp", u"WhatsApp", u"واتساب", u"واتسئاپ", u"WhatsApp"},
    Row{u"channelWebhook", u"Webhook", u"خطاف ويب", u"وێبهووک", u"Webhook"},
    Row{u"languageAr", u"Arabic", u"العربية", u"عەرەبی", u"Arapça"},
    Row{u"languageEn", u"English", u"الإنجليزية", u"ئینگلیزی", u"İngilizce"},
    Row{u"languageKu", u"Kurdish", u"الكردية", u"کوردی", u"Kürtçe"},
    Row{u"languageTr", u"Turkish", u"التركية", u"تورکی", u"Türkçe"},
    Row{u"statusActive", u"Active", u"نشط", u"چالاک", u"Etkin"},
    Row{u"statusInactive", u"Inactive", u"غير نشط", u"ناچالاک", u"Etkin değil"},
    Row{u"statusDraft", u"Draft", u"مسودة", u"ڕەشنووس", u"Taslak"},
    Row{u"statusPublished", u"Published", u"منشور", u"بڵاوکراوە", u"Yayımlandı"},
    Row{u"statusRetired", u"Retired", u"متقاعد", u"وەلاخراو", u"Kullanımdan kaldırıldı"},
    Row{u"statusCancelled", u"Cancelled", u"ملغى", u"هەڵوەشاوە", u"İptal edildi"},
    Row{u"statusRead", u"Read", u"مقروء", u"خوێندراوە", u"Okundu"},
    Row{u"healthHealthy", u"Healthy", u"سليم", u"تەندروست", u"Sağlıklı"},
    Row{u"healthDegraded", u"Degraded", u"متراجع", u"لاواز", u"Düşük performans"},
    Row{u"healthUnhealthy", u"Unhealthy", u"غير سليم", u"نائاسایی", u"Sağlıksız"},
    Row{u"healthUnknown", u"Unknown", u"غير معروف", u"نەزانراو", u"Bilinmiyor"},
    Row{u"providerInternal", u"Internal", u"داخلي", u"ناوخۆیی", u"Dahili"},
    Row{u"providerFirebase", u"Firebase", u"Firebase", u"Firebase", u"Firebase"},
    Row{u"providerSmtp", u"SMTP", u"SMTP", u"SMTP", u"SMTP"},
    Row{u"providerSendGrid", u"SendGrid", u"SendGrid", u"SendGrid", u"SendGrid"},
    Row{u"providerAwsSes", u"Amazon SES", u"Amazon SES", u"Amazon SES", u"Amazon SES"},
    Row{u"providerTwilio", u"Twilio", u"Twilio", u"Twilio", u"Twilio"},
    Row{u"providerWhatsappBusiness", u"WhatsApp Business", u"واتساب للأعمال", u"واتسئاپی بازرگانی", u"WhatsApp Business"},
    Row{u"providerWebhookHttp", u"HTTP Webhook", u"خطاف ويب HTTP", u"وێبهووکی HTTP", u"HTTP Webhook"},
    Row{u"title", u"Notification Administration", u"إدارة الإشعارات", u"بەڕێوەبردنی ئاگادارکردنەوەکان", u"Bildirim Yönetimi"},
    Row{u"overview", u"Overview", u"نظرة عامة", u"تێڕوانینی گشتی", u"Genel Bakış"},
    Row{u"templates", u"Templates", u"القوالب", u"قاڵبەکان", u"Şablonlar"},
    Row{u"providers", u"Providers", u"المزوّدون", u"دابینکەران", u"Sağlayıcılar"},
    Row{u"dispatches", u"Dispatches", u"الإرساليات", u"ناردنەکان", u"Gönderimler"},
    Row{u"requests", u"Requests", u"الطلبات", u"داواکارییەکان", u"İstekler"},
    Row{u"queued", u"Queued", u"في الانتظار", u"لە ڕیزدا", u"Kuyrukta"},
    Row{u"processing", u"Processing", u"قيد المعالجة", u"لە چارەسەرکردندا", u"İşleniyor"},
    Row{u"sent", u"Sent", u"مُرسل", u"نێردرا", u"Gönderildi"},
    Row{u"delivered", u"Delivered", u"تم التسليم", u"گەیەندرا", u"Teslim edildi"},
    Row{u"failed", u"Failed", u"فشل", u"سەرکەوتوو نەبوو", u"Başarısız"},
    Row{u"deadLetter", u"Dead letter", u"رسائل متعذرة", u"نامەی نەگەیشتوو", u"Teslim edilemeyen"},
    Row{u"digestPending", u"Digest pending", u"ملخصات معلّقة", u"پوختەی چاوەڕوانکراو", u"Bekleyen özetler"},
    Row{u"outboxPending", u"Outbox pending", u"صندوق الصادر المعلّق", u"نێردراوی چاوەڕوانکراو", u"Bekleyen giden kutusu"},
    Row{u"pipelineAlert", u"Warning: Event processing pipeline is lagging or stopped. Oldest pending event is {seconds}s old.",
        u"تحذير: خط معالجة الأحداث متأخر أو متوقف. أقدم حدث معلّق منذ {seconds} ثانية.",
        u"ئاگاداری: هێڵی چارەسەرکردنی ڕووداوەکان دواکەوتووە یان وەستاوە. کۆنترین ڕووداوی چاوەڕوانکراو {seconds} چرکەیە.",
        u"Uyarı: Olay işleme hattı gecikmeli veya durdu. En eski bekleyen olay {seconds} saniyelik."},
    Row{u"newTemplate", u"New template", u"قالب جديد", u"قاڵبی نوێ", u"Yeni şablon"},
    Row{u"newVersion", u"New version", u"إصدار جديد", u"وەشانی نوێ", u"Yeni sürüm"},
    Row{u"publish", u"Publish", u"نشر", u"بڵاوکردنەوە", u"Yayımla"},
    Row{u"newProvider", u"New provider", u"مزوّد جديد", u"دابینکەری نوێ", u"Yeni sağlayıcı"},
    Row{u"disable", u"Disable", u"تعطيل", u"ناچالاککردن", u"Devre dışı bırak"},
    Row{u"retry", u"Retry", u"إعادة المحاولة", u"دووبارە هەوڵدانەوە", u"Yeniden dene"},
    Row{u"cancel", u"Cancel", u"إلغاء", u"هەڵوەشاندنەوە", u"İptal et"},
    Row{u"refresh", u"Refresh", u"تحديث", u"نوێکردنەوە", u"Yenile"},
    Row{u"noTemplates", u"No notification templates", u"لا توجد قوالب إشعارات", u"هیچ قاڵبێکی ئاگادارکردنەوە نییە",
        u"Bildirim şablonu yok"},
    Row{u"noProviders", u"No provider routes", u"لا توجد مسارات مزوّدين", u"هیچ ڕێڕەوێکی دابینکەر نییە",
        u"Sağlayıcı yönlendirmesi yok"},
    Row{u"noDispatches", u"No notification dispatches", u"لا توجد إرساليات إشعارات", u"هیچ ناردنێکی ئاگادارکردنەوە نییە",
        u"Bildirim gönderimi yok"},
    Row{u"actionFailed", u"Notification operation failed.", u"تعذر تنفيذ عملية الإشعارات.",
        u"کرداری ئاگادارکردنەوە سەرکەوتوو نەبوو.", u"Bildirim işlemi başarısız."},
    Row{u"create", u"Create", u"إنشاء", u"دروستکردن", u"Oluştur"},
    Row{u"close", u"Close", u"إغلاق", u"داخستن", u"Kapat"},
    Row{u"code", u"Code", u"الرمز", u"کۆد", u"Kod"},
    Row{u"name", u"Name", u"الاسم", u"ناو", u"Ad"},
    Row{u"category", u"Category", u"الفئة", u"پۆل", u"Kategori"},
    Row{u"language", u"Language", u"اللغة", u"زمان", u"Dil"},
    Row{u"channel", u"Channel", u"القناة", u"کەناڵ", u"Kanal"},
    Row{u"subject", u"Subject", u"الموضوع", u"بابەت", u"Konu"},
    Row{u"body", u"Body", u"النص", u"ناوەڕۆک", u"Gövde"},
    Row{u"provider", u"Provider", u"المزوّد", u"دابینکەر", u"Sağlayıcı"},
    Row{u"precedence", u"Precedence", u"الأولوية", u"پێشینەیی", u"Öncelik"},
    Row{u"defaultRoute", u"Default route", u"المسار الافتراضي", u"ڕێڕەوی بنەڕەتی", u"Varsayılan yönlendirme"},
    Row{u"secretReference", u"Secret reference", u"مرجع السر", u"ئاماژەی نهێنی", u"Gizli anahtar referansı"},
    Row{u"configJson", u"Provider configuration (JSON)", u"إعدادات المزوّد (JSON)", u"ڕێکخستنی دابینکەر (JSON)",
        u"Sağlayıcı yapılandırması (JSON)"},
    Row{u"required", u"Required", u"مطلوب", u"پێویستە", u"Zorunlu"},
    Row{u"editTemplate", u"Edit template", u"تعديل القالب", u"دەستکاریکردنی قاڵب", u"Şablonu düzenle"},
    Row{u"editVersion", u"Edit version", u"تعديل الإصدار", u"دەستکاریکردنی وەشان", u"Sürümü düzenle"},
    Row{u"editProvider", u"Edit provider", u"تعديل المزوّد", u"دەستکاریکردنی دابینکەر", u"Sağlayıcıyı düzenle"},
    Row{u"description", u"Description", u"الوصف", u"وەسف", u"Açıklama"},
    Row{u"save", u"Save", u"حفظ", u"پاشەکەوتکردن", u"Kaydet"},
    Row{u"preview", u"Preview", u"معاينة", u"پێشبینین", u"Önizle"},
    Row{u"previewData", u"Preview variables (JSON)", u"متغيرات المعاينة (JSON)", u"گۆڕاوەکانی پێشبینین (JSON)",
        u"Önizleme değişkenleri (JSON)"},
    Row{u"previewResult", u"Preview result", u"نتيجة المعاينة", u"ئەنجامی پێشبینین", u"Önizleme sonucu"},
    Row{u"retire", u"Retire", u"إيقاف", u"وەلانان", u"Kullanımdan kaldır"},
    Row{u"enable", u"Enable", u"تفعيل", u"چالاککردن", u"Etkinleştir"},
    Row{u"invalidJson", u"Enter a valid JSON object.", u"أدخل كائن JSON صالحًا.", u"ئۆبجێکتێکی JSONی دروست بنووسە.",
        u"Geçerli bir JSON nesnesi girin."},
    Row{u"secretReferenceKeep", u"Secret reference (leave blank to keep current secret)",
        u"مرجع السر (اتركه فارغًا للإبقاء على السر الحالي)", u"ئاماژەی نهێنی (بەتاڵی بهێڵەرەوە بۆ هێشتنەوەی نهێنیی ئێستا)",
        u"Gizli anahtar referansı (mevcut gizli anahtarı korumak için boş bırakın)"},
};

const char16_t* Row::*column(QStringView language) {
    if (language == u"en") return &Row::en;
    if (language == u"ar") return &Row::ar;
    if (language == u"ku") return &Row::ku;
    if (language == u"tr") return &Row::tr;
    return nullptr;
}

const Row* findRow(QStringView key) {
    for (const Row& row : kRows) {
        if (key == QStringView(row.key)) return &row;
    }
    return nullptr;
}

}  // namespace

QString NotificationAdminStrings::text(QStringView language, QStringView key) {
    const auto field = column(language);
    const Row* row = findRow(key);
    if (field == nullptr || row == nullptr) return {};
    return QString::fromUtf16(row->*field);
}

QString NotificationAdminStrings::get(QStringView locale, QStringView key) {
    const qsizetype dash = locale.indexOf(u'-');
    const QStringView language = dash < 0 ? locale : locale.left(dash);
    if (QString found = text(language, key); !found.isNull()) return found;
    if (QString english = text(u"en", key); !english.isNull()) return english;
    return key.toString();
}

QStringList NotificationAdminStrings::keys(QStringView language) {
    QStringList out;
    if (column(language) == nullptr) return out;
    for (const Row& row : kRows) out << QString::fromUtf16(row.key);
    return out;
}

}  // namespace nuvra
