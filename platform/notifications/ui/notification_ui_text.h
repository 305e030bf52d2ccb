#pragma once

#include <QString>
#include <QStringView>

namespace nuvra {

// The notification screens read their texts from their own table in the
// interface's current language.
QString notificationUiLanguage();
QString notificationText(QStringView key);

}  // namespace nuvra
