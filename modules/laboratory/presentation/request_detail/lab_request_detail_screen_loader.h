#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;

namespace nuvra::lab {

class LabRequestDetailScreen;

struct LabRequestDetailLoaderInputs {
    // A request's UUID or its request number.
    QString requestUuid;
    std::optional<QString> tenantId;
    std::optional<QString> facilityId;
    QString userId;
    std::function<void()> onRequestChanged;
    // None: the back end's repository over a new client.
    std::shared_ptr<ILabRequestRepository> repository;
};

// Opens the detail of a request known only by an id or a number: a
// progress face while it searches, then the detail, or an error face with
// a retry. Only the newest search decides what is shown.
class LabRequestDetailScreenLoader final : public QWidget {
    Q_OBJECT

public:
    explicit LabRequestDetailScreenLoader(LabRequestDetailLoaderInputs inputs, QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorText() const { return errorText_; }
    LabRequestDetailScreen* detail() const { return detail_; }

    // Another key searches again; the same key does nothing.
    void setRequestUuid(const QString& requestUuid);
    QCoro::Task<> loadRequest();

    QString effectiveUserId() const;
    QString effectiveFacilityId() const;
    QString effectiveTenantId() const;

private:
    void showLoading();
    void showError(const QString& text);
    void showDetail(const LaboratoryRequestDTO& request);

    LabRequestDetailLoaderInputs inputs_;
    std::shared_ptr<ILabRequestRepository> repository_;
    QStackedLayout* faces_;
    QWidget* progress_;
    QWidget* error_ = nullptr;
    LabRequestDetailScreen* detail_ = nullptr;
    bool loading_ = true;
    std::optional<QString> errorText_;
    int generation_ = 0;
};

}  // namespace nuvra::lab
