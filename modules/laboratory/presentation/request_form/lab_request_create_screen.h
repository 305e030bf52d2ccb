#pragma once

#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "modules/laboratory/presentation/request_form/lab_request_save_buttons.h"
#include "platform/design_system/design_forward.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace nuvra::lab {

class LabRequestAttachmentsSection;
class LabRequestCatalogSection;
class LabRequestCreateHeader;
class LabRequestDeliverySection;
class LabRequestRequesterSection;
class LabRequestSummarySidebar;

struct LabRequestCreateScreenParams {
    LabRequestCreateInputs inputs;
    // Run after a successful save.
    std::function<void()> onCompleted;
    // None: the back end's repositories over new clients, the runtime context.
    std::optional<LabRequestFormServices> services;
    // The capability set approval is judged by; none: the runtime context's.
    std::function<QSet<QString>()> capabilities;
};

// The one form that creates a laboratory request or edits one. Inside a
// laboratory shell it goes back to the requests after a save; elsewhere it
// closes its own page.
class LabRequestCreateScreen final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestCreateScreen(LabRequestCreateScreenParams params, QWidget* parent = nullptr);

    LabRequestFormController& controller() const { return *controller_; }
    bool isDenied() const { return denied_ != nullptr; }
    LabRequestCreateHeader* header() const { return header_; }
    LabRequestRequesterSection* requester() const { return requester_; }
    LabRequestDeliverySection* delivery() const { return delivery_; }
    LabRequestCatalogSection* catalog() const { return catalog_; }
    LabRequestAttachmentsSection* attachments() const { return attachments_; }
    LabRequestSummarySidebar* summary() const { return summary_; }
    QWidget* errorBanner() const { return banner_; }
    QLabel* errorText() const { return bannerText_; }
    bool isSummaryBeside() const;
    // Rebuilds from the state now instead of at the next turn of the loop.
    void renderNow();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildForm();
    void scheduleRender();
    void placeBody(int width);
    LabRequestSaveActions saveActions();
    void onSaved(const QString& successKey);
    void leave();

    LabRequestCreateScreenParams params_;
    LabRequestFormController* controller_;
    QBoxLayout* root_;
    bool built_ = false;
    bool allowedWhenBuilt_ = false;
    bool renderPending_ = false;
    design::NuvraEmptyState* denied_ = nullptr;
    QWidget* form_ = nullptr;
    LabRequestCreateHeader* header_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QBoxLayout* bodyLayout_ = nullptr;
    QWidget* banner_ = nullptr;
    QLabel* bannerText_ = nullptr;
    LabRequestRequesterSection* requester_ = nullptr;
    LabRequestDeliverySection* delivery_ = nullptr;
    LabRequestCatalogSection* catalog_ = nullptr;
    LabRequestAttachmentsSection* attachments_ = nullptr;
    LabRequestSummarySidebar* summary_ = nullptr;
};

}  // namespace nuvra::lab
