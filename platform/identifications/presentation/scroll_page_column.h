#pragma once

class QVBoxLayout;
class QWidget;

namespace nuvra::identifications {

// Fills `dialog` with a frameless scroll area over `page` and gives the page's
// padded column, so a tall body scrolls inside the dialog.
QVBoxLayout* scrollPageColumn(QWidget* dialog, QWidget* page, int spacing);

}  // namespace nuvra::identifications
