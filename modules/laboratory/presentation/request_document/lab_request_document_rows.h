#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// One line of the requested tests table.
struct LabDocumentTestRow {
    QString code;
    QString name;
    QString standard;
    qint64 units = 1;
};

// One line of the samples table.
struct LabDocumentSampleRow {
    int number = 0;
    QString barcode;
    // A code made from the request number, given its barcode at reception.
    bool codeOnReceipt = false;
    QString material;
    QString containerLabelKey;  // "prt_container_storage" or "prt_container_planned"
    QString storage;
    QString test;
    std::optional<QString> testCode;
    bool received = false;
    // Under a received sample of the print data: when it came, or that it was registered.
    std::optional<QString> receiptNote;
};

// The rows and flags the document is made of.
namespace LabRequestDocumentRows {

bool isFieldCollection(const LaboratoryRequestDTO& request);
// Any sample past collection, or a processing status that has received them.
bool isOverallReceived(const LaboratoryRequestDTO& request, const std::vector<LabSampleDTO>& samples);
// The tests, else the items, else one default row.
std::vector<LabDocumentTestRow> testRows(const LaboratoryRequestDTO& request);
// The print data's samples, else the planned ones of the tests, else of the
// items, else one.
std::vector<LabDocumentSampleRow> sampleRows(const LaboratoryRequestDTO& request, const std::vector<LabSampleDTO>& samples);
// The request number, "-S" and the counter of at least two digits.
QString generatedBarcode(const QString& requestNumber, int counter);

}  // namespace LabRequestDocumentRows

}  // namespace nuvra::lab
