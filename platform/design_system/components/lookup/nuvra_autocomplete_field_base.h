#pragma once

#include "platform/design_system/components/lookup/autocomplete_panel.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace nuvra::design {

class GlyphButton;
class IconView;
class NuvraSpinner;

// How the field itself is drawn now.
struct AutocompleteFieldLook {
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    bool hasEntity = false;  // bold text, primary border
    QString prefixIcon;      // the entity's icon, a check, or search
    bool busy = false;
    bool showArrow = false;
    std::optional<QString> error;  // the form's error for the field
};

// The widget half of the entity autocomplete (a template cannot carry
// Q_OBJECT): the input with its caption, prefix and suffix, and the floating
// panel. Behaviour lives in the typed subclass through the hooks below.
class NuvraAutocompleteFieldBase : public QWidget {
    Q_OBJECT
public:
    explicit NuvraAutocompleteFieldBase(QWidget* parent = nullptr);
    ~NuvraAutocompleteFieldBase() override;

    QLineEdit* input() const { return input_; }
    // The bordered box around the input, which the panel hangs under.
    QWidget* inputBox() const { return box_; }
    QLabel* captionLabel() const { return caption_; }
    QLabel* errorLabel() const { return errorLabel_; }
    GlyphButton* clearButton() const { return clear_; }
    GlyphButton* arrowButton() const { return arrow_; }
    // The panel while open, else null.
    AutocompletePanel* panel() const { return isPanelOpen() ? panel_.data() : nullptr; }
    bool isPanelOpen() const { return panelOpen_; }
    int highlightedIndex() const { return highlighted_; }

    // Whether `widget` is the input, the field or the open panel (or inside them).
    bool containsWidget(const QWidget* widget) const;

protected:
    // Hooks for the typed field.
    virtual void onUserEdited(const QString& text) = 0;
    virtual void onFocusGained() = 0;
    virtual void onInputTapped() = 0;
    virtual void onClearPressed() = 0;
    virtual void onArrowPressed() = 0;
    virtual void onTilePressed(int index) = 0;
    virtual void onCreatePressed() = 0;
    // True when the key was handled (only asked while the panel is open).
    virtual bool onKey(QKeyEvent* event) = 0;
    virtual void onPressOutside() = 0;
    virtual AutocompleteFieldLook fieldLook() const = 0;
    virtual AutocompletePanelContent panelContent() const = 0;

    // Sets the input without passing through onUserEdited.
    void setInputText(const QString& text);
    void openPanel();
    void closePanel();
    void setHighlightedIndex(int index);
    // Redraws the field and, while open, the panel.
    void refresh();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void showPanelNow();
    void restyle();
    void placePanel();

    QLabel* caption_;
    QLabel* requiredMark_;
    QWidget* box_;
    IconView* prefix_;
    QLineEdit* input_;
    NuvraSpinner* spinner_;
    GlyphButton* clear_;
    GlyphButton* arrow_;
    QLabel* errorLabel_;
    QPointer<AutocompletePanel> panel_;
    bool panelOpen_ = false;
    bool openScheduled_ = false;
    int highlighted_ = -1;
};

}  // namespace nuvra::design
