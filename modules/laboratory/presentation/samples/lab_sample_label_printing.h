#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <vector>

class QWidget;

namespace nuvra::lab {

// The one way sample labels reach the print centre. The facility name on
// the labels is the enclosing laboratory shell's (empty outside a shell).
class LabSampleLabelPrinting {
public:
    // One label, always a reprint; an empty display code shows the token.
    static QCoro::Task<bool> show(QWidget* context, QString token, QString displayCode);
    // One label per sample with a barcode, trimmed; false at once when none has one.
    static QCoro::Task<bool> showBatch(QWidget* context, std::vector<LabSampleDTO> samples, bool isReprint = false);
};

}  // namespace nuvra::lab
