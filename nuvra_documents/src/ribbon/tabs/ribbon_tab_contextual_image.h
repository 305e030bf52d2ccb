#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QScrollArea>

namespace nuvra::documents {

// The picture tab, while a picture is selected: change and crop it, how it
// sits in the text, and its size.
class RibbonTabContextualImage final : public QScrollArea {
    Q_OBJECT
public:
    explicit RibbonTabContextualImage(DocumentStudioController& controller, QWidget* parent = nullptr);
};

}  // namespace nuvra::documents
