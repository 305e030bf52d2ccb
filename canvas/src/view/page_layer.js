// Our page layer: paper, margins and orientation from the layout, pages as
// backgrounds behind one flowing body whose blocks are pushed onto the next
// page by spacer decorations, copies of header and footer on every page,
// page numbers and the watermark, zoom, the ruler and the print styles.
import { contentBox, pageNumberText, pageSize, pageStarts, resolveLayout } from '../layout.js';
import { paragraphLines } from './paragraph_lines.js';

// The space between pages on screen; print sets --nv-page-gap to 0, so pages
// and spacers (written with the variable) meet the printer's pages exactly.
const PAGE_GAP = 24; // as --nv-page-gap in app.css
const GAP = 'var(--nv-page-gap)';
const el = (tag, className) => {
  const node = document.createElement(tag);
  if (className) node.className = className;
  return node;
};

export class PageLayer {
  constructor({ root, studio, texts, rtl }) {
    this.studio = studio;
    this.texts = texts;
    this.spacers = [];
    this.pageCount = 1;
    this.onPagesChanged = () => {};
    this.views = null;
    this.frame = 0;

    this.app = el('div', 'nv-app');
    this.app.dir = rtl ? 'rtl' : 'ltr';
    this.ruler = el('div', 'nv-ruler');
    this.body = el('div', 'nv-body');
    this.side = el('aside', 'nv-side');
    this.scroll = el('div', 'nv-scroll');
    this.sizer = el('div', 'nv-zoom');
    this.stage = el('div', 'nv-stage');
    this.pages = el('div', 'nv-pages');
    this.sheet = el('div', 'nv-sheet');
    this.mounts = { header: el('div', 'nv-zone nv-zone-header'), main: el('div', 'nv-zone nv-zone-main'), footer: el('div', 'nv-zone nv-zone-footer') };
    this.sheet.append(this.mounts.header, this.mounts.main, this.mounts.footer);
    this.stage.append(this.pages, this.sheet);
    this.sizer.append(this.stage);
    this.scroll.append(this.sizer);
    // The ruler sits over the page column, not over the side pane.
    this.column = el('div', 'nv-column');
    this.column.append(this.ruler, this.scroll);
    this.body.append(this.side, this.column);
    this.app.append(this.body);
    this.printStyle = el('style');
    document.head.append(this.printStyle);
    root.replaceChildren(this.app);
    this.scroll.addEventListener('scroll', () => this.schedule());
    window.addEventListener('resize', () => this.schedule());
    // Continuity draws no pages, and the printer's own page breaks carry no
    // numbers this engine can fill in; with page numbers on, it prints paged.
    this.printPaged = false;
    window.addEventListener('beforeprint', () => this.setPrintPaged(this.studio.view.pageMode !== 'paging' && resolveLayout(this.studio.layout).pageNumber.enabled));
    window.addEventListener('afterprint', () => this.setPrintPaged(false));
  }

  setPrintPaged(paged) {
    if (this.printPaged === paged) return;
    this.printPaged = paged;
    this.update();
    // Now, not on the next frame: the printer lays the page out right after the event.
    this.measure();
  }

  zoneMount(zone) {
    return this.mounts[zone];
  }

  attachViews(views) {
    this.views = views;
  }

