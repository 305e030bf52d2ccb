#pragma once

// What a road reads off the screen: every text shown now, and the packaged
// catalogue it is checked against (keys, texts and the codes it names).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTabBar>

#include <algorithm>

namespace nuvra::e2e {

// What a catalogue key looks like on screen when nothing translated it.
inline QString humanised(const QString& key) {
    QString text = key;
    text.replace(u'_', u' ').replace(u'.', u' ').replace(u'-', u' ');
    text = text.trimmed();
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// The packaged catalogue of one language: its keys, its texts and the role
// and event codes it names ("role_<CODE>", "auditEvent_<CODE>",
// "taskActivity_<CODE>").
struct Catalogue {
    QSet<QString> keys;
    QSet<QString> texts;
    // English texts whose key reads otherwise in this language ("Apply Theme"
    // beside "تطبيق السمة"): shown as they are, nothing translated them.
    QSet<QString> untranslatedEnglish;
    QHash<QString, QString> codeNames;  // "TEACHER" → "معلم"
};

// Keys that read as identifiers ("btn_add", "tableColumnsTitle", "apps.hr"),
// not single words that a built-in text may share ("logout").
inline bool looksLikeAnIdentifier(const QString& key) {
    if (key.contains(u'_') || key.contains(u'.') || key.contains(u'-')) return true;
    for (qsizetype i = 1; i < key.size(); ++i) {
        if (key[i].isUpper()) return true;
    }
    return false;
}

inline bool hasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

inline bool hasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x0250; });
}

inline QJsonObject catalogueNamespaces(const QString& language) {
    QFile file(
        QDir(qEnvironmentVariable("NUVRA_SOURCE_DIR")).filePath(QStringLiteral("assets/i18n/unified/%1.json").arg(language)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("namespaces")).toObject();
}

// An English sentence or label rather than a code, a unit or a proper name
// in capitals ("PDF", "QR").
inline bool readsAsEnglishWords(const QString& text) {
    return text.size() > 3 && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower() && c.unicode() < 0x0250; });
}

inline Catalogue loadCatalogue(const QString& language) {
    Catalogue catalogue;
    const QJsonObject namespaces = catalogueNamespaces(language);
    if (namespaces.isEmpty()) return catalogue;
    if (language == QLatin1String("ar")) {
        const QJsonObject english = catalogueNamespaces(QStringLiteral("en"));
        for (auto space = english.begin(); space != english.end(); ++space) {
            const QJsonObject own = namespaces.value(space.key()).toObject();
            const QJsonObject entries = space.value().toObject();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
                const QString text = entry.value().toString().trimmed();
                const QString translated = own.value(entry.key()).toString().trimmed();
                if (readsAsEnglishWords(text) && translated != text && hasArabicLetter(translated))
                    catalogue.untranslatedEnglish.insert(text);
            }
        }
    }
    for (auto space = namespaces.begin(); space != namespaces.end(); ++space) {
        const QJsonObject entries = space.value().toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (looksLikeAnIdentifier(entry.key())) catalogue.keys.insert(entry.key());
            catalogue.texts.insert(entry.value().toString().trimmed());
            for (const QString& prefix :
                 {QStringLiteral("role_"), QStringLiteral("auditEvent_"), QStringLiteral("taskActivity_")}) {
                if (entry.key().startsWith(prefix))
                    catalogue.codeNames.insert(entry.key().mid(prefix.size()), entry.value().toString().trimmed());
            }
        }
    }
    return catalogue;
}

// The parts of a shown text that may hold a code: "دورك: FACILITY_ADMIN",
// "Dana • ROLE_CREATED", "REMINDER_ADDED by Dana" (each word too).
inline QStringList segmentsOf(const QString& text, bool withWords = true) {
    static const QRegularExpression separators(QStringLiteral("\\s*(?:•|·|:|—|\\||,|\\(|\\))\\s*"));
    QStringList segments = text.split(separators, Qt::SkipEmptyParts);
    for (const QString& segment : QStringList(segments)) {
        if (withWords && segment.contains(u' ')) segments << segment.split(u' ', Qt::SkipEmptyParts);
    }
    segments.prepend(text);
    return segments;
}

// Every visible text of the window and of the dialogs and menus over it.
inline QStringList visibleTexts() {
    QStringList texts;
    const auto add = [&texts](QString text) {
        text = text.section(u'\t', 0, 0).remove(u'&').trimmed();
        if (!text.isEmpty()) texts << text;
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible()) continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) add(edit->placeholderText());
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
            }
            if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
                for (int i = 0; i < header->count(); ++i) add(header->model()->headerData(i, header->orientation()).toString());
            }
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                for (QAction* action : menu->actions()) add(action->text());
            }
        }
    }
    return texts;
}

}  // namespace nuvra::e2e
