/*
 * Wraps a search box so that its clear button follows the text. The box takes its hint and
 * handlers as one set of parameters, so showing or hiding the button means installing a new set,
 * which showClear does. The constructor installs the first set, and later switches are queued from
 * the handlers.
 */
#include "platform/reporting/presentation/simple_builder/builder_search_field.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace nuvra::reporting {

BuilderSearchField::BuilderSearchField(const QString& hint, const QString& clearName,
                                       std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), hint_(hint), clearName_(clearName), onChanged_(std::move(onChanged)) {
    auto* layout = design::flushColumn(this);
    box_ = new design::NuvraSearchBox({}, this);
    layout->addWidget(box_);
    box_->clearButton()->setObjectName(clearName_);
    box_->clearButton()->setToolTip(FilterEditorRules::builderText(u"report_query_clear_search"));
    showClear(false);
}

QLineEdit* BuilderSearchField::lineEdit() const { return box_->lineEdit(); }

QWidget* BuilderSearchField::clearButton() const { return box_->clearButton(); }

// The text handler asks for a switch only when the button's state disagrees with the text, so
// typing "a" then "ab" switches once. The queued call reads the text again and so settles on what
// is there by then. `this` is its context object, so it is dropped if the widget is destroyed
// first.
void BuilderSearchField::showClear(bool shown) {
    clearShown_ = shown;
    design::NuvraSearchBoxParams params{.hint = hint_, .onChanged = [this](const QString& text) {
                                            if (onChanged_) onChanged_(text);
                                            // New params would free the handler that runs now.
                                            if (text.isEmpty() == clearShown_)
                                                QMetaObject::invokeMethod(
                                                    this, [this] { showClear(!lineEdit()->text().isEmpty()); },
                                                    Qt::QueuedConnection);
                                        }};
    // Leaving onClear unset is how the button is hidden.
    if (shown)
        params.onClear = [this] {
            lineEdit()->clear();
            if (onChanged_) onChanged_(QString());
            QMetaObject::invokeMethod(
                this, [this] { showClear(false); }, Qt::QueuedConnection);
        };
    box_->setParams(std::move(params));
}

}  // namespace nuvra::reporting
