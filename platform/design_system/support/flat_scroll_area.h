#pragma once

#include <QFrame>
#include <QScrollArea>
#include <QString>

namespace nuvra::design {

// A scroll area that sizes its widget to its own width and draws no frame: the pages' lists and bodies scroll
// inside cards and panes that already draw one. `content`, when given, becomes its widget.
inline QScrollArea* makeFlatScrollArea(QWidget* parent = nullptr, const QString& objectName = {}, QWidget* content = nullptr) {
    auto* scroll = new QScrollArea(parent);
    if (!objectName.isEmpty()) scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (content) scroll->setWidget(content);
    return scroll;
}

}  // namespace nuvra::design
