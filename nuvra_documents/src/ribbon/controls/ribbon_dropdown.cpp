/*
 * Wraps a combo box so that its owner sets the entries and the current one through present(),
 * while the handler hears of a person's pick alone. Both directions use plain indexes;
 * RibbonChoices maps them to values.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"

#include <QSignalBlocker>

namespace nuvra::documents {

RibbonDropdown::RibbonDropdown(int width, ChoiceHandler onChosen, QWidget* parent)
    : QComboBox(parent), onChosen_(std::move(onChosen)) {
    setFixedSize(width, 24);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setStyleSheet(
        QStringLiteral("QComboBox { font-size: 12px; border: 1px solid palette(mid); border-radius: 4px;"
                       " padding: 0 4px; }"));
    // Only a person's pick: setting the current entry from the selection sends nothing.
    connect(this, &QComboBox::activated, this, [this](int index) {
        // The enabled check also drops a signal emitted while the dropdown is disabled.
        if (isEnabled() && onChosen_ && index >= 0) onChosen_(index);
    });
}

void RibbonDropdown::present(const QStringList& labels, std::optional<int> current, const QString& hint, bool enabled) {
    const QSignalBlocker quiet(this);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown.append(itemText(i));
    // Unchanged entries are kept, so a new selection does not rebuild the list.
    if (shown != labels) {
        clear();
        addItems(labels);
    }
    setPlaceholderText(hint);
    // Set after filling, since adding to an empty box can select its first entry. With three
    // labels, an index of 3 becomes -1 and the hint shows.
    setCurrentIndex(current && *current >= 0 && *current < labels.size() ? *current : -1);
    setEnabled(enabled);
    setToolTip(currentIndex() >= 0 ? currentText() : hint);
}

}  // namespace nuvra::documents
