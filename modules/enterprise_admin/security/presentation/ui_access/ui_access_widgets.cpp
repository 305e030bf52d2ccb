/*
 * Builds small widgets for the UI access pages: labels, a title bar, a row of filter chips and a
 * search box. Module texts come from uiText, and the translated variants ask for them again on a
 * language change. The builders keep no state of their own; what a callback needs is captured in
 * it or stored on the widget.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

#include <memory>
#include <optional>

namespace nuvra::ui_access {

// A pixelSize of 0 keeps the label's own font size, while the weight is set either way.
QLabel* plainLabel(const QString& text, QWidget* parent, int pixelSize, bool bold) {
    auto* label = design::makePlainLabel(text, parent);
    QFont font = label->font();
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A null fallback is passed on as "no fallback", not as an empty text. Fallbacks are read as UTF-8
// because they may hold Arabic.
QString uiText(const char* key, const char* fallback) {
    return eaTr(QString::fromLatin1(key), {}, fallback ? std::optional<QString>(QString::fromUtf8(fallback)) : std::nullopt);
}

// The pointers are captured, not the text, so key and fallback must outlive the label; string
// literals do.
QLabel* translatedLabel(const char* key, const char* fallback, QWidget* parent, int pixelSize, bool bold) {
    return design::retranslated(plainLabel(QString(), parent, pixelSize, bold),
                                [key, fallback](QLabel* label) { label->setText(uiText(key, fallback)); });
}

design::NuvraButton* withTranslatedLabel(design::NuvraButton* button, const char* key, const char* fallback) {
    return design::retranslated(button, [key, fallback](design::NuvraButton* shown) {
        // Starts from the button's current params, so a loading state or action set since the last
        // language change survives the new label.
        design::NuvraButtonParams params = shown->params();
        params.label = uiText(key, fallback);
        shown->setParams(params);
    });
}

QWidget* titleBar(const QString& title, QWidget* action, std::function<void()> onBack, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("uiAccessTitleBar"));
    auto* row = design::paddedRow(bar, QMargins(12, 8, 12, 8));
    // An empty onBack leaves the back button out.
    if (onBack) {
        design::NuvraIconButtonParams back;
        back.icon = QStringLiteral("arrow_back");
        back.onPressed = std::move(onBack);
        auto* button = new design::NuvraIconButton(back, bar);
        button->setObjectName(QStringLiteral("uiAccessBack"));
        row->addWidget(button);
    }
    auto* label = plainLabel(title, bar, 20, true);
    label->setObjectName(QStringLiteral("uiAccessTitle"));
    row->addWidget(label, 1);
    if (action) {
        action->setParent(bar);
        row->addWidget(action);
    }
    return bar;
}

QWidget* filterChipRow(const std::vector<std::pair<QString, QString>>& chips, const QString& prefix,
                       std::function<void(const QString&)> onChosen, QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent, prefix + QStringLiteral("row"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* strip = new QWidget(scroll);
    auto* row = design::paddedRow(strip, QMargins(0, 2, 0, 2));
    // The value is also stored as a property, which selectFilterChip reads to find its chip. A
    // click just reports the value; the caller marks the choice.
    for (const auto& [text, value] : chips) {
        auto* chip = new design::NuvraChip(text, design::NuvraChipKind::filter, strip);
        chip->setObjectName(prefix + value);
        chip->setProperty("filterValue", value);
        QObject::connect(chip, &QAbstractButton::clicked, chip, [onChosen, value = value] { onChosen(value); });
        row->addWidget(chip);
    }
    row->addStretch();
    scroll->setWidget(strip);
    // Measured after the chips are in, so the strip's hint counts them: a hint of 36 gives a
    // height of 50.
    scroll->setFixedHeight(strip->sizeHint().height() + 14);
    return scroll;
}

// Unmarks the chips with other values, so a value that no chip has leaves none marked.
void selectFilterChip(QWidget* row, const QString& selected) {
    for (auto* chip : row->findChildren<design::NuvraChip*>()) {
        chip->setSelected(chip->property("filterValue").toString() == selected);
    }
}

design::NuvraSearchBox* redrawingSearchBox(const char* hintKey, const char* name, std::function<void()> redraw, QWidget* parent) {
    // onClear is written before the box exists, so it holds a shared cell that is filled once the
    // box is made. The cell does not own the box and reads null after its destruction.
    auto shown = std::make_shared<QPointer<design::NuvraSearchBox>>();
    design::NuvraSearchBoxParams params;
    params.hint = uiText(hintKey);
    params.onChanged = [redraw](const QString&) { redraw(); };
    params.onClear = [shown, redraw] {
        if (*shown) (*shown)->lineEdit()->clear();
        redraw();
    };
    auto* box = new design::NuvraSearchBox(params, parent);
    *shown = box;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace nuvra::ui_access