  /** Applies layout and view settings now and measures on the next frame. */
  update() {
    const layout = resolveLayout(this.studio.layout);
    const size = pageSize(layout);
    const [top, right, bottom, left] = layout.margins;
    const view = this.studio.view;
    const paging = view.pageMode === 'paging' || this.printPaged;
    this.geometry = { layout, size, box: contentBox(layout), paging };
    const s = this.sheet.style;
    s.width = `${size.width}px`;
    s.paddingTop = `${top}px`;
    s.paddingInlineEnd = `${right}px`;
    s.paddingBottom = `${bottom}px`;
    s.paddingInlineStart = `${left}px`;
    s.minHeight = `${size.height}px`;
    this.mounts.header.style.height = `${top}px`;
    this.mounts.header.style.marginTop = `${-top}px`;
    this.mounts.footer.style.height = `${bottom}px`;
    const main = this.mounts.main.style;
    main.columnCount = layout.columns.count > 1 ? String(layout.columns.count) : '';
    main.columnGap = layout.columns.count > 1 ? `${layout.columns.gap}px` : '';
    this.stage.style.transform = `scale(${view.zoom})`;
    this.app.classList.toggle('nv-continuity', !paging);
    this.app.classList.toggle('nv-readonly', this.studio.readOnly);
    this.app.classList.toggle('nv-zone-active-header', this.studio.activeZone === 'header');
    this.app.classList.toggle('nv-zone-active-footer', this.studio.activeZone === 'footer');
    this.ruler.hidden = !view.ruler;
    if (view.ruler) this.drawRuler(size, layout.margins, view.zoom);
    // Paging prints the pages as drawn; continuity lets the printer break the body.
    this.printStyle.textContent = paging
      ? `@page { size: ${size.width}px ${size.height}px; margin: 0; }`
      : `@page { size: ${size.width}px ${size.height}px; margin: ${top}px ${right}px ${bottom}px ${left}px; }` +
        `@media print { .nv-sheet { width: auto !important; padding: 0 !important; min-height: 0 !important; } .nv-pages { display: none; } }`;
    this.schedule();
  }

