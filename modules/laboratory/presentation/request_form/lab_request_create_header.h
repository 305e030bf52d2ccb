/*
 * Declares a widget that draws the title and save buttons from whatever state and actions render()
 * is given. It keeps no copy of either, so the owner must call render() again after a change; the
 * button pointers are for access, not ownership.
 */
#pragma once

#include "modules/laboratory/presentation/request_form/lab_request_save_buttons.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace nuvra::lab {

// Title and the save buttons; the title stands above the buttons below 600.
class LabRequestCreateHeader final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestCreateHeader(QWidget* parent = nullptr);

    void render(const LabRequestCreateScreenState& state, const LabRequestSaveActions& actions);
    QLabel* title() const { return title_; }
    design::NuvraButton* button(LabSaveButton which) const;
    bool isStacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* layout_;
    QLabel* title_;
    design::NuvraButton* draft_;
    design::NuvraButton* approve_;
    design::NuvraButton* submit_;
};

}  // namespace nuvra::lab
