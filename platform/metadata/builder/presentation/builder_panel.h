#pragma once

#include <QString>

class QLabel;
class QWidget;

// The pieces every panel of the field builder is made of.
namespace nuvra::metadata::builder {

// A raised card of the panels' fixed height around `content`.
QWidget* panelCard(QWidget* content, const QString& objectName, QWidget* parent);
// A frameless scroll area whose content follows its width.
QWidget* panelScroll(QWidget* content, QWidget* parent);
// A heading in the theme's heading style at `pixelSize`.
QLabel* panelHeading(const QString& text, int pixelSize, QWidget* parent);

}  // namespace nuvra::metadata::builder
