/*
 * Builds a modal, fixed-width dialog that shows one test version: its name, a version and state
 * pill, a card for each parameter, and the buttons. Everything is created in the constructor from
 * the record passed in, and the dialog stores no copy of it, so later changes to the version do
 * not appear. The dialog runs no import itself: each button just ends it with a result code, and
 * the opener reads that code to decide what follows.
 */
#include "modules/laboratory/presentation/catalog/lab_test_version_detail_dialog.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_pill.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace nuvra::lab::catalog {
namespace {

constexpr int kWidth = 600;
// Upper limit for the height of the parameter list, so that a version with many parameters does
// not stretch the dialog.
constexpr int kListHeight = 300;

// The unit is optional: for code GLU, type numeric and unit mg/dL the line ends in "numeric
// (mg/dL)".
QString parameterLine(const LabTestParameterDefinitionDTO& parameter) {
    QString line = QStringLiteral("Code: ") + parameter.code + QStringLiteral(" • Type: ") + parameter.valueType;
    // A missing unit and an empty one are treated alike; otherwise an empty one would leave a bare
    // pair of brackets.
    if (parameter.unitCode && !parameter.unitCode->isEmpty())
        line += QStringLiteral(" (") + *parameter.unitCode + QLatin1Char(')');
    return line;
}

}  // namespace

// Import is offered only on the caller's word; the version itself is not examined for it here.
LabTestVersionDetailDialog::LabTestVersionDetailDialog(const LabTestVersionDTO& version, bool offersImport, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("labTestVersionDetailDialog"));
    setModal(true);
    setFixedWidth(kWidth);
    const auto theme = design::controlThemeFor(parent);
    const bool arabic = labCatalogUsesArabic();
    setWindowTitle(labVersionDisplayName(version, arabic));

    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 16), 12);

    auto* head = new QHBoxLayout;
    title_ = design::plainText(new QLabel(labVersionDisplayName(version, arabic), this), design::TextWrap::words);
    title_->setObjectName(QStringLiteral("labVersionDetailTitle"));
    title_->setFont(design::themeFont(theme, theme.type.titleLarge, 700));
    head->addWidget(title_, 1);
    // Only isActive is read, so any version that is not active shows as INACTIVE, whatever the
    // reason.
    const QString state = version.isActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE");
    badge_ = labCatalogPill(QStringLiteral("v") + version.versionNumber + QStringLiteral(" • ") + state,
                            version.isActive ? theme.success : theme.textSecondary, this);
    badge_->setObjectName(QStringLiteral("labVersionDetailBadge"));
    head->addWidget(badge_, 0, Qt::AlignTop);
    column->addLayout(head);

    auto* heading = design::plainText(
        new QLabel(QStringLiteral("Test Parameters (") + QString::number(version.parameters.size()) + QLatin1Char(')'), this),
        design::TextWrap::words);
    heading->setObjectName(QStringLiteral("labVersionDetailParametersTitle"));
    heading->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    column->addWidget(heading);

    if (version.parameters.empty()) {
        auto* none = design::plainText(new QLabel(QStringLiteral("No parameters registered for this version."), this),
                                       design::TextWrap::words);
        none->setObjectName(QStringLiteral("labVersionDetailNoParameters"));
        none->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
        column->addWidget(none);
    } else {
        auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("labVersionDetailParameters"));
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        auto* list = design::flushColumn(content, 8);
        // Cards appear in the order of the vector; displayOrder supplies the number shown on a
        // card but does not sort them.
        for (const LabTestParameterDefinitionDTO& parameter : version.parameters)
            list->addWidget(parameterCard(parameter, arabic));
        // Takes up spare height, so the cards stay together at the top.
        list->addStretch(1);
        // The scroll area becomes the owner of content and, through it, of the cards.
        scroll->setWidget(content);
        // As tall as the cards, up to the list's limit; beyond it scrolls.
        scroll->setFixedHeight(std::min(kListHeight, content->sizeHint().height()));
        column->addWidget(scroll);
    }

    auto* foot = new QHBoxLayout;
    foot->setSpacing(8);
    foot->addStretch(1);
    // Ends with QDialog::Rejected, the same result as pressing Escape, so the opener need not tell
    // the two apart.
    close_ = new design::NuvraButton(
        {nuvra::tr("btn_close", {}, "laboratory"), [this] { reject(); }, design::NuvraButtonVariant::secondary}, this);
    close_->setObjectName(QStringLiteral("labVersionDetailClose"));
    foot->addWidget(close_);
    // Without the offer import_ stays null, so whoever calls importButton() must check it.
    if (offersImport) {
        // kImportChosen is 2 and so differs from Rejected (0) and Accepted (1); done() hides the
        // dialog and hands that code to the opener.
        design::NuvraButtonParams params{nuvra::tr("btn_import_to_facility", {}, "laboratory"), [this] { done(kImportChosen); }};
        params.icon = QStringLiteral("download");
        import_ = new design::NuvraButton(params, this);
        import_->setObjectName(QStringLiteral("labVersionDetailImport"));
        foot->addWidget(import_);
    }
    column->addLayout(foot);
}

