// The page's own few texts, in the four interface languages.
const TEXTS = {
  en: { noSession: 'This page must be opened by the document studio.', noHost: 'The document studio host is not connected.', outline: 'Outline', catalog: 'Objects', page: 'Page' },
  ar: { noSession: 'يجب فتح هذه الصفحة من استوديو المستندات.', noHost: 'مضيف استوديو المستندات غير متصل.', outline: 'المخطط', catalog: 'العناصر', page: 'صفحة' },
  ku: { noSession: 'ئەم پەڕەیە دەبێت لە ستۆدیۆی بەڵگەنامەکانەوە بکرێتەوە.', noHost: 'خانەخوێی ستۆدیۆی بەڵگەنامەکان پەیوەست نییە.', outline: 'پوختە', catalog: 'بەشەکان', page: 'پەڕە' },
  tr: { noSession: 'Bu sayfa belge stüdyosu tarafından açılmalıdır.', noHost: 'Belge stüdyosu ana bilgisayarı bağlı değil.', outline: 'Ana hat', catalog: 'Nesneler', page: 'Sayfa' },
};

export function textsFor(locale) {
  return TEXTS[locale] ?? TEXTS.en;
}

export function isRightToLeft(locale) {
  return locale === 'ar' || locale === 'ku';
}
