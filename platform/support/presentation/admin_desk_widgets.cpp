/*
 * Builds the labels, text boxes and chips that the desk shares. Headings and chips are made from
 * plainLabel, so ticket text in them is shown as it stands and not read as markup; paragraphBox
 * gets the same result by setting plain text on its document.
 */
#include "platform/support/presentation/admin_desk_widgets.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace nuvra::admin_desk {

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, bool wrap) {
    auto* label = design::plainText(new QLabel(parent));
    label->setWordWrap(wrap);
    label->setText(text);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text, int pixelSize) {
    QLabel* label = plainLabel(parent, {}, text);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QWidget* paragraphBox(QWidget* parent, const QString& name, const QString& text, const QColor& fill) {
    auto* box = new QTextBrowser(parent);
    box->setObjectName(name);
    box->setOpenLinks(false);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: %1; border-radius: 8px; }").arg(fill.name()));
    box->document()->setDocumentMargin(10);
    box->setPlainText(text);
    // The line height is merged into the blocks that exist, so this has to come after the text is
    // set.
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    all.mergeBlockFormat(spaced);
    // A change of width wraps the text anew and changes the document's height. The box follows it,
    // because with both scroll bars off any missing height would cut lines away.
    QObject::connect(box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, box,
                     [box](const QSizeF& size) { box->setFixedHeight(int(size.height()) + 2); });
    // The signal reports later changes, so the first height is set by hand.
    box->setFixedHeight(int(box->document()->size().height()) + 2);
    return box;
}

QLabel* tintedChip(QWidget* parent, const QString& name, const QString& text, const QColor& color) {
    QLabel* chip = plainLabel(parent, name, text, false);
    QColor fill = color;
    // An alpha of 36 out of 255 is about 14 percent. The fill is written with HexArgb below
    // because the plain name() would drop the alpha.
    fill.setAlpha(36);
    chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 11px; padding: 3px 10px; }")
                            .arg(color.name(), fill.name(QColor::HexArgb)));
    return chip;
}

}  // namespace nuvra::admin_desk
