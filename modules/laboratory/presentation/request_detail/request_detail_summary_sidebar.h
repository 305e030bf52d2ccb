#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QWidget>

namespace nuvra::lab {

// The detail's summary: status, the number of tests and of expected
// samples, and four facts of the request.
class RequestDetailSummarySidebar final : public QWidget {
    Q_OBJECT
public:
    explicit RequestDetailSummarySidebar(const LaboratoryRequestDTO& request, QWidget* parent = nullptr);

    // The sum of the items' expected samples.
    static qint64 expectedSamples(const LaboratoryRequestDTO& request);
};

}  // namespace nuvra::lab
