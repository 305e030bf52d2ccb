#pragma once

#include <QObject>
#include <QString>

namespace nuvra::design {

// Caller-owned text of a field: the owner reads and sets it; the field
// follows it and writes user edits back.
class NuvraTextController : public QObject {
    Q_OBJECT
public:
    explicit NuvraTextController(QString text = {}, QObject* parent = nullptr) : QObject(parent), text_(std::move(text)) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        emit textChanged(text_);
    }

signals:
    void textChanged(const QString& text);

private:
    QString text_;
};

}  // namespace nuvra::design