  schedule() {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.measure();
    });
  }

  /** Measures the body's blocks and places spacers, pages and copies. */
  measure() {
    if (!this.views) return;
    const { layout, size, box, paging } = this.geometry;
    const view = this.views.main;
    const blocks = [];
    const zoom = this.studio.view.zoom;
    const inPages = paging && layout.columns.count === 1;
    view.state.doc.forEach((node, offset) => {
      const dom = view.nodeDOM(offset);
      // Unscaled and unrounded, so rounding does not creep down the pages.
      const height = dom instanceof HTMLElement ? dom.getBoundingClientRect().height / zoom : 0;
      // A paragraph taller than a page goes on over the next pages at its lines.
      if (inPages && node.isTextblock && height > box.height) {
        // Each line's position is looked for only where a page begins.
        blocks.push(...paragraphLines(view, node, offset, zoom));
        return;
      }
      blocks.push({ pos: offset, height, forcedBreak: node.type.name === 'page_break' });
    });
    let spacers = [];
    let count = 1;
    if (inPages) {
      const starts = pageStarts(blocks, box.height);
      count = starts.length + 1;
      let used = 0;
      let next = 0;
      blocks.forEach((block, index) => {
        if (starts[next] === index) {
          const fill = Math.max(0, box.height - used) + layout.margins[2] + layout.margins[0];
          spacers.push({ pos: block.pos, height: Math.round(fill * 100) / 100 });
          used = 0;
          next++;
        }
        used += block.forcedBreak ? 0 : block.height;
      });
      const end = starts[starts.length - 1];
      if (end === blocks.length) {
        const fill = Math.max(0, box.height - used) + layout.margins[2] + layout.margins[0];
        spacers.push({ pos: view.state.doc.content.size, height: Math.round(fill * 100) / 100 });
      }
    } else {
      const total = blocks.reduce((sum, b) => sum + b.height, 0);
      count = paging ? Math.max(1, Math.ceil(total / (box.height * layout.columns.count))) : 1;
    }
    const changed = JSON.stringify(spacers) !== JSON.stringify(this.spacers);
    this.spacers = spacers;
    if (changed) view.setProps({});
    this.drawPages(count, size, layout, paging);
    const current = this.currentPage(size);
    // The pages of a paged print of continuity are the printer's, not the view's.
    if (!this.printPaged && (count !== this.studio.pages.count || current !== this.studio.pages.current)) {
      this.studio.pages = { count, current };
      this.onPagesChanged();
    }
    if (changed) this.schedule();
  }

  currentPage(size) {
    const view = this.views[this.studio.activeZone];
    if (this.studio.activeZone !== 'main' || !this.geometry.paging) return 1;
    try {
      const caret = view.coordsAtPos(view.state.selection.head);
      const top = this.stage.getBoundingClientRect().top;
      const y = (caret.top - top) / this.studio.view.zoom;
      return Math.max(1, Math.floor(y / (size.height + PAGE_GAP)) + 1);
    } catch {
      return 1;
    }
  }

  drawPages(count, size, layout, paging) {
    const height = paging ? count * size.height + (count - 1) * PAGE_GAP : Math.max(size.height, this.sheet.offsetHeight);
    this.sizer.style.width = `${size.width * this.studio.view.zoom}px`;
    this.sizer.style.height = `${height * this.studio.view.zoom}px`;
    this.stage.style.height = paging ? `calc(${count * size.height}px + ${count - 1} * ${GAP})` : `${height}px`;
    const pages = [];
    for (let index = 0; index < (paging ? count : 1); index++) {
      const page = el('div', 'nv-page');
      page.style.top = `calc(${index} * (${size.height}px + ${GAP}))`;
      page.style.width = `${size.width}px`;
      page.style.height = paging ? `${size.height}px` : `${height}px`;
      if (layout.watermark) {
        const mark = el('div', 'nv-watermark');
        mark.textContent = layout.watermark.text;
        page.append(mark);
      }
      if (index > 0) page.append(this.copyOf('header', layout));
      if (paging && index < count - 1) page.append(this.copyOf('footer', layout));
      const number = pageNumberText(layout, index, count);
      if (number) {
        const label = el('div', `nv-page-number nv-align-${layout.pageNumber.align}`);
        label.style.bottom = `${Math.max(8, layout.margins[2] / 3)}px`;
        label.textContent = number;
        page.append(label);
      }
      pages.push(page);
    }
    this.pages.replaceChildren(...pages);
    // The editable footer sits on the last page, the editable header on the first.
    const footer = this.mounts.footer.style;
    footer.top = paging ? `calc(${count - 1} * (${size.height}px + ${GAP}) + ${size.height - layout.margins[2]}px)` : `${height - layout.margins[2]}px`;
    footer.insetInlineStart = `${layout.margins[3]}px`;
    footer.width = `${this.geometry.box.width}px`;
  }

  /** A still copy of the header or footer editor for the pages after the first. */
  copyOf(zone, layout) {
    const copy = el('div', `nv-zone-copy nv-zone-copy-${zone}`);
    const [top, right, bottom, left] = layout.margins;
    copy.style.paddingInlineStart = `${left}px`;
    copy.style.paddingInlineEnd = `${right}px`;
    copy.style.height = `${zone === 'header' ? top : bottom}px`;
    const content = this.views[zone].dom.cloneNode(true);
    content.removeAttribute('contenteditable');
    content.setAttribute('aria-hidden', 'true');
    copy.append(content);
    return copy;
  }

  drawRuler(size, margins, zoom) {
    const bar = el('div', 'nv-ruler-bar');
    bar.style.width = `${size.width * zoom}px`;
    const cm = 96 / 2.54;
    for (let i = 0; i * cm <= size.width; i++) {
      const tick = el('span', 'nv-ruler-tick');
      tick.style.insetInlineStart = `${i * cm * zoom}px`;
      if (i % 5 === 0) tick.textContent = String(i);
      bar.append(tick);
    }
    for (const [side, value] of [['start', margins[3]], ['end', margins[1]]]) {
      const marker = el('span', `nv-ruler-margin nv-ruler-margin-${side}`);
      marker.style.width = `${value * zoom}px`;
      bar.append(marker);
    }
    this.ruler.replaceChildren(bar);
  }
}
