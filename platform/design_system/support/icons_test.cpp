/*
 * Checks the icon table, the resolving of style suffixes and the drawn glyphs, and scans the
 * program's own sources for the icon names they use. The scan reads the tree named by
 * NUVRA_SOURCE_DIR: bracket-aware helpers cut out icon arguments and field values, and regular
 * expressions then pick the names from them and from single lines. Its sorted list feeds both the
 * test that looks for missing glyphs and the contact sheet, and both fail when it is empty.
 * Drawing tests compare pixels of in-memory images.
 */
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/material_icon_names.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Starts from a transparent image, so alpha alone tells glyph from background and two renders can
// be compared whole.
QImage render(const QString& name, int size = 48, const QColor& color = Qt::black) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, QRectF(0, 0, size, size), name, color);
    return image;
}

int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The threshold leaves out the faint pixels of antialiased edges.
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 96;
    }
    return n;
}

// Where the expression starting at `start` ends: at the comma, semicolon or
// closing bracket of its own depth; -1 when nothing ends it.
qsizetype expressionEnd(const QString& text, qsizetype start) {
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            // Skips a quoted string, so commas and brackets inside it do not count. A backslash
            // moves the index one further, which keeps an escaped quote from ending the string
            // early.
            for (++i; i < text.size() && text.at(i) != c; ++i) i += text.at(i) == u'\\';
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++depth;
        } else if (c == u')' || c == u'}' || c == u']') {
            // At depth 0 a closing bracket belongs to the enclosing call and ends the expression;
            // deeper down it closes a bracket opened since `start`.
            if (depth-- == 0) return i;
        } else if ((c == u',' || c == u';') && depth == 0) {
            return i;
        }
    }
    return -1;
}

// The top-level arguments of the call or brace list whose bracket opens at
// `open`; empty when the bracket never closes.
QStringList bracketArguments(const QString& text, qsizetype open) {
    QStringList arguments;
    // For `f(a, g(b, c), d)` this yields "a", " g(b, c)" and " d": inner commas do not split, and
    // leading spaces stay. An empty pair of brackets yields one empty argument, not an empty list.
    for (qsizetype start = open + 1;;) {
        const qsizetype end = expressionEnd(text, start);
        if (end < 0) return {};
        arguments << text.mid(start, end - start);
        if (text.at(end) != u',') return arguments;
        start = end + 1;
    }
}

// An icon field given by name (`.icon = …`, `tile.suffixIcon = …`): the
// expression after it names the icon, and nothing else on its line does.
const QRegularExpression& iconFieldValue() {
    // The lookahead keeps comparisons with `==` from being read as assignments.
    static const QRegularExpression field(QStringLiteral("\\.\\w*[iI]con\\s*=(?!=)"));
    return field;
}

// Calls and tables that take an icon name at a known place, whatever lines
// clang-format spreads them over: the argument's index, or -1 for any.
struct IconArgument {
    QRegularExpression opening;  // ends at the bracket
    int index;
};

QStringList iconArgumentTexts(const QString& text) {
    static const IconArgument places[] = {
        {QRegularExpression(QStringLiteral("\\b(?:paintIcon|themedIcon)\\(")), -1},
        {QRegularExpression(QStringLiteral("\\b(?:makeDialogHeader|drawerButton)\\(")), 1},
        {QRegularExpression(QStringLiteral("\\bMenuEntry\\s+\\w+\\{")), 2},
        // The work groups' menus: {value, label key, icon, MenuColor}.
        {QRegularExpression(QStringLiteral("\\{(?=QStringLiteral\\(\"[A-Za-z_]+\"\\),[^;{}]*MenuColor::)")), 2},
    };
    QStringList texts;
    for (const IconArgument& place : places) {
        for (auto m = place.opening.globalMatch(text); m.hasNext();) {
            // Each pattern's match ends just after its opening bracket, so one step back is the
            // bracket itself. The brace pattern keeps this true by checking what follows in a
            // lookahead, which is not part of the match.
            const QStringList arguments = bracketArguments(text, m.next().capturedEnd() - 1);
            if (place.index < 0) {
                texts << arguments;
            } else if (place.index < arguments.size()) {
                // A call with fewer arguments than the index is passed over.
                texts << arguments.at(place.index);
            }
        }
    }
    for (auto m = iconFieldValue().globalMatch(text); m.hasNext();) {
        const qsizetype start = m.next().capturedEnd();
        const qsizetype end = expressionEnd(text, start);
        // The test drops both an empty value and the -1 of an expression that never ends.
        if (end > start) texts << text.mid(start, end - start);
    }
    return texts;
}

