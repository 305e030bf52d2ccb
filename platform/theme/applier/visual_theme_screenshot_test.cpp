/*
 * Renders a small form in four combinations of brightness and layout direction, saves each as a
 * PNG and checks chosen pixels against the theme's colours. Each round compiles down to the same
 * path: a package from the real compiler, a theme built for one brightness and language, the theme
 * applied to the application, then the form built, shown and grabbed. The theme has to be applied
 * before the form is made, because widgets take the application font when they are created. Checks
 * read single pixels at spots chosen to miss text and borders.
 */
#include "platform/design_system/support/flush_layouts.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/applier/visual_theme_palette.h"
#include "platform/theme/applier/visual_theme_style_sheet.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "platform/theme/typography/font_availability.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra::theme {
namespace {

// A small two-variant theme through the real compiler.
CompiledThemePackage samplePackage() {
    // Only primary, neutral and error are given, and with few tones, so the compile also runs on a
    // package that leaves families out.
    const Json families = {
        {"primary",
         {{"10", "#001945"},
          {"20", "#002D6E"},
          {"30", "#00429B"},
          {"40", "#2156CB"},
          {"80", "#B0C6FF"},
          {"90", "#DAE2FF"},
          {"100", "#FFFFFF"}}},
        {"neutral", {{"10", "#1A1B20"}, {"20", "#2F3036"}, {"90", "#E3E2E9"}, {"95", "#F1F0F7"}, {"99", "#FEFBFF"}}},
        {"error", {{"40", "#BA1A1A"}, {"80", "#FFB4AB"}}}};
    const Json tokens = {{"palette", {{"materialFamilies", families}}},
                         {"shape", {{"radius", {{"sm", 4}, {"md", 10}, {"lg", 16}}}}}};
    // Both variants carry the same tokens, so a difference between the light and dark shots comes
    // from how each brightness uses them.
    const ThemeMetadata metadata =
        ThemeMetadata::fromJson({{"id", "sample"},
                                 {"code", "sample"},
                                 {"name", {{"en", "Sample"}}},
                                 {"manifest", {{"id", "sample"}}},
                                 {"variants",
                                  {{{"id", "l"}, {"code", "light"}, {"type", "light"}, {"tokens", tokens}},
                                   {{"id", "d"}, {"code", "dark"}, {"type", "dark"}, {"tokens", tokens}}}}});
    return ThemeCompiler::standard().compile(metadata);
}

// Holds UTF-8 literals; buildForm decodes them with fromUtf8, which the Arabic texts need.
struct Texts {
    const char* title;
    const char* label;
    const char* placeholder;
    const char* save;
    const char* cancel;
    const char* help;
};

// The page owns the widgets, and the raw pointers are valid only as long as it lives.
struct SampleForm {
    std::unique_ptr<QWidget> page;
    QFrame* card = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
};

// Tokens should come from the theme already applied, since the title font is derived from them
// while the other widgets take the application's font.
SampleForm buildForm(const Texts& texts, const NuvraTheme& tokens, Qt::LayoutDirection direction) {
    SampleForm form;
    form.page = std::make_unique<QWidget>();
    // Children inherit the direction, so setting it on the page mirrors the card and its button
    // row too.
    form.page->setLayoutDirection(direction);
    // Makes the page paint its Window colour, which the first pixel check reads.
    form.page->setAutoFillBackground(true);
    auto* pageLayout = design::paddedColumn(form.page.get(), QMargins(24, 24, 24, 24));

    form.card = new QFrame(form.page.get());
    form.card->setProperty(kCardProperty, true);
    auto* layout = design::paddedColumn(form.card, QMargins(20, 20, 20, 20), 12);
    auto* title = new QLabel(QString::fromUtf8(texts.title), form.card);
    // Starts from the label's current font and lays the heading style over it.
    title->setFont(fontForStyle(tokens.heading2, title->font()));
    auto* label = new QLabel(QString::fromUtf8(texts.label), form.card);
    form.field = new QLineEdit(form.card);
    form.field->setPlaceholderText(QString::fromUtf8(texts.placeholder));
    auto* buttons = new QHBoxLayout;
    form.save = new QPushButton(QString::fromUtf8(texts.save), form.card);
    form.cancel = new QPushButton(QString::fromUtf8(texts.cancel), form.card);
    form.cancel->setProperty(kButtonVariantProperty, QStringLiteral("outlined"));
    auto* help = new QPushButton(QString::fromUtf8(texts.help), form.card);
    help->setProperty(kButtonVariantProperty, QStringLiteral("text"));
    auto* disabled = new QPushButton(QStringLiteral("—"), form.card);
    disabled->setEnabled(false);
    buttons->addWidget(form.save);
    buttons->addWidget(form.cancel);
    buttons->addWidget(disabled);
    // The stretch takes the spare width and pushes the help button to the far end of the row.
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addWidget(title);
    layout->addWidget(label);
    layout->addWidget(form.field);
    layout->addLayout(buttons);
    pageLayout->addWidget(form.card);
    pageLayout->addStretch();
    form.page->resize(520, 300);
    return form;
}

QColor pixelAt(const QImage& image, const QWidget* page, const QWidget* widget, QPoint local) {
    // The image is in device pixels and widget positions are not: at a ratio of 2, the point (4,
    // 4) is read at (8, 8). The widget must be the page itself or lie below it, as mapTo requires.
    return image.pixelColor(widget->mapTo(page, local) * image.devicePixelRatio());
}

// Language and direction are separate fields that have to agree: the language goes to the engine,
// while the direction picks the texts.
struct ShotCase {
    Brightness brightness;
    Qt::LayoutDirection direction;
    const char* language;
    const char* name;
};

TEST(VisualThemeScreenshot, SampleFormInBothBrightnessesAndDirections) {
    // Fonts are registered before a theme is built, so that the bundled families can be found when
    // its font is chosen.
    registerBundledFonts(qEnvironmentVariable("NUVRA_SOURCE_DIR") + QStringLiteral("/assets/fonts"));
    // Falls back to the temporary directory when no artifacts directory is set.
    const QString artifacts = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/visual_theme");
    ASSERT_TRUE(QDir().mkpath(artifacts));
    const CompiledThemePackage package = samplePackage();
    const Texts english{"Patient details", "Full name", "Type the name as on the card", "Save", "Cancel", "Help"};
    const Texts arabic{"بيانات المريض", "الاسم الكامل", "اكتب الاسم كما في البطاقة", "حفظ", "إلغاء", "مساعدة"};

    const ShotCase cases[] = {{Brightness::light, Qt::LeftToRight, "en", "light_ltr"},
                              {Brightness::light, Qt::RightToLeft, "ar", "light_rtl"},
                              {Brightness::dark, Qt::LeftToRight, "en", "dark_ltr"},
                              {Brightness::dark, Qt::RightToLeft, "ar", "dark_rtl"}};
    for (const auto& c : cases) {
        // Adds the case name to failures, as the same checks run four times.
        SCOPED_TRACE(c.name);
        const VisualTheme theme = NuvraThemeEngine::buildTheme(c.brightness, package, QString::fromLatin1(c.language));
        VisualThemeApplier::applyToApplication(theme);
        SampleForm form = buildForm(c.direction == Qt::RightToLeft ? arabic : english, *theme.nuvra, c.direction);
        form.page->show();
        QApplication::processEvents();
        const QImage shot = form.page->grab().toImage();
        ASSERT_TRUE(shot.save(artifacts + QStringLiteral("/sample_form_%1.png").arg(QLatin1String(c.name))));

        // The first family of the application font must be the one the theme settled on for this
        // language.
        EXPECT_EQ(QApplication::font().families().value(0), theme.fontFamily);
        // Page, card and primary button in the theme's colours.
        EXPECT_EQ(pixelAt(shot, form.page.get(), form.page.get(), {4, 4}).rgb(), toQColor(theme.canvas).rgb());
        // Eight pixels down is inside the card's 20 pixel top margin, so it is past the border and
        // above the title.
        EXPECT_EQ(pixelAt(shot, form.page.get(), form.card, {form.card->width() / 2, 8}).rgb(),
                  toQColor(theme.components.card.color).rgb());
        // Six pixels in from the left is past the 1px border and ahead of the centred label, in
        // both directions.
        EXPECT_EQ(pixelAt(shot, form.page.get(), form.save, {6, form.save->height() / 2}).rgb(),
                  toQColor(theme.components.button.background).rgb());
        // Near the top edge at mid-width, to read the fill above the line of text.
        EXPECT_EQ(pixelAt(shot, form.page.get(), form.field, {form.field->width() / 2, 3}).rgb(),
                  toQColor(theme.components.input.fill).rgb());
        // The sheet asks for the content height less 2 and the two 1px borders add it back, so the
        // whole button should reach the control height.
        EXPECT_GE(form.save->height(), int(theme.measures.controlHeight));
        // The primary button leads: at the left in left-to-right, at the right otherwise.
        const int saveX = form.save->mapTo(form.page.get(), QPoint(0, 0)).x();
        const int cancelX = form.cancel->mapTo(form.page.get(), QPoint(0, 0)).x();
        // Compares two booleans: left to right needs save before cancel, and right to left needs
        // the reverse.
        EXPECT_EQ(saveX < cancelX, c.direction == Qt::LeftToRight);
    }
    // Keeps the last theme from carrying over into tests that run later in the same process.
    VisualThemeApplier::resetForTesting();
}

}  // namespace
}  // namespace nuvra::theme
