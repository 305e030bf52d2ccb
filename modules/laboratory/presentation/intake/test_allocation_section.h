/*
 * Declares the checklist section and the callbacks through which it reports clicks. The caller
 * owns the selection and passes it in with setState; the section keeps only the widgets and the
 * ids they were built for.
 */
#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/presentation/intake/intake_arrangement.h"
#include "platform/design_system/design_forward.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace nuvra::lab {

class LabStatusPill;

// An empty toggle is checked for before the call; the other two are handed to the select button,
// which gets one of them at a time.
struct TestAllocationActions {
    std::function<void(const QString&)> toggle;
    std::function<void()> selectAll;
    std::function<void()> deselectAll;
};

// Step 3: the request's tests as checkbox rows, a counter chip and a
// select-all (or deselect-all) button.
class TestAllocationSection final : public QWidget {
    Q_OBJECT

public:
    TestAllocationSection(TestAllocationActions actions, int step, QWidget* parent = nullptr);

    void setState(const std::vector<LabRequestItemDTO>& items, const QStringList& selected, bool loading);

    LabStatusPill* counterChip() const { return counter_; }
    design::NuvraButton* selectButton() const { return selectButton_; }
    QWidget* spinner() const { return spinner_; }
    QLabel* emptyText() const { return emptyText_; }
    // One checkbox per item, in item order.
    const std::vector<QCheckBox*>& rows() const { return checks_; }
    // Runs parallel to rows(): the same index means the same item. A rebuild replaces the pointers
    // in both.
    const std::vector<LabStatusPill*>& priorityChips() const { return priorities_; }
    bool selectButtonBeside() const { return arrangement_.chosen(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildRows(const std::vector<LabRequestItemDTO>& items);
    void place(bool beside);

    TestAllocationActions actions_;
    QGridLayout* head_;
    QWidget* heading_;
    LabStatusPill* counter_;
    design::NuvraButton* selectButton_;
    QWidget* spinner_;
    QLabel* emptyText_;
    QWidget* emptyBox_;
    QWidget* list_;
    // Must stay declared after list_, because the constructor creates this layout on that widget
    // and members are initialised in declaration order.
    QVBoxLayout* listColumn_;
    std::vector<QCheckBox*> checks_;
    std::vector<LabStatusPill*> priorities_;
    std::vector<QLabel*> notes_;
    // Ids of the built rows, in row order; setState compares against them to decide on a rebuild.
    QStringList shownIds_;
    IntakeArrangement arrangement_{true};
};

}  // namespace nuvra::lab
