#pragma once

#include <QString>

// The desk's own texts: Arabic in every interface language.
namespace nuvra::desk_text {

inline const QString refusalTitle = QStringLiteral("إدارة البلاغات والدعم الفني");
inline const QString refusalLine = QStringLiteral("عذراً، هذه الشاشة مخصصة فقط لمدير المنصة العام (Platform Superuser).");
inline const QString refusalDetail = QStringLiteral("ليس لديك الصلاحيات الكافية للوصول إلى سجلات البلاغات.");
inline const QString backHome = QStringLiteral("العودة للرئيسية");
inline const QString back = QStringLiteral("رجوع");

inline const QString title = QStringLiteral("لوحة إدارة البلاغات والمقترحات (المنصة)");
inline const QString refresh = QStringLiteral("تحديث البيانات");
inline const QString searchHint = QStringLiteral("بحث برقم البلاغ، العنوان، اسم المستخدم، أو البريد...");
inline const QString search = QStringLiteral("بحث");
inline const QString statusLabel = QStringLiteral("الحالة: ");
inline const QString typeLabel = QStringLiteral("النوع: ");
inline const QString all = QStringLiteral("الكل");
inline const QString loadFailed = QStringLiteral("تعذر تحميل بيانات البلاغات: ");
inline const QString retry = QStringLiteral("إعادة المحاولة");
inline const QString noTickets = QStringLiteral("لا توجد بلاغات تطابق معايير البحث الحالية");

inline const QString detailsOf = QStringLiteral("تفاصيل: ");
inline const QString deleteTip = QStringLiteral("حذف التذكرة والمرفقات");
inline const QString closeTip = QStringLiteral("إغلاق المعاينة");
inline const QString statusHeading = QStringLiteral("حالة المعالجة:");
inline const QString severityOf = QStringLiteral("الأهمية: ");
inline const QString senderHeading = QStringLiteral("معلومات المُرسل:");
inline const QString name = QStringLiteral("الاسم:");
inline const QString username = QStringLiteral("اسم المستخدم:");
inline const QString email = QStringLiteral("البريد الإلكتروني:");
inline const QString phone = QStringLiteral("الهاتف:");
inline const QString route = QStringLiteral("المسار وقت الإرسال:");
inline const QString registered = QStringLiteral("تاريخ التسجيل:");
inline const QString titleHeading = QStringLiteral("عنوان البلاغ:");
inline const QString descriptionHeading = QStringLiteral("الشرح والتفاصيل:");
inline const QString attachmentsHeading = QStringLiteral("المرفقات ولقطات الشاشة:");
inline const QString noAttachments = QStringLiteral("لا توجد مرفقات مع هذا البلاغ");
inline const QString notesHeading = QStringLiteral("ملاحظات الإدارة والمتابعة (خاص بمدير المنصة):");
inline const QString notesHint = QStringLiteral("سجل ما تم اتخاذه من إجراءات، رقم الإصلاح، أو تفاصيل الرد...");
inline const QString saveNotes = QStringLiteral("حفظ الملاحظات");

inline const QString download = QStringLiteral("تنزيل");
inline const QString zoom = QStringLiteral("تكبير المعاينة");
inline const QString openNew = QStringLiteral("فتح في نافذة جديدة");
inline const QString imageFailed = QStringLiteral("تعذر تحميل الصورة: ");
inline const QString voiceNote = QStringLiteral("رسالة صوتية");
inline const QString downloadVoice = QStringLiteral("تنزيل الصوت");
inline const QString play = QStringLiteral("تشغيل التسجيل");
inline const QString stop = QStringLiteral("إيقاف التشغيل");
inline const QString idleLine = QStringLiteral("انقر للاستماع");
inline const QString fetchingLine = QStringLiteral("جاري التحميل...");
inline const QString playingLine = QStringLiteral("جاري الاستماع... 🔊");

inline const QString statusChanged = QStringLiteral("تم تغيير حالة التذكرة إلى: ");
inline const QString statusFailed = QStringLiteral("فشل تحديث الحالة: ");
inline const QString notesSaved = QStringLiteral("تم حفظ ملاحظات الإدارة بنجاح");
inline const QString notesFailed = QStringLiteral("فشل حفظ الملاحظات: ");
inline const QString confirmTitle = QStringLiteral("تأكيد حذف البلاغ");
inline const QString confirmStart = QStringLiteral("هل أنت متأكد من حذف البلاغ رقم ");
inline const QString confirmEnd =
    QStringLiteral(" وجميع المرفقات والصور الخاصة به نهائياً من الخادم؟ لا يمكن التراجع عن هذه العملية.");
inline const QString cancel = QStringLiteral("إلغاء");
inline const QString confirmDelete = QStringLiteral("تأكيد الحذف النهائي");
inline const QString deleted = QStringLiteral("تم حذف البلاغ وملفاته نهائياً من السيرفر.");
inline const QString deleteFailed = QStringLiteral("فشل حذف البلاغ: ");
inline const QString playFailed = QStringLiteral("تعذر تشغيل التسجيل الصوتي: ");
inline const QString attachmentGone = QStringLiteral("لم يعد الملف موجوداً في البلاغ.");

}  // namespace nuvra::desk_text
