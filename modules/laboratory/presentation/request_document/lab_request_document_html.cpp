/*
 * Builds the official request page as one HTML string, plus its title, footer and facility name.
 * buildA4DocumentHtml resolves the facility name once, then joins finished blocks in reading
 * order: header band, context, tests, samples, verification strip, signatures. The test and sample
 * rows come from LabRequestDocumentRows, and the blocks here only turn them into markup. Text is
 * escaped when it enters a block, through e() for catalog keys and html() for values, so a helper
 * that takes ready markup must not escape it again. The code keeps no state between calls.
 */
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"

#include "modules/laboratory/presentation/request_document/lab_request_document_rows.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_values.h"
#include "modules/laboratory/presentation/request_status/lab_request_collection_visit_view_model.h"
#include "platform/design_system/support/fixed_pitch_font.h"

#include <QStringList>

namespace nuvra::lab {

namespace {

using LabRequestDocumentValues::html;
using LabRequestDocumentValues::t;

// Goes into the templates as a marker value like any other, so one change recolours the header
// band, the section bars, the codes and the verification strip together.
constexpr char kBlue[] = "#0052cc";
constexpr char kGrey[] = "#64748b";

// Looks the key up and escapes the result, so it can go straight into a template. Use t() alone
// where the text is escaped later, as with the default names handed to requesterOf().
QString e(const char* key) { return html(t(key)); }

// Codes in the installed fixed-pitch face; the generic "monospace" may name none.
QString mono() { return QStringLiteral("font-family:'%1';").arg(design::fixedPitchFamily()); }

// Dates and codes read left to right inside the right-to-left page.
QString ltr(const QString& escaped) { return QStringLiteral("&#8206;") + escaped + QStringLiteral("&#8206;"); }

// Treats a value that is present but empty like a missing one, while a value of spaces alone still
// counts as filled. The result is not escaped, so callers wrap it in html().
QString filledOr(const std::optional<QString>& value, const QString& fallback = QStringLiteral("-")) {
    return value && !value->isEmpty() ? *value : fallback;
}

// The caller picks the fallback because the two places differ: the header band prints a default
// organisation name, the context table a dash. The result is unescaped.
QString requesterOf(const LaboratoryRequestDTO& request, const QString& fallback) {
    return request.customerOrganizationName.isEmpty() ? fallback : request.customerOrganizationName;
}

// The name decides whether anything is shown: without it the result is "-" even when a phone
// number is present. With name "N" and phone "5" the text is "N (5)", and without a phone just
// "N". The result is unescaped.
QString contactOf(const LaboratoryRequestDTO& request) {
    const QString name = request.customerContactName.value_or(QString());
    if (name.isEmpty()) return QStringLiteral("-");
    const QString phone = request.customerContactPhone.value_or(QString());
    return phone.isEmpty() ? name : name + QStringLiteral(" (") + phone + QLatin1Char(')');
}

// The overall receipt and the single samples share this badge and differ only in the keys they
// pass. When received is true, field and both awaiting keys are ignored. Otherwise the text is
// "not received" with the reason in brackets, and field chooses which of the two awaiting keys
// gives that reason.
QString badge(bool received, bool field, const char* awaitingField, const char* awaitingDirect, const char* receivedKey) {
    if (received)
        return QStringLiteral(
                   "<span style=\"color:#1b5e20; background-color:#e8f5e9; font-size:7.5pt; font-weight:800;"
                   "\">&#10003; %1</span>")
            .arg(e(receivedKey));
    return QStringLiteral(
               "<span style=\"color:#b78103; background-color:#fff8e1; font-size:7.5pt; font-weight:800;"
               "\">&#10005; %1 (%2)</span>")
        .arg(e("prt_not_received"), e(field ? awaitingField : awaitingDirect));
}

// The delivery mode belongs to the whole request, so each sample row shows the same pill.
QString deliveryPill(bool field) {
    if (field)
        return QStringLiteral("<span style=\"color:#0369a1; background-color:#e0f2fe; font-size:8pt;\">&#9679; %1</span>")
            .arg(e("prt_delivery_field_badge"));
    return QStringLiteral("<span style=\"color:#334155; background-color:#f1f5f9; font-size:8pt;\">&#9632; %1</span>")
        .arg(e("prt_delivery_direct_badge"));
}

// Draws the heading as a table of its own with two cells, a narrow coloured bar and the text. It
// is closed here, so it must stand outside the table it introduces.
QString sectionTitle(const char* key) {
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top:4px;\"><tr>"
               "<td width=\"4\" style=\"background-color:%1;\"></td>"
               "<td style=\"background-color:#f1f5f9; font-size:9.5pt; font-weight:800;\">%2</td></tr></table>")
        .arg(QLatin1String(kBlue), e(key));
}

// Leaves the table open. The caller adds its rows and must append the closing tag, or the blocks
// after it would end up inside this table.
QString tableStart() {
    return QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
        "style=\"border-color:#cbd5e1; border-style:solid; font-size:8pt;\">");
}

