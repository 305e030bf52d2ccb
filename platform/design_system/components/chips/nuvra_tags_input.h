#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace nuvra::design {

class FlowLayout;
class GlyphButton;
class IconView;

struct NuvraTagsInputParams {
    QString label;
    QString hint;
    QStringList tags;
    std::function<void(const QStringList&)> onChanged;
    QStringList suggestions;
    QString icon = QStringLiteral("sell");
};

// Short text tags as removable chips, an entry box and up to five
// suggestion chips. The owner keeps the tag list and sets it back.
class NuvraTagsInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxSuggestions = 5;

    explicit NuvraTagsInput(NuvraTagsInputParams params, QWidget* parent = nullptr);

    void setTags(const QStringList& tags);
    void setParams(NuvraTagsInputParams params);
    const NuvraTagsInputParams& params() const { return params_; }

    void addTag(const QString& text);
    void removeTag(const QString& tag);

    QLineEdit* entry() const { return entry_; }
    GlyphButton* addButton() const { return add_; }
    // The suggestions offered now, in order.
    static QStringList offeredSuggestions(const QStringList& suggestions, const QStringList& tags);

private:
    void rebuildChips();
    void restyle();

    NuvraTagsInputParams params_;
    QLabel* caption_;
    QWidget* box_;
    IconView* icon_;
    QLineEdit* entry_;
    GlyphButton* add_;
    QWidget* tagsArea_;
    FlowLayout* tagsFlow_;
    QWidget* suggestionsArea_;
    FlowLayout* suggestionsFlow_;
};

}  // namespace nuvra::design
