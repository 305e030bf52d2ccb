#pragma once

#include "platform/common/json.h"

#include <QCoro/QCoroTask>

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace nuvra::design {

class NuvraButton;

struct NuvraAttachmentPickerParams {
    Json attachments = Json::array();
    std::function<void(const Json&)> onChanged;
    QString hint;
    bool allowMultiple = false;
    QStringList allowedExtensions;
};

// Edits a list of attachment maps: adds files from the open dialog (small
// ones with their content inline) and removes entries. It never uploads;
// every change reaches the owner as a new list.
class NuvraAttachmentPicker : public QWidget {
    Q_OBJECT
public:
    explicit NuvraAttachmentPicker(NuvraAttachmentPickerParams params, QWidget* parent = nullptr);

    void setParams(NuvraAttachmentPickerParams params);
    const NuvraAttachmentPickerParams& params() const { return params_; }
    NuvraButton* addButton() const { return add_; }

    // The add button's flow, through PlatformFileEnvironment's dialogs.
    QCoro::Task<> pickFiles();

private:
    void rebuild();
    void restyle();

    NuvraAttachmentPickerParams params_;
    QLabel* hint_;
    NuvraButton* add_;
    QVBoxLayout* entries_;
    QWidget* list_;
};

}  // namespace nuvra::design