// A column given no share takes the width the others leave.
constexpr int kRemainingWidth = 0;

// The text must already be escaped. A call with "#", 5 and true gives a centred cell with
// width="5%", while kRemainingWidth leaves the width attribute out altogether.
QString head(const QString& text, int percent, bool centred = false) {
    // In "%1%" only the first percent sign starts a marker. The second is followed by a quote and
    // stays as the unit, so 20 becomes 20%.
    const QString width = percent == kRemainingWidth ? QString() : QStringLiteral(" width=\"%1%\"").arg(percent);
    return QStringLiteral("<th%1 align=\"%2\" style=\"background-color:#f1f5f9;\">%3</th>")
        .arg(width)
        .arg(centred ? QStringLiteral("center") : QStringLiteral("right"), text);
}

// The marker numbers run on through both literals around mono(), which is why the sum stands in
// brackets before arg(): without them the values would go to the last literal alone. The first
// call fills the nine lowest markers, %1 to %9, and the second fills %10 to %12. A new value in
// the middle means renumbering the markers after it and shifting the arguments to match.
QString headerBand(const LabRequestDocumentContent& content, const QString& facility) {
    const LaboratoryRequestDTO& r = content.request;
    return (QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
                "<td width=\"110\" valign=\"middle\" align=\"center\" style=\"border:1.5px solid %1; background-color:#f8fafc;\">"
                "<img src=\"%2\" width=\"76\" height=\"58\" alt=\"%3\"/></td>"
                "<td valign=\"middle\">"
                "<span style=\"font-size:8pt; color:%1; background-color:#eef4ff;\">%4</span><br/>"
                "<span style=\"font-size:13pt; font-weight:900;\">%3</span><br/>"
                "<span>%5</span><br/>"
                "<span>%6: <b>%7</b></span></td>"
                "<td width=\"150\" valign=\"middle\" align=\"left\">"
                "<span style=\"") +
            mono() +
            QStringLiteral(" font-size:10.5pt; color:#ffffff; "
                           "background-color:%1;\">&nbsp;%8&nbsp;</span><br/>"
                           "<span style=\"color:#1b5e20; background-color:#e8f5e9;\">%9: %10</span><br/>"
                           "<span>%11: %12</span></td></tr></table>"
                           "<hr style=\"height:2.5px; background-color:%1; border:none;\"/>"))
        .arg(QLatin1String(kBlue), QLatin1String(kDocumentLogoImage), html(facility), e("prt_accredited_lab"),
             e("doc_official_test_request_subtitle"), e("prt_requester_org"), html(requesterOf(r, t("lbl_default_org_name"))),
             html(r.requestNumber), e("lbl_print_request_status"))
        .arg(html(LabRequestDocumentValues::resolveStatus(r.intakeStatus)), e("prt_request_date"),
             ltr(html(LabRequestDocumentValues::formatDate(r.createdAt))));
}

