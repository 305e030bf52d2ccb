#pragma once

#include <QString>

namespace nuvra {

// Fixed texts of the root view, by language (anything unknown is English).
struct OfflineBannerTexts {
    QString message;
    QString reconnect;
};
OfflineBannerTexts offlineBannerTexts(const QString& language);

struct CloseApplicationTexts {
    QString title;
    QString text;
    QString cancel;
    QString close;
};
CloseApplicationTexts closeApplicationTexts(const QString& language);

}  // namespace nuvra
