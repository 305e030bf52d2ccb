#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_actions.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace nuvra::lab {

struct LabRequestFormServices {
    std::shared_ptr<ILabRequestRepository> requests;
    std::shared_ptr<ILabCatalogRepository> catalog;
    // The runtime context, asked at every use; none: the identity runtime's.
    std::function<std::optional<RuntimeContext>()> context;
    // Microseconds since the epoch; none: the system clock.
    std::function<qint64()> nowMicros;
};

// The form's state and its two asynchronous actions. It lives as long as
// the form: a task that resumes after the form went away does nothing more.
class LabRequestFormController final : public QObject {
    Q_OBJECT
public:
    LabRequestFormController(LabRequestCreateInputs inputs, LabRequestFormServices services, QObject* parent = nullptr);

    const LabRequestCreateScreenState& state() const { return state_; }
    // Changes the state and announces it.
    void update(const std::function<void(LabRequestCreateScreenState&)>& change);

    std::optional<RuntimeContext> context() const;
    QString effectiveTenantId() const { return state_.effectiveTenantId(context()); }
    QString effectiveFacilityId() const { return state_.effectiveFacilityId(context()); }
    const LabRequestFormServices& services() const { return services_; }

    QCoro::Task<> loadCatalog();
    // Draft, submit or submit with approval; `saved` follows a stored request.
    QCoro::Task<> handleSave(bool draft, bool approve = false);

signals:
    void changed();
    void saved(const QString& successKey);

private:
    LabRequestFormServices services_;
    LabRequestCreateScreenState state_;
};

}  // namespace nuvra::lab
