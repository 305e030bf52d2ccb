/*
 * Turns settings records into what a settings page shows and allows: which channels appear, which
 * switches respond and the words beside them. No state is kept here; the caller passes in the set
 * of running saves. The operable checks look that set up by saveKey, so its entries must be built
 * in the same form. Wording comes from the shared notification strings and from a small table that
 * only text and textKeys read.
 */
#include "platform/notifications/notification_settings_rules.h"

#include "platform/notifications/notification_strings.h"

#include <array>

namespace nuvra::NotificationSettingsRules {
namespace {

struct Row {
    const char16_t* key;
    const char16_t* en;
    const char16_t* ar;
    const char16_t* ku;
    const char16_t* tr;
};

// The array takes its length from the rows. All five columns have the same type, so swapping two
// of them would still compile and show the wrong language. The search stops at the first match, so
// a repeated key would never reach its second row.
constexpr std::array kTexts = {
    Row{u"forApp", u"Notification settings for this application", u"إعدادات الإشعارات لهذا التطبيق",
        u"ڕێکخستنی ئاگادارکردنەوە بۆ ئەم ئاپە", u"Bu uygulama için bildirim ayarları"},
    Row{u"pickChannels", u"Choose the channels, then the events that matter to you.", u"اختر القنوات، ثم الأحداث التي تهمك.",
        u"کەناڵەکان هەڵبژێرە، پاشان ئەو ڕووداوانەی گرنگن بۆت.", u"Önce kanalları, sonra sizin için önemli olayları seçin."},
    Row{u"inAppHelp", u"Shown in the in-app notification inbox.", u"تظهر في صندوق الإشعارات داخل التطبيق.",
        u"لە سندوقی ئاگادارکردنەوەی ناو ئاپ پیشان دەدرێت.", u"Uygulama içi bildirim kutusunda gösterilir."},
    Row{u"pushHelp", u"Delivered to your device even when the app is closed (FCM).", u"تصل إلى جهازك حتى والتطبيق مغلق (FCM).",
        u"دەگاتە ئامێرەکەت تەنانەت ئاپ داخراوبێت (FCM).", u"Uygulama kapalıyken bile cihazınıza ulaşır (FCM)."},
    Row{u"defaultsHelp", u"Turning a channel on enables its important events; adjust them freely.",
        u"عند التفعيل تُفعَّل الأحداث المهمة تلقائياً، ويمكنك تعديلها.",
        u"کاتێک کەناڵ چالاک دەکەیت ڕووداوە گرنگەکان خۆکارانە چالاک دەبن.",
        u"Kanal açıldığında önemli olaylar otomatik açılır; dilediğiniz gibi değiştirin."},
    Row{u"events", u"Events", u"الأحداث", u"ڕووداوەکان", u"Olaylar"},
    Row{u"important", u"Important", u"مهم", u"گرنگ", u"Önemli"},
    Row{u"channelOff", u"This channel is off. Turn it on to choose events.", u"القناة متوقفة. فعّلها لاختيار الأحداث.",
        u"کەناڵ ڕاگیراوە. چالاکی بکە بۆ هەڵبژاردنی ڕووداو.", u"Bu kanal kapalı. Olayları seçmek için açın."},
    Row{u"noEvents", u"No events for this application.", u"لا توجد أحداث لهذا التطبيق.", u"هیچ ڕووداوێک بۆ ئەم ئاپە نییە.",
        u"Bu uygulama için olay yok."},
};

}  // namespace

QString engineOf(const std::optional<QString>& applicationCode) {
    const QString code = applicationCode.value_or(QString()).trimmed().toLower();
    // Tested before the split, because the first segment of an empty code would be empty too
    // instead of the star.
    if (code.isEmpty()) return QStringLiteral("*");
    return code.section(QLatin1Char('.'), 0, 0);
}

QStringList channelsShown(const NotificationAppSettings& settings) {
    QStringList shown;
    // The order comes from this list, not from the settings, and a channel listed twice there
    // still appears once.
    for (const char* code : {"IN_APP", "PUSH"}) {
        if (settings.channel(QLatin1String(code)) != nullptr) shown << QLatin1String(code);
    }
    return shown;
}

QString saveKey(const QString& channel, const std::optional<QString>& event) {
    return channel + QStringLiteral("::") + (event ? *event : QStringLiteral("*"));
}

bool channelOperable(const AppChannelSetting& channel, const QSet<QString>& saving) {
    // saveKey without an event gives the star key, so "PUSH::*" blocks this switch while "PUSH::a"
    // does not.
    return !saving.contains(saveKey(channel.channel)) && (channel.available || channel.enabled);
}

bool eventShownOn(const AppEventSetting& event, const QString& channel) {
    return event.isMandatory || event.deliveredOn(channel);
}

bool eventOperable(const AppEventSetting& event, const QString& channel, const QSet<QString>& saving) {
    // Looks up the event's own key only: a save of the whole channel does not lock its events, and
    // whether the channel is on plays no part.
    return !event.isMandatory && !saving.contains(saveKey(channel, event.code));
}

QString channelLabel(const QString& language, const QString& channel) {
    // Any code other than PUSH gets the in-app label, which fits the two codes channelsShown can
    // return.
    return NotificationStrings::get(language, channel == QLatin1String("PUSH") ? u"channelPush" : u"channelInApp");
}

QString unavailableReason(const QString& language, const std::optional<QString>& reason) {
    const QString code = reason.value_or(QString());
    if (code == QLatin1String("NO_PROVIDER")) return NotificationStrings::get(language, u"reasonNoProvider");
    if (code == QLatin1String("NO_VERIFIED_CONTACT")) return NotificationStrings::get(language, u"reasonNoContact");
    if (code == QLatin1String("NO_DEVICE")) return NotificationStrings::get(language, u"reasonNoDevice");
    // A missing reason became an empty text above and ends here, together with codes this function
    // does not know.
    return NotificationStrings::get(language, u"channelUnavailable");
}

QString eventLabel(const QString& language, const AppEventSetting& event) {
    const QString key = event.labelKey.isEmpty() ? event.code : event.labelKey;
    const QString found = NotificationStrings::get(language, key);
    // get hands back the key when it has no text, so an unchanged result means nothing was found.
    // The words below are then made from the event code, even if a label key was given.
    if (found != key) return found;
    QString words = event.code;
    const qsizetype prefix = words.indexOf(QLatin1String("nuvra."));
    // Six is the length of "nuvra." with its dot. In "workflow.nuvra.step_done" it is found at 9,
    // and removing it leaves "workflow.step_done".
    if (prefix >= 0) words.remove(prefix, 6);
    words.replace(QLatin1Char('.'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    words = words.trimmed();
    // A code of separators alone, such as "__", is empty by now; returning here also keeps
    // words[0] below within range.
    if (words.isEmpty()) return event.code;
    words[0] = words[0].toUpper();
    return words;
}

QString text(const QString& language, QStringView key) {
    for (const Row& row : kTexts) {
        if (key != QStringView(row.key)) continue;
        // English stands unless the language is exactly one of the codes below, so "ar-IQ" gets
        // English here, whereas NotificationStrings::get cuts it to "ar".
        const char16_t* chosen = row.en;
        if (language == QLatin1String("ar"))
            chosen = row.ar;
        else if (language == QLatin1String("ku"))
            chosen = row.ku;
        else if (language == QLatin1String("tr"))
            chosen = row.tr;
        return QString::fromUtf16(chosen);
    }
    return key.toString();
}

QStringList textKeys() {
    QStringList keys;
    for (const Row& row : kTexts) keys << QString::fromUtf16(row.key);
    return keys;
}

}  // namespace nuvra::NotificationSettingsRules
