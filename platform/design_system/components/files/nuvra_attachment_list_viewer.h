#pragma once

#include "platform/common/json.h"

#include <QCoro/QCoroTask>

#include <QWidget>

class QVBoxLayout;

namespace nuvra::design {

// Shows a list of attachment maps read-only, each with a preview and a
// download action.
class NuvraAttachmentListViewer : public QWidget {
    Q_OBJECT
public:
    explicit NuvraAttachmentListViewer(Json attachments, QWidget* parent = nullptr);

    void setAttachments(Json attachments);
    const Json& attachments() const { return attachments_; }

    // Saves one attachment: inline content or "bytes" through the save
    // dialog, a back-end path fetched with credentials, an http(s) address
    // in the browser, else an info toast. Toasts go to `context`.
    static QCoro::Task<> downloadAttachment(QWidget* context, Json attachment);

private:
    void rebuild();

    Json attachments_;
    QVBoxLayout* entries_;
};

}  // namespace nuvra::design
