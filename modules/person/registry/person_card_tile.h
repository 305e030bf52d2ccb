#pragma once

#include "modules/person/registry/person_registry_table.h"

#include <QWidget>

namespace nuvra::person_registry {

// One person of the card grid: a raised card at most 380 by 220.
class PersonCardTile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 380;
    static constexpr int kHeight = 220;

    PersonCardTile(PersonDTO person, const PersonActions& actions, QWidget* parent = nullptr);
    const PersonDTO& person() const { return person_; }

private:
    PersonDTO person_;
};

}  // namespace nuvra::person_registry
