#pragma once

#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"

namespace nuvra::documents {

// The picture size dialog: width and height, each optional.
class ImageDimensionsDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit ImageDimensionsDialog(QWidget* parent);
};

// The crop dialog: the kept rectangle, starting from the whole picture.
class ImageCropDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit ImageCropDialog(QWidget* parent);
};

}  // namespace nuvra::documents