// Lays out label and value pairs, two to a row, with widths of 18, 32, 18 and 32 percent that add
// up to 100.
QString contextTable(const LaboratoryRequestDTO& r) {
    // The labels are catalog keys and are escaped here, but v1 and v2 are inserted as markup,
    // since some carry bold tags. Each caller has to escape its value first.
    const auto row = [](const char* l1, const QString& v1, const char* l2, const QString& v2) {
        return QStringLiteral(
                   "<tr><td width=\"18%\" style=\"background-color:#f1f5f9;\">%1</td><td width=\"32%\">%2</td>"
                   "<td width=\"18%\" style=\"background-color:#f1f5f9;\">%3</td><td width=\"32%\">%4</td></tr>")
            .arg(e(l1), v1, e(l2), v2);
    };
    // The part code wins, then the project component, then the dash that the inner call returns by
    // default.
    const QString part = filledOr(r.projectPartCode, filledOr(r.projectComponent));
    return sectionTitle("section_request_official_context") + tableStart() +
           row("col_requester_org", QStringLiteral("<b>%1</b>").arg(html(requesterOf(r, QStringLiteral("-")))),
               "col_project_name",
               QStringLiteral("<b>%1</b>").arg(html(r.projectName.isEmpty() ? QStringLiteral("-") : r.projectName))) +
           row("col_contact_person", html(contactOf(r)), "lbl_project_number", html(filledOr(r.projectNumber))) +
           row("lbl_incoming_ref_number", html(filledOr(r.incomingReferenceNumber)), "lbl_incoming_ref_date",
               html(filledOr(r.incomingReferenceDate))) +
           row("col_sample_delivery_mode",
               QStringLiteral("<b>%1</b>").arg(html(LabRequestDocumentValues::resolveDeliveryMode(r.sampleDeliveryMode))),
               "prt_project_part_no", QStringLiteral("<b>%1</b>").arg(html(part))) +
           QStringLiteral("</table>");
}

// The five column shares, 5, 20, 45, 20 and 10, add up to 100, so widening one means narrowing
// another. testRows() yields at least one row, so the table has a body even for a request without
// tests or items.
QString testsTable(const LaboratoryRequestDTO& r) {
    QString out = sectionTitle("section_requested_tests_table") + tableStart() + QStringLiteral("<tr>") +
                  head(QStringLiteral("#"), 5, true) + head(e("lbl_test_code_col"), 20) + head(e("lbl_test_name_col"), 45) +
                  head(e("lbl_standard_spec_col"), 20) + head(e("lbl_sample_units_count"), 10, true) + QStringLiteral("</tr>");
    int number = 0;
    for (const LabDocumentTestRow& row : LabRequestDocumentRows::testRows(r)) {
        // Each arg() call takes the lowest markers still open: the row number fills %1, the four
        // strings %2 to %5, and the units %6. The order of the calls therefore has to follow the
        // marker numbers.
        out += (QStringLiteral("<tr><td align=\"center\"><b>%1</b></td><td><b style=\"") + mono() +
                QStringLiteral(" color:%2;\">%3</b></td><td><b>%4</b></td><td>%5</td>"
                               "<td align=\"center\"><b>%6</b></td></tr>"))
                   .arg(++number)
                   .arg(QLatin1String(kBlue), html(row.code), html(row.name), html(row.standard))
                   .arg(row.units);
    }
    return out + QStringLiteral("</table>");
}

