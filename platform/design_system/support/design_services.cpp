/*
 * Holds one shared set of replaceable callbacks through which controls translate text, switch
 * language and navigate. The translate helpers read it on each call, so a newly installed callback
 * takes effect at once, and an empty one falls back to the humanized key.
 */
#include "platform/design_system/support/design_services.h"

namespace nuvra::design {

namespace {

DesignServices defaults() {
    DesignServices services;
    services.translate = humanizeKey;
    services.translateIn = [](const QString&, const QString& key) { return humanizeKey(key); };
    services.currentLanguage = [] { return QStringLiteral("ar"); };
    services.setLanguage = [](const QString&) {};
    services.toggleLightDark = [](QWidget*) {};
    return services;
}

}  // namespace

DesignServices& designServices() {
    static DesignServices services = defaults();
    return services;
}

void resetDesignServices() { designServices() = defaults(); }

QString humanizeKey(const QString& key) {
    QString text = key;
    // For example, "user.first_name" becomes "user first name" here and "User first name" at the
    // end.
    text.replace(u'_', u' ').replace(u'.', u' ').replace(u'-', u' ');
    text = text.trimmed();
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString translatePlatform(const QString& key) {
    const auto& translate = designServices().translate;
    return translate ? translate(key) : humanizeKey(key);
}

QString translateIn(const QString& ns, const QString& key) {
    const auto& translate = designServices().translateIn;
    return translate ? translate(ns, key) : humanizeKey(key);
}

}  // namespace nuvra::design