// Returns a card without a parent; the caller has to put it into a layout, as the constructor
// does, for it to gain an owner.
QWidget* LabTestVersionDetailDialog::parameterCard(const LabTestParameterDefinitionDTO& parameter, bool arabic) {
    // Reads the theme from the dialog's parent, the same source the constructor uses, so the cards
    // match the rest.
    const auto theme = design::controlThemeFor(parentWidget());
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("labVersionParameter"));
    // The selector names the card's object name, so the border is not applied to the labels
    // inside; renaming the object without the selector would lose the frame.
    card->setStyleSheet(QStringLiteral("#labVersionParameter{border:1px solid %1;border-radius:8px;background:%2;}")
                            .arg(theme.outlineVariant.name(), theme.cardBackground.name()));
    auto* row = design::paddedRow(card, QMargins(12, 8, 12, 8), 12);
    // displayOrder is shown one higher, so 0 reads as 1.
    auto* order = new QLabel(QString::number(parameter.displayOrder + 1), card);
    order->setObjectName(QStringLiteral("labVersionParameterOrder"));
    order->setAlignment(Qt::AlignCenter);
    // A square of 28 with a corner radius of 14, half its side, comes out as a circle.
    order->setFixedSize(28, 28);
    QColor fill = theme.primary;
    fill.setAlphaF(0.12);
    // HexArgb writes the alpha into the colour; the plain name() used for the text would drop it
    // and give a solid fill.
    order->setStyleSheet(QStringLiteral("QLabel{border-radius:14px;background:%1;color:%2;font-weight:700;border:none;}")
                             .arg(fill.name(QColor::HexArgb), theme.primary.name()));
    row->addWidget(order, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = design::plainText(new QLabel(labParameterDisplayName(parameter, arabic), card), design::TextWrap::words);
    name->setObjectName(QStringLiteral("labVersionParameterName"));
    name->setFont(design::themeFont(theme, theme.type.bodyMedium, 700));
    name->setStyleSheet(QStringLiteral("border:none;"));
    auto* line = design::plainText(new QLabel(parameterLine(parameter), card), design::TextWrap::words);
    line->setObjectName(QStringLiteral("labVersionParameterLine"));
    line->setStyleSheet(QStringLiteral("border:none;color:%1;").arg(theme.textSecondary.name()));
    texts->addWidget(name);
    texts->addWidget(line);
    // The stretch gives the texts all spare width, which pushes the Required pill to the trailing
    // edge.
    row->addLayout(texts, 1);
    if (parameter.isRequired) {
        auto* required = labCatalogPill(QStringLiteral("Required"), theme.error, card);
        required->setObjectName(QStringLiteral("labVersionParameterRequired"));
        row->addWidget(required, 0, Qt::AlignTop);
    }
    return card;
}

}  // namespace nuvra::lab::catalog
