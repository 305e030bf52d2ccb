#pragma once

#include <QLabel>
#include <QString>

namespace nuvra {

// The start edge of the interface around `parent`, kept even when the text
// itself runs the other way (Latin text in a right-to-left screen still
// starts at the right).
Qt::Alignment taskStartAlignment(const QWidget* parent);

// Outside text as plain, word-wrapped text aligned to the start edge.
QLabel* taskTextLabel(const QString& text, QWidget* parent);

// A form's hidden error banner, named `objectName`, over the form's fields.
QLabel* taskErrorBanner(const QString& objectName, QWidget* parent);

}  // namespace nuvra
