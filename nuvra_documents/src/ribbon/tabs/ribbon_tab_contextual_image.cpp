#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_image.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/tabs/image_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

RibbonActionItem imageToolItem(const char* key, Cap capability, Icon icon,
                               std::optional<StudioSemanticCommand> command = std::nullopt) {
    return {capability,
            std::move(command),
            icon,
            QString::fromLatin1(key),
            true,
            ContextualScope::image,
            RibbonVisibilityPolicy::hideIfUnsupported,
            {},
            {}};
}

// A dialog whose command runs as `item` with that command.
RibbonChoice imageDialogChoice(DocumentStudioController& controller, RibbonActionItem item,
                               std::function<StudioCommandDialog*(QWidget*)> build) {
    QPointer<DocumentStudioController> owner(&controller);
    return [owner, item, build](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
        QPointer<DocumentStudioController> studio = owner;
        const RibbonActionItem sent = item;
        const std::function<StudioCommandDialog*(QWidget*)> builder = build;
        if (!studio) co_return std::nullopt;
        QCoro::Task<std::optional<StudioSemanticCommand>> shown = showCommandDialog(button, *studio, builder);
        const std::optional<StudioSemanticCommand> command = co_await std::move(shown);
        if (!command) co_return std::nullopt;
        co_return withCommand(sent, *command);
    };
}

// The desktop picker yields no picture, so nothing follows a pick; a failure
// to ask is shown while the tab is on screen.
QCoro::Task<> replacePicture(QWidget* shown) {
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

}  // namespace

RibbonTabContextualImage::RibbonTabContextualImage(DocumentStudioController& controller, QWidget* parent) : QScrollArea(parent) {
    DocumentStudioController& c = controller;
    const auto display = [&c](const char* key, const char* mode, Size size) {
        return new RibbonIconButton(
            c,
            imageToolItem(key, Cap::imageDisplayMode, Icon::imageLayout, StudioImageCommands::display(QString::fromLatin1(mode))),
            size);
    };
    const RibbonActionItem sized = imageToolItem("grp_image_size", Cap::imageDimensions, Icon::imageSize);
    const auto sizeButton = [&c, &sized](const char* key) {
        return ribbonChoiceButton(c, imageToolItem(key, Cap::imageDimensions, Icon::imageSize), Size::small,
                                  imageDialogChoice(c, sized, [](QWidget* parent) { return new ImageDimensionsDialog(parent); }));
    };
    const RibbonActionItem crop = imageToolItem("act_img_crop", Cap::imageCrop, Icon::imageCrop);
    ribbonTabRow(
        this, {new RibbonGroup(
                   ribbonText("grp_image_edit"),
                   {new RibbonIconButton(c, imageToolItem("act_img_replace", Cap::imageReplace, Icon::imageReplace), Size::large,
                                         [this] { return replacePicture(this); }),
                    ribbonChoiceButton(c, crop, Size::large,
                                       imageDialogChoice(c, crop, [](QWidget* parent) { return new ImageCropDialog(parent); }))}),
               new RibbonGroup(ribbonText("grp_image_layout"),
                               {display("act_img_inline", "inline", Size::large), display("act_img_block", "block", Size::large),
                                // Two small buttons a column: three would not fit the ribbon's height.
                                ribbonColumn({display("act_img_surround", "surround", Size::small),
                                              display("act_img_float_top", "float-top", Size::small)}),
                                ribbonColumn({display("act_img_float_bottom", "float-bottom", Size::small)})}),
               new RibbonGroup(ribbonText("grp_image_size"),
                               {ribbonColumn({sizeButton("act_img_width"), sizeButton("act_img_height")})})});
}

}  // namespace nuvra::documents
