/*
 * Builds the picture size and crop dialogs from the fields and actions of StudioCommandDialog.
 * Each constructor adds its fields first and then an apply action that hands their texts to a rule
 * in image_rules, which returns a command or none. The dialogs do no checking of their own.
 */
#include "nuvra_documents/src/ribbon/tabs/image_dialogs.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/image_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"

#include <QLineEdit>

namespace nuvra::documents {
namespace {

// An input method hint only guides on-screen keyboards and does not filter typed text, so signs
// and letters can still arrive and the rules must handle them.
constexpr Qt::InputMethodHints kUnsignedDecimal = Qt::ImhFormattedNumbersOnly;
const QString kEmphasis = QStringLiteral("font-weight: 600;");

}  // namespace

ImageDimensionsDialog::ImageDimensionsDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_image_size"));
    setWindowTitle(ribbonText("dlg_image_size_title"));
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    // Both fields start empty, and a blank one means that this side is not set. Applying with both
    // blank yields no command.
    QLineEdit* width = addField(QStringLiteral("fld_image_width"), ribbonText("fld_image_width"), QString(), kUnsignedDecimal);
    QLineEdit* height = addField(QStringLiteral("fld_image_height"), ribbonText("fld_image_height"), QString(), kUnsignedDecimal);
    addAction(QStringLiteral("act_cancel"), ribbonText("act_cancel"), {});
    addAction(
        QStringLiteral("act_apply"), ribbonText("act_apply"),
        [width, height] { return onlyIfAny(imageDimensionsApplied(width->text(), height->text())); }, kEmphasis);
}

ImageCropDialog::ImageCropDialog(QWidget* parent) : StudioCommandDialog(parent) {
    setObjectName(QStringLiteral("dlg_image_crop"));
    setWindowTitle(ribbonText("dlg_image_crop_title"));
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    // The starting values 0, 0, 100 and 100 already pass the crop rule, so applying without edits
    // yields a crop command. Clearing any one field yields none, unlike in the size dialog.
    QLineEdit* x = addField(QStringLiteral("fld_crop_x"), ribbonText("fld_crop_x"), QStringLiteral("0"), kUnsignedDecimal);
    QLineEdit* y = addField(QStringLiteral("fld_crop_y"), ribbonText("fld_crop_y"), QStringLiteral("0"), kUnsignedDecimal);
    QLineEdit* width =
        addField(QStringLiteral("fld_image_width"), ribbonText("fld_image_width"), QStringLiteral("100"), kUnsignedDecimal);
    QLineEdit* height =
        addField(QStringLiteral("fld_image_height"), ribbonText("fld_image_height"), QStringLiteral("100"), kUnsignedDecimal);
    addAction(QStringLiteral("act_cancel"), ribbonText("act_cancel"), {});
    addAction(
        QStringLiteral("act_apply"), ribbonText("act_apply"),
        [x, y, width, height] { return onlyIfAny(imageCropApplied(x->text(), y->text(), width->text(), height->text())); },
        kEmphasis);
}

}  // namespace nuvra::documents