// Returns one complete row for the delivery table that samplesSection() has open, or an empty
// string when a field request has no visit details, in which case the row is simply absent.
QString siteRow(const LabRequestDocumentContent& content, const QString& facility, bool field) {
    const LaboratoryRequestDTO& r = content.request;
    // The label cell plus a value cell spanning three columns matches the four cells of the row
    // above it. The value is inserted as markup, so it must arrive escaped.
    const auto line = [](const char* label, const QString& value) {
        return QStringLiteral("<tr><td width=\"18%\" style=\"background-color:#f1f5f9;\">%1:</td><td colspan=\"3\">%2</td></tr>")
            .arg(e(label), value);
    };
    // Direct delivery needs no visit data: the row names the reception department and the
    // facility, and the visit model is not built.
    if (!field)
        return line("prt_reception_point",
                    QStringLiteral("<b>%1 - %2</b> • %3").arg(e("prt_reception_dept"), html(facility), e("prt_manual_handover")));
    const LabRequestCollectionVisitViewModel visit = LabRequestCollectionVisitViewModel::fromRequest(r);
    if (!visit.hasContent()) return {};
    // The address comes from the visit if it has one, then from the project, then from a default
    // catalog text. The parts below are appended to it only when they are present.
    QString value =
        QStringLiteral("<b>%1</b>")
            .arg(html(visit.siteAddress ? *visit.siteAddress : filledOr(r.projectAddress, t("prt_project_site_default"))));
    // The time slot is an addition to the schedule and is not printed without it. The phone number
    // depends on the contact name in the same way.
    if (visit.preferredSchedule) {
        value += QStringLiteral(" • <b>%1:</b> %2").arg(e("prt_visit_date"), html(*visit.preferredSchedule));
        if (visit.timeSlotCode) value += QStringLiteral(" (%1)").arg(html(*visit.timeSlotCode));
    }
    if (visit.contactName) {
        value += QStringLiteral(" • <b>%1:</b> %2").arg(e("prt_site_contact"), html(*visit.contactName));
        if (visit.contactPhone) value += QStringLiteral(" (%1)").arg(html(*visit.contactPhone));
    }
    return line("prt_field_site", value);
}

// Writes two tables under one title: first the delivery mode, overall receipt and site row, then
// the samples. The overall badge follows isOverallReceived(), while each sample's badge follows
// its own row, so the two can differ. In the sample table the given shares, 4, 22, 28, 10 and 12,
// add up to 76, which leaves about 24 percent for the test column.
QString samplesSection(const LabRequestDocumentContent& content, const QString& facility) {
    const LaboratoryRequestDTO& r = content.request;
    const bool field = LabRequestDocumentRows::isFieldCollection(r);
    const bool received = LabRequestDocumentRows::isOverallReceived(r, content.samples);
    QString out = sectionTitle("prt_section_samples");
    out += tableStart() +
           QStringLiteral(
               "<tr><td width=\"18%\" style=\"background-color:#f1f5f9;\">%1:</td><td><b>%2</b></td>"
               "<td width=\"18%\" style=\"background-color:#f1f5f9;\">%3:</td><td>%4</td></tr>")
               .arg(e("col_sample_delivery_mode"), e(field ? "prt_delivery_field_long" : "prt_delivery_direct_long"),
                    e("prt_overall_receipt"),
                    badge(received, field, "prt_awaiting_visit", "prt_awaiting_customer", "prt_received_all")) +
           siteRow(content, facility, field) + QStringLiteral("</table>");
    // Receipt badges are never wrapped (longer in English than in Arabic); the test
    // column gives up the width they need.
    out += tableStart() + QStringLiteral("<tr>") + head(QStringLiteral("#"), 4, true) + head(e("prt_col_barcode"), 22) +
           head(e("prt_col_material"), 28) + head(e("prt_col_test"), kRemainingWidth) + head(e("prt_col_delivery"), 10, true) +
           head(e("prt_col_receipt"), 12, true) + QStringLiteral("</tr>");
    // A template filled in two steps: the colour takes %1 here, which leaves %2 as the lowest
    // marker, so a later sub.arg(text) fills in the small second line. The text must be escaped
    // before it is passed.
    const QString sub = QStringLiteral("<br/><span style=\"font-size:6pt; color:%1;\">%2</span>").arg(QLatin1String(kGrey));
    for (const LabDocumentSampleRow& row : LabRequestDocumentRows::sampleRows(r, content.samples)) {
        QString barcode = (QStringLiteral("<b style=\"") + mono() + QStringLiteral(" color:%1;\">%2</b>"))
                              .arg(QLatin1String(kBlue), html(row.barcode));
        if (row.codeOnReceipt) barcode += sub.arg(QStringLiteral("(") + e("prt_code_on_receipt") + QLatin1Char(')'));
        // The row carries a catalog key for the container label, not the text itself, so it is
        // translated here. The temporary byte array behind constData() lives until the end of the
        // full expression, long enough for t() to read it; storing that pointer for later use
        // would leave it dangling.
        const QString material =
            QStringLiteral("<b>%1</b>").arg(html(row.material)) +
            sub.arg(html(t(row.containerLabelKey.toLatin1().constData())) + QStringLiteral(": ") + html(row.storage));
        QString test = QStringLiteral("<b>%1</b>").arg(html(row.test));
        if (row.testCode)
            test += (QStringLiteral("<br/><span style=\"") + mono() + QStringLiteral(" font-size:7pt;\">%1</span>"))
                        .arg(html(*row.testCode));
        QString receipt = badge(row.received, field, "prt_awaiting_pickup", "prt_awaiting_supply", "prt_received_sample");
        // sampleRows() sets the note only for registered samples that count as received, so a
        // planned row shows the badge alone.
        if (row.receiptNote) receipt += sub.arg(html(*row.receiptNote));
        out += QStringLiteral(
                   "<tr><td align=\"center\"><b>%1</b></td><td>%2</td><td>%3</td><td>%4</td>"
                   "<td align=\"center\">%5</td><td align=\"center\" style=\"white-space:nowrap;\">%6</td></tr>")
                   .arg(row.number)
                   .arg(barcode, material, test, deliveryPill(field), receipt);
    }
    return out + QStringLiteral("</table>");
}

