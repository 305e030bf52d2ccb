/*
 * Draws a bordered box with an icon, a caption and one of three parts: spinner, message or
 * drop-down. render rebuilds the view from params_, and runs at construction, from setParams, on a
 * restyle and on a language change. A user's pick goes out through onChanged without touching
 * params_, so the selection settles when the owner calls setParams with the new id.
 */
#include "platform/design_system/components/facility/nuvra_facility_selector.h"

#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/localization_extension.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraFacilitySelector::NuvraFacilitySelector(NuvraFacilitySelectorParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    // The style sheet in render selects this widget by this name, so the two must stay alike.
    // WA_StyledBackground lets a plain QWidget subclass paint that border.
    setObjectName(QStringLiteral("facility_selector"));
    setAttribute(Qt::WA_StyledBackground);
    auto* row = design::paddedRow(this, QMargins(12, 8, 12, 8), 8);
    icon_ = new IconView(this);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    caption_ = makePlainLabel(QString(), this);
    spinner_ = new NuvraSpinner(16, this);
    message_ = makePlainLabel(QString(), this);
    dropDown_ = new QComboBox(this);
    dropDown_->setObjectName(QStringLiteral("facility_selector_drop_down"));
    column->addWidget(caption_);
    column->addWidget(spinner_);
    column->addWidget(message_);
    column->addWidget(dropDown_);
    row->addLayout(column, 1);
    // activated fires for a user's choice, even of the row already current, and not for
    // setCurrentIndex, so render cannot report a pick.
    connect(dropDown_, &QComboBox::activated, this, &NuvraFacilitySelector::picked);
    watchRestyle(this, [this] { render(); });
    render();
}

void NuvraFacilitySelector::setParams(NuvraFacilitySelectorParams params) {
    params_ = std::move(params);
    render();
}

std::optional<NuvraFacilityItem> NuvraFacilitySelector::currentItem(const NuvraFacilitySelectorParams& params) {
    if (!params.selectedId) return std::nullopt;
    for (const auto& facility : params.facilities) {
        if (facility.id == *params.selectedId) return facility;
    }
    return std::nullopt;
}

void NuvraFacilitySelector::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) render();
}

void NuvraFacilitySelector::render() {
    const ControlTheme theme = controlThemeFor(this);
    const QString caption = params_.label.value_or(nuvra::tr("lbl_facility_context"));
    const auto current = currentItem(params_);
    // The id selector keeps the border off the child widgets.
    setStyleSheet(QStringLiteral("#facility_selector { border: 1px solid %1; border-radius: %2px; }")
                      .arg(theme.inputBorder.name(QColor::HexArgb))
                      .arg(theme.radius.md));
    icon_->setIcon(QStringLiteral("business"), 20, theme.primary);
    caption_->setText(caption);
    applyLabelStyle(caption_, themeFont(theme, theme.type.labelMedium), theme.muted);
    setAccessibleName(caption);

    // Loading wins over everything, then an empty list, then enabled. An empty list while loading
    // shows the spinner, not the empty message; three facilities with enabled false show the
    // message holding the current name.
    const bool empty = !params_.isLoading && params_.facilities.empty();
    const bool choosing = !params_.isLoading && !empty && params_.enabled;
    spinner_->setVisible(params_.isLoading);
    message_->setVisible(!params_.isLoading && !choosing);
    dropDown_->setVisible(choosing);

    if (empty) {
        QFont font = themeFont(theme, theme.type.bodyMedium);
        font.setItalic(true);
        message_->setText(nuvra::tr("facility_selector_empty"));
        applyLabelStyle(message_, font, theme.error);
    } else if (!choosing && !params_.isLoading) {
        message_->setText(current ? current->name : nuvra::tr("facility_selector_unassigned"));
        applyLabelStyle(message_, themeFont(theme, theme.type.bodyMedium, 700), theme.textPrimary);
    }

    // Refilling can change the current index several times; the blocker keeps listeners of the
    // drop-down's signals from seeing those steps.
    const QSignalBlocker block(dropDown_);
    dropDown_->clear();
    dropDown_->setPlaceholderText(nuvra::tr("facility_selector_hint"));
    int currentIndex = -1;
    for (int i = 0; i < int(params_.facilities.size()); ++i) {
        const auto& facility = params_.facilities[size_t(i)];
        dropDown_->addItem(facility.name, facility.id);
        // With duplicate ids the first row wins, as in currentItem, and later ones stay unmarked.
        if (current && currentIndex < 0 && facility.id == current->id) {
            currentIndex = i;
            QFont bold = dropDown_->font();
            bold.setBold(true);
            dropDown_->setItemData(i, bold, Qt::FontRole);
        }
    }
    // No current facility: the placeholder shows rather than a facility the
    // screen is not working in.
    dropDown_->setCurrentIndex(currentIndex);

    if (params_.width) {
        setFixedWidth(*params_.width);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        // Undoes an earlier setFixedWidth, which pins both limits; without this, params that drop
        // the width would leave the old one in force.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
}

// Looks the facility up by the id stored with the row, so onChanged gets the full item. An id no
// longer in params_ reports nothing.
void NuvraFacilitySelector::picked(int index) {
    if (index < 0) return;
    const QString id = dropDown_->itemData(index).toString();
    for (const auto& facility : params_.facilities) {
        if (facility.id == id) {
            if (params_.onChanged) params_.onChanged(facility);
            return;
        }
    }
}

}  // namespace nuvra::design