// Icon names the program's code asks for, read from its sources: literals in
// the icon arguments and fields above, or else on lines that speak of icons,
// names carrying a Material style suffix anywhere, and the icons of the
// built-in field types.
QStringList iconNamesInSources() {
    const QString root = qEnvironmentVariable("NUVRA_SOURCE_DIR");
    // Without the variable the list is empty, and the callers assert against that, so a missing
    // setup fails instead of passing with nothing checked.
    if (root.isEmpty()) return {};
    // The whole literal must be lower-case words joined by single underscores: "arrow_back"
    // matches, while "Arrow" or a text with spaces does not.
    static const QRegularExpression literal(QStringLiteral("\"([a-z][a-z0-9]*(?:_[a-z0-9]+)*)\""));
    static const QRegularExpression styled(QStringLiteral("\"([a-z][a-z0-9_]*_(?:rounded|outlined|sharp|outline))\""));
    static const QRegularExpression fieldType(QStringLiteral("builtIn\\(\"[^\"]*\", \"[^\"]*\", \"([a-z0-9_]+)\""));
    // "favicon" names an image, not a glyph: a line mentioning only it is no icon line.
    static const QRegularExpression mentionsIcon(QStringLiteral("(?<!fav)icon"), QRegularExpression::CaseInsensitiveOption);
    // Literals that share a line with the word "icon" without being icon names.
    const QSet<QString> notIcons = {"application_code", "icon"};
    // Keys and fields that name an icon or an address rather than being an icon.
    const auto namesAnIcon = [](const QString& name) {
        // Matches such as "suffix_icon" or "icon_size" have the shape of an icon name but would be
        // reported as missing glyphs.
        return name.endsWith(QLatin1String("_icon")) || name.startsWith(QLatin1String("favicon")) ||
               name.startsWith(QLatin1String("icon_")) || name.contains(QLatin1String("_icon_")) ||
               name.endsWith(QLatin1String("_url"));
    };
    QSet<QString> names;
    // Group 1 of the patterns is the name without its quotes; the set drops repeats across lines
    // and files.
    const auto addNames = [&](const QRegularExpression& pattern, const QString& text) {
        for (auto m = pattern.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!notIcons.contains(name) && !namesAnIcon(name)) names.insert(name);
        }
    };
    for (const char* area : {"platform", "modules", "apps"}) {
        QDirIterator it(QDir(root).filePath(QString::fromLatin1(area)), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Tests use made-up names on purpose, such as "no_such_icon" below, which would count
            // as missing.
            if (path.endsWith(QLatin1String("_test.cpp"))) continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString text = QString::fromUtf8(file.readAll());
            // Arguments are searched in the whole text because a call may span lines; the loop
            // after it works line by line.
            for (const QString& argument : iconArgumentTexts(text)) addNames(literal, argument);
            for (const QString& line : text.split(u'\n')) {
                // A field table's line names wire keys ("icon" among them), never a glyph.
                const bool iconLine = line.contains(mentionsIcon) && !line.contains(QLatin1String("jsonField(")) &&
                                      !line.contains(iconFieldValue());
                // The plain literal pattern would match nearly any lower-case word, so it is held
                // to lines that speak of icons. The other two are specific enough to run on each
                // line. Lines with an icon field are left to the value search above, which reads
                // the value and not its neighbours.
                for (const QRegularExpression* pattern : {&literal, &styled, &fieldType}) {
                    if (pattern != &literal || iconLine) addNames(*pattern, line);
                }
            }
        }
    }
    // QSet has no fixed order; sorting keeps failure messages and the sheet the same from run to
    // run.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

TEST(MaterialIconTable, ParsesNameAndHexPairsAndSkipsTheRest) {
    // The good lines show that outer and repeated spaces are ignored. The others each break one
    // rule: a missing or extra column, an upper-case name, a value that is not hex, zero, and
    // 110000, just past Unicode's last code point 10FFFF. Comparing the whole table proves that
    // none of them slipped in.
    const MaterialIconTable table = parseMaterialIconTable(
        "home e88a\n"
        "  search   e8b6  \n"
        "\n"
        "broken\n"
        "Upper e000\n"
        "bad_hex zz12\n"
        "too many e000 e001\n"
        "zero 0\n"
        "huge 110000\n");
    EXPECT_EQ(table, (MaterialIconTable{{"home", 0xe88a}, {"search", 0xe8b6}}));
}

