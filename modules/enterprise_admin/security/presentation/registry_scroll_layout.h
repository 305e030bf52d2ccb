#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace nuvra::registry_kit {

// How a registry page scrolls. As one column (header, figures, filters,
// results and pager scroll together), or with the chrome fixed: the column
// is held to the page's height and the results scroll by themselves below
// header, figures and filters.
class RegistryScrollLayout : public QObject {
    Q_OBJECT
public:
    // `page` is the page's scrolling column area; `results` the results area
    // that holds `content` and scrolls only while the chrome is fixed.
    RegistryScrollLayout(QScrollArea* page, QScrollArea* results, QObject* parent);

    // The layout of a page built by buildRegistryBody.
    static RegistryScrollLayout* of(const QScrollArea* page);

    void setChromeFixed(bool fixed);
    bool isChromeFixed() const { return fixed_; }
    QScrollArea* page() const { return page_; }
    QScrollArea* results() const { return results_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QScrollArea* page_;
    QScrollArea* results_;
    bool fixed_ = false;
    bool fitting_ = false;
};

}  // namespace nuvra::registry_kit
