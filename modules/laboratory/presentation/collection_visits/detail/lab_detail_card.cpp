#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_card.h"

#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

design::NuvraCardParams raised() {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    return params;
}

}  // namespace

LabDetailCard::LabDetailCard(QWidget* parent) : design::NuvraCard(new QWidget, raised(), parent) {
    column_ = new QVBoxLayout(body());
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
}

}  // namespace nuvra::lab
