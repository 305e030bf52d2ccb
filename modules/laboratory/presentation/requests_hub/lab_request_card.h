#pragma once

#include "modules/laboratory/presentation/requests_hub/lab_requests_table.h"

#include <QWidget>

#include <optional>

namespace nuvra::lab {

// The work group of a request's first collection task that names one:
// its name, else its code.
std::optional<QString> labRequestWorkGroup(const LaboratoryRequestDTO& request);
// The tests chip count: the items, or the tests when there are no items.
int labRequestCardTestsCount(const LaboratoryRequestDTO& request);

// One request in the card view: number, status, project, customer, the
// tests, samples and work-group or delivery chips and the creation time.
class LabRequestCard : public QWidget {
    Q_OBJECT

public:
    LabRequestCard(LaboratoryRequestDTO request, LabRequestsHubActions actions, QWidget* parent = nullptr);
    const LaboratoryRequestDTO& request() const { return request_; }

private:
    QWidget* chip(const QString& icon, const QString& text, const QColor& color, bool bold);

    LaboratoryRequestDTO request_;
};

}  // namespace nuvra::lab
