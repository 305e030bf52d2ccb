#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QWidget>

namespace nuvra::lab {

// The name of an allocated test in the interface language: the Arabic
// name in Arabic unless it is blank or "-", else the English one, and the
// other way round.
QString labAllocationTestName(const LabSampleAllocationDTO& allocation, bool arabic);
// Arabic when the engine's language is "ar", else when the widget's locale is.
bool labIsArabicInterface(const QWidget* widget);

// The tests the sample is allocated to, each with its execution status.
class LabSampleAllocatedTestsCard final : public QWidget {
    Q_OBJECT
public:
    explicit LabSampleAllocatedTestsCard(const LabSampleDTO& sample, QWidget* parent = nullptr);
};

}  // namespace nuvra::lab
