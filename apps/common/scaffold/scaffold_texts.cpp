/*
 * Picks the root view's fixed texts by comparing the language code with ar, ku and tr in turn and
 * falling through to English. Nothing is stored between calls, so a change of language shows once
 * the caller asks again.
 */
#include "apps/common/scaffold/scaffold_texts.h"

namespace nuvra {

// The match is exact and case-sensitive: "tr" gives Turkish, but "TR" or "tr-TR" gives English.
OfflineBannerTexts offlineBannerTexts(const QString& language) {
    if (language == QLatin1String("ar")) {
        return {QStringLiteral("العمل حالياً بوضع أوفلاين (آخر مستخدم مسجّل)"), QStringLiteral("إعادة الاتصال")};
    }
    if (language == QLatin1String("ku")) {
        return {QStringLiteral("ئێستا بە دۆخی ئۆفلاین کاردەکات"), QStringLiteral("پەیوەندیکردنەوە")};
    }
    if (language == QLatin1String("tr")) {
        return {QStringLiteral("Şu anda çevrimdışı modda çalışılıyor"), QStringLiteral("Yeniden Bağlan")};
    }
    return {QStringLiteral("Working Offline (Last Signed-in User)"), QStringLiteral("Reconnect")};
}

// The braces fill title, text, cancel and close by position. They are all QStrings, so two swapped
// entries would still compile and put the wrong words on a button.
CloseApplicationTexts closeApplicationTexts(const QString& language) {
    if (language == QLatin1String("ar")) {
        return {QStringLiteral("إغلاق التطبيق"), QStringLiteral("هل تريد إغلاق التطبيق؟"), QStringLiteral("إلغاء"),
                QStringLiteral("إغلاق")};
    }
    if (language == QLatin1String("ku")) {
        return {QStringLiteral("دەرچوون لە بەرنامە؟"), QStringLiteral("دەتەوێت لە بەرنامەکە بچیتە دەرەوە؟"),
                QStringLiteral("پاشگەزبوونەوە"), QStringLiteral("داخستن")};
    }
    if (language == QLatin1String("tr")) {
        return {QStringLiteral("Uygulamadan çıkılsın mı?"), QStringLiteral("Uygulamayı kapatmak istiyor musunuz?"),
                QStringLiteral("İptal"), QStringLiteral("Kapat")};
    }
    return {QStringLiteral("Close the app?"), QStringLiteral("Do you want to close the app?"), QStringLiteral("Cancel"),
            QStringLiteral("Close")};
}

}  // namespace nuvra
