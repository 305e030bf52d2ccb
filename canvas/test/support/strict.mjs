// The host's strict readers of the canvas's payloads, written again here so
// the canvas's own payloads can be held against them. Each is first checked
// against the shared fixtures (test/strict.test.mjs).

const FORMATTING = ['bold', 'italic', 'underline', 'strikeout', 'superscript', 'subscript', 'fontFamily', 'fontSize', 'color', 'highlight', 'alignment', 'headingLevel', 'listType', 'checklist', 'lineSpacing', 'firstLineIndent', 'leftIndent', 'direction', 'canUndo', 'canRedo', 'isPainterActive'];
const CONTEXT = ['isTable', 'trIndex', 'tdIndex', 'tableId', 'isImage', 'isControl', 'controlId', 'activeZone', 'isReportObject', 'reportObjectKind', 'reportObjectPresentation', 'reportObjectGroupId'];
const CHOICES = {
  alignment: ['left', 'center', 'right', 'alignment', 'justify'],
  headingLevel: ['first', 'second', 'third', 'fourth', 'fifth', 'sixth'],
  listType: ['ol', 'ul'],
  direction: ['ltr', 'rtl'],
  activeZone: ['header', 'main', 'footer'],
  reportObjectKind: ['SCALAR', 'TABLE', 'CHART'],
  reportObjectPresentation: ['INLINE', 'FIELD_GROUP', 'CARD', 'TABLE', 'CHART'],
};
const COLOR = /^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/;
const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const absent = (v) => v === undefined || v === null;
const isMixed = (v) => v === 'mixed' || (isObject(v) && v.state === 'mixed');

class Refusal extends Error {}
const fail = (message) => {
  throw new Refusal(message);
};

function formatting(f) {
  for (const key of Object.keys(f)) if (!FORMATTING.includes(key)) fail(`Unexpected formatting key: ${key}`);
  for (const key of FORMATTING.slice(0, 6)) {
    const v = f[key];
    if (!absent(v) && !isMixed(v) && typeof v !== 'boolean') fail(`Field "${key}" must be a boolean or mixed marker.`);
  }
  const textState = (key, colour) => {
    const v = f[key];
    if (absent(v) || isMixed(v)) return;
    if (typeof v !== 'string' || v.trim() === '' || (colour && !COLOR.test(v))) fail(`Field "${key}" has an invalid value.`);
  };
  textState('fontFamily', false);
  const size = f.fontSize;
  if (!absent(size) && !isMixed(size) && !(typeof size === 'number' && Number.isFinite(size) && size > 0 && size <= 200)) {
    fail('fontSize must be a positive finite number <= 200.');
  }
  textState('color', true);
  textState('highlight', true);
  for (const key of ['alignment', 'headingLevel', 'listType']) if (!absent(f[key]) && !CHOICES[key].includes(f[key])) fail(`Field "${key}" must be a valid string.`);
  if (f.checklist !== undefined && f.checklist !== null && typeof f.checklist !== 'boolean') fail('Field "checklist" must be a boolean.');
  for (const key of ['lineSpacing', 'firstLineIndent', 'leftIndent']) {
    if (!absent(f[key]) && !(typeof f[key] === 'number' && Number.isFinite(f[key]))) fail(`Field "${key}" must be a finite number.`);
  }
  if (!absent(f.direction) && !CHOICES.direction.includes(f.direction)) fail('Field "direction" must be a valid string.');
  for (const key of ['canUndo', 'canRedo', 'isPainterActive']) if (!absent(f[key]) && typeof f[key] !== 'boolean') fail(`Field "${key}" must be a boolean.`);
}

function context(c) {
  for (const key of Object.keys(c)) if (!CONTEXT.includes(key)) fail(`Unexpected context key: ${key}`);
  const flag = (key) => {
    if (!absent(c[key]) && typeof c[key] !== 'boolean') fail(`Field "${key}" must be a boolean.`);
    return c[key] === true;
  };
  const index = (key) => {
    if (!absent(c[key]) && !(Number.isInteger(c[key]) && c[key] >= 0)) fail(`${key} must be a non-negative integer.`);
  };
  const nonEmpty = (key) => {
    if (!absent(c[key]) && !(typeof c[key] === 'string' && c[key].trim() !== '')) fail(`${key} must be a non-empty string.`);
    return !absent(c[key]);
  };
  const choice = (key) => {
    if (!absent(c[key]) && !CHOICES[key].includes(c[key])) fail(`Field "${key}" must be a valid string.`);
    return !absent(c[key]);
  };
  flag('isTable');
  index('trIndex');
  index('tdIndex');
  nonEmpty('tableId');
  const hasControl = nonEmpty('controlId');
  choice('activeZone');
  const report = flag('isReportObject');
  const hasKind = choice('reportObjectKind');
  const hasPresentation = choice('reportObjectPresentation');
  nonEmpty('reportObjectGroupId');
  if (report && !(hasControl && hasKind && hasPresentation)) fail('Report object context requires controlId, kind and presentation.');
  flag('isImage');
  flag('isControl');
}

