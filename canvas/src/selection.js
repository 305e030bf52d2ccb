// The selectionChange payload (without seq) for the caret of the active zone.
import { NodeSelection } from 'prosemirror-state';
import { isInTable, selectionCell } from 'prosemirror-tables';
import { schema } from './schema.js';
import { DEFAULT_FONT_SIZE, historyDepths, selectedImage } from './commands.js';

export const DEFAULT_FONT_FAMILY = 'Arial';
const BOOLEAN_MARKS = ['bold', 'italic', 'underline', 'strikeout', 'superscript', 'subscript'];
const HEX_COLOR = /^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;

/** Mark sets of the text the selection covers, or the caret's marks. */
function markSets(state) {
  const { from, to, empty } = state.selection;
  if (empty) return [state.storedMarks || state.selection.$from.marks()];
  const sets = [];
  state.doc.nodesBetween(from, to, (node) => {
    if (node.isText) sets.push(node.marks);
  });
  return sets.length ? sets : [state.selection.$from.marks()];
}

/** One value for all, or "mixed" when the covered text differs. */
function common(sets, read) {
  const values = sets.map(read);
  return values.every((v) => v === values[0]) ? values[0] : 'mixed';
}

const markValue = (name, attr, fallback) => (marks) => {
  const mark = marks.find((m) => m.type.name === name);
  return mark ? mark.attrs[attr] : fallback;
};

function paragraphs(state) {
  const list = [];
  state.doc.nodesBetween(state.selection.from, state.selection.to, (node) => {
    if (node.type === schema.nodes.paragraph) list.push(node);
    return node.type !== schema.nodes.paragraph;
  });
  return list.length ? list : [state.selection.$from.parent];
}

function formatting(studio) {
  const state = studio.state;
  const sets = markSets(state);
  const out = {};
  for (const name of BOOLEAN_MARKS) out[name] = common(sets, (marks) => marks.some((m) => m.type.name === name));
  out.fontFamily = common(sets, markValue('font', 'family', DEFAULT_FONT_FAMILY));
  out.fontSize = common(sets, markValue('size', 'size', DEFAULT_FONT_SIZE));
  const colour = common(sets, markValue('color', 'color', null));
  if (colour !== null && (colour === 'mixed' || HEX_COLOR.test(colour))) out.color = colour;
  const highlight = common(sets, markValue('highlight', 'color', null));
  if (highlight !== null && (highlight === 'mixed' || HEX_COLOR.test(highlight))) out.highlight = highlight;
  const p = paragraphs(state)[0];
  const attrs = p.type === schema.nodes.paragraph ? p.attrs : {};
  out.alignment = attrs.align || 'left';
  if (attrs.heading) out.headingLevel = attrs.heading;
  if (attrs.listType) out.listType = attrs.listType;
  if (attrs.checklist !== null && attrs.checklist !== undefined) out.checklist = attrs.checklist;
  if (attrs.lineSpacing) out.lineSpacing = attrs.lineSpacing;
  out.leftIndent = (attrs.indent || 0) * 40;
  out.direction = attrs.direction || (studio.locale === 'ar' || studio.locale === 'ku' ? 'rtl' : 'ltr');
  const depths = historyDepths(state);
  out.canUndo = depths.undo > 0;
  out.canRedo = depths.redo > 0;
  out.isPainterActive = studio.painter !== null;
  return out;
}

function context(studio) {
  const state = studio.state;
  const out = { isTable: false, isImage: false, isControl: false, activeZone: studio.activeZone, isReportObject: false };
  if (isInTable(state)) {
    // Points before the cell, inside its row.
    const $cell = selectionCell(state);
    out.isTable = true;
    out.trIndex = $cell.index($cell.depth - 1);
    out.tdIndex = $cell.index($cell.depth);
    const tableNode = $cell.node($cell.depth - 1);
    if (tableNode.attrs.tableId) out.tableId = tableNode.attrs.tableId;
  }
  out.isImage = selectedImage(state) !== null;
  const sel = state.selection;
  const node = sel instanceof NodeSelection ? sel.node : null;
  if (node?.type === schema.nodes.form_control) {
    out.isControl = true;
    out.controlId = node.attrs.controlId;
  }
  if (node?.type === schema.nodes.report_object) {
    const binding = studio.bindings.get(node.attrs.objectId);
    const kind = String(node.attrs.kind).toUpperCase();
    const config = binding?.displayConfig ?? {};
    out.isControl = true;
    out.controlId = node.attrs.objectId;
    out.isReportObject = true;
    out.reportObjectKind = kind;
    out.reportObjectPresentation = presentation(kind, config.presentation);
    if (typeof config.groupId === 'string' && config.groupId.trim()) out.reportObjectGroupId = config.groupId.trim();
  }
  return out;
}

function presentation(kind, given) {
  const value = typeof given === 'string' ? given.toUpperCase() : '';
  if (kind === 'SCALAR') return ['INLINE', 'FIELD_GROUP', 'CARD'].includes(value) ? value : 'INLINE';
  return kind === 'TABLE' ? 'TABLE' : 'CHART';
}

export function selectionPayload(studio) {
  return { formatting: formatting(studio), context: context(studio) };
}
