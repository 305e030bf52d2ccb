#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra::lab {

// Step 1 of a direct intake: find the request by typing or by scanning its
// QR label. Only a listed request is chosen; clearing the text keeps the
// request chosen last.
class RequestLookupSection final : public QWidget {
    Q_OBJECT

public:
    using Provider = design::NuvraLookupProvider<LaboratoryRequestLookupDTO>;
    using Field = design::NuvraEntityAutocomplete<LaboratoryRequestLookupDTO>;

    RequestLookupSection(std::shared_ptr<Provider> provider, std::function<void(const LaboratoryRequestLookupDTO&)> onSelected,
                         QWidget* parent = nullptr);

    Field* field() const { return field_; }
    design::NuvraButton* scanButton() const { return scanButton_; }

    // Scans a request label and chooses the request when it resolves to
    // the scanned uuid.
    QCoro::Task<> scan();

private:
    std::shared_ptr<Provider> provider_;
    std::function<void(const LaboratoryRequestLookupDTO&)> onSelected_;
    Field* field_;
    design::NuvraButton* scanButton_;
};

}  // namespace nuvra::lab
