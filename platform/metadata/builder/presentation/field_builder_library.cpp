/*
 * Shows a palette of field kinds, one button row per entry of a constant table, and reports a
 * click through a callback that receives the row's kind. The constructor creates the rows without
 * text and collects their labels in table order. Texts are set in one place, which pairs labels
 * with table entries by index. It runs at the end of construction, once the labels exist, and
 * again on a language change.
 */
#include "platform/metadata/builder/presentation/field_builder_library.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/themed_divider.h"
#include "platform/localization/localization_extension.h"
#include "platform/metadata/builder/presentation/builder_panel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

namespace {

struct Entry {
    DynamicFieldType type;
    const char* icon;
    // A translation key, not a text. It is looked up at each retranslation, so the table can stay
    // constant while the language changes.
    const char* labelKey;
};

constexpr Entry kEntries[] = {
    {DynamicFieldType::text, "text_fields", "builderTypeString"},
    {DynamicFieldType::number, "numbers", "builderTypeNumber"},
    {DynamicFieldType::boolean, "toggle_on", "builderTypeBoolean"},
    {DynamicFieldType::date, "calendar_month", "builderTypeDate"},
    {DynamicFieldType::select, "list", "builderTypeSelect"},
    {DynamicFieldType::multiSelect, "checklist", "builderTypeMultiSelect"},
    {DynamicFieldType::json, "data_object", "builderTypeJson"},
};

// A compact row that is one button: icon, label and the add mark at the end.
class LibraryRow final : public QAbstractButton {
public:
    // The label reference is an output: the row creates the label empty and hands the pointer
    // back, so that the owner can set its text later.
    LibraryRow(const Entry& entry, QLabel*& label, QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("builder_library_") + apiName(entry.type));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        auto* row = design::paddedRow(this, QMargins(8, 6, 8, 6));
        auto* icon = primaryIcon(QString::fromLatin1(entry.icon), 20, this);
        row->addWidget(icon);
        label = lookLabel({}, TextLook::body, this);
        row->addWidget(label, 1);
        auto* add = primaryIcon(QStringLiteral("add_circle_outline"), 20, this);
        row->addWidget(add);
        // The children let mouse events through, so a press on the icon or the text lands on the
        // button itself and counts as a click on the row.
        for (QWidget* child : {static_cast<QWidget*>(icon), static_cast<QWidget*>(label), static_cast<QWidget*>(add)}) {
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // At rest nothing is painted and the background shows through. A pressed row is tinted at 14
    // percent opacity, a row that is only hovered at 7 percent; pressed wins when both hold.
    void paintEvent(QPaintEvent*) override {
        if (!underMouse() && !isDown()) return;
        const design::ControlTheme theme = design::controlThemeFor(this);
        QColor fill = theme.primary;
        fill.setAlphaF(isDown() ? 0.14 : 0.07);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), theme.radius.sm, theme.radius.sm);
    }
};

}  // namespace

FieldBuilderLibrary::FieldBuilderLibrary(std::function<void(DynamicFieldType)> onAdd, QWidget* parent) : QWidget(parent) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(4);
    heading_ = panelHeading({}, 16, content);
    column->addWidget(heading_);
    column->addWidget(design::themedDivider(content));
    for (const Entry& entry : kEntries) {
        QLabel* label = nullptr;
        auto* row = new LibraryRow(entry, label, content);
        labels_.append(label);
        // Callback and kind are copied into the lambda, because both the loop variable and the
        // constructor argument are gone when a click arrives.
        connect(row, &QAbstractButton::clicked, this, [onAdd, type = entry.type] { onAdd(type); });
        column->addWidget(row);
    }
    column->addStretch(1);
    auto* outer = design::flushColumn(this);
    outer->addWidget(panelCard(panelScroll(content, this), QStringLiteral("builder_library"), this));
    retranslate();
}

void FieldBuilderLibrary::retranslate() {
    heading_->setText(nuvra::tr("builderLibraryTitle"));
    // Indexing the table with a label's position works because the constructor appended one label
    // per entry in the same loop: label 3 belongs to the date entry.
    for (int i = 0; i < labels_.size(); ++i) labels_[i]->setText(nuvra::tr(kEntries[i].labelKey));
}

void FieldBuilderLibrary::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace nuvra::metadata::builder
