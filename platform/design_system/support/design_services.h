#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nuvra::design {

// What the controls call outside the design system. The scaffold installs
// the real services (localization engine, theme provider, support screens);
// until then the defaults below apply, and tests install their own.
struct DesignServices {
    // A key of the "platform" namespace in the current language. Default:
    // the key humanized ("_", "." and "-" as spaces, first letter upper case).
    std::function<QString(const QString& key)> translate;
    // A key of another namespace ("laboratory", ...). Default: the key humanized.
    std::function<QString(const QString& ns, const QString& key)> translateIn;
    // The current interface language code. Default: "ar".
    std::function<QString()> currentLanguage;
    // Switches the interface language. Default: nothing.
    std::function<void(const QString& code)> setLanguage;
    // Goes back from `context` as the system back keys do (leave guard, the
    // shell's own stack, the page, the route). Empty: no back control is shown.
    std::function<void(QWidget* context)> goBack;
    // Switches the theme provider above `context` between light and dark.
    std::function<void(QWidget* context)> toggleLightDark;
    // Opens the support ticket form from `context`. Empty until the support
    // desk fills it; entries that would call it are not offered meanwhile.
    std::function<void(QWidget* context)> openSupportTicketForm;
    // Pushes the administrators' support desk as a new page. Empty until the
    // support desk fills it; its menu entry is not offered meanwhile.
    std::function<void(QWidget* context)> openAdminSupportTickets;
};

DesignServices& designServices();
// Tests: back to the defaults.
void resetDesignServices();

QString translatePlatform(const QString& key);
QString translateIn(const QString& ns, const QString& key);
QString humanizeKey(const QString& key);

}  // namespace nuvra::design
