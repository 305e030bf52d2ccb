/*
 * Bundles the calls a samples view makes when the user does something, so the views need no
 * knowledge of the page behind them. Callbacks for one sample share a signature and get the whole
 * record, while those for a selection, a request or paging carry just what they need. The struct
 * holds no state of its own.
 */
#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "platform/design_system/components/tables/table_sort.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace nuvra::lab {

using LabSampleCallback = std::function<void(const LabSampleDTO&)>;

// What the hub's views call back into the page with. An absent assign
// callback means the user may not assign tasks.
struct LabSamplesViewActions {
    LabSampleCallback openSample;
    LabSampleCallback accept;
    LabSampleCallback receive;
    LabSampleCallback reject;
    LabSampleCallback retain;
    LabSampleCallback consume;
    LabSampleCallback dispose;
    LabSampleCallback goToExecution;
    // Empty until set, so it tests as false. Calling an empty std::function throws
    // std::bad_function_call, so check this one before use.
    LabSampleCallback assignTask{};
    std::function<void(const QString& reference)> openRequest;
    std::function<void(const QString& sampleUuid)> toggleSample;
    std::function<void(const QList<LabSampleDTO>& acceptable)> toggleGroup;
    std::function<void()> clearSelection;
    std::function<void()> acceptSelected;
    std::function<void()> printSelected;
    std::function<void(const QString& requestUuid, const QString& title, int acceptableCount)> acceptRequest;
    std::function<void(const QString& requestUuid, const QList<LabSampleDTO>& samples)> printRequest;
    std::function<void()> retry;
    std::function<void()> registerSample;
    std::function<void(std::optional<design::NuvraTableSort>)> sortChanged;
    std::function<void(int)> pageChanged;
    std::function<void(int)> pageSizeChanged;
};

}  // namespace nuvra::lab
