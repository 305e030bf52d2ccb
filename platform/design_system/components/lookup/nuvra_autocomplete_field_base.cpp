/*
 * Builds and drives the widget side of an autocomplete field: caption, bordered input, suffix
 * buttons, error line and the floating panel. Input events are routed to the subclass hooks; the
 * subclass changes its state and calls refresh, which pulls fieldLook and panelContent and redraws
 * from them. The panel is a child of the top-level window, so this class must place, hide and
 * delete it by hand and watch the field's ancestors for movement. One shared application filter
 * tells the live fields about presses elsewhere.
 */
#include "platform/design_system/components/lookup/nuvra_autocomplete_field_base.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// One application filter runs every live field's leaving rule on a press
// outside that field and its panel.
class OutsidePressFilter : public QObject {
public:
    // Created on first use, so the application object must exist by then. It is never deleted,
    // which lets a field destroyed late still remove itself.
    static OutsidePressFilter& instance() {
        static auto* filter = [] {
            auto* made = new OutsidePressFilter;
            qApp->installEventFilter(made);
            return made;
        }();
        return *filter;
    }

    // Raw pointers, valid because each field inserts itself on construction and removes itself in
    // its destructor.
    QSet<NuvraAutocompleteFieldBase*> fields;
    // Set by the fields, since the hook it calls is protected and out of reach for this class.
    std::function<void(NuvraAutocompleteFieldBase*)> pressOutside;
    // Kept only for comparing addresses; the event it pointed to may be gone, so it must not be
    // dereferenced.
    const QMouseEvent* lastPress = nullptr;
    quint64 lastTimestamp = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        const auto* target = static_cast<QWidget*>(watched);
        // A press bubbles through the parents as the same event: only its
        // first receiver, the widget under the pointer, counts.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The address alone is not enough, because a later press can be created in the same
        // memory; the timestamp tells the two apart.
        if (mouse == lastPress && mouse->timestamp() == lastTimestamp) return false;
        lastPress = mouse;
        lastTimestamp = mouse->timestamp();
        // The callback can run form code that creates or destroys fields. Iterating over a copy
        // keeps the loop valid, and the contains test skips a field that was removed since the
        // copy was made.
        const auto live = fields;
        for (NuvraAutocompleteFieldBase* field : live) {
            if (fields.contains(field) && !field->containsWidget(target)) pressOutside(field);
        }
        // The press is never consumed, so the widget under the pointer still reacts to the same
        // click.
        return false;
    }
};

}  // namespace

// Builds the widgets without drawing their state: the look hooks are pure virtual until the
// subclass is constructed, so the subclass must call refresh at the end of its own constructor.
NuvraAutocompleteFieldBase::NuvraAutocompleteFieldBase(QWidget* parent) : QWidget(parent) {
    auto* column = design::flushColumn(this, 4);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(4);
    caption_ = makePlainLabel(QString(), this);
    requiredMark_ = makePlainLabel(QStringLiteral("*"), this);
    captionRow->addWidget(caption_);
    captionRow->addWidget(requiredMark_);
    captionRow->addStretch();
    column->addLayout(captionRow);

    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("autocomplete_box"));
    box_->setAttribute(Qt::WA_StyledBackground);
    auto* row = design::paddedRow(box_, QMargins(10, 0, 6, 0), 6);
    prefix_ = new IconView(box_);
    input_ = new QLineEdit(box_);
    input_->setObjectName(QStringLiteral("nuvra_autocomplete_text_field"));
    input_->setFrame(false);
    input_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    spinner_ = new NuvraSpinner(18, box_);
    clear_ = new GlyphButton({}, box_);
    clear_->setObjectName(QStringLiteral("autocomplete_clear_button"));
    arrow_ = new GlyphButton({}, box_);
    arrow_->setObjectName(QStringLiteral("autocomplete_drop_down_button"));
    row->addWidget(prefix_);
    row->addWidget(input_, 1);
    row->addWidget(spinner_);
    row->addWidget(clear_);
    row->addWidget(arrow_);
    column->addWidget(box_);
    errorLabel_ = makePlainLabel(QString(), this);
    column->addWidget(errorLabel_);

    input_->installEventFilter(this);
    // textEdited fires for the user's typing only, so text set by code does not come back as an
    // edit.
    connect(input_, &QLineEdit::textEdited, this, [this](const QString& text) { onUserEdited(text); });
    // Swaps the clear and arrow buttons as the text becomes empty or not.
    connect(input_, &QLineEdit::textChanged, this, [this] { restyle(); });

    auto& filter = OutsidePressFilter::instance();
    filter.fields.insert(this);
    // Each field stores the same function. The leaving rule runs before closing, so a value it
    // settles is in place when the panel goes.
    filter.pressOutside = [](NuvraAutocompleteFieldBase* field) {
        field->onPressOutside();
        field->closePanel();
    };
    watchRestyle(this, [this] { refresh(); });
}

