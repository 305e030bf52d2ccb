// The semantic commands the host sends, each run on the active zone's
// EditorState. `mutation` is this canvas's own judgement: in read-only mode
// it refuses those whatever the request says.
import { toggleMark } from 'prosemirror-commands';
import { redo, undo, undoDepth, redoDepth } from 'prosemirror-history';
import { NodeSelection, TextSelection } from 'prosemirror-state';
import {
  addColumnAfter,
  addColumnBefore,
  addRowAfter,
  addRowBefore,
  deleteColumn,
  deleteRow,
  deleteTable,
  isInTable,
  mergeCells,
  setCellAttr,
  splitCell,
  toggleHeaderRow,
} from 'prosemirror-tables';
import { HEADING_LEVELS, isAllowedLink, schema } from './schema.js';
import { StudioError } from './errors.js';
import { splitCellInto } from './table_split.js';
import { findMatches } from './search.js';
import { freshenPasted } from './report_objects.js';
import { checkedPicture, checkRoomFor } from './picture.js';

export const FONT_SIZES = [8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72];
export const DEFAULT_FONT_SIZE = 12;
export const ZOOM_MIN = 0.1;
export const ZOOM_MAX = 10;
const HEX_COLOR = /^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;
const MAX_INDENT = 8;

// ------------------------------------------------------------ arguments

function arg(args, key, check, what) {
  const value = args?.[key];
  if (!check(value)) throw new StudioError('ERR_INVALID_ARGUMENT', `${key} must be ${what}`);
  return value;
}
const isText = (v) => typeof v === 'string';
const isNonBlank = (v) => typeof v === 'string' && v.trim() !== '';
const isFinite = (v) => typeof v === 'number' && Number.isFinite(v);
const isPositive = (v) => isFinite(v) && v > 0;
const oneOf = (values) => (v) => values.includes(v);
const color = (args, key = 'color') => arg(args, key, (v) => typeof v === 'string' && HEX_COLOR.test(v), 'a #RRGGBB colour');

// -------------------------------------------------------------- helpers

function run(studio, command) {
  const state = studio.state;
  if (!command(state, (tr) => studio.dispatch(tr))) throw new StudioError('ERR_NOT_APPLICABLE', 'the command does not apply at the caret');
}

function withContext(context, command) {
  return (studio, args) => {
    const state = studio.state;
    if (context === 'table' && !isInTable(state)) throw new StudioError('ERR_CONTEXT_REQUIRED', 'table');
    if (context === 'image' && !selectedImage(state)) throw new StudioError('ERR_CONTEXT_REQUIRED', 'image');
    return command(studio, args);
  };
}

export function selectedImage(state) {
  const sel = state.selection;
  return sel instanceof NodeSelection && sel.node.type === schema.nodes.image ? sel : null;
}

/** Sets a valued mark over the selection, or for the next typing at a caret. */
function setMark(studio, type, attrs) {
  const state = studio.state;
  const { from, to, empty } = state.selection;
  const tr = state.tr;
  if (empty) {
    const marks = type.create(attrs).addToSet(type.removeFromSet(state.storedMarks || state.selection.$from.marks()));
    tr.setStoredMarks(marks);
  } else {
    tr.removeMark(from, to, type);
    if (attrs) tr.addMark(from, to, type.create(attrs));
  }
  studio.dispatch(tr);
}

function removeMark(studio, type) {
  const state = studio.state;
  const { from, to, empty } = state.selection;
  const tr = state.tr;
  if (empty) tr.setStoredMarks(type.removeFromSet(state.storedMarks || state.selection.$from.marks()));
  else tr.removeMark(from, to, type);
  studio.dispatch(tr);
}

/** Changes the attributes of every paragraph the selection touches. */
function setParagraphs(studio, change) {
  const state = studio.state;
  const { from, to } = state.selection;
  const tr = state.tr;
  state.doc.nodesBetween(from, to, (node, pos) => {
    if (node.type !== schema.nodes.paragraph) return true;
    tr.setNodeMarkup(pos, null, { ...node.attrs, ...change(node.attrs) });
    return false;
  });
  studio.dispatch(tr);
}

