#include "nuvra_documents/src/ribbon/tabs/ribbon_picture_request.h"

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QPointer>
#include <QWidget>

namespace nuvra::documents {

QCoro::Task<> askForPicture(QWidget* shown) {
    QPointer<QWidget> context(shown);
    QString failure;
    try {
        QCoro::Task<std::optional<StudioImagePickedResult>> picking = pickImage();
        co_await std::move(picking);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!failure.isEmpty() && context && context->isVisible())
        design::NuvraSnackBar::show(context, design::NuvraSnackBarType::error, failure);
}

}  // namespace nuvra::documents
