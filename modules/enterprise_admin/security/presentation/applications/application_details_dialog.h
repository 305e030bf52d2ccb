#pragma once

#include "modules/enterprise_admin/security/models/application_registry_dto.h"
#include "platform/common/json.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <optional>

class QVBoxLayout;

namespace nuvra {

class SecurityService;

// One installed application read-only: identity and status, governance
// rows from the row's record, and, from the fetched details, the facilities
// it is assigned to and its first five screens; a warning while it cannot
// be unregistered.
class ApplicationDetailsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShownScreens = 5;

    ApplicationDetailsDialog(ApplicationRegistryDTO application, SecurityService& security, QWidget* parent = nullptr);

    // Run once when the dialog opens.
    QCoro::Task<> fetchDetails();

    bool isLoading() const { return isLoading_; }
    const std::optional<Json>& details() const { return details_; }

private:
    void render();
    QWidget* buildDetailRow(const QString& label, const QString& value);
    void addFacilities(const Json& facilities);
    void addScreens(const Json& screens);

    ApplicationRegistryDTO application_;
    SecurityService& security_;
    bool isLoading_ = true;
    std::optional<Json> details_;
    QWidget* content_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};

}  // namespace nuvra
