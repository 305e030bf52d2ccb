/*
 * Declares a card that keeps no controller: the owner passes it a full snapshot through render,
 * and user intent goes back through callbacks handed over at construction. The builder page fills
 * both structs, so a click ends in its controller and the result returns as the next snapshot. An
 * action therefore does not need to update the card itself.
 */
#pragma once

#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"
#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace nuvra::lab::report_builder {

struct DynamicReportTemplateCardInputs {
    // Empty when the chosen version has no template yet; the page copies it from the field
    // catalog.
    std::optional<LabExistingReportTemplateDTO> existingTemplate;
    bool isDownloading = false;
    bool isUploading = false;
    bool isReplacing = false;
    // An empty array means that no file is picked.
    Json files = Json::array();
    std::optional<LabReportTemplateValidationDTO> validation;
    QString templateName;
};

// The page sets all six, and each one there forwards to its ReportBuilderController.
struct DynamicReportTemplateCardActions {
    std::function<void()> onDownload;
    std::function<void()> onToggleReplace;
    std::function<void(const Json&)> onFilesChanged;
    std::function<void()> onUpload;
    std::function<void()> onCancelReplace;
    std::function<void(const QString&)> onTemplateNameEdited;
};

// The version's current Word template with download and replace, the upload
// section and the back end's verdict on the last upload.
class DynamicReportTemplateCard : public QWidget {
public:
    explicit DynamicReportTemplateCard(DynamicReportTemplateCardActions actions, QWidget* parent = nullptr);

    void render(const DynamicReportTemplateCardInputs& inputs);

    // "Status chip" text: the published label, else the raw status.
    static QString statusText(const QString& status);

private:
    void rebuild(const DynamicReportTemplateCardInputs& inputs);
    QWidget* existingSection(const LabExistingReportTemplateDTO& existing, const DynamicReportTemplateCardInputs& inputs);
    QWidget* emptySection();
    QWidget* uploadSection(const DynamicReportTemplateCardInputs& inputs);
    QWidget* validationNote(const LabReportTemplateValidationDTO& validation);

    DynamicReportTemplateCardActions actions_;
    QVBoxLayout* body_;
    QWidget* content_ = nullptr;
    QLineEdit* nameField_ = nullptr;
};

}  // namespace nuvra::lab::report_builder