// As in the header band, the markers run across both literals: the first call fills %1 to %9 and
// the second puts the image name into %10. The request number and creation date come from the same
// fields as in the header, so both places agree.
QString verificationStrip(const LaboratoryRequestDTO& r) {
    return (QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-top:6px; border:1.5px solid %1; "
                "page-break-inside:avoid;\"><tr>"
                "<td width=\"80%\" valign=\"middle\">"
                "<span style=\"font-size:8.5pt; color:%1;\">%2</span><br/>"
                "<b>%3</b>: <b style=\"") +
            mono() +
            QStringLiteral(" font-size:9.5pt; color:%1;\">%4</b><br/>"
                           "<b>%5</b>: %6 • <b>%7</b>: %8<br/>"
                           "<span style=\"color:%1;\">%9</span></td>"
                           "<td width=\"20%\" align=\"left\" valign=\"middle\"><img src=\"%10\" width=\"90\" "
                           "height=\"90\"/></td>"
                           "</tr></table>"))
        .arg(QLatin1String(kBlue), e("lbl_qr_verification_title"), e("lbl_qr_doc_code"), html(r.requestNumber),
             e("lbl_submission_time"), ltr(html(LabRequestDocumentValues::formatDate(r.createdAt))), e("lbl_issuing_system"),
             e("lbl_issuing_system_val"), e("prt_verification_note"))
        .arg(QLatin1String(kDocumentQrImage));
}

// Holds labels and dotted lines only, no request data. The three boxes must stay in the order of
// the header cells above them: requester, reception officer, laboratory management.
QString signatures() {
    const QString dots = QString(44, QLatin1Char('.'));
    // Appends a line of 44 dots to fill in by hand. The first line of the management box uses e()
    // directly, since it is a caption with nothing to fill in.
    const auto field = [&](const char* key) { return e(key) + QStringLiteral(": ") + dots; };
    const auto box = [](const QString& a, const QString& b) {
        return QStringLiteral("<td width=\"33%\" height=\"52\" valign=\"top\">%1<br/>%2</td>").arg(a, b);
    };
    return QStringLiteral(
               "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
               "style=\"margin-top:8px; border-color:#cbd5e1; border-style:solid; font-size:8pt; page-break-inside:avoid;\">"
               "<tr><th align=\"center\" style=\"background-color:#f1f5f9;\">%1</th>"
               "<th align=\"center\" style=\"background-color:#f1f5f9;\">%2</th>"
               "<th align=\"center\" style=\"background-color:#f1f5f9;\">%3</th></tr><tr>")
               .arg(e("lbl_sig_requester_rep"), e("lbl_sig_reception_officer"), e("lbl_sig_lab_management")) +
           box(field("lbl_sig_name_field"), field("lbl_sig_signature_stamp")) +
           box(field("lbl_sig_name_field"), field("lbl_sig_signature_date")) +
           box(e("lbl_sig_official_approval"), field("lbl_sig_stamp_approval")) + QStringLiteral("</tr></table>");
}