function firstParagraph(state) {
  let found = null;
  state.doc.nodesBetween(state.selection.from, state.selection.to, (node) => {
    if (!found && node.type === schema.nodes.paragraph) found = node;
    return !found;
  });
  return found ?? state.selection.$from.parent;
}

/** The font size at the caret, in points. */
export function sizeAt(state) {
  const marks = state.storedMarks || state.selection.$from.marks();
  const mark = marks.find((m) => m.type === schema.marks.size);
  return mark ? mark.attrs.size : DEFAULT_FONT_SIZE;
}

function stepSize(size, up) {
  if (up) return FONT_SIZES.find((s) => s > size) ?? Math.min(size + 10, 200);
  return [...FONT_SIZES].reverse().find((s) => s < size) ?? Math.max(size - 1, 1);
}

function insertInline(studio, node) {
  const tr = studio.state.tr.replaceSelectionWith(node, false);
  studio.dispatch(tr.scrollIntoView());
}

function insertBlock(studio, node) {
  const state = studio.state;
  const tr = state.tr.replaceSelectionWith(node);
  // Keep a paragraph after a block at the end, so typing can go on.
  const after = tr.mapping.map(state.selection.to);
  if (after >= tr.doc.content.size - 1 && tr.doc.lastChild.type !== schema.nodes.paragraph) {
    tr.insert(tr.doc.content.size, schema.nodes.paragraph.create());
  }
  studio.dispatch(tr.scrollIntoView());
}

function insertText(studio, text, marks) {
  const state = studio.state;
  const node = schema.text(text, marks ?? state.storedMarks ?? state.selection.$from.marks());
  studio.dispatch(state.tr.replaceSelectionWith(node, false).scrollIntoView());
}

function zoomTo(studio, zoom) {
  const clamped = Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, Math.round(zoom * 100) / 100));
  studio.setView({ zoom: clamped });
  return { scale: clamped };
}

function toggleView(key) {
  return (studio) => {
    studio.setView({ [key]: !studio.view[key] });
    return { [key]: studio.view[key] };
  };
}

function table(command) {
  return withContext('table', (studio) => run(studio, command));
}

// ----------------------------------------------------------- the table

