#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QWidget>

#include <vector>

namespace nuvra::lab {

// The numbered custody events in the server's order.
class LabCustodyChainWidget final : public QWidget {
    Q_OBJECT
public:
    explicit LabCustodyChainWidget(const std::vector<LabCustodyLogDTO>& logs, QWidget* parent = nullptr);
};

// The custody heading with its event count above the chain.
class LabSampleCustodySection final : public QWidget {
    Q_OBJECT
public:
    explicit LabSampleCustodySection(const std::vector<LabCustodyLogDTO>& logs, QWidget* parent = nullptr);
};

// The title of a custody event: "status_" and the lower-cased action, "EVENT" for none.
QString labCustodyEventTitleKey(const LabCustodyLogDTO& entry);

}  // namespace nuvra::lab
