#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <QSet>

namespace nuvra::lab {

using LabSamplesTable = design::NuvraDataTable<LabSampleDTO>;

// The sort key of a samples-table column; none for an unknown column.
std::optional<design::NuvraSortValue> labSampleSortValue(const LabSampleDTO& sample, const QString& columnId);
// The primary row action a sample offers, and the overflow entries in order.
std::optional<design::NuvraRowAction> labSamplePrimaryAction(const LabSampleDTO& sample, const QSet<QString>& capabilities,
                                                             const LabSamplesViewActions& actions);
QList<design::NuvraRowAction> labSampleOverflowActions(const LabSampleDTO& sample, const QSet<QString>& capabilities,
                                                       const LabSamplesViewActions& actions);

// The "lab.samples" table over the loaded page; the table sorts those rows itself.
design::NuvraDataTableParams<LabSampleDTO> labSamplesTableParams(QList<LabSampleDTO> samples, const QSet<QString>& capabilities,
                                                                 std::optional<design::NuvraTableSort> sort,
                                                                 const LabSamplesViewActions& actions);

// Opens the request when a press lands on a linked request cell, and keeps
// that press from also opening the row.
class LabSamplesTableLinks : public QObject {
    Q_OBJECT

public:
    LabSamplesTableLinks(LabSamplesTable* table, QObject* parent = nullptr);
    void setState(QSet<QString> capabilities, std::function<void(const QString&)> openRequest);
    // True once for a press that a link took.
    bool takeLinkPress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LabSamplesTable* table_;
    QSet<QString> capabilities_;
    std::function<void(const QString&)> openRequest_;
    bool linkPressed_ = false;
};

}  // namespace nuvra::lab
