#pragma once

#include <QLabel>
#include <QString>

namespace nuvra {

// Outside text as plain, word-wrapped text aligned to the start edge.
QLabel* taskTextLabel(const QString& text, QWidget* parent);

// A form's hidden error banner, named `objectName`, over the form's fields.
QLabel* taskErrorBanner(const QString& objectName, QWidget* parent);

}  // namespace nuvra