// The panel belongs to the window, not to this field, so it would stay behind if not deleted here.
// If the window went first, the QPointer is already null.
NuvraAutocompleteFieldBase::~NuvraAutocompleteFieldBase() {
    OutsidePressFilter::instance().fields.remove(this);
    if (panel_) delete panel_.data();
}

// Walks up the parent chain. The panel needs its own test because it is not a descendant of the
// field, and it counts only while open. A null widget gives false.
bool NuvraAutocompleteFieldBase::containsWidget(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this || (panel_ && panelOpen_ && w == panel_.data())) return true;
    }
    return false;
}

void NuvraAutocompleteFieldBase::setInputText(const QString& text) {
    // Also silences textChanged, so the redraw that signal would have triggered is made by hand
    // below.
    const QSignalBlocker block(input_);
    input_->setText(text);
    input_->setCursorPosition(int(text.size()));
    restyle();
}

// Opening is queued, so isPanelOpen is still false when this returns. Further calls while a
// request is queued or the panel is open do nothing, which lets a focus hook and a click hook both
// ask for it.
void NuvraAutocompleteFieldBase::openPanel() {
    if (panelOpen_ || openScheduled_) return;
    openScheduled_ = true;
    // After the current frame: the state that asked may already be gone.
    QTimer::singleShot(0, this, [this] {
        openScheduled_ = false;
        if (!panelOpen_) showPanelNow();
    });
}

void NuvraAutocompleteFieldBase::showPanelNow() {
    QWidget* top = window();
    // A field moved to another window needs a new panel, because the old one is a child of the
    // former window.
    if (!panel_ || panel_->parentWidget() != top) {
        delete panel_.data();
        panel_ = new AutocompletePanel(top);
        connect(panel_, &AutocompletePanel::tilePressed, this, [this](int index) { onTilePressed(index); });
        connect(panel_, &AutocompletePanel::createPressed, this, [this] { onCreatePressed(); });
    }
    // The panel follows the input when anything above it moves or resizes.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->removeEventFilter(this);
        // The filters stay installed after closing; eventFilter ignores these events while the
        // panel is closed. The field's own moves and resizes come through its event handlers
        // instead.
        ancestor->installEventFilter(this);
    }
    // Must be set before refresh, because placePanel returns early for a closed panel.
    panelOpen_ = true;
    highlighted_ = -1;
    refresh();
}

// Hides the panel but keeps the object for the next opening. Dropping the highlight makes the next
// list start with no marked row.
void NuvraAutocompleteFieldBase::closePanel() {
    openScheduled_ = false;
    if (!panelOpen_) return;
    panelOpen_ = false;
    highlighted_ = -1;
    if (panel_) panel_->hide();
}

// Does not check the range: -1 means none, and the subclass uses the position just past the last
// tile for the create entry.
void NuvraAutocompleteFieldBase::setHighlightedIndex(int index) {
    highlighted_ = index;
    refresh();
}

// The steps depend on each other: the content decides which parts are shown, and follow measures
// those parts. Does nothing while the panel is closed.
void NuvraAutocompleteFieldBase::placePanel() {
    if (!panelOpen_ || !panel_) return;
    // A child of the window inherits the window's direction, so the field's own has to be passed
    // on.
    panel_->setLayoutDirection(layoutDirection());
    panel_->setContent(panelContent());
    panel_->follow(box_);
    // When the field is hidden, say on another tab, the panel hides too but stays open in state,
    // and comes back on a later placement.
    panel_->setVisible(box_->isVisible());
    // With 4 rows, a highlight of 3 scrolls to the last row, while 4 is the create entry outside
    // the list and needs no scrolling.
    if (panel_->list()->model()->rowCount() > 0 && highlighted_ >= 0 && highlighted_ < panel_->list()->model()->rowCount()) {
        panel_->list()->scrollTo(panel_->list()->model()->index(highlighted_, 0));
    }
}

