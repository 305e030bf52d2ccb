// The editor value: one flat element list per zone. Text runs carry their
// marks, a paragraph ends with a "\n" element carrying its attributes, atoms
// and tables are one element each, and a table cell holds its own list.
import { Mark } from 'prosemirror-model';
import { schema } from './schema.js';

const MARK_KEYS = ['bold', 'italic', 'underline', 'strikeout', 'superscript', 'subscript'];
const PARAGRAPH_KEYS = ['align', 'direction', 'heading', 'listType', 'checklist', 'lineSpacing', 'indent'];
const PARAGRAPH_DEFAULTS = { align: null, direction: null, heading: null, listType: null, checklist: null, lineSpacing: null, indent: 0 };

// ---------------------------------------------------------------- writing

/** @param {import('prosemirror-model').Node} doc */
export function docToElements(doc) {
  if (isBlank(doc)) return [];
  const out = [];
  doc.forEach((block) => writeBlock(block, out));
  return out;
}

function isBlank(doc) {
  if (doc.childCount !== 1) return false;
  const only = doc.firstChild;
  return only.type.name === 'paragraph' && only.content.size === 0 && PARAGRAPH_KEYS.every((k) => only.attrs[k] === PARAGRAPH_DEFAULTS[k]);
}

function writeBlock(block, out) {
  switch (block.type.name) {
    case 'paragraph': {
      block.forEach((inline) => writeInline(inline, out));
      const end = { value: '\n' };
      for (const key of PARAGRAPH_KEYS) if (block.attrs[key] !== PARAGRAPH_DEFAULTS[key]) end[key] = block.attrs[key];
      out.push(end);
      break;
    }
    case 'page_break':
      out.push({ type: 'pageBreak', value: '' });
      break;
    case 'separator':
      out.push({ type: 'separator', value: '', style: block.attrs.style });
      break;
    case 'table':
      out.push(writeTable(block));
      break;
    default:
      break;
  }
}

function writeTable(table) {
  const element = { type: 'table', value: '' };
  for (const key of ['tableId', 'borderType', 'borderColor']) if (table.attrs[key] !== null) element[key] = table.attrs[key];
  element.trList = [];
  table.forEach((row) => {
    const tdList = [];
    row.forEach((cell) => {
      const td = { colspan: cell.attrs.colspan, rowspan: cell.attrs.rowspan };
      if (cell.type.name === 'table_header') td.header = true;
      if (cell.attrs.colwidth) td.colwidth = cell.attrs.colwidth;
      if (cell.attrs.background) td.background = cell.attrs.background;
      if (cell.attrs.verticalAlign) td.verticalAlign = cell.attrs.verticalAlign;
      const value = [];
      cell.forEach((block) => writeBlock(block, value));
      td.value = value;
      tdList.push(td);
    });
    element.trList.push({ tdList });
  });
  return element;
}

