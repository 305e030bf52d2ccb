#pragma once

#include "nuvra_documents/src/ribbon/tabs/studio_command_dialog.h"

namespace nuvra::documents {

// The page numbering dialog: format, start number and first page.
class PageNumberDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit PageNumberDialog(QWidget* parent);
};

// The watermark dialog; its texts are English as the canvas's own are.
class WatermarkDialog final : public StudioCommandDialog {
    Q_OBJECT
public:
    explicit WatermarkDialog(QWidget* parent);
};

}  // namespace nuvra::documents
