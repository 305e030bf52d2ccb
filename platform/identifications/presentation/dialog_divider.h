#pragma once

// The plain horizontal rule the identification dialogs draw between sections.

#include <QFrame>

namespace nuvra::identifications {

inline QFrame* dialogDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

}  // namespace nuvra::identifications
