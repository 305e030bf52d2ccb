#pragma once

#include "modules/enterprise_admin/security/presentation/composer/composition.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace nuvra {

class Clock;
class SecurityService;

struct ApplicationComposerDependencies {
    SecurityService* security = nullptr;  // the facade's when null
    Clock* clock = nullptr;               // the system clock when null
};

// Puts an application's manifest together in four steps (identity,
// workspaces, screen pool, deployment) from the platform's registered
// screens, and previews it. Nothing is sent or stored: publishing is a local
// check that says so.
class ApplicationComposerPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepCount = 4;

    explicit ApplicationComposerPage(ApplicationComposerDependencies dependencies = {}, QWidget* parent = nullptr);

    QCoro::Task<> fetchServerScreens();
    QCoro::Task<> saveAndPublishComposition();
    QCoro::Task<> showManifestPreviewDialog();
    QCoro::Task<> showAddWorkspaceDialog();
    void setCurrentStep(int step);
    void next();
    void previous();

    // Step views report here.
    void setIdentityField(const QString& field, const QString& value);
    void addWorkspace(Json entry);
    void removeWorkspace(int index);
    void setWorkspaceScreen(int workspace, const QString& code, bool selected);
    void setFacilitySelected(const QString& label, bool selected);

    const composer::Composition& composition() const { return composition_; }
    int currentStep() const { return currentStep_; }
    bool screensLoading() const { return screensLoading_; }
    bool isPublishing() const { return publishing_; }
    // What the last local check said, in the current language.
    std::optional<QString> publishMessage() const;
    QPushButton* nextButton() const { return next_; }

private:
    void render();
    QWidget* buildCurrentStepContent();
    QWidget* identityStep();
    QWidget* workspacesStep();
    QWidget* screenPoolStep();
    QWidget* deploymentStep();

    SecurityService* security_;
    Clock* clock_;
    composer::Composition composition_;
    int currentStep_ = 0;
    bool screensLoading_ = true;
    bool publishing_ = false;
    std::optional<QString> checkedCode_;  // the code the last local check passed
    QList<QPushButton*> stepButtons_;
    QScrollArea* scroll_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace nuvra
