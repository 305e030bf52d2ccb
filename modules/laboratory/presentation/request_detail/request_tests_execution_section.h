#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QWidget>

namespace nuvra::lab {

// The requested tests with how far each has gone: a table from the first
// breakpoint of the section's own width, compact cards below it.
class RequestTestsExecutionSection final : public QWidget {
    Q_OBJECT
public:
    explicit RequestTestsExecutionSection(const LaboratoryRequestDTO& request, QWidget* parent = nullptr);

    bool showsTable() const { return showsTable_; }
    QWidget* tableView() const { return table_; }
    QWidget* cardsView() const { return cards_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTable(bool table);

    QWidget* table_ = nullptr;
    QWidget* cards_ = nullptr;
    int breakpoint_;
    bool showsTable_ = false;
};

}  // namespace nuvra::lab
