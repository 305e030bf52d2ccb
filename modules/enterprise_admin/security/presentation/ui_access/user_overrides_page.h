#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra {
class SecurityService;
}

namespace nuvra::ui_access {

class UserOverridesPage;

// The add-override dialog: person, screen code, type and reason. Its state
// lives as long as one opening.
class AddOverrideDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;

    AddOverrideDialog(SecurityService& service, UserOverridesPage* page, QWidget* parent = nullptr);

    QLineEdit* personInput() const { return person_; }
    QLineEdit* screenInput() const { return screen_; }
    QLineEdit* reasonInput() const { return reason_; }
    const QString& overrideType() const { return overrideType_; }
    void chooseType(const QString& type);
    bool isSaving() const { return isSaving_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

    // A blank person or screen warns and sends nothing.
    QCoro::Task<> save();

private:
    void render();

    SecurityService& service_;
    QPointer<UserOverridesPage> page_;
    QLineEdit* person_ = nullptr;
    QLineEdit* screen_ = nullptr;
    QLineEdit* reason_ = nullptr;
    design::NuvraDropdown<QString>* type_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    QString overrideType_ = QStringLiteral("ALLOW");
    bool isSaving_ = false;
};

// The organization's per-person UI access overrides, listed, added and
// removed (the screen then follows the person's roles again).
class UserOverridesPage : public QWidget {
    Q_OBJECT
public:
    enum class State { loading, failed, empty, listed };

    explicit UserOverridesPage(SecurityService* service = nullptr, QWidget* parent = nullptr);

    State state() const;
    const std::vector<UserUIAccessOverrideDTO>& overrides() const { return overrides_; }
    QLabel* errorLabel() const { return errorText_; }
    QWidget* list() const { return list_; }

    void loadOverrides();
    // Opens the add dialog; completes when it closes.
    QCoro::Task<> showAddOverrideDialog();
    void openPreview();
    // Removes the override and reloads the list; a refusal shows its reason.
    QCoro::Task<> removeOverride(UserUIAccessOverrideDTO item);

private:
    QWidget* buildHeader();
    QWidget* buildSection();
    QWidget* overrideCard(const UserUIAccessOverrideDTO& item);
    QCoro::Task<> load();
    void renderList();

    SecurityService& service_;
    QStackedWidget* section_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listColumn_ = nullptr;
    std::vector<UserUIAccessOverrideDTO> overrides_;
    quint64 generation_ = 0;
};

}  // namespace nuvra::ui_access
