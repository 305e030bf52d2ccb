// The lines of a paragraph as the page lays them out, so a paragraph taller
// than a page can go on over the next one at a line's start.

// Measured lines by paragraph node, while the node and its shape stay the same
// (the page layer measures on every scroll).
const measured = new WeakMap();

/**
 * The lines of the textblock at `offset` in `view`: how tall each is on an
 * unzoomed page and where it begins (`pos`, a document position; the first,
 * the block's own), found only when asked, as the page layer asks only for the
 * lines that begin a page. Gaps the page layer put inside the paragraph are left out.
 */
export function paragraphLines(view, node, offset, zoom) {
  const dom = view.nodeDOM(offset);
  if (!(dom instanceof HTMLElement)) return [];
  const box = dom.getBoundingClientRect();
  const gaps = [...dom.querySelectorAll('.nv-page-gap')].map((gap) => gap.getBoundingClientRect());
  const shape = `${offset} ${zoom} ${box.width} ${box.height - gaps.reduce((sum, gap) => sum + gap.height, 0)}`;
  const known = measured.get(node);
  if (known?.shape === shape) return known.lines;
  const lines = measureLines(view, node, offset, dom, box, gaps, zoom);
  measured.set(node, { shape, lines });
  return lines;
}

function measureLines(view, node, offset, dom, box, gaps, zoom) {
  const range = document.createRange();
  range.selectNodeContents(dom);
  const inGap = (r) => gaps.some((gap) => r.top >= gap.top - 0.5 && r.bottom <= gap.bottom + 0.5);
  const rows = [];
  for (const r of range.getClientRects()) {
    if (r.height <= 0 || inGap(r)) continue;
    const last = rows[rows.length - 1];
    // What starts below everything on the line so far starts the next line.
    if (!last || r.top >= last.bottom - 1) rows.push({ top: r.top, bottom: r.bottom });
    else {
      last.top = Math.min(last.top, r.top);
      last.bottom = Math.max(last.bottom, r.bottom);
    }
  }
  if (rows.length === 0) rows.push({ top: box.top, bottom: box.bottom });
  rows[0].top = box.top;
  const gapsWithin = (from, to) => gaps.filter((gap) => gap.top >= from - 1 && gap.top < to - 1).reduce((sum, gap) => sum + gap.height, 0);
  const end = offset + node.nodeSize - 1;
  return rows.map((row, index) => {
    const bottom = index + 1 < rows.length ? rows[index + 1].top : box.bottom;
    const line = { height: Math.max(0, bottom - row.top - gapsWithin(row.top, bottom)) / zoom };
    let pos = index === 0 ? offset : null;
    Object.defineProperty(line, 'pos', { enumerable: true, get: () => (pos ??= firstPositionBelow(view, offset + 1, end, row.top)) });
    return line;
  });
}

/** The first position in [from, to) whose character lies on or below `top`. */
function firstPositionBelow(view, from, to, top) {
  let low = from;
  let high = to;
  while (low < high) {
    const middle = (low + high) >> 1;
    let at;
    try {
      at = view.coordsAtPos(middle, 1);
    } catch {
      at = { top: -Infinity };
    }
    if (at.top >= top - 1) high = middle;
    else low = middle + 1;
  }
  return low;
}
