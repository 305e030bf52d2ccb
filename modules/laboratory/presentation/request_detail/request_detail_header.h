#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace nuvra::lab {

class LabRequestDetailController;
class RequestStatusBadge;

// The detail's head: number, status, customer and project, and the actions
// the user may take. Below 800 of its own width the actions get a row of
// their own that scrolls sideways.
class RequestDetailHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 800;

    struct Actions {
        std::function<void()> print, edit, remove, reject, accept;
    };

    RequestDetailHeader(LabRequestDetailController* controller, Actions actions, QWidget* parent = nullptr);

    void render();
    bool isCompact() const { return compact_; }
    design::NuvraButton* printButton() const { return print_; }
    design::NuvraButton* editButton() const { return edit_; }
    design::NuvraButton* deleteButton() const { return delete_; }
    design::NuvraButton* rejectButton() const { return reject_; }
    design::NuvraButton* acceptButton() const { return accept_; }
    QLabel* subtitle() const { return subtitle_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCompact(bool compact);

    LabRequestDetailController* controller_;
    Actions actions_;
    QHBoxLayout* top_;
    QWidget* actionBar_;
    QScrollArea* actionScroll_;
    QLabel* title_;
    RequestStatusBadge* badge_ = nullptr;
    QLabel* subtitle_;
    design::NuvraButton* print_;
    design::NuvraButton* edit_;
    design::NuvraButton* delete_;
    design::NuvraButton* reject_;
    design::NuvraButton* accept_;
    bool compact_ = false;
};

}  // namespace nuvra::lab
