#pragma once

#include "modules/person/infrastructure/person_service.h"
#include "modules/person/infrastructure/user_security_service.h"
#include "modules/person/profile/profile_form.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace nuvra {

class ProfileAvatarView;
class ProfileAppearanceTab;

struct UserProfileSettingsScreenParams {
    // The caller's session map: an upload writes the new picture into it, so
    // the caller's header shows it. May be null.
    std::shared_ptr<Json> session;
    PersonService people{};
    UserSecurityService security{};
    std::shared_ptr<FileDialogService> fileDialogs;  // the widget dialogs when null
};

// The signed-in user's own profile: civil data, contacts and address,
// avatar, password, sign-in sessions and appearance, on six tabs.
class UserProfileSettingsScreen : public QWidget {
    Q_OBJECT
public:
    // Closes `page` when it was pushed over another view; false otherwise.
    using PageCloser = std::function<bool(QWidget* page)>;
    static void setPageCloser(PageCloser closer);

    explicit UserProfileSettingsScreen(UserProfileSettingsScreenParams params = {}, QWidget* parent = nullptr);
    ~UserProfileSettingsScreen() override;

    QTabWidget* tabs() const { return tabs_; }
    // What the identity tabs hold now.
    ProfileForm form() const;
    const std::optional<MyProfileProjectionDTO>& projection() const { return projection_; }
    const std::vector<PlatformDeviceDTO>& devices() const { return devices_; }

    QCoro::Task<> loadProfile();
    QCoro::Task<> loadSecurityData();
    QCoro::Task<> saveDemographics();
    QCoro::Task<> saveAddress();
    QCoro::Task<> pickAndUploadAvatar();
    QCoro::Task<> changePassword();
    QCoro::Task<> revokeDeviceSession(QString deviceId);
    void goBack();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Fields;

    QWidget* buildDemographicsTab();
    QWidget* buildAddressTab();
    QWidget* buildAvatarTab();
    QWidget* buildSecurityTab();
    QWidget* buildDevicesTab();
    QWidget* formTabStack(QWidget* content, int maxWidth);
    void applyProjection(const MyProfileProjectionDTO& projection);
    void showLoadState();
    void showDevices();
    void refreshButtons();
    void refreshCityChoices();
    void retranslate();
    // The gender choice in the current language, on the code held.
    void showGender();
    QCoro::Task<> saveChanges(ProfileChanges changes, bool* busy);

    UserProfileSettingsScreenParams params_;
    std::unique_ptr<Fields> fields_;
    QTabWidget* tabs_;
    std::vector<QStackedWidget*> formStacks_;
    std::optional<MyProfileProjectionDTO> projection_;
    std::vector<PlatformDeviceDTO> devices_;
    bool profileLoading_ = true;
    bool profileFailed_ = false;
    bool devicesLoading_ = false;
    bool devicesFailed_ = false;
    bool savingDemographics_ = false;
    bool savingAddress_ = false;
    bool uploadingAvatar_ = false;
    bool changingPassword_ = false;
};

}  // namespace nuvra
