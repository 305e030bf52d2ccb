#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace nuvra {

// The colour of a colour text; grey for a text that holds none.
QColor editorColorOf(const QString& text);
// Whether a tone tile writes in dark text: tone keys that are integers of
// at least 60 are light tones.
bool toneTakesDarkText(const QString& toneKey);

// A filled square or circle showing one colour.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    ColourSwatch(int size, double radius, QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // Invalid: the palette's mid colour.
    void setBorderColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::gray;
    QColor border_;
    double radius_;
};

// One tone of a colour family: "T" + key above the colour text, on the
// colour itself. Pressing it asks to edit the tone.
class ToneTile : public QAbstractButton {
    Q_OBJECT
public:
    ToneTile(QString toneKey, QWidget* parent = nullptr);
    void setColourText(const QString& text);
    const QString& toneKey() const { return toneKey_; }
    const QString& colourText() const { return colourText_; }
    QColor fill() const { return editorColorOf(colourText_); }
    QColor keyColour() const;
    QColor valueColour() const;
    QSize sizeHint() const override { return {82, 56}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString toneKey_;
    QString colourText_;
};

}  // namespace nuvra
