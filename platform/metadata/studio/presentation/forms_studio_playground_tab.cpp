/*
 * Lays out two cards side by side, an entry form and a read-only JSON view, and redraws both from
 * the page's state in render(). A typed value leaves through the playgroundChanged action and is
 * not stored here; it shows in the JSON view once render() is called with a state that holds it.
 * The form is costly to replace, so render() keeps a text fingerprint of what the form was built
 * from and compares it on each call. The constructor must run first, since it makes the column and
 * the placeholder that render() works on.
 */
#include "platform/metadata/studio/presentation/forms_studio_playground_tab.h"

#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/metadata/forms/metadata_form_engine.h"
#include "platform/metadata/services/dynamic_attributes_platform_service.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"
#include "platform/metadata/studio/model/forms_studio_model.h"
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

namespace {

const QString kNoValues = QStringLiteral("// Enter data on the left to see live JSON");

// Joins the direction flag and the JSON dump of each definition, in list order, so a changed,
// moved, added or removed definition gives another text. With no definitions the result is still
// "0" or "1", never empty, so the first render() always differs from the initially empty
// formLook_.
QString definitionsLook(const QList<DynamicAttributeDefinitionDTO>& definitions, bool rtl) {
    QString look = QString::number(rtl);
    for (const auto& d : definitions) look += QString::fromStdString(d.toJson().dump());
    return look;
}

}  // namespace

FormsStudioPlaygroundTab::FormsStudioPlaygroundTab(FormsStudioActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    const bool rtl = design::isRightToLeft(parent ? parent : this);
    auto* row = design::flushRow(this);

    auto* formContent = new QWidget(this);
    auto* formCardColumn = new QVBoxLayout(formContent);
    formCardColumn->addWidget(plainLabel(
        pick(rtl, QStringLiteral("معاينة حية للنموذج وتجربة الإدخال"), QStringLiteral("Live Interactive Form Preview")),
        formContent, 16, 600));
    formCardColumn->addWidget(divider(formContent));
    auto* scroll = design::makeFlatScrollArea(formContent);
    auto* scrolled = new QWidget(scroll);
    formColumn_ = new QVBoxLayout(scrolled);
    noFields_ = plainLabel(pick(rtl, QStringLiteral("لا توجد حقول للمعاينة"), QStringLiteral("No fields to preview")), scrolled);
    noFields_->setObjectName(QStringLiteral("playground_no_fields"));
    noFields_->setAlignment(Qt::AlignCenter);
    formColumn_->addWidget(noFields_);
    // The stretch takes up the spare height below, which keeps a short form at the top of the
    // scroll area.
    formColumn_->addStretch(1);
    scroll->setWidget(scrolled);
    formCardColumn->addWidget(scroll, 1);
    // The stretch factors 3 here and 2 on the output card share the row's width at about 60 to 40
    // percent.
    row->addWidget(raisedCard(formContent, this, QStringLiteral("playground_form_card")), 3);

    auto* outputContent = new QWidget(this);
    auto* outputColumn = new QVBoxLayout(outputContent);
    outputColumn->addWidget(
        plainLabel(pick(rtl, QStringLiteral("مخرج البيانات المباشر (JSON Output)"), QStringLiteral("Live JSON Payload")),
                   outputContent, 16, 600));
    outputColumn->addWidget(divider(outputContent));
    output_ = new QPlainTextEdit(outputContent);
    output_->setObjectName(QStringLiteral("playground_output"));
    output_->setReadOnly(true);
    // JSON reads left to right, so the view keeps that direction even when the page around it is
    // right to left.
    output_->setLayoutDirection(Qt::LeftToRight);
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setPixelSize(12);
    output_->setFont(mono);
    outputColumn->addWidget(output_, 1);
    row->addWidget(raisedCard(outputContent, this, QStringLiteral("playground_output_card")), 2);
}

void FormsStudioPlaygroundTab::render(const FormsStudioState& state) {
    const bool rtl = design::isRightToLeft(this);
    const QList<DynamicAttributeDefinitionDTO> definitions = previewDefinitions(state.fields, state.selectedEntityType);
    const QString look = definitionsLook(definitions, rtl);
    // The second test rebuilds a form that is gone although fields exist: form_ is a QPointer and
    // turns null when its widget is destroyed.
    if (look != formLook_ || (!form_ && !state.fields.isEmpty())) {
        formLook_ = look;
        // Deleting the widget also takes it out of formColumn_ and nulls form_. When there are no
        // fields it stays null, and deleting null does nothing.
        delete form_.data();
        if (!state.fields.isEmpty()) {
            // A new form starts from the values in the state, so entries survive a rebuild. A form
            // that is kept does not receive them again.
            QVariantMap values;
            for (const auto& [key, value] : state.playgroundValues.entries()) values.insert(key, value);
            form_ = new MetadataFormRenderer(DynamicAttributesPlatformService::buildSchemaFromDefinitions(definitions), values,
                                             [this](const QString& key, const QVariant& value) {
                                                 // Calling an empty std::function throws, so an
                                                 // action that was not supplied is skipped.
                                                 if (actions_.playgroundChanged) actions_.playgroundChanged(key, value);
                                             });
            form_->setObjectName(QStringLiteral("playground_form"));
            // Index 0 puts the form above the placeholder and the stretch; the layout also gives
            // the form its parent widget.
            formColumn_->insertWidget(0, form_);
        }
    }
    noFields_->setVisible(state.fields.isEmpty());
    const QString text = state.playgroundValues.isEmpty() ? kNoValues : prettyPrintMap(state.playgroundValues);
    // Setting the text again would reset the cursor, the selection and the scroll position, so
    // equal text is left alone.
    if (output_->toPlainText() != text) output_->setPlainText(text);
}

}  // namespace nuvra::metadata::studio
