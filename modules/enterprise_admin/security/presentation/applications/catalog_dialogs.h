/*
 * Declares two modal dialogs for registering catalogue applications, and the parameters both take.
 * After constructing one, the caller runs its load coroutine; until that ends, isLoading() stays
 * true and a spinner is shown. Registration needs a resolved organization id, runs once at a time
 * per dialog, and on success calls the callback and closes the dialog.
 */
#pragma once

#include "modules/enterprise_admin/security/models/application_registry_models.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace nuvra {

class SecurityService;

struct CatalogDialogParams {
    // Surrounding spaces are ignored; a blank value defers to the callback below, or to the facade
    // if that is unset.
    QString organizationId;
    // Optional; called after a successful registration, just before the dialog closes.
    std::function<void()> onRegistered;
    // Borrowed, not owned; null selects the facade's service.
    SecurityService* security = nullptr;
    std::function<QString()> runtimeOrganizationId;  // when `organizationId` is blank
};

// The platform catalogue: families with their definitions (or the legacy
// flat list when there are none), searched in place; one registration at a
// time.
class PlatformCatalogModal : public QDialog {
    Q_OBJECT
public:
    explicit PlatformCatalogModal(CatalogDialogParams params, QWidget* parent = nullptr);

    QCoro::Task<> loadCatalog();
    // Does nothing while another registration runs, and shows an error when no organization can be
    // resolved.
    QCoro::Task<> registerDefinition(QString code, QString nameAr);
    QString activeRuntimeOrganizationId() const;
    void setSearchQuery(const QString& query);

    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& registeringCode() const { return registeringCode_; }
    const std::vector<PlatformApplicationFamilyDTO>& families() const { return families_; }
    const std::vector<PlatformCatalogAppDTO>& legacyApps() const { return legacyApps_; }
    QLineEdit* searchField() const { return search_; }

private:
    void render();
    QWidget* familyCard(const PlatformApplicationFamilyDTO& family);
    QWidget* definitionBox(const PlatformApplicationDefinitionDTO& definition, QWidget* parent);
    QWidget* registerAction(const QString& code, const QString& nameAr, bool registered, QWidget* parent);

    CatalogDialogParams params_;
    // Starts true so that the first drawing is the spinner; only loadCatalog() clears it.
    bool isLoading_ = true;
    QString searchQuery_;
    // Holds the code being registered; unset means idle, and only then do the register buttons
    // respond.
    std::optional<QString> registeringCode_;
    std::vector<PlatformApplicationFamilyDTO> families_;
    // Filled only when the service returns no families.
    std::vector<PlatformCatalogAppDTO> legacyApps_;
    QLineEdit* search_ = nullptr;
    QWidget* body_ = nullptr;
    // Belongs to body_; render() empties and refills it but never replaces it.
    QVBoxLayout* bodyLayout_ = nullptr;
};

// The organization's application-studio catalogue.
class StudioCatalogModal : public QDialog {
    Q_OBJECT
public:
    explicit StudioCatalogModal(CatalogDialogParams params, QWidget* parent = nullptr);

    QCoro::Task<> loadStudioCatalog();
    QCoro::Task<> registerStudioApp(StudioCatalogAppDTO app);
    QString activeRuntimeOrganizationId() const;

    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& registeringStudioId() const { return registeringStudioId_; }
    const std::vector<StudioCatalogAppDTO>& studioApps() const { return studioApps_; }

private:
    void render();

    CatalogDialogParams params_;
    bool isLoading_ = true;
    // The studio id being registered, or unset when idle; it also blocks a second registration.
    std::optional<QString> registeringStudioId_;
    std::vector<StudioCatalogAppDTO> studioApps_;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
};

}  // namespace nuvra
