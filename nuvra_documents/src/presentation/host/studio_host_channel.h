#pragma once

#include <QObject>
#include <QString>

namespace nuvra::documents {

// The one object the page sees over the web channel: it posts text to the
// host and hears the host's text.
class StudioHostChannel final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void post(const QString& text) { emit posted(text); }

signals:
    void hostMessage(const QString& text);
    // Host side only: what the page posted.
    void posted(const QString& text);
};

}  // namespace nuvra::documents
