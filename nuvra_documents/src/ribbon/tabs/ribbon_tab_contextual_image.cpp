/*
 * Builds the picture tab: replace and crop, the layout modes, and the size buttons. Every item
 * goes through imageToolItem, so all of them share the picture scope and the read-only rule.
 * Layout buttons carry a finished command and send it on the press. Replace, crop and size carry
 * none, because their values are known only after a picker or dialog has been answered; the choice
 * handler sends the command then.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_image.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/tabs/image_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_picture_request.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

RibbonActionItem imageToolItem(const char* key, Cap capability, Icon icon,
                               std::optional<StudioSemanticCommand> command = std::nullopt) {
    // The true marks the item as a change to the document, so a read-only session rejects it; the
    // scope hides it when no picture is selected.
    return ribbonItem(key, capability, icon, std::move(command), true, ContextualScope::image);
}

}  // namespace

RibbonTabContextualImage::RibbonTabContextualImage(DocumentStudioController& controller, QWidget* parent) : QScrollArea(parent) {
    DocumentStudioController& c = controller;
    // Makes a button whose command is fixed when the tab is built: mode "float-top" becomes
    // image.display with display set to "float-top". The mode string goes into the command
    // unchanged, so its spelling matters.
    const auto display = [&c](const char* key, const char* mode, Size size) {
        return new RibbonIconButton(
            c,
            imageToolItem(key, Cap::imageDisplayMode, Icon::imageLayout, StudioImageCommands::display(QString::fromLatin1(mode))),
            size);
    };
    // Width and height are two entrances to one dialog that holds both fields. The dialog choice
    // gets this item, labelled for the group, while each button keeps its own label.
    const RibbonActionItem sized = imageToolItem("grp_image_size", Cap::imageDimensions, Icon::imageSize);
    // Capturing `sized` by reference works because the lambda is called only inside this
    // constructor, while the local is alive.
    const auto sizeButton = [&c, &sized](const char* key) {
        return ribbonChoiceButton(c, imageToolItem(key, Cap::imageDimensions, Icon::imageSize), Size::small,
                                  commandDialogChoice(
                                      c, [](QWidget* parent) { return new ImageDimensionsDialog(parent); }, sized));
    };
    const RibbonActionItem crop = imageToolItem("act_img_crop", Cap::imageCrop, Icon::imageCrop);
    ribbonTabRow(
        this, {new RibbonGroup(ribbonText("grp_image_edit"),
                               {ribbonChoiceButton(c, imageToolItem("act_img_replace", Cap::imageReplace, Icon::imageReplace),
                                                   Size::large, pictureChoice([](const StudioImagePickedResult& picture) {
                                                       return StudioImageCommands::replace(picture.dataUrl, picture.width,
                                                                                           picture.height);
                                                   })),
                                ribbonChoiceButton(c, crop, Size::large,
                                                   commandDialogChoice(
                                                       c, [](QWidget* parent) { return new ImageCropDialog(parent); }, crop))}),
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
