/*
 * Lets the portal's title and description be edited per language, with one chip and one prebuilt
 * page of fields for each. The state supplies the text controllers and the editing language; the
 * fields are bound to those controllers, so switching language turns a page instead of loading
 * text. Chip clicks write to the state, while render() reads it back and brings chips, heading and
 * page into line. Typed titles take a shorter path, through renderChips() alone.
 */
#include "modules/facilities/presentation/views/portal_localization_tab.h"

#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::facilities {

QString portalLanguageChipText(const QString& language, const QString& defaultLanguage) {
    QString text = language.toUpper();
    // With "en" as the default, "en" becomes "EN (الافتراضية)" while "ar" stays plain "AR".
    if (language == defaultLanguage) text += QStringLiteral(" (الافتراضية)");
    return text;
}

PortalLocalizationTab::PortalLocalizationTab(PortalStudioState& state, QWidget* parent)
    : QWidget(parent), state_(state), heading_(new QLabel), fields_(new QStackedWidget) {
    setObjectName(QStringLiteral("portalLocalizationTab"));
    auto* column = new QVBoxLayout(this);
    auto* chipRow = new QHBoxLayout;
    for (const QString& language : portalLanguages()) {
        auto* chip = new design::NuvraChip(language.toUpper(), design::NuvraChipKind::choice);
        chip->setObjectName(QStringLiteral("portalLanguageChip_") + language);
        // Choosing the chip already selected changes nothing.
        connect(chip, &QAbstractButton::clicked, this, [this, language] { state_.setEditingLocale(language); });
        chips_.insert(language, chip);
        chipRow->addWidget(chip);

        auto* page = new QWidget;
        auto* fields = design::flushColumn(page);
        design::NuvraTextFieldParams title;
        title.label = QStringLiteral("عنوان البوابة / اسم المنشأة المترجم");
        title.controller = state_.title(language);
        // The chip marks follow the typed titles.
        title.onChanged = [this](const QString&) { renderChips(); };
        auto* titleField = new design::NuvraTextField(title);
        titleField->setObjectName(QStringLiteral("portalTitleField_") + language);
        // The controller comes from the state, so its own signal is followed as well as the
        // field's callback. Passing this as context ends the connection when the tab is destroyed.
        connect(state_.title(language).get(), &design::NuvraTextController::textChanged, this, [this] { renderChips(); });
        design::NuvraTextFieldParams description;
        description.label = QStringLiteral("الوصف العام / نبذة المنشأة");
        description.maxLines = 3;
        description.minLines = 3;
        description.controller = state_.description(language);
        auto* descriptionField = new design::NuvraTextField(description);
        descriptionField->setObjectName(QStringLiteral("portalDescriptionField_") + language);
        fields->addWidget(titleField);
        fields->addWidget(descriptionField);
        fields->addStretch();
        titles_.insert(language, titleField);
        descriptions_.insert(language, descriptionField);
        // Pages are added in portalLanguages() order, so a page's index equals its language's
        // position; render() depends on that match.
        fields_->addWidget(page);
    }
    chipRow->addStretch();
    column->addLayout(chipRow);

    auto* body = new QWidget;
    auto* cardColumn = new QVBoxLayout(body);
    heading_->setObjectName(QStringLiteral("portalLocalizationHeading"));
    heading_->setTextFormat(Qt::PlainText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    cardColumn->addWidget(heading_);
    cardColumn->addWidget(fields_);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    column->addWidget(new design::NuvraCard(body, card));
    column->addStretch();
    // Runs last, because renderChips() expects a chip for each portal language and the page lookup
    // expects a filled stack.
    render();
}

QWidget* PortalLocalizationTab::shownFields() const { return fields_->currentWidget(); }

void PortalLocalizationTab::renderChips() {
    // The theme is read on each call, so the icon colours are those in force at the latest render.
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (const QString& language : portalLanguages()) {
        design::NuvraChip* chip = chips_.value(language);
        chip->setText(portalLanguageChipText(language, state_.defaultLocale()));
        chip->setSelected(language == state_.editingLocale());
        // A title of spaces alone counts as missing, so its chip keeps the unchecked icon.
        const bool typed = !state_.title(language)->text().trimmed().isEmpty();
        chip->setLeadingIcon(typed ? QStringLiteral("check_circle") : QStringLiteral("radio_button_unchecked"),
                             typed ? theme.success : theme.muted);
    }
}

// Call this after the editing or default language changes in the state; the tab itself listens
// only to the titles.
void PortalLocalizationTab::render() {
    renderChips();
    const QString editing = state_.editingLocale();
    heading_->setText(QStringLiteral("نصوص العنوان والوصف العام (") + editing.toUpper() + u')');
    // indexOf gives -1 for a language outside the list, and the page shown before then stays.
    const int index = int(portalLanguages().indexOf(editing));
    if (index >= 0) fields_->setCurrentIndex(index);
}

}  // namespace nuvra::facilities
