#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QLabel;
class QStackedLayout;

namespace nuvra {

// What the chart shows instead of cards while the facility has no units:
// a progress indicator while they load, else a centred panel that offers to
// add the first unit.
class OrgChartEmptyPanel : public QWidget {
    Q_OBJECT
public:
    // `addRoot` opens the form for a top-level unit; none disables the button.
    explicit OrgChartEmptyPanel(QWidget* parent = nullptr);

    void setAddRoot(std::function<void()> addRoot);
    // Shows the progress indicator while loading, else the panel.
    void setLoading(bool loading);
    bool isLoading() const;

    QLabel* message() const { return message_; }
    design::NuvraButton* addRootButton() const { return addRoot_; }
    design::NuvraSpinner* spinner() const { return spinner_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QStackedLayout* states_ = nullptr;
    design::NuvraSpinner* spinner_ = nullptr;
    design::IconView* icon_ = nullptr;
    QLabel* message_ = nullptr;
    design::NuvraButton* addRoot_ = nullptr;
    std::function<void()> onAddRoot_;
};

}  // namespace nuvra
