#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>

#include <optional>

namespace nuvra {

struct RuntimeContext;

namespace support_form {

// Under this width the form uses its compact layout.
inline constexpr int kCompactBelow = 650;
bool isCompact(int availableWidth);

// How the three type cards sit in `availableWidth`: all in one row from
// 500, two per row from 360, else one per row; 8 between cards.
struct TypeCardPlacement {
    int perRow = 3;
    int cardWidth = 0;
};
TypeCardPlacement typeCardPlacement(int availableWidth);

// Whole minutes and the remaining seconds, each at least two digits.
QString formatDuration(int seconds);

enum class AttachmentKind { voiceNote, image, document };
// By the name alone; the voice-note test comes first.
bool isAudioFile(const QString& name);
bool isImageFile(const QString& name);
AttachmentKind attachmentKind(const QString& name);
// "audio/webm" for a name ending in ".webm" exactly, else "audio/mp4".
QString previewMimeType(const QString& name);
QString voiceNoteName(qint64 epochMs);

// The extensions the file dialog offers.
const QStringList& pickerExtensions();
// The extensions a ticket's file may have, the back end's list: the dialog's and ".webm" voice notes.
const QStringList& allowedExtensions();
bool isAllowedAttachment(const QString& name);
// Why the file is not taken, in Arabic or English.
QString notAllowedText(const QString& name, bool arabic);
// Why a submission failed: for a refusal the form knows, its own text in Arabic or English; for another
// refusal the back end's own message; else the failure's text.
QString refusalText(const std::exception_ptr& failure, bool arabic);

// The validators' messages, Arabic or English; none when the text passes.
std::optional<QString> titleError(const QString& text, bool arabic);
std::optional<QString> descriptionError(const QString& text, bool arabic);

// The name of the running system, as the client facts report it.
QString platformName();
// The client facts of a submission, in their order.
Json clientFacts(const QString& activeFacilityId, const std::optional<RuntimeContext>& context, const QDateTime& now);

}  // namespace support_form
}  // namespace nuvra
