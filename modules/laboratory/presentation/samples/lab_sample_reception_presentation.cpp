/*
 * Works out who received a sample, when and where, from the sample's own fields and its custody
 * log. fromSample looks up the first RECEIVED entry once, then uses it as the fallback for the
 * time, as one step in the name search and as the first choice for the place. Translated labels
 * stand in when no readable name or id is found. labCustodyActor applies a separate, simpler rule
 * to a single log row.
 */
#include "modules/laboratory/presentation/samples/lab_sample_reception_presentation.h"

#include "platform/localization/localization_extension.h"

#include <QRegularExpression>

namespace nuvra::lab {

namespace {

constexpr char kZeroUuid[] = "00000000-0000-0000-0000-000000000000";

// First means list order, not time. Only the entry's action is upper-cased, so the argument must
// already be upper case. The result points into the sample's log and holds only while that log is
// unchanged.
const LabCustodyLogDTO* firstWithAction(const LabSampleDTO& sample, const char* action) {
    for (const LabCustodyLogDTO& entry : sample.custodyLogs) {
        if (entry.action.toUpper() == QLatin1String(action)) return &entry;
    }
    return nullptr;
}

// A trimmed name that is neither blank nor an id.
std::optional<QString> readableName(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString name = text->trimmed();
    if (name.isEmpty() || LabSampleDTO::isUuid(name)) return std::nullopt;
    return name;
}

// A null action accepts every entry. An unreadable name does not end the search, so a later entry
// with the same action can still supply one.
std::optional<QString> firstActorName(const LabSampleDTO& sample, const char* action) {
    for (const LabCustodyLogDTO& entry : sample.custodyLogs) {
        if (action && entry.action.toUpper() != QLatin1String(action)) continue;
        if (auto name = readableName(entry.actorDisplayName)) return name;
    }
    return std::nullopt;
}

std::optional<QString> firstActorId(const LabSampleDTO& sample) {
    for (const LabCustodyLogDTO& entry : sample.custodyLogs) {
        const QString id = entry.actorUserId.trimmed();
        if (id.isEmpty() || id == QLatin1String(kZeroUuid) || id == QLatin1String("-") || LabSampleDTO::isUuid(id)) continue;
        return id;
    }
    return std::nullopt;
}

// The first hit wins, and each pass runs over the whole log before the next begins. An ACCEPTED
// entry therefore beats a COLLECTED one listed before it, and a user id is used only when no entry
// has a readable name.
std::optional<QString> receiverName(const LabSampleDTO& sample, const LabCustodyLogDTO* reception) {
    if (auto name = readableName(sample.receivedByDisplayName)) return name;
    if (reception) {
        if (auto name = readableName(reception->actorDisplayName)) return name;
    }
    if (auto name = firstActorName(sample, "ACCEPTED")) return name;
    if (auto name = firstActorName(sample, "COLLECTED")) return name;
    if (auto name = firstActorName(sample, nullptr)) return name;
    return firstActorId(sample);
}

}  // namespace

LabSampleReceptionPresentation LabSampleReceptionPresentation::fromSample(const LabSampleDTO& sample,
                                                                          const LabTranslate& translate) {
    LabSampleReceptionPresentation facts;
    facts.receivedAt = sample.receivedAt ? nuvra::tryParseDate(*sample.receivedAt) : std::nullopt;
    const LabCustodyLogDTO* reception = firstWithAction(sample, "RECEIVED");
    if (!facts.receivedAt && reception) facts.receivedAt = nuvra::tryParseDate(reception->timestamp);
    // A known date counts as reception even while the status is still collected, so a missing name
    // then reads as unavailable, not as not yet received.
    const bool received = facts.receivedAt || sample.status != LabSampleStatus::collected;
    const std::optional<QString> name = receiverName(sample, reception);
    facts.receivedBy =
        name ? *name : translate(received ? QStringLiteral("lbl_user_unavailable") : QStringLiteral("lbl_not_received_yet"));
    facts.location = reception && reception->locationCode ? reception->locationCode : sample.storageConditionCode;
    return facts;
}

QString labCustodyActor(const LabCustodyLogDTO& entry, const LabTranslate& translate) {
    // Broader than a UUID: any 36 hex digits or dashes match, wherever the dashes stand.
    static const QRegularExpression kIdShape(QStringLiteral("^[0-9a-fA-F-]{36}$"));
    // A name that is present but empty still takes the place of the user id, and so ends in the
    // unavailable label.
    const QString actor = entry.actorDisplayName.value_or(entry.actorUserId);
    if (actor.isEmpty() || kIdShape.match(actor).hasMatch() || actor == QLatin1String(kZeroUuid)) {
        return translate(QStringLiteral("lbl_user_unavailable"));
    }
    return actor;
}

}  // namespace nuvra::lab
