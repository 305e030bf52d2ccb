#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

// Small pieces the forms studio's tabs share.
namespace nuvra::metadata::studio {

QLabel* plainLabel(const QString& text, QWidget* parent, int pixelSize = 14, int weight = 400);
QFrame* divider(QWidget* parent);
// A raised card whose content is `child`.
QWidget* raisedCard(QWidget* child, QWidget* parent, const QString& objectName);

}  // namespace nuvra::metadata::studio