TEST(MaterialIconTable, ShippedTableMatchesTheFont) {
    const MaterialIconTable& table = materialIconTable();
    ASSERT_GT(table.size(), 2000);
    ASSERT_FALSE(iconFontFamily().isEmpty());
    QFile file(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // QRawFont reads this one font without substitutes from other fonts, so supportsCharacter()
    // answers for the shipped file alone.
    const QRawFont font(file.readAll(), 24);
    ASSERT_TRUE(font.isValid());
    // Names are collected and reported together, so one run shows all gaps.
    QStringList withoutGlyph;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!font.supportsCharacter(uint(it.value()))) withoutGlyph << it.key();
    }
    EXPECT_TRUE(withoutGlyph.isEmpty()) << withoutGlyph.join(u' ').toStdString();
}

TEST(MaterialIconNames, StyleSuffixesResolveToTheFontsNames) {
    struct Case {
        const char* asked;
        const char* resolved;
    };
    const Case cases[] = {
        {"home", "home"},
        {"mail_outline", "mail_outline"},       // the font's own outline name
        {"home_outlined", "home"},              // no outline form: the base name
        {"person_outlined", "person_outline"},  // the font's name for the outlined style
        {"check_circle_outline_rounded", "check_circle_outline"},
        {"arrow_back_rounded", "arrow_back"},
        {"warning_amber_rounded", "warning_amber"},
        {"delete_sharp", "delete"},
        {"no_such_icon", ""},
        {"no_such_icon_rounded", ""},
        {"_rounded", ""},
        {"Home", ""},
        {"", ""},
    };
    const MaterialIconTable& table = materialIconTable();
    // An empty `resolved` stands for an unknown name, and isKnownIcon() must agree with it. For
    // known names, looking up the asked name must give the codepoint stored under the resolved
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const QString resolved = resolveMaterialIconName(QString::fromLatin1(c.asked));
        EXPECT_EQ(resolved, QString::fromLatin1(c.resolved));
        EXPECT_EQ(isKnownIcon(QString::fromLatin1(c.asked)), !resolved.isEmpty());
        if (!resolved.isEmpty()) {
            EXPECT_EQ(materialIconCodepoint(QString::fromLatin1(c.asked)), table.value(resolved));
        }
    }
    // A few codepoints as the font package publishes them.
    EXPECT_EQ(materialIconCodepoint(QStringLiteral("home_outlined")), char32_t(0xe88a));
    EXPECT_EQ(materialIconCodepoint(QStringLiteral("help_outline")), char32_t(0xe8fd));
    EXPECT_EQ(materialIconCodepoint(QStringLiteral("search")), char32_t(0xe8b6));
}

TEST(Icons, EveryNameTheCodeUsesIsInTheTableAndDrawsItsOwnGlyph) {
    const QStringList names = iconNamesInSources();
    ASSERT_FALSE(names.isEmpty()) << "NUVRA_SOURCE_DIR must name the source tree";
    // A known name whose picture equals the fallback's has lost its own glyph, which a check of
    // the table alone would not show.
    const QImage fallback = render(QString::fromLatin1(kFallbackIconName));
    QStringList missing;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        if (!isKnownIcon(name)) {
            missing << name;
            // Goes on to the next name, since an unknown one would draw the fallback and fail the
            // checks below for the wrong reason.
            continue;
        }
        const QImage glyph = render(name);
        EXPECT_GT(inkedPixels(glyph), 40);
        // Names that resolve to the fallback itself are rightly equal to it.
        if (resolveMaterialIconName(name) != QLatin1String(kFallbackIconName)) {
            EXPECT_NE(glyph, fallback);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "not in the icon font: " << missing.join(u' ').toStdString();
}

TEST(Icons, UnknownNameDrawsTheFallbackGlyph) {
    const QImage fallback = render(QString::fromLatin1(kFallbackIconName));
    // Two blank images would also be equal, so the fallback must first be shown to leave ink.
    ASSERT_GT(inkedPixels(fallback), 40);
    // "Search" shows that lookup is case-sensitive, as "search" is in the table.
    for (const QString& name : {QStringLiteral("no_such_icon"), QString(), QStringLiteral("Search")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(isKnownIcon(name));
        EXPECT_EQ(render(name), fallback);
    }
}

TEST(Icons, GlyphsTakeTheCallersColourAndStayInTheirBox) {
    const QColor red(200, 20, 30);
    for (const QString& name : {QStringLiteral("home"), QStringLiteral("search"), QStringLiteral("check_circle"),
                                QStringLiteral("arrow_back"), QStringLiteral("more_vert"), QStringLiteral("apps")}) {
        for (int size : {16, 24, 40}) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size));
            // The empty border gives a glyph that leaves its box somewhere to show up.
            const int margin = 8;
            QImage image(size + 2 * margin, size + 2 * margin, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                // The painter lives in its own block so that it has finished before the pixels are
                // read.
                QPainter painter(&image);
                paintIcon(painter, QRectF(margin, margin, size, size), name, red);
            }
            int inked = 0;
            int offColour = 0;
            int outside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor px = image.pixelColor(x, y);
                    // Faint edge pixels are skipped: turning premultiplied values back into plain
                    // colour is inexact at low alpha.
                    if (px.alpha() < 128) continue;
                    ++inked;
                    if (qAbs(px.red() - red.red()) > 6 || qAbs(px.green() - red.green()) > 6) ++offColour;
                    // One pixel of spill is allowed on each side. At size 16 the box covers 8 to
                    // 23, and 7 to 24 passes.
                    if (x < margin - 1 || y < margin - 1 || x > margin + size || y > margin + size) ++outside;
                }
            }
            EXPECT_GT(inked, size / 2);
            EXPECT_EQ(offColour, 0);
            EXPECT_EQ(outside, 0);
        }
    }
}