void NuvraAutocompleteFieldBase::refresh() {
    restyle();
    placePanel();
}

// Redraws the field from fieldLook and the input's text and focus. It stores no state, so it can
// run after any change.
void NuvraAutocompleteFieldBase::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const AutocompleteFieldLook look = fieldLook();
    caption_->setVisible(look.label.has_value());
    requiredMark_->setVisible(look.label.has_value() && look.required);
    if (look.label) {
        caption_->setText(*look.label);
        applyLabelStyle(caption_, themeFont(theme, theme.type.labelLarge), look.error ? theme.error : theme.textPrimary);
        applyLabelStyle(requiredMark_, themeFont(theme, theme.type.labelLarge), theme.error);
    }
    input_->setPlaceholderText(look.hint.value_or(QString()));
    QFont inputFont = themeFont(theme, theme.type.bodyMedium, look.hasEntity ? std::optional<int>(700) : std::nullopt);
    input_->setFont(inputFont);
    QPalette palette = input_->palette();
    palette.setColor(QPalette::PlaceholderText, theme.muted);
    palette.setColor(QPalette::Base, Qt::transparent);
    input_->setPalette(palette);

    // A selected entity outranks an error here, while the border below puts the error first: a
    // chosen but rejected entity keeps a primary icon inside an error-coloured box.
    const QColor prefixColor = look.hasEntity ? theme.primary : (look.error ? theme.error : theme.muted);
    prefix_->setIcon(look.prefixIcon, 20, prefixColor);

    const bool hasText = !input_->text().isEmpty();
    // The three suffixes exclude each other: busy shows the spinner, otherwise text shows the
    // clear button, and an empty input shows the arrow if the look asks for it.
    spinner_->setVisible(look.busy);
    clear_->setVisible(!look.busy && hasText);
    arrow_->setVisible(!look.busy && !hasText && look.showArrow);
    GlyphButtonParams clear;
    clear.icon = QStringLiteral("clear");
    clear.color = theme.muted;
    clear.onPressed = [this] { onClearPressed(); };
    clear_->setParams(clear);
    GlyphButtonParams arrow;
    arrow.icon = QStringLiteral("arrow_drop_down");
    arrow.color = theme.muted;
    arrow.onPressed = [this] { onArrowPressed(); };
    arrow_->setParams(arrow);

    const bool focused = input_->hasFocus();
    const QColor border = look.error ? theme.error : (look.hasEntity || focused ? theme.primary : theme.inputBorder);
    box_->setMinimumHeight(int(theme.density.controlHeight));
    // Focus is shown by width as well as colour, so a focused field with an error still differs
    // from an unfocused one.
    box_->setStyleSheet(QStringLiteral("#autocomplete_box { border: %1px solid %2; border-radius: %3px; }")
                            .arg(focused ? 2 : 1)
                            .arg(border.name(QColor::HexArgb))
                            .arg(theme.radius.md));
    errorLabel_->setVisible(look.error.has_value());
    if (look.error) {
        errorLabel_->setText(*look.error);
        applyLabelStyle(errorLabel_, themeFont(theme, theme.type.bodySmall), theme.error);
    }
}

// Serves two kinds of watched objects: the input, whose events become hooks, and the ancestors,
// whose geometry or visibility changes move the panel. The panel itself is not watched, so placing
// it does not lead back here.
bool NuvraAutocompleteFieldBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input_ && panelOpen_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
         event->type() == QEvent::Hide)) {
        placePanel();
    }
    if (watched == input_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            restyle();
            onFocusGained();
            break;
        case QEvent::FocusOut: restyle(); break;
        case QEvent::MouseButtonPress: onInputTapped(); break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Held keys skip the panel and go to the input. A handled key is swallowed, so Enter
            // or Escape used by the panel does not reach the line edit.
            if (panelOpen_ && !key->isAutoRepeat() && onKey(key)) return true;
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A new language changes the texts the hooks fetch, and a new direction must be handed to the
// panel, so both need a full redraw.
void NuvraAutocompleteFieldBase::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) refresh();
}

void NuvraAutocompleteFieldBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanel();
}

// Covers moves within the parent; moves of the ancestors arrive through the event filter.
void NuvraAutocompleteFieldBase::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placePanel();
}

}  // namespace nuvra::design
