#pragma once

#include "modules/laboratory/presentation/request_form/lab_request_create_state.h"

#include <QSet>

namespace nuvra::lab {

// The form's rules and changes, pure so they are tested without widgets.
namespace LabRequestCreateActions {

// Catalog load answer: the selectable versions become the catalog and the
// only entries of the catalog by uuid.
void applyCatalog(LabRequestCreateScreenState& state, const std::vector<LabTestVersionDTO>& answer);

void chooseRequesterType(LabRequestCreateScreenState& state, RequesterType type);
void chooseRegisteredParty(LabRequestCreateScreenState& state, const std::optional<RequesterPartyItem>& party);
void pickCatalogTest(LabRequestCreateScreenState& state, const std::optional<LabTestVersionDTO>& version);

// A new line, or more samples on the line of the same version.
void addCurrentItem(LabRequestCreateScreenState& state);
// Never below one sample.
void updateItemCount(LabRequestCreateScreenState& state, int index, qint64 delta);
void updateItemPriority(LabRequestCreateScreenState& state, int index, LabPriority::Value priority);
void removeItem(LabRequestCreateScreenState& state, int index);
// The samples-count field's text: not an integer or below one gives one.
qint64 parseSamplesCount(const QString& text);

bool isRequesterValid(const LabRequestCreateScreenState& state);
bool hasTests(const LabRequestCreateScreenState& state);
bool isDeliveryValid(const LabRequestCreateScreenState& state);
bool isDraftReady(const LabRequestCreateScreenState& state);
bool isSubmittable(const LabRequestCreateScreenState& state);
// The key of the first rule a submit fails; none for a draft or a complete request.
std::optional<QString> submitErrorKey(const LabRequestCreateScreenState& state, bool draft);

QString intakeStatus(bool draft, bool approve);
// The name of the first attachment that has neither an id nor content:
// such a file cannot be uploaded, so the save stops instead of losing it.
std::optional<QString> unsendableAttachment(const std::vector<Json>& attachments);
QStringList attachmentIds(const std::vector<Json>& attachments);
// What the repository sends; `unnamed` is the translated draft name.
LabHybridRequestInput hybridInput(const LabRequestCreateScreenState& state, const std::vector<Json>& attachments,
                                  const QString& facilityId, const QString& unnamed, bool draft, bool approve);
// The success text's key.
QString successKey(bool editMode, bool draft, bool approve);

}  // namespace LabRequestCreateActions

}  // namespace nuvra::lab
