#pragma once

#include <QString>
#include <QStringView>

namespace nuvra::support_form {

// Every text of the form in Arabic and English (a packaged table, keyed by
// name: "pageTitle", "submit", ...); Arabic is shown when the text direction
// is right to left (so Kurdish shows Arabic). `fileNotAllowed` holds %1 the
// file's name and %2 the allowed extensions.
QString formText(QStringView key, bool arabicShown);

// The snack-bar messages, Arabic only.
namespace message {
inline const QString recordingInProgress = QStringLiteral("يرجى حفظ أو إلغاء التسجيل الصوتي الجاري أولاً");
inline const QString sentPrefix = QStringLiteral("تم إرسال بلاغك بنجاح برقم: ");
inline const QString sentSuffix = QStringLiteral(". شكراً لمساهمتك في تحسين النظام!");
inline const QString sendFailed = QStringLiteral("تعذر إرسال البلاغ: ");
inline const QString sendErrorBox = QStringLiteral("حدث خطأ أثناء الإرسال: ");
inline const QString pickFailed = QStringLiteral("تعذر اختيار الملفات: ");
inline const QString noClipboardImage = QStringLiteral(
    "لم يتم العثور على صورة في الحافظة. تأكد من أخذ لقطة شاشة (Win+Shift+S أو PrtScn) ثم حاول ثانية أو الصق بـ Ctrl+V");
inline const QString startRecordingFailed = QStringLiteral("تعذر بدء التسجيل الصوتي: ");
inline const QString voiceNoteAdded = QStringLiteral("تمت إضافة الرسالة الصوتية إلى المرفقات بنجاح!");
inline const QString saveRecordingFailed = QStringLiteral("تعذر حفظ الرسالة الصوتية: ");
inline const QString playFailed = QStringLiteral("تعذر تشغيل الصوت: ");
}  // namespace message

}  // namespace nuvra::support_form
