/*
 * Turns raw request fields into the strings printed on the document. Codes for delivery, status
 * and material are mapped to translation keys and resolved through t() in the language current at
 * the call, so a caller must set the language first. Delivery and status codes that match nothing
 * are handed back as written, which keeps an unfamiliar server value visible on paper. Dates and
 * logo sources pass through a chain of fallbacks that ends in a printable text or in no source at
 * all.
 */
#include "modules/laboratory/presentation/request_document/lab_request_document_values.h"

#include "core/config/nuvra_app_config.h"
#include "platform/localization/localization_extension.h"

#include <QDateTime>
#include <QRegularExpression>

namespace nuvra::lab::LabRequestDocumentValues {

namespace {

// Holds pointers to string literals, which live as long as the program, so the struct can be
// copied and returned freely.
struct MaterialKeys {
    const char* material;
    const char* storage;
};

// One switch gives both keys, so a material's label and its storage text cannot drift apart.
// Several materials share a storage text: soil and aggregate base both use "val_storage_soil".
MaterialKeys keysOf(LabMaterialNature nature) {
    switch (nature) {
    case LabMaterialNature::concreteHardened: return {"val_material_concrete_hardened", "val_storage_concrete"};
    case LabMaterialNature::concreteFresh: return {"val_material_concrete_fresh", "val_storage_concrete"};
    case LabMaterialNature::soil: return {"val_material_soil", "val_storage_soil"};
    case LabMaterialNature::aggregateBase: return {"val_material_aggregate_base", "val_storage_soil"};
    case LabMaterialNature::asphaltMix: return {"val_material_asphalt_mix", "val_storage_asphalt"};
    case LabMaterialNature::bitumen: return {"val_material_bitumen", "val_storage_asphalt"};
    case LabMaterialNature::rebar: return {"val_material_rebar", "val_storage_rebar"};
    case LabMaterialNature::water: return {"val_material_water", "val_storage_default"};
    case LabMaterialNature::block: return {"val_material_block", "val_storage_default"};
    case LabMaterialNature::kerbstone: return {"val_material_kerbstone", "val_storage_default"};
    case LabMaterialNature::tiles: return {"val_material_tiles", "val_storage_default"};
    case LabMaterialNature::engineeringGeneric: return {"val_material_engineering", "val_storage_default"};
    // Leaves the switch for the return below, which also covers a value outside the enum. With no
    // default label, a compiler can warn when a new material is not handled.
    case LabMaterialNature::standardGeneric: break;
    }
    return {"val_material_standard", "val_storage_default"};
}

// Tries the form with milliseconds, then the plain ISO form, then a date alone. Nothing is
// returned only when all three fail, and formatDate then falls back to the raw text.
std::optional<QDateTime> parseIso(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid()) return std::nullopt;
        // startOfDay gives the first moment that exists on that date, which matters in zones where
        // a clock change skips midnight.
        parsed = date.startOfDay();
    }
    // A zone mark or offset: the moment in the reader's own time.
    if (parsed.timeSpec() != Qt::LocalTime) parsed = parsed.toLocalTime();
    return parsed;
}

}  // namespace

