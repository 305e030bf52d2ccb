#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace nuvra::design {

class IconView;

template <typename T>
struct NuvraDropdownOption {
    T value;
    QString label;
};

enum class NuvraDropdownStyle { standard, filter };

// The options shown: a copy of `options`, with an option for an outside
// `value` (labelled by `textOf(value)`) put first.
template <typename T, typename TextOf>
std::vector<NuvraDropdownOption<T>> dropdownShownOptions(const std::vector<NuvraDropdownOption<T>>& options,
                                                         const std::optional<T>& value, TextOf textOf) {
    std::vector<NuvraDropdownOption<T>> shown = options;
    if (!value) return shown;
    for (const auto& option : options) {
        if (option.value == *value) return shown;
    }
    shown.insert(shown.begin(), NuvraDropdownOption<T>{*value, textOf(*value)});
    return shown;
}

// The filter chip's caption while nothing is selected.
QString filterCaption(const std::optional<QString>& label, const std::optional<QString>& hint);
// The filter chip's text for a selection.
QString filterSelectionText(const std::optional<QString>& label, const QString& optionLabel);

struct DropdownViewParams {
    std::optional<QString> label{};
    QStringList optionLabels{};
    int selectedIndex = -1;
    bool enabled = false;
    std::optional<QString> hint{};
    QString icon{};
    NuvraDropdownStyle style = NuvraDropdownStyle::standard;
    std::optional<double> minWidth{};
    std::optional<double> maxWidth{};
};

// The value-free widget under NuvraDropdown<T>: it knows labels and indices.
class DropdownView : public QWidget {
    Q_OBJECT
public:
    explicit DropdownView(QWidget* parent = nullptr);
    void setViewParams(DropdownViewParams params);
    const DropdownViewParams& viewParams() const { return params_; }

    QComboBox* comboBox() const { return combo_; }
    QLabel* captionLabel() const { return caption_; }
    // What the closed control shows.
    QString shownText() const;

signals:
    void indexChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    DropdownViewParams params_;
    QColor boxFill_, boxBorder_;
    double boxRadius_ = 8;
    QLabel* caption_;
    IconView* icon_;
    QComboBox* combo_;
};

// A dropdown over values of T. `textOf` gives the text form of a value
// (used for a selection from outside the list).
template <typename T>
class NuvraDropdown : public DropdownView {
public:
    struct Params {
        std::optional<QString> label{};
        std::optional<T> value{};
        std::vector<NuvraDropdownOption<T>> options{};
        std::function<void(const T&)> onChanged{};  // none: disabled
        std::optional<QString> hint{};
        QString icon{};
        NuvraDropdownStyle style = NuvraDropdownStyle::standard;
        std::optional<double> minWidth{};
        std::optional<double> maxWidth{};
    };

    NuvraDropdown(Params params, std::function<QString(const T&)> textOf, QWidget* parent = nullptr)
        : DropdownView(parent), textOf_(std::move(textOf)) {
        QObject::connect(this, &DropdownView::indexChosen, this, [this](int index) {
            if (index < 0 || index >= int(shown_.size()) || !params_.onChanged) return;
            // The handler may set new params, which frees the handler and the shown options.
            const auto onChanged = params_.onChanged;
            const T value = shown_[std::size_t(index)].value;
            params_.value = value;
            onChanged(value);
        });
        setParams(std::move(params));
    }

    void setParams(Params params) {
        params_ = std::move(params);
        shown_ = dropdownShownOptions(params_.options, params_.value, textOf_);
        DropdownViewParams view;
        view.label = params_.label;
        int selected = -1;
        for (int i = 0; i < int(shown_.size()); ++i) {
            view.optionLabels << shown_[i].label;
            if (params_.value && shown_[i].value == *params_.value && selected < 0) selected = i;
        }
        view.selectedIndex = selected;
        view.enabled = bool(params_.onChanged);
        view.hint = params_.hint;
        view.icon = params_.icon;
        view.style = params_.style;
        view.minWidth = params_.minWidth;
        view.maxWidth = params_.maxWidth;
        setViewParams(std::move(view));
    }

    const std::vector<NuvraDropdownOption<T>>& shownOptions() const { return shown_; }

private:
    Params params_;
    std::function<QString(const T&)> textOf_;
    std::vector<NuvraDropdownOption<T>> shown_;
};

}  // namespace nuvra::design