/** @type {Record<string, {mutation: boolean, run: (studio: any, args: any) => any}>} */
export const COMMANDS = {
  'text.bold': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.bold)) },
  'text.italic': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.italic)) },
  'text.underline': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.underline)) },
  'text.strikeout': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.strikeout)) },
  'text.superscript': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.superscript)) },
  'text.subscript': { mutation: true, run: (s) => run(s, toggleMark(schema.marks.subscript)) },
  'text.color': { mutation: true, run: (s, a) => setMark(s, schema.marks.color, { color: color(a) }) },
  'text.highlight': { mutation: true, run: (s, a) => setMark(s, schema.marks.highlight, { color: color(a) }) },
  'text.fontFamily': { mutation: true, run: (s, a) => setMark(s, schema.marks.font, { family: arg(a, 'font', isNonBlank, 'a font name').trim() }) },
  'text.fontSize': { mutation: true, run: (s, a) => setMark(s, schema.marks.size, { size: arg(a, 'size', (v) => isPositive(v) && v <= 200, 'a size in points') }) },
  'text.fontSizeAdd': { mutation: true, run: (s) => setMark(s, schema.marks.size, { size: stepSize(sizeAt(s.state), true) }) },
  'text.fontSizeMinus': { mutation: true, run: (s) => setMark(s, schema.marks.size, { size: stepSize(sizeAt(s.state), false) }) },
  'text.clearFormatting': {
    mutation: true,
    run: (s) => {
      const { from, to, empty } = s.state.selection;
      s.dispatch(empty ? s.state.tr.setStoredMarks([]) : s.state.tr.removeMark(from, to));
    },
  },

  'paragraph.align': {
    mutation: true,
    run: (s, a) => {
      const align = arg(a, 'align', oneOf(['left', 'center', 'right', 'alignment', 'justify']), 'left, center, right or alignment');
      setParagraphs(s, () => ({ align }));
    },
  },
  'paragraph.list': {
    mutation: true,
    run: (s, a) => {
      const type = arg(a, 'type', oneOf(['ol', 'ul']), 'ol or ul');
      const off = firstParagraph(s.state).attrs.listType === type;
      setParagraphs(s, () => ({ listType: off ? null : type, checklist: null }));
    },
  },
  'paragraph.checklist': {
    mutation: true,
    run: (s) => {
      const off = firstParagraph(s.state).attrs.checklist !== null;
      setParagraphs(s, () => ({ checklist: off ? null : false, listType: null }));
    },
  },
  'paragraph.indentIncrease': { mutation: true, run: (s) => setParagraphs(s, (p) => ({ indent: Math.min(MAX_INDENT, p.indent + 1) })) },
  'paragraph.indentDecrease': { mutation: true, run: (s) => setParagraphs(s, (p) => ({ indent: Math.max(0, p.indent - 1) })) },
  'paragraph.lineSpacing': { mutation: true, run: (s, a) => setParagraphs(s, () => ({ lineSpacing: arg(a, 'margin', isPositive, 'a positive number') })) },
  'paragraph.direction': { mutation: true, run: (s, a) => setParagraphs(s, () => ({ direction: arg(a, 'direction', oneOf(['ltr', 'rtl']), 'ltr or rtl') })) },
  'paragraph.heading': {
    mutation: true,
    run: (s, a) => {
      const level = arg(a, 'level', (v) => v === null || HEADING_LEVELS.includes(v), 'first … sixth or null');
      setParagraphs(s, () => ({ heading: level }));
    },
  },

  'edit.undo': { mutation: true, run: (s) => run(s, undo) },
  'edit.redo': { mutation: true, run: (s) => run(s, redo) },
  'edit.copy': {
    mutation: false,
    run: (s) => {
      s.systemClipboard?.copy();
      s.clipboard = s.state.selection.content();
      return { text: s.state.doc.textBetween(s.state.selection.from, s.state.selection.to, '\n') };
    },
  },
  'edit.cut': {
    mutation: true,
    run: (s) => {
      const text = s.state.doc.textBetween(s.state.selection.from, s.state.selection.to, '\n');
      s.systemClipboard?.copy();
      s.clipboard = s.state.selection.content();
      s.dispatch(s.state.tr.deleteSelection());
      return { text };
    },
  },
  'edit.paste': {
    mutation: true,
    run: (s) => {
      if (!s.clipboard) {
        // Text copied elsewhere comes through the page's own paste handling.
        if (s.systemClipboard?.paste()) return {};
        throw new StudioError('ERR_CLIPBOARD_EMPTY', 'nothing was copied in this document');
      }
      s.dispatch(s.state.tr.replaceSelection(freshenPasted(s, s.clipboard)).scrollIntoView());
    },
  },
  'edit.formatPainter': {
    mutation: true,
    run: (s) => {
      if (s.painter) {
        s.painter = null;
      } else {
        const state = s.state;
        s.painter = { marks: state.storedMarks || state.selection.$from.marks(), paragraph: { ...firstParagraph(state).attrs } };
      }
      s.notify({ docChanged: false, zone: s.activeZone });
      return { active: s.painter !== null };
    },
  },

  'insert.table': {
    mutation: true,
    run: (s, a) => {
      const size = (v) => Number.isInteger(v) && v >= 1 && v <= 100;
      const rows = arg(a, 'rows', size, 'a whole number from 1 to 100');
      const cols = arg(a, 'cols', size, 'a whole number from 1 to 100');
      const row = () => schema.nodes.table_row.create(null, Array.from({ length: cols }, () => schema.nodes.table_cell.createAndFill()));
      insertBlock(s, schema.nodes.table.create({ tableId: s.newId() }, Array.from({ length: rows }, row)));
    },
  },
  'insert.pageBreak': { mutation: true, run: (s) => insertBlock(s, schema.nodes.page_break.create()) },
  'insert.separator': { mutation: true, run: (s, a) => insertBlock(s, schema.nodes.separator.create({ style: isNonBlank(a?.style) ? a.style : 'solid' })) },
  'insert.hyperlink': {
    mutation: true,
    run: (s, a) => {
      const url = arg(a, 'url', isAllowedLink, 'an http, https or mailto address').trim();
      const text = isNonBlank(a?.text) ? a.text : url;
      insertText(s, text, schema.marks.link.create({ href: url }).addToSet(s.state.selection.$from.marks()));
    },
  },
  'insert.date': { mutation: true, run: (s, a) => insertText(s, arg(a, 'value', isNonBlank, 'a date text')) },
  'insert.formula': { mutation: true, run: (s, a) => insertInline(s, schema.nodes.formula.create({ value: arg(a, 'value', isNonBlank, 'a formula text') })) },
  'insert.control': {
    mutation: true,
    run: (s, a) => {
      const controlType = arg(a, 'type', oneOf(['text', 'select', 'date', 'radio', 'checkbox']), 'text, select, date, radio or checkbox');
      const placeholder = a?.placeholder === undefined || a?.placeholder === null ? '' : arg(a, 'placeholder', isText, 'a text');
      const options = a?.options === undefined ? null : arg(a, 'options', (v) => Array.isArray(v) && v.every(isText), 'a list of texts');
      const controlId = s.newId();
      insertInline(s, schema.nodes.form_control.create({ controlId, controlType, placeholder, options }));
      return { controlId };
    },
  },
  'insert.image': {
    mutation: true,
    run: (s, a) => {
      const attrs = pictureAttrs(a);
      checkRoomFor(s.states, attrs.src);
      insertInline(s, schema.nodes.image.create(attrs));
    },
  },
  'insert.variable': { mutation: true, run: (s, a) => insertInline(s, schema.nodes.variable.create({ name: arg(a, 'name', isNonBlank, 'a variable name').trim() })) },

  'layout.paperMargin': {
    mutation: true,
    run: (s, a) => s.setLayout({ margins: arg(a, 'margins', (v) => Array.isArray(v) && v.length === 4 && v.every((m) => isFinite(m) && m >= 0), 'four lengths').slice() }),
  },
  'layout.paperDirection': {
    mutation: true,
    run: (s, a) => s.setLayout({ orientation: arg(a, 'direction', oneOf(['vertical', 'horizontal']), 'vertical or horizontal') }),
  },
  'layout.paperSize': {
    mutation: true,
    run: (s, a) => s.setLayout({ paperWidth: arg(a, 'width', isPositive, 'a length'), paperHeight: arg(a, 'height', isPositive, 'a length') }),
  },
  'layout.columns': {
    mutation: true,
    run: (s, a) => {
      const count = arg(a, 'count', (v) => Number.isInteger(v) && v >= 1 && v <= 6, 'a whole number from 1 to 6');
      s.setLayout({ columns: { count, gap: arg(a, 'gap', (v) => isFinite(v) && v >= 0, 'a length') } });
    },
  },
  'layout.zone': {
    mutation: true,
    run: (s, a) => {
      s.setActiveZone(arg(a, 'zone', oneOf(['header', 'main', 'footer']), 'header, main or footer'));
      return { zone: s.activeZone };
    },
  },
  'layout.pageNumber': {
    mutation: true,
    run: (s, a) =>
      s.setLayout({
        pageNumber: {
          enabled: arg(a, 'enabled', (v) => typeof v === 'boolean', 'true or false'),
          format: a?.format === undefined ? '{pageNo}' : arg(a, 'format', isNonBlank, 'a text'),
          align: a?.align === undefined ? 'center' : arg(a, 'align', oneOf(['left', 'center', 'right']), 'left, center or right'),
          startPageNo: a?.startPageNo === undefined ? 1 : arg(a, 'startPageNo', Number.isInteger, 'a whole number'),
          fromPageNo: a?.fromPageNo === undefined ? 0 : arg(a, 'fromPageNo', (v) => Number.isInteger(v) && v >= 0, 'a whole number'),
        },
      }),
  },
  'layout.watermark': { mutation: true, run: (s, a) => s.setLayout({ watermark: { text: arg(a, 'text', isNonBlank, 'a text') } }) },
  'layout.deleteWatermark': { mutation: true, run: (s) => s.setLayout({ watermark: null }) },

  'table.insertRowAbove': { mutation: true, run: table(addRowBefore) },
  'table.insertRowBelow': { mutation: true, run: table(addRowAfter) },
  'table.insertColLeft': { mutation: true, run: table(addColumnBefore) },
  'table.insertColRight': { mutation: true, run: table(addColumnAfter) },
  'table.deleteRow': { mutation: true, run: table(deleteRow) },
  'table.deleteCol': { mutation: true, run: table(deleteColumn) },
  'table.deleteTable': { mutation: true, run: table(deleteTable) },
  'table.mergeCells': { mutation: true, run: table(mergeCells) },
  'table.cancelMerge': { mutation: true, run: table(splitCell) },
  'table.splitHorizontal': { mutation: true, run: table(splitCellInto('rows')) },
  'table.splitVertical': { mutation: true, run: table(splitCellInto('columns')) },
  'table.headerRow': { mutation: true, run: table(toggleHeaderRow) },
  'table.verticalAlign': {
    mutation: true,
    run: withContext('table', (s, a) => run(s, setCellAttr('verticalAlign', arg(a, 'align', oneOf(['top', 'middle', 'bottom']), 'top, middle or bottom')))),
  },
  'table.shading': { mutation: true, run: withContext('table', (s, a) => run(s, setCellAttr('background', color(a)))) },
  'table.borderType': {
    mutation: true,
    run: withContext('table', (s, a) => setTableAttr(s, 'borderType', arg(a, 'type', oneOf(['all', 'outer', 'inner', 'none']), 'all, outer, inner or none'))),
  },
  'table.borderColor': { mutation: true, run: withContext('table', (s, a) => setTableAttr(s, 'borderColor', color(a))) },

  // The new picture keeps how the old one sat; the old crop does not fit it.
  'image.replace': {
    mutation: true,
    run: withContext('image', (s, a) => {
      const attrs = pictureAttrs(a);
      checkRoomFor(s.states, attrs.src, selectedImage(s.state).node.attrs.src ?? '');
      setImage(s, { ...attrs, crop: null });
    }),
  },
  'image.display': {
    mutation: true,
    run: withContext('image', (s, a) => setImage(s, { display: arg(a, 'display', oneOf(['inline', 'block', 'surround', 'float-top', 'float-bottom']), 'a display mode') })),
  },
  'image.dimensions': {
    mutation: true,
    run: withContext('image', (s, a) => {
      const patch = {};
      if (a?.width !== undefined) patch.width = arg(a, 'width', isPositive, 'a length');
      if (a?.height !== undefined) patch.height = arg(a, 'height', isPositive, 'a length');
      setImage(s, patch);
    }),
  },
  'image.crop': {
    mutation: true,
    run: withContext('image', (s, a) => {
      const pct = (v) => isFinite(v) && v >= 0 && v <= 100;
      const crop = { x: arg(a, 'x', pct, 'a percentage'), y: arg(a, 'y', pct, 'a percentage'), width: arg(a, 'width', pct, 'a percentage'), height: arg(a, 'height', pct, 'a percentage') };
      if (crop.x + crop.width > 100 || crop.y + crop.height > 100 || crop.width === 0 || crop.height === 0) {
        throw new StudioError('ERR_INVALID_ARGUMENT', 'the crop must lie inside the picture');
      }
      setImage(s, { crop });
    }),
  },

  'review.search': {
    mutation: false,
    run: (s, a) => {
      const keyword = arg(a, 'keyword', isText, 'a text');
      const matchCase = a?.matchCase === true;
      s.search = { keyword, matchCase, zone: s.activeZone, matches: findMatches(s.state.doc, keyword, matchCase) };
      s.notify({ docChanged: false, zone: s.activeZone, search: true });
      return { count: s.search.matches.length };
    },
  },
  'review.replace': {
    mutation: true,
    run: (s, a) => {
      const replacement = arg(a, 'replacement', isText, 'a text');
      // The text to replace comes with the command; without one, the last search's.
      const asked = a?.keyword !== undefined;
      if (asked && !(isText(a.keyword) && a.keyword)) throw new StudioError('ERR_INVALID_ARGUMENT', 'keyword must be a text to find');
      if (!asked && !s.search) throw new StudioError('ERR_NO_SEARCH', 'search for a text first');
      const { zone, keyword, matchCase } = asked ? { zone: s.activeZone, keyword: a.keyword, matchCase: a.matchCase === true } : s.search;
      const state = s.states[zone];
      const matches = findMatches(state.doc, keyword, matchCase);
      const tr = state.tr;
      for (const match of [...matches].reverse()) {
        const marks = state.doc.resolve(match.from + 1).marks();
        if (replacement) tr.replaceWith(match.from, match.to, schema.text(replacement, marks));
        else tr.delete(match.from, match.to);
      }
      if (matches.length) s.dispatch(tr, zone);
      s.search = { keyword, matchCase, zone, matches: findMatches(s.states[zone].doc, keyword, matchCase) };
      s.notify({ docChanged: false, zone, search: true });
      return { replaced: matches.length };
    },
  },

  'view.zoomIn': { mutation: false, run: (s) => zoomTo(s, s.view.zoom + 0.1) },
  'view.zoomOut': { mutation: false, run: (s) => zoomTo(s, s.view.zoom - 0.1) },
  'view.zoomReset': { mutation: false, run: (s) => zoomTo(s, 1) },
  'view.zoomScale': { mutation: false, run: (s, a) => zoomTo(s, arg(a, 'scale', isPositive, 'a positive number')) },
  'view.pageMode': {
    mutation: false,
    run: (s, a) => {
      s.setView({ pageMode: arg(a, 'mode', oneOf(['paging', 'continuity']), 'paging or continuity') });
      return { mode: s.view.pageMode };
    },
  },
  'view.ruler': { mutation: false, run: toggleView('ruler') },
  'view.outline': { mutation: false, run: toggleView('outline') },
  'view.catalog': { mutation: false, run: toggleView('catalog') },
};

