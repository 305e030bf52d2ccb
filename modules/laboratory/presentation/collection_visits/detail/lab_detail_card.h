#pragma once

#include "platform/design_system/components/cards/nuvra_card.h"

class QVBoxLayout;

namespace nuvra::lab {

// The raised card every visit detail card is: md padding, one column.
class LabDetailCard : public design::NuvraCard {
    Q_OBJECT

public:
    explicit LabDetailCard(QWidget* parent = nullptr);

protected:
    QWidget* body() const { return child(); }
    QVBoxLayout* column() const { return column_; }

private:
    QVBoxLayout* column_;
};

}  // namespace nuvra::lab
