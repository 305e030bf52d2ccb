/*
 * Converts label templates from and to JSON and supplies the built-in pair, which relies on the
 * struct's own defaults.
 */
#include "platform/identifications/services/label_template_dto.h"

#include "platform/identifications/services/wire_reading.h"

namespace nuvra::identifications {

LabelTemplateDTO LabelTemplateDTO::fromJson(const Json& json) {
    LabelTemplateDTO out;
    out.code = readText(json, "code");
    out.displayName = readText(json, "display_name");
    // These fallbacks repeat the struct's defaults, so an item holding only a code becomes a 50 by
    // 25 mm label.
    out.widthMm = strictReal(json, "width_mm").value_or(50);
    out.heightMm = strictReal(json, "height_mm").value_or(25);
    if (const Json* list = findMember(json, "supported_symbologies")) {
        if (!list->is_array()) throw UnreadableRecord("'supported_symbologies' is not a list");
        // The list replaces the default QR and CODE128 instead of adding to them; an empty list
        // therefore leaves no symbology.
        out.supportedSymbologies.clear();
        for (const Json& item : *list) {
            // readText() looks up a key in an object, so each bare list item is wrapped to be read
            // by the same text rules.
            const Json wrapper = {{"v", item}};
            out.supportedSymbologies << readText(wrapper, "v");
        }
    }
    out.status = readText(json, "status", QStringLiteral("ACTIVE"));
    return out;
}

Json LabelTemplateDTO::toJson() const {
    Json symbologies = Json::array();
    for (const QString& s : supportedSymbologies) symbologies.push_back(toStdString(s));
    return Json{{"code", toStdString(code)}, {"display_name", toStdString(displayName)},        {"width_mm", widthMm},
                {"height_mm", heightMm},     {"supported_symbologies", std::move(symbologies)}, {"status", toStdString(status)}};
}

QList<LabelTemplateDTO> LabelTemplateDTO::builtInTemplates() {
    // The size is not set because the struct already starts at 50 by 25 mm.
    LabelTemplateDTO standard;
    standard.code = QStringLiteral("LAB_SAMPLE_50X25");
    standard.displayName = QStringLiteral("Standard Sample Tube (50x25mm)");
    LabelTemplateDTO large;
    large.code = QStringLiteral("LAB_SAMPLE_70X35");
    large.displayName = QStringLiteral("Large Sample Container (70x35mm)");
    large.widthMm = 70;
    large.heightMm = 35;
    return {standard, large};
}

}  // namespace nuvra::identifications
