#pragma once

#include "platform/design_system/components/facility/nuvra_facility_directory.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace nuvra::design {

class IconView;
class NuvraSpinner;

struct NuvraFacilitySelectorParams {
    NuvraFacilityItems facilities;
    std::optional<QString> selectedId;
    std::function<void(const NuvraFacilityItem&)> onChanged;
    bool isLoading = false;
    bool enabled = true;
    std::optional<QString> label;  // "lbl_facility_context" when none
    std::optional<int> width;      // sizes to its content when none
};

// Shows the facility a screen works in and, when enabled, lets the user
// switch it. Holds no state of its own: the owner sets params back.
class NuvraFacilitySelector : public QWidget {
    Q_OBJECT
public:
    explicit NuvraFacilitySelector(NuvraFacilitySelectorParams params = {}, QWidget* parent = nullptr);

    void setParams(NuvraFacilitySelectorParams params);
    const NuvraFacilitySelectorParams& params() const { return params_; }

    // The first facility whose id is selectedId.
    static std::optional<NuvraFacilityItem> currentItem(const NuvraFacilitySelectorParams& params);

    QLabel* captionLabel() const { return caption_; }
    QComboBox* dropDown() const { return dropDown_; }
    QLabel* messageLabel() const { return message_; }
    NuvraSpinner* spinner() const { return spinner_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void picked(int index);

    NuvraFacilitySelectorParams params_;
    IconView* icon_;
    QLabel* caption_;
    NuvraSpinner* spinner_;
    QLabel* message_;
    QComboBox* dropDown_;
};

}  // namespace nuvra::design
