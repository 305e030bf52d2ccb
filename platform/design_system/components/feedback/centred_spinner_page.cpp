/*
 * Builds a plain widget whose layout keeps one NuvraSpinner centred; the page owns layout and
 * spinner, and belongs to the given parent.
 */
#include "platform/design_system/components/feedback/centred_spinner_page.h"

#include "platform/design_system/components/feedback/nuvra_spinner.h"

#include <QVBoxLayout>

namespace nuvra::design {

QWidget* centredSpinnerPage(int size, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new NuvraSpinner(size, page), 0, Qt::AlignCenter);
    return page;
}

}  // namespace nuvra::design
