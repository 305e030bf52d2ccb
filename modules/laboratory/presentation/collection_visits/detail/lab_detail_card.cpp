/*
 * Builds the shared card shell: a raised card around a new empty widget, whose single column
 * derived cards reach and fill through body() and column().
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_card.h"
#include "platform/design_system/support/flush_layouts.h"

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
    column_ = design::flushColumn(body(), 8);
}

}  // namespace nuvra::lab
