// The lines of a paragraph as the page lays them out, so a paragraph taller
// than a page can go on over the next one at a line's start.

// Measured lines by paragraph node, while the node and its shape stay the same
// (the page layer measures on every scroll).
const measured = new WeakMap();

/**
 * The lines of the textblock at `offset` in `view`: where each begins (a
 * document position; the first, the block's own) and how tall it is on an
 * unzoomed page. Gaps the page layer put inside the paragraph are left out.
 */
export function paragraphLines(view, node, offset, zoom) {
  const dom = view.nodeDOM(offset);
  if (!(dom instanceof HTMLElement)) return [];
  const box = dom.getBoundingClientRect();
  const gaps = [...dom.querySelectorAll('.nv-page-gap')].map((gap) => gap.getBoundingClientRect());
  const shape = `${offset} ${zoom} ${box.width} ${box.height - gaps.reduce((sum, gap) => sum + gap.height, 0)}`;
  const known = measured.get(node);
  if (known?.shape === shape) return known.lines;
  const lines = measureLines(view, node, offset, box, gaps, zoom);
  measured.set(node, { shape, lines });
  return lines;
}

function measureLines(view, node, offset, box, gaps, zoom) {
  const starts = [];
  let line = { pos: offset, top: box.top, bottom: box.top };
  for (let pos = offset + 1; pos < offset + node.nodeSize - 1; pos++) {
    let at;
    try {
      at = view.coordsAtPos(pos, 1);
    } catch {
      continue;
    }
    // What starts below everything on the line so far starts the next line.
    if (pos > offset + 1 && at.top >= line.bottom - 1) {
      starts.push(line);
      line = { pos, top: at.top, bottom: at.bottom };
    } else {
      line.top = Math.min(line.top, at.top);
      line.bottom = Math.max(line.bottom, at.bottom);
    }
  }
  starts.push(line);
  const gapsWithin = (from, to) => gaps.filter((gap) => gap.top >= from - 1 && gap.top < to - 1).reduce((sum, gap) => sum + gap.height, 0);
  return starts.map((each, index) => {
    const top = index === 0 ? box.top : each.top;
    const end = index + 1 < starts.length ? starts[index + 1].top : box.bottom;
    return { pos: each.pos, height: Math.max(0, end - top - gapsWithin(top, end)) / zoom };
  });
}
