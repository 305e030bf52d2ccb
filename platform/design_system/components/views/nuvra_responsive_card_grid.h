#pragma once

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;

namespace nuvra::design {

class FlowLayout;

struct NuvraResponsiveCardGridConfig {
    std::optional<QMargins> padding{};   // none: md on every side
    std::optional<double> itemHeight{};  // the least a card gets; a line is as tall as its tallest card
    bool scrollable = true;
    bool takesScrollGestures = true;  // false inside another scrolling view
};

template <class T>
struct NuvraResponsiveCardGridParams : NuvraResponsiveCardGridConfig {
    std::vector<T> items{};
    std::function<QWidget*(QWidget*, const T&)> itemBuilder{};  // (parent, item)
};

// A card kept by key: built again only when its look (the fingerprint) changes.
struct NuvraKeyedCard {
    QString key;
    QString look;
    std::function<QWidget*(QWidget* parent)> build;
};

// Fixed-width cards in a wrapping flow; 1 to 4 columns from the width.
// setParams builds every card: meant for short pages of cards; setCards
// keeps the cards by key and builds only those new or changed.
class NuvraResponsiveCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit NuvraResponsiveCardGrid(QWidget* parent = nullptr) : QWidget(parent) {
        init();
        setCards({}, {});
    }
    template <class T>
    explicit NuvraResponsiveCardGrid(NuvraResponsiveCardGridParams<T> params, QWidget* parent = nullptr) : QWidget(parent) {
        init();
        setParams(std::move(params));
    }
    template <class T>
    void setParams(NuvraResponsiveCardGridParams<T> params) {
        const NuvraResponsiveCardGridConfig config = params;
        auto shared = std::make_shared<NuvraResponsiveCardGridParams<T>>(std::move(params));
        apply(config, int(shared->items.size()),
              [shared](QWidget* parent, int i) { return shared->itemBuilder(parent, shared->items[size_t(i)]); });
    }

    // Makes the cards these, in this order; returns how many were built.
    int setCards(const NuvraResponsiveCardGridConfig& config, const QList<NuvraKeyedCard>& cards);

    int columns() const { return columns_; }
    double cardWidth() const { return cardWidth_; }
    const std::vector<QWidget*>& boxes() const { return boxes_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    void apply(const NuvraResponsiveCardGridConfig& config, int count, std::function<QWidget*(QWidget*, int)> build);
    void newContent();
    QWidget* newBox();
    void place(const NuvraResponsiveCardGridConfig& config);
    QMargins padding() const;
    void layoutCards();
    void fitHeight();

    NuvraResponsiveCardGridConfig config_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    FlowLayout* flow_ = nullptr;
    std::vector<QWidget*> boxes_;
    struct KeyedBox {
        QPointer<QWidget> box;
        QPointer<QWidget> view;
        QString look;
    };
    // The boxes by key while the cards are keyed.
    QHash<QString, KeyedBox> keyed_;
    bool isKeyed_ = false;
    int columns_ = 1;
    double cardWidth_ = 0;
};

}  // namespace nuvra::design
