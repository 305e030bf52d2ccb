/*
 * Declares the result screen and the inputs it opens on. The screen owns its controller and hands
 * out its parts through accessors, so other code can reach them without searching the widget tree.
 * The views are raw pointers owned by their Qt parents, while the controller is a member, and the
 * destructor has to settle the order between the two.
 */
#pragma once

#include "modules/laboratory/contracts/results/lab_result_repositories.h"
#include "platform/navigation/leave_guard.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QStackedWidget;

namespace nuvra::lab {

class LabResultDetailController;
class ResultActionBar;
class ResultHeaderCard;
class ResultSidePanel;
class ResultTabsWorkspace;

// What the result screen is opened on.
struct LabResultDetailScreenInputs {
    LabResultSetDTO resultSet;
    QString testUuid;
    // When absent, the header card is given an empty name.
    std::optional<QString> testDisplayName;
    std::optional<QString> requestNumber;
    std::optional<QString> sampleCode;
    std::optional<LaboratoryTestDTO> test;
    std::shared_ptr<ILaboratoryTestRepository> testRepository;
    std::shared_ptr<ILabResultRepository> resultRepository;
    QString tenantId;
    QString currentUserId;
    QString facilityId;
    // Passed on to the header card.
    std::function<void()> onBack;
};

// Result entry and review of one laboratory test: header, failure banner,
// the three result tabs, the side summary and the review action. The
// controller is made and loaded when the screen opens and disposed with it.
class LabResultDetailScreen : public QWidget {
    Q_OBJECT

public:
    explicit LabResultDetailScreen(LabResultDetailScreenInputs inputs, QWidget* parent = nullptr);
    ~LabResultDetailScreen() override;

    const LabResultDetailScreenInputs& inputs() const { return inputs_; }
    // The reference is valid only as long as the screen lives.
    LabResultDetailController& controller() const { return *controller_; }
    // Answers from the page on show, which render sets, and does not ask the controller.
    bool isShowingLoading() const;
    ResultHeaderCard* header() const { return header_; }
    QLabel* errorBanner() const { return banner_; }
    ResultTabsWorkspace* workspace() const { return workspace_; }
    ResultSidePanel* sidePanel() const { return side_; }
    ResultActionBar* actionBar() const { return actionBar_; }
    bool sidePanelBeside() const { return sideBeside_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void arrange(int width);

    LabResultDetailScreenInputs inputs_;
    std::unique_ptr<LabResultDetailController> controller_;
    QStackedWidget* pages_;
    QWidget* loading_;
    QWidget* content_;
    QBoxLayout* contentColumn_;
    ResultHeaderCard* header_;
    QLabel* banner_;
    QBoxLayout* body_;
    ResultTabsWorkspace* workspace_;
    ResultSidePanel* side_;
    ResultActionBar* actionBar_;
    bool sideBeside_ = false;
    // The layout last applied: 1 with the side panel beside the tabs, 0 below them, empty before
    // the first arrange.
    std::optional<int> arrangedBand_;
    // True until a render finds loading finished, which is what triggers the rebuild of the
    // panels.
    bool wasLoading_ = true;
    LeaveGuardClaim leaveGuard_;
};

}  // namespace nuvra::lab