QString t(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

QString html(const QString& text) {
    QString escaped = text.toHtmlEscaped();
    // Has to follow toHtmlEscaped, whose handling of "&" would otherwise turn this entity into
    // "&amp;#39;".
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    // Also "%": the page is put together with QString::arg, which must not
    // take a value's "%1" for one of its own places.
    escaped.replace(QLatin1Char('%'), QStringLiteral("&#37;"));
    return escaped;
}

std::optional<QString> resolveLogoSrc(const std::optional<QString>& logoUrl, const std::optional<QString>& logoBase64) {
    // A missing value and one of spaces alone both become empty here, so the URL gets its turn in
    // either case.
    const QString base64 = logoBase64.value_or(QString()).trimmed();
    if (!base64.isEmpty()) {
        // A value that already names its image type is kept, so a JPEG is not labelled as PNG.
        if (base64.startsWith(QLatin1String("data:image"))) return base64;
        return QStringLiteral("data:image/png;base64,") + base64;
    }
    const QString url = logoUrl.value_or(QString()).trimmed();
    if (url.isEmpty()) return std::nullopt;
    if (url.startsWith(QLatin1String("data:image")) || url.startsWith(QLatin1String("http://")) ||
        url.startsWith(QLatin1String("https://")))
        return url;
    if (url.startsWith(QLatin1Char('/'))) {
        // The path brings its own leading slash, so the slashes at the end of the origin are cut
        // to avoid a double one.
        QString origin = NuvraAppConfig::apiBaseUrl();
        while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
        return origin + url;
    }
    // Anything else, such as "logo.png", is passed on unchanged. logoImage loads only data URIs
    // and http or https addresses, so such a name ends in the fallback drawing.
    return url;
}

// Kept in the code as text, so a logo can be drawn without network or file access. logoImage
// decodes its UTF-8 bytes like those of any other image.
QString generateFallbackLogoSvg() {
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"75\" viewBox=\"0 0 90 75\">"
        "<rect x=\"1\" y=\"1\" width=\"88\" height=\"73\" rx=\"8\" fill=\"#F0F5FF\" stroke=\"#0052CC\" stroke-width=\"2\"/>"
        "<g fill=\"none\" stroke=\"#0052CC\" stroke-width=\"2.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
        "<path d=\"M38 14 h14 M41 14 v16 L28 56 a4 4 0 0 0 4 6 h26 a4 4 0 0 0 4 -6 L49 30 V14\"/>"
        "<path d=\"M40 24 h10\"/></g>"
        "<g fill=\"#0052CC\"><circle cx=\"40\" cy=\"50\" r=\"2.5\"/><circle cx=\"48\" cy=\"54\" r=\"2\"/>"
        "<circle cx=\"45\" cy=\"45\" r=\"1.8\"/></g></svg>");
}

QString formatDate(const std::optional<QString>& text) {
    const QString value = text.value_or(QString()).trimmed();
    if (value.isEmpty()) return QStringLiteral("-");
    const std::optional<QDateTime> parsed = parseIso(value);
    if (!parsed) return value.size() < 10 ? value : value.left(10);
    // The hour is read after the change to local time, so the period fits the time shown. 00:30
    // gets am, and 12:00 gets pm.
    const int hour = parsed->time().hour();
    return parsed->toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char(' ') +
           t(hour < 12 ? "lbl_period_am" : "lbl_period_pm");
}

QString resolveDeliveryMode(const QString& mode) {
    const QString code = mode.trimmed().toUpper();
    if (code.isEmpty() || code == QLatin1String("CUSTOMER_DELIVERY") || code == QLatin1String("CUSTOMER") ||
        code == QLatin1String("DIRECT"))
        return t("val_mode_customer_delivery");
    if (code == QLatin1String("FIELD_COLLECTION") || code == QLatin1String("FIELD")) return t("val_mode_field_collection");
    if (code == QLatin1String("COURIER") || code == QLatin1String("SHIPPING")) return t("val_mode_courier");
    // Returns the argument and not the upper-case copy, so "drone" prints as "drone".
    return mode;
}

QString resolveStatus(const QString& status) {
    const QString code = status.trimmed().toUpper();
    if (code.isEmpty()) return QStringLiteral("-");
    if (code == QLatin1String("APPROVED")) return t("val_status_approved");
    // The two waiting states are shown as submitted, so the reader of the document sees one
    // wording for all three codes.
    if (code == QLatin1String("SUBMITTED") || code == QLatin1String("PENDING_APPROVAL") ||
        code == QLatin1String("PENDING_LABORATORY_APPROVAL"))
        return t("val_status_submitted");
    if (code == QLatin1String("DRAFT")) return t("val_status_draft");
    if (code == QLatin1String("REJECTED")) return t("val_status_rejected");
    if (code == QLatin1String("COMPLETED")) return t("val_status_completed");
    return status;
}

QString materialLabel(LabMaterialNature nature) { return t(keysOf(nature).material); }

QString resolveStorageAndContainer(LabMaterialNature nature, const std::optional<QString>& containerCode) {
    // An empty code is treated like a missing one, so the cell falls back to the storage text of
    // the material.
    if (containerCode && !containerCode->isEmpty()) return *containerCode;
    return t(keysOf(nature).storage);
}

}  // namespace nuvra::lab::LabRequestDocumentValues
