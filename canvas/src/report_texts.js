// The canvas's texts around report objects: the preview's failure messages
// by their key, the design view's placeholders and the object menu.
const TEXTS = {
  en: {
    document_preview_failed: 'The preview could not be made.',
    document_preview_permission_denied: 'You are not allowed to see this data.',
    document_preview_timeout: 'The data took too long to arrive.',
    document_preview_scope_denied: 'This data is outside your scope.',
    document_preview_chart_measure_not_numeric: 'The chart needs numeric values.',
    document_preview_chart_single_measure_required: 'This chart shows exactly one value series.',
    document_preview_invalid_mapping: 'The fields of this object do not match its query.',
    document_preview_missing_query: 'The query of this object is missing.',
    document_preview_schema_not_found: 'The query’s field list was not found.',
    document_preview_payload_mismatch: 'The data does not carry the fields of this object.',
    document_preview_missing_parameter: 'A query parameter is missing.',
    document_preview_invalid_parameter: 'A query parameter is not valid.',
    document_preview_invalid_presentation: 'This object cannot be shown this way.',
    sampleValue: 'Sample',
    noValue: '—',
    edit: 'Edit',
    rename: 'Rename',
    moveUp: 'Move up',
    moveDown: 'Move down',
    remove: 'Remove',
    objectMenu: 'Object menu',
  },
  ar: {
    document_preview_failed: 'تعذّر إعداد المعاينة.',
    document_preview_permission_denied: 'لا يُسمح لك بعرض هذه البيانات.',
    document_preview_timeout: 'استغرق وصول البيانات وقتاً طويلاً.',
    document_preview_scope_denied: 'هذه البيانات خارج نطاقك.',
    document_preview_chart_measure_not_numeric: 'يحتاج المخطط إلى قيم رقمية.',
    document_preview_chart_single_measure_required: 'يعرض هذا المخطط سلسلة قيم واحدة فقط.',
    document_preview_invalid_mapping: 'حقول هذا العنصر لا تطابق استعلامه.',
    document_preview_missing_query: 'استعلام هذا العنصر مفقود.',
    document_preview_schema_not_found: 'لم يُعثر على قائمة حقول الاستعلام.',
    document_preview_payload_mismatch: 'البيانات لا تحمل حقول هذا العنصر.',
    document_preview_missing_parameter: 'أحد معاملات الاستعلام مفقود.',
    document_preview_invalid_parameter: 'أحد معاملات الاستعلام غير صالح.',
    document_preview_invalid_presentation: 'لا يمكن عرض هذا العنصر بهذه الطريقة.',
    sampleValue: 'نموذج',
    noValue: '—',
    edit: 'تحرير',
    rename: 'إعادة تسمية',
    moveUp: 'نقل للأعلى',
    moveDown: 'نقل للأسفل',
    remove: 'إزالة',
    objectMenu: 'قائمة العنصر',
  },
  ku: {
    document_preview_failed: 'پێشبینین دروست نەکرا.',
    document_preview_permission_denied: 'ڕێگەت پێنەدراوە ئەم زانیارییانە ببینیت.',
    document_preview_timeout: 'گەیشتنی زانیارییەکان زۆری خایاند.',
    document_preview_scope_denied: 'ئەم زانیارییانە لە دەرەوەی سنووری تۆن.',
    document_preview_chart_measure_not_numeric: 'هێڵکارییەکە پێویستی بە بەهای ژمارەیی هەیە.',
    document_preview_chart_single_measure_required: 'ئەم هێڵکارییە تەنها یەک زنجیرە بەها پیشان دەدات.',
    document_preview_invalid_mapping: 'خانەکانی ئەم بەشە لەگەڵ پرسیارەکەی ناگونجێن.',
    document_preview_missing_query: 'پرسیاری ئەم بەشە نییە.',
    document_preview_schema_not_found: 'لیستی خانەکانی پرسیارەکە نەدۆزرایەوە.',
    document_preview_payload_mismatch: 'زانیارییەکان خانەکانی ئەم بەشەیان تێدا نییە.',
    document_preview_missing_parameter: 'پارامیتەرێکی پرسیارەکە نییە.',
    document_preview_invalid_parameter: 'پارامیتەرێکی پرسیارەکە دروست نییە.',
    document_preview_invalid_presentation: 'ئەم بەشە بەم شێوەیە پیشان نادرێت.',
    sampleValue: 'نموونە',
    noValue: '—',
    edit: 'دەستکاری',
    rename: 'ناوگۆڕین',
    moveUp: 'بۆ سەرەوە',
    moveDown: 'بۆ خوارەوە',
    remove: 'لابردن',
    objectMenu: 'لیستی بەش',
  },
  tr: {
    document_preview_failed: 'Önizleme oluşturulamadı.',
    document_preview_permission_denied: 'Bu verileri görme izniniz yok.',
    document_preview_timeout: 'Verilerin gelmesi çok uzun sürdü.',
    document_preview_scope_denied: 'Bu veriler yetki alanınızın dışında.',
    document_preview_chart_measure_not_numeric: 'Grafik sayısal değerler gerektirir.',
    document_preview_chart_single_measure_required: 'Bu grafik tam olarak bir değer serisi gösterir.',
    document_preview_invalid_mapping: 'Bu nesnenin alanları sorgusuyla eşleşmiyor.',
    document_preview_missing_query: 'Bu nesnenin sorgusu eksik.',
    document_preview_schema_not_found: 'Sorgunun alan listesi bulunamadı.',
    document_preview_payload_mismatch: 'Veriler bu nesnenin alanlarını içermiyor.',
    document_preview_missing_parameter: 'Bir sorgu parametresi eksik.',
    document_preview_invalid_parameter: 'Bir sorgu parametresi geçersiz.',
    document_preview_invalid_presentation: 'Bu nesne bu şekilde gösterilemez.',
    sampleValue: 'Örnek',
    noValue: '—',
    edit: 'Düzenle',
    rename: 'Yeniden adlandır',
    moveUp: 'Yukarı taşı',
    moveDown: 'Aşağı taşı',
    remove: 'Kaldır',
    objectMenu: 'Nesne menüsü',
  },
};

export const PREVIEW_FAILURE_KEYS = Object.keys(TEXTS.en).filter((key) => key.startsWith('document_preview_'));
export const OBJECT_MENU_COMMANDS = ['edit', 'rename', 'moveUp', 'moveDown', 'remove'];

export function reportTextsFor(locale) {
  return TEXTS[locale] ?? TEXTS.en;
}

/** The text shown for a failure key; an unknown key reads as the general failure. */
export function previewFailureText(locale, key) {
  const texts = reportTextsFor(locale);
  return PREVIEW_FAILURE_KEYS.includes(key) ? texts[key] : texts.document_preview_failed;
}
