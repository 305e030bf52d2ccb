#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvra::documents {

// A dense 24-unit dropdown: its entries, the current one (or the hint when
// none is current) and a callback for a person's choice only.
class RibbonDropdown final : public QComboBox {
    Q_OBJECT
public:
    using ChoiceHandler = std::function<void(int index)>;

    RibbonDropdown(int width, ChoiceHandler onChosen, QWidget* parent = nullptr);

    // `current` outside the entries shows the hint (nothing without one).
    void present(const QStringList& labels, std::optional<int> current, const QString& hint, bool enabled);

private:
    ChoiceHandler onChosen_;
};

// A dropdown over values of type T: which entry is current and what a choice
// passes on, kept next to the entries the dropdown shows.
template <typename T>
struct RibbonChoices {
    std::vector<T> items;
    std::function<QString(const T&)> label;

    QStringList labels() const {
        QStringList texts;
        for (const T& item : items) texts.append(label(item));
        return texts;
    }
    std::optional<int> indexOf(const std::optional<T>& value) const {
        if (!value) return std::nullopt;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == *value) return int(i);
        }
        return std::nullopt;
    }
};

}  // namespace nuvra::documents
