#pragma once

#include <QWidget>

class QBoxLayout;
class QFrame;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {

// The body of a studio page with a side of its own (a form, a payload) and
// a list. Wide: both side by side in the given stretches with a divider
// between, the list scrolling by itself. Compact: one scrolling column of the
// side, a divider, the heading and the list at full length.
class ThemeSplitBody : public QWidget {
    Q_OBJECT
public:
    ThemeSplitBody(QWidget* side, const QString& compactHeading, int sideStretch, int listStretch, QWidget* parent = nullptr);

    // Where the list's rows go.
    QVBoxLayout* listColumn() const { return listColumn_; }
    // The list's place: the rows' scroll area first; pages add their states.
    QStackedWidget* listStack() const { return listStack_; }
    QScrollArea* listScroll() const { return listScroll_; }
    QLabel* heading() const { return heading_; }
    QFrame* divider() const { return divider_; }

    void setCompact(bool compact);
    // Measures the list again after its rows changed (compact shows it whole).
    void listChanged();

private:
    void restyle();

    bool compact_ = false;
    int sideStretch_;
    int listStretch_;
    QWidget* side_;
    QScrollArea* scroll_;
    QBoxLayout* sides_;
    QFrame* divider_;
    QLabel* heading_;
    QStackedWidget* listStack_;
    QScrollArea* listScroll_;
    QWidget* list_;
    QVBoxLayout* listColumn_;
};

}  // namespace nuvra
