/*
 * Declares the requester part of the request form: a two-way type choice, a lookup that can be
 * replaced when the type changes, and two text fields. It holds the shared form controller by
 * reference, so that controller must outlive the section.
 */
#pragma once

#include "modules/laboratory/lookup/requester_party_item.h"

#include <QWidget>

namespace nuvra::design {
template <typename T>
class NuvraEntityAutocomplete;
}

namespace nuvra::lab {

class LabFormTextField;
class LabRequestFormController;
class LabTwoWayChoice;

// Registered or external requester, and the project fields.
class LabRequestRequesterSection final : public QWidget {
    Q_OBJECT
public:
    explicit LabRequestRequesterSection(LabRequestFormController& controller, QWidget* parent = nullptr);

    void render();
    LabTwoWayChoice* typeChoice() const { return type_; }
    // The lookup of the current requester type.
    design::NuvraEntityAutocomplete<RequesterPartyItem>* lookup() const { return lookup_; }

private:
    void rebuildLookup();

    LabRequestFormController& controller_;
    LabTwoWayChoice* type_;
    QWidget* lookupSlot_;
    design::NuvraEntityAutocomplete<RequesterPartyItem>* lookup_ = nullptr;
    // Starts at -1, which matches neither segment index, 0 or 1, of the type choice.
    int lookupType_ = -1;
    LabFormTextField* projectName_;
    LabFormTextField* partCode_;
};

}  // namespace nuvra::lab
