import { Schema } from 'prosemirror-model';
import { tableNodes } from 'prosemirror-tables';

// Paragraph attributes travel on the paragraph's end element, so lists and
// checklists are paragraph attributes too (the element lists are flat).
const HEADING_LEVELS = ['first', 'second', 'third', 'fourth', 'fifth', 'sixth'];

const paragraphAttrs = {
  align: { default: null },
  direction: { default: null },
  heading: { default: null },
  listType: { default: null },
  checklist: { default: null },
  lineSpacing: { default: null },
  indent: { default: 0 },
};


function paragraphStyle(attrs) {
  const style = [];
  if (attrs.align) style.push(`text-align:${attrs.align === 'alignment' ? 'justify' : attrs.align}`);
  if (attrs.lineSpacing) style.push(`line-height:${Number(attrs.lineSpacing)}`);
  if (attrs.indent) style.push(`margin-inline-start:${attrs.indent * 40}px`);
  return style.join(';');
}

const tables = tableNodes({
  tableGroup: 'block',
  cellContent: 'paragraph+',
  cellAttributes: {
    background: {
      default: null,
      getFromDOM: (dom) => dom.style.backgroundColor || null,
      setDOMAttr: (value, attrs) => {
        if (value) attrs.style = `${attrs.style || ''}background-color:${value};`;
      },
    },
    verticalAlign: {
      default: null,
      getFromDOM: (dom) => dom.style.verticalAlign || null,
      setDOMAttr: (value, attrs) => {
        if (value) attrs.style = `${attrs.style || ''}vertical-align:${value};`;
      },
    },
  },
});
tables.table.attrs = { tableId: { default: null }, borderType: { default: null }, borderColor: { default: null } };
tables.table.toDOM = (node) => {
  const attrs = { class: 'nv-table' };
  if (node.attrs.borderType) attrs['data-border'] = node.attrs.borderType;
  if (node.attrs.borderColor) attrs.style = `--nv-border-color:${node.attrs.borderColor}`;
  return ['table', attrs, ['tbody', 0]];
};

