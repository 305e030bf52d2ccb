#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QHBoxLayout;

namespace nuvra::design {

class IconView;

// A header row (icon, title, subtitle, chevron or a trailing control of the
// caller) over a body that a click on the header shows or hides. Collapsed at
// first; the body appears at once, without animation.
class NuvraCollapsibleSection : public QWidget {
    Q_OBJECT
public:
    // The section takes over `body`; `trailing`, when given, stands in place of the chevron.
    NuvraCollapsibleSection(QString icon, QWidget* body, QWidget* trailing = nullptr, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    QWidget* header() const { return header_; }
    QWidget* body() const { return body_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }

signals:
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    QString iconName_;
    bool expanded_ = false;
    QWidget* header_;
    IconView* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    IconView* chevron_ = nullptr;
    QWidget* body_;
};

}  // namespace nuvra::design