// The opaque colour has alpha 255, and 38 percent of it is about 97, which lies between the bounds
// of 60 and 110.
TEST(Icons, ThemedIconFadesWhenDisabled) {
    const QIcon icon = themedIcon(QStringLiteral("home"), 24, QColor(10, 80, 200));
    const QImage normal = icon.pixmap(QSize(24, 24), 2.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(24, 24), 2.0, QIcon::Disabled).toImage();
    // The loops below use the bounds of `normal` to read both images, so the sizes must match
    // first.
    ASSERT_EQ(normal.size(), disabled.size());
    int maxNormal = 0;
    int maxDisabled = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            maxNormal = std::max(maxNormal, qAlpha(normal.pixel(x, y)));
            maxDisabled = std::max(maxDisabled, qAlpha(disabled.pixel(x, y)));
        }
    }
    EXPECT_GT(maxNormal, 240);
    EXPECT_LT(maxDisabled, 110);
    EXPECT_GT(maxDisabled, 60);
}

// The sheet of every icon the code uses at 16, 24 and 48 pixels, for a look by eye.
TEST(Icons, SheetOfTheIconsInUse) {
    const QStringList names = iconNamesInSources();
    ASSERT_FALSE(names.isEmpty());
    const int columns = 6;
    const QSize cell(200, 86);
    // Rounds up: 13 names in 6 columns need 3 rows.
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(10);
        painter.setFont(font);
        for (int i = 0; i < names.size(); ++i) {
            const QPointF origin((i % columns) * cell.width(), (i / columns) * cell.height());
            double x = origin.x() + 8;
            for (int size : {16, 24, 48}) {
                // Adding 48 - size lines up the bottom edges: the 16-pixel icon starts 40 below
                // the cell's top and the 48-pixel one 8 below, and both end at 56, above the label
                // at 62.
                paintIcon(painter, QRectF(x, origin.y() + 8 + (48 - size), size, size), names[i], QColor(30, 60, 120));
                x += size + 12;
            }
            // paintIcon() restores the painter, so the label font set before the loop still holds
            // here.
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(origin.x() + 4, origin.y() + 62, cell.width() - 8, 20), Qt::AlignLeft, names[i]);
        }
    }
    const QString path =
        QDir(nuvra::testing::artifactsDir(QStringLiteral("design_system"))).filePath(QStringLiteral("icons.png"));
    ASSERT_TRUE(sheet.save(path));
    // Reading the file back checks what was written, not the image in memory.
    const QImage saved(path);
    ASSERT_EQ(saved.size(), sheet.size());
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // The offsets repeat the drawing steps above: 8 + 16 + 12 + 24 + 12 puts the 48-pixel icon
        // 72 from the cell's left edge. Change both places together.
        const QRect glyph(int((i % columns) * cell.width()) + 8 + 16 + 12 + 24 + 12, (i / columns) * cell.height() + 8, 48, 48);
        int ink = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            // The sheet is opaque, so ink is told by darkness instead of alpha: white is 255, and
            // the icon colour comes to about 59.
            for (int x = glyph.left(); x <= glyph.right(); ++x) ink += qGray(saved.pixel(x, y)) < 160;
        }
        EXPECT_GT(ink, 40);
    }
}

}  // namespace
}  // namespace nuvra::design
