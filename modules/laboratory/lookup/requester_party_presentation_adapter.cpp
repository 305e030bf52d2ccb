/*
 * Builds a requester's second line and picks its icon: subtitle() collects the parts that are
 * present in a fixed order, kind, code, then owner, and leaves the joining to joinedSubtitle().
 */
#include "modules/laboratory/lookup/requester_party_presentation_adapter.h"

#include "modules/laboratory/lookup/lookup_subtitle.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra::lab {

namespace {

QString laboratoryText(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"laboratory"); }

}  // namespace

std::optional<QString> RequesterPartyPresentationAdapter::subtitle(const RequesterPartyItem& item) const {
    QStringList parts;
    // An external party adds no kind label, so without a code or an owner the list stays empty.
    if (item.kind == RequesterPartyKind::organization) parts << laboratoryText("requester_party_kind_organization");
    if (item.kind == RequesterPartyKind::facility) parts << laboratoryText("requester_party_kind_facility");
    if (item.code && !item.code->isEmpty()) parts << *item.code;
    if (item.organizationName && !item.organizationName->trimmed().isEmpty()) parts << item.organizationName->trimmed();
    return joinedSubtitle(parts);
}

std::optional<QString> RequesterPartyPresentationAdapter::icon(const RequesterPartyItem& item) const {
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later.
    switch (item.kind) {
    case RequesterPartyKind::organization: return QStringLiteral("apartment");
    case RequesterPartyKind::facility: return QStringLiteral("business");
    case RequesterPartyKind::external: break;
    }
    return QStringLiteral("person");
}

}  // namespace nuvra::lab
