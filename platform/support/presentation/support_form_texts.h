#pragma once

#include <QString>

namespace nuvra::support_form {

// Every text of the form in Arabic and English; Arabic is shown when the
// text direction is right to left (so Kurdish shows Arabic).
struct TextPair {
    const char* arabic;
    const char* english;

    QString in(bool arabicShown) const { return QString::fromUtf8(arabicShown ? arabic : english); }
};

namespace text {
inline constexpr TextPair pageTitle{"اتصل بنا / التبليغ والدعم الفني", "Contact Us / Support"};
inline constexpr TextPair back{"الرجوع", "Back"};
inline constexpr TextPair close{"إغلاق", "Close"};
inline constexpr TextPair headerTitle{"اتصل بنا / التبليغ عن مشكلة ومقترح", "Contact Us / Support & Feedback"};
inline constexpr TextPair headerSubtitle{"سجل ملاحظاتك مدعومة بلقطات الشاشة وتسجيل صوتي توضيحي لمساعدتنا في معالجتها",
                                         "Submit your issue, suggestion, or inquiry with screenshots and voice notes"};
inline constexpr TextPair facilityNote{"المنشأة الحالية: سيتم ربط البلاغ تلقائياً ببيانات المنشأة والجلسة النشطة",
                                       "Active Facility: Ticket will be automatically associated with current facility context"};
inline constexpr TextPair ticketType{"نوع البلاغ", "Ticket Type"};
inline constexpr TextPair severity{"درجة الأهمية:", "Severity:"};
inline constexpr TextPair titleLabel{"عنوان البلاغ / المقترح *", "Title *"};
inline constexpr TextPair titleHint{"مثال: تعذر تصدير تقرير الفحص، اقتراح إضافة فلتر للعينات...",
                                    "e.g. Export issue, filter suggestion..."};
inline constexpr TextPair descriptionLabel{"التفاصيل وشرح الحالة *", "Description *"};
inline constexpr TextPair descriptionHint{"اشرح المشكلة بالتفصيل، الخطوات التي أدت لظهورها، والنتيجة المتوقعة...",
                                          "Describe the issue, steps to reproduce, or expected result..."};
inline constexpr TextPair submit{"إرسال البلاغ", "Submit Ticket"};
inline constexpr TextPair sending{"جاري الإرسال...", "Sending..."};
inline constexpr TextPair cancel{"إلغاء", "Cancel"};

inline constexpr TextPair attachmentsHeading{"المرفقات ولقطات الشاشة والصوت:", "Attachments & Voice Note:"};
inline constexpr TextPair attachFile{"إضافة ملف", "Attach File"};
inline constexpr TextPair pasteShort{"لصق صورة", "Paste Image"};
inline constexpr TextPair pasteLong{"لصق من الحافظة (Ctrl+V)", "Paste from Clipboard (Ctrl+V)"};
inline constexpr TextPair recordVoice{"تسجيل صوتي", "Record Voice"};
inline constexpr TextPair noAttachments{
    "لم يتم إرفاق أي ملف أو تسجيل حتى الآن (يمكنك إرفاق ملفات أو لصق صورة مباشرة أو تسجيل صوت)",
    "No files or voice notes attached yet"};
inline constexpr TextPair recordingShort{"جاري التسجيل الصوتي...", "Recording audio..."};
inline constexpr TextPair recordingLong{"جاري التسجيل الصوتي... تحدث الآن لتسجيل شرحك", "Recording audio... speak now"};
inline constexpr TextPair cancelRecording{"إلغاء التسجيل", "Cancel Recording"};
inline constexpr TextPair saveRecording{"حفظ وإرفاق", "Save & Attach"};
inline constexpr TextPair savingRecording{"جاري الحفظ...", "Saving..."};
inline constexpr TextPair voiceNote{"رسالة صوتية", "Voice Note"};
inline constexpr TextPair tapToPlay{"انقر للاستماع", "Tap to play"};
inline constexpr TextPair play{"استماع", "Play"};
inline constexpr TextPair playing{"جاري الاستماع...", "Playing..."};
inline constexpr TextPair stop{"إيقاف", "Stop"};
// %1 the file's name, %2 the allowed extensions.
inline constexpr TextPair fileNotAllowed{"نوع الملف %1 غير مسموح به (المسموح: %2).",
                                         "The file %1 is not of an allowed type (%2)."};
inline constexpr TextPair tooManyFiles{"يُرفق بالبلاغ الواحد عشرة ملفات على الأكثر.", "At most 10 files go with one ticket."};
inline constexpr TextPair tooLarge{"حجم البلاغ ومرفقاته أكبر من المسموح به.", "The request body is too large."};
}  // namespace text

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