export const schema = new Schema({
  nodes: {
    doc: { content: 'block+' },
    paragraph: {
      group: 'block',
      content: 'inline*',
      attrs: paragraphAttrs,
      // Pasted and imported HTML keeps paragraphs, headings and list items (one level); attributes and styles are dropped.
      parseDOM: [
        { tag: 'p' },
        ...HEADING_LEVELS.map((level, i) => ({ tag: `h${i + 1}`, attrs: { heading: level } })),
        { tag: 'li', getAttrs: (dom) => ({ listType: dom.parentNode?.nodeName === 'OL' ? 'ol' : 'ul' }) },
      ],
      toDOM(node) {
        const a = node.attrs;
        const dom = { style: paragraphStyle(a) };
        if (a.direction) dom.dir = a.direction;
        if (a.listType) dom['data-list'] = a.listType;
        if (a.checklist !== null) dom['data-checklist'] = a.checklist ? 'checked' : 'open';
        const level = HEADING_LEVELS.indexOf(a.heading);
        return [level >= 0 ? `h${level + 1}` : 'p', dom, 0];
      },
    },
    page_break: {
      group: 'block',
      atom: true,
      selectable: true,
      toDOM: () => ['div', { class: 'nv-page-break', contenteditable: 'false' }],
    },
    separator: {
      group: 'block',
      atom: true,
      attrs: { style: { default: 'solid' } },
      toDOM: (node) => ['hr', { class: 'nv-separator', 'data-style': node.attrs.style }],
    },
    ...tables,
    text: { group: 'inline' },
    image: {
      group: 'inline',
      inline: true,
      atom: true,
      draggable: true,
      attrs: {
        src: { default: '' },
        width: { default: null },
        height: { default: null },
        crop: { default: null },
        display: { default: 'inline' },
      },
      toDOM(node) {
        const a = node.attrs;
        const style = [];
        if (a.width) style.push(`width:${a.width}px`);
        if (a.height) style.push(`height:${a.height}px`);
        if (a.crop) {
          const c = a.crop;
          style.push(`clip-path:inset(${c.y}% ${100 - c.x - c.width}% ${100 - c.y - c.height}% ${c.x}%)`);
        }
        return ['img', { src: safeImageSource(a.src), class: `nv-image nv-image-${a.display}`, style: style.join(';') }];
      },
      // Imported and pasted pictures are taken only as data: images.
      parseDOM: [{ tag: 'img[src]', getAttrs: (dom) => (/^data:image\//i.test(dom.getAttribute('src') ?? '') ? { src: dom.getAttribute('src') } : false) }],
    },
    form_control: {
      group: 'inline',
      inline: true,
      atom: true,
      attrs: { controlId: {}, controlType: { default: 'text' }, placeholder: { default: '' }, options: { default: null } },
      toDOM: (node) => [
        'span',
        { class: `nv-control nv-control-${node.attrs.controlType}`, 'data-control-id': node.attrs.controlId },
        node.attrs.placeholder || node.attrs.controlType,
      ],
    },
    variable: {
      group: 'inline',
      inline: true,
      atom: true,
      attrs: { name: {} },
      toDOM: (node) => ['span', { class: 'nv-variable' }, `{${node.attrs.name}}`],
    },
    formula: {
      group: 'inline',
      inline: true,
      atom: true,
      attrs: { value: {} },
      toDOM: (node) => ['span', { class: 'nv-formula' }, node.attrs.value],
    },
    report_object: {
      group: 'inline',
      inline: true,
      atom: true,
      attrs: { objectId: {}, kind: {}, label: { default: '' } },
      toDOM: (node) => [
        'span',
        { class: `nv-report-object nv-report-${String(node.attrs.kind).toLowerCase()}`, 'data-object-id': node.attrs.objectId },
        node.attrs.label || node.attrs.objectId,
      ],
    },
  },
  marks: {
    bold: { parseDOM: [{ tag: 'strong' }, { tag: 'b' }], toDOM: () => ['strong', 0] },
    italic: { parseDOM: [{ tag: 'em' }, { tag: 'i' }], toDOM: () => ['em', 0] },
    underline: { parseDOM: [{ tag: 'u' }], toDOM: () => ['u', 0] },
    strikeout: { parseDOM: [{ tag: 's' }, { tag: 'del' }, { tag: 'strike' }], toDOM: () => ['s', 0] },
    superscript: { excludes: 'superscript subscript', parseDOM: [{ tag: 'sup' }], toDOM: () => ['sup', 0] },
    subscript: { excludes: 'superscript subscript', parseDOM: [{ tag: 'sub' }], toDOM: () => ['sub', 0] },
    color: { attrs: { color: {} }, toDOM: (m) => ['span', { style: `color:${m.attrs.color}` }, 0] },
    highlight: { attrs: { color: {} }, toDOM: (m) => ['span', { style: `background-color:${m.attrs.color}` }, 0] },
    font: { attrs: { family: {} }, toDOM: (m) => ['span', { style: `font-family:${cssFamily(m.attrs.family)}` }, 0] },
    size: { attrs: { size: {} }, toDOM: (m) => ['span', { style: `font-size:${m.attrs.size}pt` }, 0] },
    // Links are shown, never followed inside the page (the view stops clicks).
    link: {
      attrs: { href: {} },
      inclusive: false,
      parseDOM: [{ tag: 'a[href]', getAttrs: (dom) => (isAllowedLink(dom.getAttribute('href')) ? { href: dom.getAttribute('href').trim() } : false) }],
      toDOM: (m) => ['a', { href: m.attrs.href, rel: 'noopener noreferrer' }, 0],
    },
  },
});

export { HEADING_LEVELS };

/** Only http, https and mailto links are kept. */
export function isAllowedLink(url) {
  if (typeof url !== 'string') return false;
  const match = /^\s*([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(url);
  return match !== null && ['http', 'https', 'mailto'].includes(match[1].toLowerCase());
}

/** Images come only from data: pictures or the canvas's own folder. */
export function safeImageSource(src) {
  if (typeof src !== 'string') return '';
  if (/^data:image\//i.test(src)) return src;
  if (/^[a-z][a-z0-9+.-]*:/i.test(src) || src.startsWith('//')) return '';
  return src;
}

function cssFamily(family) {
  return `"${String(family).replace(/["\\;{}<>]/g, '')}"`;
}
