#pragma once

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"

#include <functional>

namespace nuvra::documents {

// What a picture button sends for the picture the person picked.
using PictureCommand = std::function<StudioSemanticCommand(const StudioImagePickedResult& picture)>;

// The Picture and Change Picture choice: asks the studio's picture picker
// and sends the picked picture with `command`. A picture that cannot be taken
// is shown in a snack bar while the button is still on screen.
RibbonChoice pictureChoice(PictureCommand command);

}  // namespace nuvra::documents
