#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

class QLabel;
class QWidget;

// The pieces every panel of the field builder is made of. Labels and icons
// follow the running theme.
namespace nuvra::metadata::builder {

enum class TextLook { appTitle, title, body, mutedBody, caption };

// A raised card of the panels' fixed height around `content`.
QWidget* panelCard(QWidget* content, const QString& objectName, QWidget* parent);
// A frameless scroll area whose content follows its width.
QWidget* panelScroll(QWidget* content, QWidget* parent);
// A heading in the theme's heading style at `pixelSize`.
QLabel* panelHeading(const QString& text, int pixelSize, QWidget* parent);
// A plain-text label in one of the builder's looks.
QLabel* lookLabel(const QString& text, TextLook look, QWidget* parent);
// An icon in the theme's primary colour.
design::IconView* primaryIcon(const QString& name, int size, QWidget* parent);

}  // namespace nuvra::metadata::builder
