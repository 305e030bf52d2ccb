#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace nuvra {

class ThemeDraftEditingState;
struct DraftVariant;

// One tab of the theme editor: built once per selected package over the
// shared draft, then render() brings its derived views up to date after
// each change. Fields are never recreated, so typing and focus survive.
class EditorTab : public QWidget {
    Q_OBJECT
public:
    EditorTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    virtual void render() = 0;

protected:
    ThemeDraftEditingState& draft() const { return *draft_; }
    // The active variant; null for a package without variants.
    const DraftVariant* variant() const;
    // Tells the page after an update of the draft.
    void changed() const;
    // The tab's scrolling column of cards.
    QVBoxLayout* column() const { return column_; }
    // Adds a raised card titled `title` (none when empty) around `content`.
    QWidget* addCard(const QString& title, QWidget* content);
    // Shown instead of the token cards when the package has no variants.
    QLabel* noVariantsNote() const { return noVariants_; }
    // The column of the cards that edit the active variant's tokens, in the
    // tab's column from its first use.
    QVBoxLayout* variantCardColumn();
    // Shows those cards, or the note when there is no variant; the active
    // variant, or null.
    const DraftVariant* showVariantCards();

private:
    std::shared_ptr<ThemeDraftEditingState> draft_;
    std::function<void()> onChanged_;
    QVBoxLayout* column_;
    QLabel* noVariants_;
    QWidget* variantCards_ = nullptr;
    QVBoxLayout* variantCardColumn_ = nullptr;
};

// Seeds a field from the draft without reporting it as an edit, and leaves
// the field the user is typing in alone.
void seedText(QLineEdit* field, const QString& text);
void seedText(QPlainTextEdit* field, const QString& text);
// A plain-text label of `pixels` logical pixels, bold or not.
QLabel* makeTabLabel(const QString& text, int pixels, bool bold, QWidget* parent);
// A heading label in the card style (bold, 15 px).
QLabel* makeCardHeading(const QString& text, QWidget* parent);

}  // namespace nuvra