function writeInline(node, out) {
  const a = node.attrs;
  switch (node.type.name) {
    case 'text': {
      const run = { value: node.text.replace(/\n/g, ' ') };
      for (const mark of node.marks) {
        if (MARK_KEYS.includes(mark.type.name)) run[mark.type.name] = true;
        else if (mark.type.name === 'color') run.color = mark.attrs.color;
        else if (mark.type.name === 'highlight') run.highlight = mark.attrs.color;
        else if (mark.type.name === 'font') run.font = mark.attrs.family;
        else if (mark.type.name === 'size') run.size = mark.attrs.size;
        else if (mark.type.name === 'link') run.url = mark.attrs.href;
      }
      out.push(run);
      break;
    }
    case 'report_object':
      out.push({ type: 'control', value: a.label, controlId: a.objectId, reportObjectKind: a.kind });
      break;
    case 'form_control': {
      const element = { type: 'control', value: '', controlId: a.controlId, controlType: a.controlType, placeholder: a.placeholder };
      if (a.options) element.options = a.options;
      out.push(element);
      break;
    }
    case 'variable':
      out.push({ type: 'variable', value: '', name: a.name });
      break;
    case 'formula':
      out.push({ type: 'formula', value: a.value });
      break;
    case 'image': {
      const element = { type: 'image', value: a.src, display: a.display };
      for (const key of ['width', 'height', 'crop']) if (a[key] !== null) element[key] = a[key];
      out.push(element);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- reading

function text(value) {
  if (value === undefined || value === null) return '';
  return typeof value === 'string' ? value : String(value);
}

/**
 * Reads one zone's element list. Besides our own elements it reads controls
 * written as runs of elements (an opening PREFIX, value elements, a closing
 * POSTFIX) the way the document validator counts them: one run is one report
 * object whose label is the run's text.
 * @param {unknown} list
 * @param {Map<string, object>} bindingsById bindings by trimmed id
 */
export function elementsToDoc(list, bindingsById = new Map()) {
  const blocks = readBlocks(Array.isArray(list) ? list : [], bindingsById);
  if (blocks.length === 0) blocks.push(schema.nodes.paragraph.create());
  return schema.nodes.doc.create(null, blocks);
}

function readBlocks(list, bindingsById) {
  const blocks = [];
  let inline = [];
  let run = null; // the report object whose elements are being read
  const closeRun = () => {
    if (run) inline.push(schema.nodes.report_object.create(run));
    run = null;
  };
  const closeParagraph = (attrs) => {
    closeRun();
    blocks.push(schema.nodes.paragraph.create(paragraphAttrs(attrs), inline));
    inline = [];
  };
  for (const element of list) {
    if (element === null || typeof element !== 'object' || Array.isArray(element)) {
      closeRun();
      continue;
    }
    const type = text(element.type).toLowerCase();
    const controlId = text(element.controlId).trim();
    const kind = text(element.reportObjectKind).trim();
    const runId = controlId || (type !== 'control' ? text(element.externalId).trim() : '');
    if (type === 'table' && Array.isArray(element.trList)) {
      if (inline.length || run) closeParagraph({});
      blocks.push(readTable(element, bindingsById));
      continue;
    }
    if (type === 'pagebreak' || type === 'separator') {
      if (inline.length || run) closeParagraph({});
      blocks.push(type === 'pagebreak' ? schema.nodes.page_break.create() : schema.nodes.separator.create({ style: text(element.style) || 'solid' }));
      continue;
    }
    if (type === 'control') {
      closeRun();
      if (kind || bindingsById.has(controlId)) {
        inline.push(schema.nodes.report_object.create({ objectId: controlId, kind: reportKind(kind, bindingsById.get(controlId)), label: text(element.value) }));
      } else if (controlId) {
        inline.push(
          schema.nodes.form_control.create({
            controlId,
            controlType: text(element.controlType) || 'text',
            placeholder: text(element.placeholder),
            options: Array.isArray(element.options) ? element.options.map(text) : null,
          }),
        );
      }
      continue;
    }
    if (runId && (kind || bindingsById.has(runId))) {
      const component = text(element.controlComponent).toUpperCase();
      if (!run || run.objectId !== runId || component === 'PREFIX') {
        closeRun();
        run = { objectId: runId, kind: reportKind(kind, bindingsById.get(runId)), label: '' };
      }
      if (kind && !run.kind) run.kind = kind;
      run.label += text(element.value);
      if (component === 'POSTFIX') closeRun();
      continue;
    }
    closeRun();
    const atom = readAtom(type, element);
    if (atom) {
      inline.push(atom);
      continue;
    }
    const parts = text(element.value).split('\n');
    parts.forEach((part, index) => {
      if (index > 0) closeParagraph(index === parts.length - 1 ? element : {});
      if (part) inline.push(schema.text(part, readMarks(element)));
    });
  }
  closeRun();
  if (inline.length) closeParagraph({});
  return blocks;
}

function reportKind(kind, binding) {
  if (kind) return kind.toUpperCase();
  return binding ? text(binding.kind).toUpperCase() : 'SCALAR';
}

function readAtom(type, element) {
  if (type === 'variable') return schema.nodes.variable.create({ name: text(element.name) });
  if (type === 'formula') return schema.nodes.formula.create({ value: text(element.value) });
  if (type === 'image') {
    const number = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : null);
    const crop = element.crop && typeof element.crop === 'object' ? element.crop : null;
    return schema.nodes.image.create({
      src: text(element.value),
      width: number(element.width),
      height: number(element.height),
      crop,
      display: text(element.display) || 'inline',
    });
  }
  return null;
}

function readMarks(element) {
  const marks = [];
  for (const key of MARK_KEYS) if (element[key] === true) marks.push(schema.marks[key].create());
  if (typeof element.color === 'string' && element.color) marks.push(schema.marks.color.create({ color: element.color }));
  if (typeof element.highlight === 'string' && element.highlight) marks.push(schema.marks.highlight.create({ color: element.highlight }));
  if (typeof element.font === 'string' && element.font.trim()) marks.push(schema.marks.font.create({ family: element.font }));
  if (typeof element.size === 'number' && element.size > 0) marks.push(schema.marks.size.create({ size: element.size }));
  if (typeof element.url === 'string' && element.url) marks.push(schema.marks.link.create({ href: element.url }));
  return Mark.setFrom(marks);
}

function paragraphAttrs(element) {
  const attrs = {};
  for (const key of PARAGRAPH_KEYS) if (element[key] !== undefined && element[key] !== null) attrs[key] = element[key];
  return attrs;
}

function readTable(element, bindingsById) {
  const attrs = {};
  for (const key of ['tableId', 'borderType', 'borderColor']) if (typeof element[key] === 'string') attrs[key] = element[key];
  const rows = [];
  for (const row of Array.isArray(element.trList) ? element.trList : []) {
    if (!row || !Array.isArray(row.tdList)) continue;
    const cells = [];
    for (const td of row.tdList) {
      if (!td || typeof td !== 'object') continue;
      const blocks = readBlocks(Array.isArray(td.value) ? td.value : [], bindingsById).filter((b) => b.type.name === 'paragraph');
      if (blocks.length === 0) blocks.push(schema.nodes.paragraph.create());
      const cellType = td.header === true ? schema.nodes.table_header : schema.nodes.table_cell;
      const whole = (v) => (Number.isInteger(v) && v > 0 ? v : 1);
      cells.push(
        cellType.create(
          {
            colspan: whole(td.colspan),
            rowspan: whole(td.rowspan),
            colwidth: Array.isArray(td.colwidth) ? td.colwidth : null,
            background: typeof td.background === 'string' ? td.background : null,
            verticalAlign: typeof td.verticalAlign === 'string' ? td.verticalAlign : null,
          },
          blocks,
        ),
      );
    }
    if (cells.length) rows.push(schema.nodes.table_row.create(null, cells));
  }
  if (rows.length === 0) rows.push(schema.nodes.table_row.create(null, [schema.nodes.table_cell.createAndFill()]));
  return schema.nodes.table.create(attrs, rows);
}
