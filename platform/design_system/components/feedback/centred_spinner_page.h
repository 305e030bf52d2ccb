#pragma once

class QWidget;

namespace nuvra::design {

// A page that holds one spinner of `size` at its centre: a view's loading state.
QWidget* centredSpinnerPage(int size, QWidget* parent);

}  // namespace nuvra::design
