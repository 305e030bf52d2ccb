#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra {

// One user's scoped security-role assignments. This build shows who the
// page is for: the user id, the display name and the preset facility.
class UserSecurityRolesPage : public QWidget {
    Q_OBJECT
public:
    UserSecurityRolesPage(QString userId, QString userDisplayName, std::optional<QString> defaultFacilityId,
                          QWidget* parent = nullptr);

    const QString& userId() const { return userId_; }
    const QString& userDisplayName() const { return userDisplayName_; }
    const std::optional<QString>& defaultFacilityId() const { return defaultFacilityId_; }

private:
    QString userId_;
    QString userDisplayName_;
    std::optional<QString> defaultFacilityId_;
};

// A full page: a bar with a back button and the title, over `body`.
// Back deletes the page, which closes it in the page host.
QWidget* fullPageWithBackBar(const QString& title, QWidget* body);

}  // namespace nuvra
