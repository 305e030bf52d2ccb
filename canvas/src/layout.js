// Page geometry from the document's `layout` object. Lengths are CSS pixels
// (96 per inch). Keys that are not ours are kept as they came.
export const PAPER_A4 = { width: 794, height: 1123 };
export const DEFAULT_MARGINS = [96, 96, 96, 96]; // top, right, bottom, left

const DEFAULTS = {
  paperWidth: PAPER_A4.width,
  paperHeight: PAPER_A4.height,
  orientation: 'vertical',
  margins: DEFAULT_MARGINS,
  columns: { count: 1, gap: 0 },
  pageNumber: { enabled: false, format: '{pageNo}', align: 'center', startPageNo: 1, fromPageNo: 0 },
  watermark: null,
};

const finite = (v) => typeof v === 'number' && Number.isFinite(v);

/** The layout with every key of ours filled in and checked. */
export function resolveLayout(layout) {
  const l = layout && typeof layout === 'object' ? layout : {};
  const margins = Array.isArray(l.margins) && l.margins.length === 4 && l.margins.every((m) => finite(m) && m >= 0) ? l.margins : DEFAULTS.margins;
  const pn = l.pageNumber && typeof l.pageNumber === 'object' ? l.pageNumber : {};
  return {
    paperWidth: finite(l.paperWidth) && l.paperWidth > 0 ? l.paperWidth : DEFAULTS.paperWidth,
    paperHeight: finite(l.paperHeight) && l.paperHeight > 0 ? l.paperHeight : DEFAULTS.paperHeight,
    orientation: l.orientation === 'horizontal' ? 'horizontal' : 'vertical',
    margins,
    columns: {
      count: Number.isInteger(l.columns?.count) && l.columns.count >= 1 ? l.columns.count : 1,
      gap: finite(l.columns?.gap) && l.columns.gap >= 0 ? l.columns.gap : 0,
    },
    pageNumber: {
      enabled: pn.enabled === true,
      format: typeof pn.format === 'string' && pn.format ? pn.format : DEFAULTS.pageNumber.format,
      align: ['left', 'center', 'right'].includes(pn.align) ? pn.align : 'center',
      startPageNo: Number.isInteger(pn.startPageNo) ? pn.startPageNo : 1,
      fromPageNo: Number.isInteger(pn.fromPageNo) && pn.fromPageNo >= 0 ? pn.fromPageNo : 0,
    },
    watermark: l.watermark && typeof l.watermark.text === 'string' && l.watermark.text ? { text: l.watermark.text } : null,
  };
}

/** Paper as it lies: a horizontal page swaps the portrait sides. */
export function pageSize(resolved) {
  const short = Math.min(resolved.paperWidth, resolved.paperHeight);
  const long = Math.max(resolved.paperWidth, resolved.paperHeight);
  return resolved.orientation === 'horizontal' ? { width: long, height: short } : { width: short, height: long };
}

export function contentBox(resolved) {
  const size = pageSize(resolved);
  const [top, right, bottom, left] = resolved.margins;
  return { width: Math.max(1, size.width - left - right), height: Math.max(1, size.height - top - bottom) };
}

/**
 * Where pages end, from the measured heights of the body's blocks. A block
 * taller than a page keeps a page of its own; a forced break starts a page.
 * @param {{height:number, forcedBreak?:boolean}[]} blocks
 * @param {number} pageHeight usable height of one page
 * @returns {number[]} index of the first block of every page after the first
 */
export function pageStarts(blocks, pageHeight) {
  const starts = [];
  let used = 0;
  blocks.forEach((block, index) => {
    if (block.forcedBreak) {
      starts.push(index + 1);
      used = 0;
      return;
    }
    if (used > 0 && used + block.height > pageHeight) {
      starts.push(index);
      used = 0;
    }
    used += block.height;
  });
  // A forced break at the very end opens an empty last page.
  return starts.filter((start, i) => starts.indexOf(start) === i);
}

/** The page number text of page `index` (from 0), or '' where none is shown. */
export function pageNumberText(resolved, index, pageCount) {
  const pn = resolved.pageNumber;
  if (!pn.enabled || index < pn.fromPageNo) return '';
  const number = pn.startPageNo + index - pn.fromPageNo;
  return pn.format.split('{pageNo}').join(String(number)).split('{pageCount}').join(String(pageCount));
}
