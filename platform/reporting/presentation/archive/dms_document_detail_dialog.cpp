/*
 * Builds a dialog with one document's facts: a header, a grid of labels and values, two notes and
 * a row of buttons. Everything is created in the constructor from the document passed in, and the
 * dialog keeps no copy of the record. Each grid row is also remembered under its text key, which
 * is how rowValue finds it again. The template and preview buttons close the dialog before they
 * run their callback, while download leaves it open.
 */
#include "platform/reporting/presentation/archive/dms_document_detail_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/presentation/archive/dms_archive_rules.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

constexpr int kLabelColumn = 160;

// The returned row has no parent yet: the caller has to add it to a layout, which then owns it.
// The icon and label belong to `parent` from the start.
QHBoxLayout* noteRow(const QString& icon, const QColor& colour, const QString& text, bool bold, QWidget* parent) {
    auto* row = new QHBoxLayout;
    auto* mark = new design::IconView(parent);
    mark->setIcon(icon, 20, colour);
    // Keeps the icon beside the first line when the note wraps over several.
    row->addWidget(mark, 0, Qt::AlignTop);
    QLabel* label = design::makePlainLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    row->addWidget(label, 1);
    return row;
}

}  // namespace

DmsDocumentDetailDialog::DmsDocumentDetailDialog(const DmsDocumentItem& document, DmsDocumentDetailActions actions,
                                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dms-document-detail"));
    setWindowTitle(document.documentCode);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const DmsTypePresentation type = dmsTypePresentation(document.documentType, theme);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(type.icon, 24, type.accent);
    header->addWidget(icon);
    QLabel* code = makeBoldLabel(document.documentCode, this);
    header->addWidget(code, 1);
    column->addLayout(header);

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, kLabelColumn);
    grid->setColumnStretch(1, 1);
    // Each call takes the next row from the grid's current row count, so the order of the calls
    // below is the order on screen. It captures locals by reference and is meant for use inside
    // this constructor only.
    const auto addRow = [&](const char* key, const QString& value, bool isCode = false) {
        const int at = grid->rowCount();
        QLabel* label = design::makePlainLabel(dmsText(QString::fromLatin1(key)), this);
        design::alignToStartEdge(label, this);
        grid->addWidget(label, at, 0, Qt::AlignTop);
        QLabel* shown = design::makePlainLabel(value, this);
        shown->setWordWrap(true);
        // Lets the user select a value with the mouse and copy it, which matters most for the long
        // hash.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        design::alignToStartEdge(shown, this);
        if (isCode) {
            QFont mono = nuvra::design::fixedPitchFont();
            mono.setPixelSize(12);
            mono.setBold(true);
            shown->setFont(mono);
        }
        grid->addWidget(shown, at, 1);
        // The key is stored untranslated, so lookups don't depend on the language. The label
        // pointer is not owned here; the dialog deletes the label as its child.
        rows_.append({QString::fromLatin1(key), shown});
    };
    addRow("dms_detail_category_type", type.label);
    addRow("dms_detail_code", document.documentType);
    addRow("dms_detail_status", dmsText(DmsArchiveRules::lockStateKey(document)));
    addRow("dms_detail_approval", document.approvalState);
    addRow("dms_detail_created_at", DmsArchiveRules::createdAtText(document.createdAt));
    // Version 3 of a document with 5 versions reads "v3 (5)".
    addRow("dms_detail_version", QStringLiteral("v%1 (%2)").arg(document.versionNumber).arg(document.versionCount));
    // A document without a hash gets no row at all, rather than a label with a blank beside it.
    if (!document.versionHash.isEmpty()) addRow("dms_detail_hash", document.versionHash, true);
    column->addLayout(grid);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    column->addLayout(
        noteRow(QStringLiteral("verified"), theme.success, dmsText(QStringLiteral("dms_detail_immutable_note")), true, this));
    column->addLayout(
        noteRow(QStringLiteral("qr_code_scanner"), theme.primary, dmsText(QStringLiteral("dms_detail_qr_active")), false, this));

    auto* actionsRow = new QWidget(this);
    auto* buttons = new design::FlowLayout(actionsRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    const QString templateLabel = dmsText(QStringLiteral("data_hub_view_template"));
    // The callback is copied into the closure because `actions` is gone once the constructor
    // returns. accept() comes first, so the dialog is already hidden when the callback opens
    // something else. An empty callback is skipped, but the press still closes the dialog.
    viewTemplate_ = new design::NuvraButton({.label = templateLabel,
                                             .onPressed =
                                                 [this, open = actions.onViewTemplate] {
                                                     accept();
                                                     if (open) open();
                                                 },
                                             .variant = design::NuvraButtonVariant::text,
                                             .icon = QStringLiteral("menu_book")},
                                            this);
    viewTemplate_->setObjectName(QStringLiteral("dms-detail-view-template"));
    const QString previewLabel = dmsText(QStringLiteral("dms_action_preview_pdf"));
    // Follows the same order as the template button: close with an accepted result, then call the
    // copied callback if there is one.
    preview_ = new design::NuvraButton({.label = previewLabel,
                                        .onPressed =
                                            [this, preview = actions.onPreviewPdf] {
                                                accept();
                                                if (preview) preview();
                                            },
                                        .variant = design::NuvraButtonVariant::outlined,
                                        .icon = QStringLiteral("visibility")},
                                       this);
    preview_->setObjectName(QStringLiteral("dms-detail-preview"));
    const QString downloadLabel = dmsText(QStringLiteral("dms_download_pdf"));
    // Captures no `this` and doesn't call accept(), so the dialog stays up and the button can be
    // pressed again.
    download_ = new design::NuvraButton({.label = downloadLabel,
                                         .onPressed =
                                             [download = actions.onDownloadPdf] {
                                                 if (download) download();
                                             },
                                         .icon = QStringLiteral("download")},
                                        this);
    download_->setObjectName(QStringLiteral("dms-detail-download"));
    const QString cancelLabel = nuvra::tr(u"btn_cancel", {}, u"platform.reporting.query_builder");
    // The one button here that ends with a rejected result, so a caller that checks the result can
    // tell it from template and preview. Its text comes from the query builder's translations, not
    // through dmsText.
    cancel_ = new design::NuvraButton(
        {.label = cancelLabel, .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    cancel_->setObjectName(QStringLiteral("dms-detail-cancel"));
    for (QWidget* button : {viewTemplate_, preview_, download_, cancel_}) buttons->addWidget(button);
    column->addWidget(actionsRow);
    // 520 is the width left for the content, and the margins come on top: with 11 on each side the
    // minimum is 542.
    setMinimumWidth(520 + column->contentsMargins().left() + column->contentsMargins().right());
}

// Returns the displayed text of the first row with this key. An empty answer can also come from a
// row that is shown with an empty value, such as a blank approval state, so it doesn't prove that
// the row is absent.
QString DmsDocumentDetailDialog::rowValue(const QString& labelKey) const {
    for (const auto& [key, label] : rows_) {
        if (key == labelKey) return label->text();
    }
    return {};
}

}  // namespace nuvra::reporting
