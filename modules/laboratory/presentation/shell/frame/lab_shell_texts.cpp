/*
 * Looks up the shell's wording in the laboratory catalog and gives a breadcrumb its label, with
 * the crumb's namespace choosing the source.
 */
#include "modules/laboratory/presentation/shell/frame/lab_shell_texts.h"

#include "platform/localization/localization_extension.h"
#include "platform/notifications/ui/notification_ui_text.h"

namespace nuvra::lab {

QString labText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }
QString labText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

QString labCrumbText(const LabCrumb& crumb) {
    // Without a namespace the key is already the text to show.
    if (crumb.ns.isEmpty()) return crumb.key;
    if (crumb.ns == QLatin1String("notifications")) return notificationText(crumb.key);
    return nuvra::tr(crumb.key, {}, crumb.ns) + crumb.suffix;
}

}  // namespace nuvra::lab