/** The refusal text of a selectionChange payload, or null when accepted. */
export function selectionRefusal(payload) {
  try {
    for (const key of Object.keys(payload)) if (!['seq', 'formatting', 'context'].includes(key)) fail(`Unexpected payload root key: ${key}`);
    if (!isObject(payload.formatting) || !isObject(payload.context)) fail('Malformed selectionChange payload: "formatting" and "context" maps required.');
    formatting(payload.formatting);
    context(payload.context);
    return null;
  } catch (error) {
    if (error instanceof Refusal) return error.message;
    throw error;
  }
}

/** The bridge's admission of an event: seq a whole number of at least 1. */
export function admitsSeq(payload) {
  return Number.isInteger(payload.seq) && payload.seq >= 1;
}

const STATS = { pages: [1, 1e8], page: [1, 1e8], words: [0, 1e8], characters: [0, 1e8], selectedWords: [0, 1e8], selectedCharacters: [0, 1e8], zoomPercent: [10, 1000], paperWidth: [0, 1e5], paperHeight: [0, 1e5] };

/** The statistics the host reads from a documentStats payload, or null. */
export function readStats(payload) {
  const out = {};
  for (const [key, [min, max]] of Object.entries(STATS)) {
    const v = payload[key];
    if (typeof v !== 'number' || !Number.isFinite(v) || Math.trunc(v) !== v || v < min || v > max) return null;
    out[key] = v;
  }
  out.page = Math.min(out.page, out.pages);
  return out;
}

/** Steps 1-4 of the host's handshake reader: the message of the first failure, or null. */
export function handshakeRefusal(h) {
  const strings = ['engineVersion', 'engineBuildId', 'assetHash', 'protocolVersion', 'registryVersion'];
  if (!strings.every((k) => typeof h[k] === 'string') || !Array.isArray(h.supportedSemanticCommands) || !isObject(h.features)) {
    return 'Malformed Document Studio capability handshake.';
  }
  if (h.engineBuildId.trim() === '' || !/^sha256:[0-9a-fA-F]{64}$/.test(h.assetHash)) return 'Document Studio handshake build identity is missing or invalid.';
  if (!h.supportedSemanticCommands.every((c) => typeof c === 'string' && c.trim() !== '')) return 'Capability handshake contains an invalid command identifier.';
  if (!Object.values(h.features).every((v) => typeof v === 'boolean')) return 'Capability handshake contains an invalid feature entry.';
  return null;
}

const text = (v) => (v === undefined || v === null ? '' : typeof v === 'string' ? v : String(v));

/**
 * The document validator's control collection and its last four checks:
 * the code of the first failure, or null.
 */
export function collectionRefusal(document) {
  const bindingIds = (document.bindings ?? []).map((b) => text(b?.id).trim());
  const ids = new Set(bindingIds);
  const occurrences = [];
  let missing = false;
  const walk = (list) => {
    let run = null;
    for (const element of list) {
      if (!isObject(element)) {
        run = null;
        continue;
      }
      const type = text(element.type).toLowerCase();
      let id = text(element.controlId).trim();
      if (!id && type !== 'control') id = text(element.externalId).trim();
      const tagged = text(element.reportObjectKind).trim() !== '';
      if (tagged && !id) missing = true;
      if (!id || (!ids.has(id) && !tagged)) {
        run = null;
      } else if (type === 'control') {
        occurrences.push(id);
        run = null;
      } else {
        const component = text(element.controlComponent).toUpperCase();
        if (component === 'PREFIX' || id !== run) occurrences.push(id);
        run = id;
        if (component === 'POSTFIX') run = null;
      }
      if (type === 'table' && Array.isArray(element.trList)) {
        for (const row of element.trList) {
          if (!isObject(row) || !Array.isArray(row.tdList)) continue;
          for (const cell of row.tdList) if (isObject(cell) && Array.isArray(cell.value)) walk(cell.value);
        }
        run = null;
      }
    }
  };
  const value = document.editor?.value ?? {};
  for (const zone of ['main', 'header', 'footer']) if (Array.isArray(value[zone])) walk(value[zone]);
  if (missing) return 'MISSING_REPORT_OBJECT_CONTROL_ID';
  const seen = new Set();
  for (const id of occurrences) {
    if (seen.has(id)) return 'DUPLICATE_CANVAS_CONTROL_ID';
    seen.add(id);
  }
  if (bindingIds.some((id) => !seen.has(id))) return 'ORPHAN_BINDING';
  if (occurrences.some((id) => !ids.has(id))) return 'ORPHAN_CANVAS_CONTROL';
  return null;
}

/** Collected control ids in walking order, for documents that pass. */
export const COLLECTION_CODES = ['MISSING_REPORT_OBJECT_CONTROL_ID', 'DUPLICATE_CANVAS_CONTROL_ID', 'ORPHAN_BINDING', 'ORPHAN_CANVAS_CONTROL'];
