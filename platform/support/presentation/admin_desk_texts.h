#pragma once

#include <QString>
#include <QStringView>

namespace nuvra {

// The desk's own texts (a packaged table, keyed by name: "title",
// "refresh", ...): Arabic in every interface language.
QString deskText(QStringView key);

}  // namespace nuvra
