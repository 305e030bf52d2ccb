/*
 * Builds the dialogs for formulas, hyperlinks and form controls on StudioCommandDialog. Each adds
 * its fields, a cancel action without a handler and an insert action that passes the current texts
 * to a function from insert_rules, whose optional result goes through onlyIfAny. What counts as
 * valid input is therefore decided in those rules and not here.
 */
#include "nuvra_documents/src/ribbon/tabs/insert_dialogs.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/insert_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"

#include <QLineEdit>

namespace nuvra::documents {

FormulaDialog::FormulaDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_formula"));
    setWindowTitle(ribbonText("dlg_formula_title"));
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    QLineEdit* expression =
        addField(QStringLiteral("fld_formula_latex"), ribbonText("fld_formula_latex"), QStringLiteral("E = mc^2"));
    // The focus goes to the expression so that typing can begin at once.
    expression->setFocus();
    addAction(QStringLiteral("act_cancel"), ribbonText("act_cancel"), {});
    addAction(QStringLiteral("act_insert"), ribbonText("act_insert"),
              [expression] { return onlyIfAny(formulaInserted(expression->text())); });
}

// Unlike its neighbours, this dialog uses fixed English texts and sets no layout direction, so it
// does not follow the ribbon's localizations.
HyperlinkDialog::HyperlinkDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_hyperlink"));
    setWindowTitle(QStringLiteral("Insert Hyperlink"));
    QLineEdit* text = addField(QStringLiteral("fld_hyperlink_text"), QStringLiteral("Display Text"), QString());
    // The field starts with a scheme already in it, so an untouched URL reaches hyperlinkInserted
    // as that prefix and not as an empty text.
    QLineEdit* url = addField(QStringLiteral("fld_hyperlink_url"), QStringLiteral("URL"), QStringLiteral("https://"),
                              Qt::ImhUrlCharactersOnly);
    addAction(QStringLiteral("act_cancel"), QStringLiteral("Cancel"), {});
    addAction(QStringLiteral("act_insert"), QStringLiteral("Insert"),
              [text, url] { return onlyIfAny(hyperlinkInserted(text->text(), url->text())); });
}

ControlDialog::ControlDialog(const QString& kind, QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_control"));
    setWindowTitle(ribbonText("dlg_control_title"));
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    QLineEdit* placeholder =
        addField(QStringLiteral("fld_control_placeholder"), ribbonText("fld_control_placeholder"), QString());
    // The options field exists only for kinds that take options; for the others the pointer stays
    // null, and the insert action has to allow for that.
    QLineEdit* options = controlTakesOptions(kind)
                             ? addField(QStringLiteral("fld_control_options"), ribbonText("fld_control_options"), QString())
                             : nullptr;
    addAction(QStringLiteral("act_cancel"), ribbonText("act_cancel"), {});
    // The kind is captured by copy because the parameter is a reference that may be gone when the
    // action runs. The line edits are captured as pointers and read only then.
    addAction(QStringLiteral("act_insert"), ribbonText("act_insert"), [kind, placeholder, options] {
        return onlyIfAny(controlInserted(kind, placeholder->text(), options ? options->text() : QString()));
    });
}

}  // namespace nuvra::documents
