/*
 * Builds the page number and watermark dialogs out of the fields and buttons of their shared base
 * class. Each button carries a function that yields the commands to send, and the Apply buttons
 * pass the typed texts to the rules in page_setup_rules, whose nullopt means there is nothing to
 * send. The Remove buttons ignore the fields and yield a fixed command.
 */
#include "nuvra_documents/src/ribbon/tabs/layout_dialogs.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/page_setup_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/support/control_theme.h"

#include <QLineEdit>

namespace nuvra::documents {
PageNumberDialog::PageNumberDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_page_number"));
    setWindowTitle(ribbonText("dlg_page_number_title"));
    // These texts are translated, so the direction has to follow the ribbon's language; the
    // watermark dialog has fixed English texts and sets none.
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    QLineEdit* format = addField(QStringLiteral("fld_page_number_format"), ribbonText("fld_page_number_format"),
                                 QStringLiteral("{pageNo} / {pageCount}"), Qt::ImhNone);
    // The digits-only hint steers input methods but does not stop other characters, so
    // pageNumberApplied still parses and range-checks both numbers. The texts given here,
    // "{pageNo} / {pageCount}", "1" and "0", satisfy its rules.
    QLineEdit* start = addField(QStringLiteral("fld_page_number_start"), ribbonText("fld_page_number_start"), QStringLiteral("1"),
                                Qt::ImhDigitsOnly);
    QLineEdit* from = addField(QStringLiteral("fld_page_number_from"), ribbonText("fld_page_number_from"), QStringLiteral("0"),
                               Qt::ImhDigitsOnly);
    addAction(QStringLiteral("act_cancel"), ribbonText("act_cancel"), {});
    addAction(QStringLiteral("act_remove"), ribbonText("act_remove"),
              [] { return QList{StudioLayoutCommands::pageNumber(false)}; });
    // The lambda holds the field pointers and reads their texts when it runs, so it sees what is
    // typed then and not the starting values.
    addAction(
        QStringLiteral("act_apply"), ribbonText("act_apply"),
        [format, start, from] { return onlyIfAny(pageNumberApplied(format->text(), start->text(), from->text())); },
        QStringLiteral("font-weight: 600;"));
}

WatermarkDialog::WatermarkDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_watermark"));
    setWindowTitle(QStringLiteral("Page Watermark"));
    QLineEdit* text = addField(QStringLiteral("fld_watermark_text"), QStringLiteral("Watermark Text"),
                               QStringLiteral("CONFIDENTIAL"), Qt::ImhNone);
    // The danger colour is turned into a style string once, while the dialog is being built.
    addAction(
        QStringLiteral("act_remove_watermark"), QStringLiteral("Remove Watermark"),
        [] { return QList{StudioLayoutCommands::deleteWatermark}; },
        QStringLiteral("color: %1;").arg(design::controlThemeFor(this).danger.name()));
    addAction(QStringLiteral("act_apply"), QStringLiteral("Apply"), [text] { return onlyIfAny(watermarkApplied(text->text())); });
}

}  // namespace nuvra::documents
