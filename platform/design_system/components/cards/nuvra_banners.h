#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace nuvra::design {

class IconView;

// A full-width warning strip saying the data may be stale.
class NuvraOfflineStateBanner : public QWidget {
    Q_OBJECT
public:
    explicit NuvraOfflineStateBanner(const QString& message, QWidget* parent = nullptr);
    void setMessage(const QString& message);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    IconView* icon_;
    QLabel* message_;
    QColor fill_;
};

// A notice box for governance rules (locked records and the like).
class NuvraGovernanceBanner : public QWidget {
    Q_OBJECT
public:
    NuvraGovernanceBanner(const QString& title, const QString& subtitle, const QString& icon = QStringLiteral("lock"),
                          QWidget* parent = nullptr);
    void setTexts(const QString& title, const QString& subtitle);
    bool showsSubtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    IconView* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    QString iconName_;
    QColor fill_, outline_;
    double radius_ = 8;
};

}  // namespace nuvra::design