// The faces in order of preference; Cairo only when the font loader made it usable.
QStringList documentFamilies(bool cairoAvailable) {
    // Both the page style and the footer font take this list, so a change here keeps the two in
    // the same face.
    QStringList families;
    if (cairoAvailable) families << QStringLiteral("Cairo");
    families << QStringLiteral("Noto Sans Arabic") << QStringLiteral("Noto Naskh Arabic") << QStringLiteral("sans-serif");
    return families;
}

}  // namespace

// A branding name made only of spaces is trimmed to nothing and falls through to the request's own
// name, then to the catalog default. The result is unescaped.
QString labDocumentFacilityName(const LabRequestDocumentContent& content) {
    const QString given = content.facilityName.trimmed();
    if (!given.isEmpty()) return given;
    const QString own = content.request.facilityName.value_or(QString());
    return own.isEmpty() ? t("lbl_default_facility_name") : own;
}

// Returns plain text, since it also names the print job; buildA4DocumentHtml() escapes it for the
// title element.
QString labDocumentTitle(const LaboratoryRequestDTO& request) {
    return t("title_request_official_print") + QStringLiteral(" - ") + request.requestNumber;
}

QString buildA4DocumentHtml(const LabRequestDocumentContent& content) {
    const QString facility = labDocumentFacilityName(content);
    QStringList families;
    // Family names with spaces need quotes, and single ones, because the style attribute is itself
    // in double quotes. The generic sans-serif stays bare, since in quotes it would mean a font of
    // that name. With Cairo the list begins 'Cairo', 'Noto Sans Arabic'.
    for (const QString& family : documentFamilies(content.cairoAvailable))
        families << (family == QLatin1String("sans-serif") ? family : QLatin1Char('\'') + family + QLatin1Char('\''));
    // arg() applies to the opening literal alone. The blocks are joined on afterwards, so the
    // percent signs in their finished markup are not searched for markers.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\"/><title>%1</title>"
               "<style>td, th { font-size: 7pt; line-height: 85%; } p { line-height: 90%; }</style></head>"
               "<body dir=\"rtl\" style=\"font-family:%2; font-size:9pt; color:#1a1a1a; background-color:#ffffff;\">")
               .arg(html(labDocumentTitle(content.request)), families.join(QStringLiteral(", "))) +
           headerBand(content, facility) + contextTable(content.request) + testsTable(content.request) +
           samplesSection(content, facility) + verificationStrip(content.request) + signatures() +
           QStringLiteral("</body></html>");
}

// These strings are not HTML: the texts are left unescaped, and the left-to-right mark is the
// character itself, not the entity that ltr() writes. An invalid print date formats to an empty
// string, which leaves only the label and its colon.
RequestDocumentFooter labDocumentFooter(const LabRequestDocumentContent& content) {
    RequestDocumentFooter footer;
    footer.start = t("lbl_official_platform_doc_footer");
    // The date reads left to right inside the right-to-left line.
    footer.end = t("lbl_print_date") + QStringLiteral(": ") + QChar(0x200E) +
                 content.printDate.toString(QStringLiteral("yyyy-MM-dd")) + QChar(0x200E);
    footer.font.setFamilies(documentFamilies(content.cairoAvailable));
    footer.font.setPointSizeF(6.5);
    footer.rightToLeft = true;
    return footer;
}

}  // namespace nuvra::lab
