/*
 * Lets a ribbon button ask for a picture and turns the picked one into the item to run. The
 * returned choice opens the picker, reports a failure at the button, and otherwise puts the
 * command made by the caller's function into the button's item.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_picture_request.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/studio_picture_picker.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QPointer>

namespace nuvra::documents {

RibbonChoice pictureChoice(PictureCommand command) {
    return [command](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
        QPointer<RibbonIconButton> pressed(button);
        // Copied out of the closure, along with the shared file service below, so that both last
        // through the await.
        const PictureCommand send = command;
        const std::shared_ptr<FileDialogService> files = studioPictureFiles(button);
        std::optional<StudioImagePickedResult> picture;
        QString failure;
        try {
            QCoro::Task<std::optional<StudioImagePickedResult>> picking =
                pickImage(*files, DocumentStudioLocalizations::ribbon().text(button->item().labelKey));
            picture = co_await std::move(picking);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        // An exception leaves picture empty, so after this message the next test ends the choice.
        // A picker that returned no picture ends it without a message.
        if (!failure.isEmpty() && pressed && pressed->isVisible())
            design::NuvraSnackBar::show(pressed, design::NuvraSnackBarType::error, failure);
        if (!picture || !pressed) co_return std::nullopt;
        // The item is read from the button after the await, which is why the button must still
        // exist.
        co_return withCommand(pressed->item(), send(*picture));
    };
}

}  // namespace nuvra::documents
