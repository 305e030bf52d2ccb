#pragma once

class QFrame;
class QWidget;

namespace nuvra::design {

// A thin horizontal line in the theme's outline-variant colour.
QFrame* themedDivider(QWidget* parent);

}  // namespace nuvra::design