function setTableAttr(studio, key, value) {
  const $from = studio.state.selection.$from;
  for (let depth = $from.depth; depth > 0; depth--) {
    const node = $from.node(depth);
    if (node.type === schema.nodes.table) {
      studio.dispatch(studio.state.tr.setNodeMarkup($from.before(depth), null, { ...node.attrs, [key]: value }));
      return;
    }
  }
}

/** A picture's source and, when given, the size it is shown at. */
function pictureAttrs(args) {
  const src = checkedPicture(args?.src);
  const size = (key) => (args?.[key] === undefined ? null : arg(args, key, isPositive, 'a length'));
  return { src, width: size('width'), height: size('height') };
}

function setImage(studio, patch) {
  const sel = selectedImage(studio.state);
  const tr = studio.state.tr.setNodeMarkup(sel.from, null, { ...sel.node.attrs, ...patch });
  tr.setSelection(NodeSelection.create(tr.doc, sel.from));
  studio.dispatch(tr);
}

/** Applies the format painter's captured formatting to the selection. */
export function applyPainter(studio) {
  const painter = studio.painter;
  if (!painter) return false;
  const state = studio.state;
  const { from, to } = state.selection;
  const tr = state.tr.removeMark(from, to);
  for (const mark of painter.marks) tr.addMark(from, to, mark);
  state.doc.nodesBetween(from, to, (node, pos) => {
    if (node.type !== schema.nodes.paragraph) return true;
    tr.setNodeMarkup(pos, null, { ...painter.paragraph });
    return false;
  });
  studio.painter = null;
  studio.dispatch(tr);
  return true;
}

export function historyDepths(state) {
  return { undo: undoDepth(state), redo: redoDepth(state) };
}

export { TextSelection };
