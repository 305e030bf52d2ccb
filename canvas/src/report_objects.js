// Report objects: atoms in the document that stand for a bound query result.
// The node keeps the id, kind and label; the whole binding lives in
// studio.bindings under the same id, which is also its canvasControlId and
// bindingSpec.objectId.
import { Fragment, Slice } from 'prosemirror-model';
import { schema } from './schema.js';
import { StudioError } from './errors.js';
import { ZONES } from './constants.js';

export const REPORT_KINDS = ['SCALAR', 'TABLE', 'CHART'];

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

function invalid(detail) {
  return new StudioError('ERR_INVALID_ARGUMENT', detail);
}

function requireText(payload, key) {
  const value = payload[key];
  if (typeof value !== 'string' || value.trim() === '') throw invalid(`${key} must be a non-empty text`);
  return value;
}

function requireObject(payload, key) {
  if (!isObject(payload[key])) throw invalid(`${key} must be an object`);
  return structuredClone(payload[key]);
}

function requireMappings(payload) {
  const list = payload.fieldMappings;
  if (!Array.isArray(list) || !list.every(isObject)) throw invalid('fieldMappings must be a list of objects');
  return structuredClone(list);
}

/** The stored binding, keys in the canonical order. */
export function makeBinding({ objectId, savedQueryRef, kind, fieldMappings, displayConfig, bindingSpec }) {
  return {
    id: objectId,
    canvasControlId: objectId,
    savedQueryRef,
    kind,
    cardinality: kind === 'SCALAR' ? 'ONE' : 'MANY',
    fieldMappings,
    displayConfig,
    bindingSpec,
  };
}

/** Every place an object with that id sits, over all zones. */
export function findObjects(studio, objectId) {
  const found = [];
  for (const zone of ZONES) {
    studio.states[zone].doc.descendants((node, pos) => {
      if (node.type === schema.nodes.report_object && node.attrs.objectId === objectId) found.push({ zone, pos, node });
    });
  }
  return found;
}

function guardWritable(studio) {
  if (studio.readOnly) throw new StudioError('ERR_READONLY', 'the document is read-only');
  if (studio.preview) throw new StudioError('ERR_READONLY', 'the preview is shown; exit it first');
}

function requireObjectIn(studio, payload) {
  const objectId = requireText(payload, 'objectId');
  const found = findObjects(studio, objectId);
  if (found.length === 0) throw invalid(`no report object "${objectId}" in the document`);
  return { objectId, found };
}

export function insertReportObject(studio, payload) {
  guardWritable(studio);
  const kind = typeof payload.kind === 'string' ? payload.kind.toUpperCase() : '';
  if (!REPORT_KINDS.includes(kind)) throw invalid(`kind must be one of ${REPORT_KINDS.join(', ')}`);
  const objectId = requireText(payload, 'objectId');
  const savedQueryRef = requireText(payload, 'savedQueryRef');
  const fieldMappings = requireMappings(payload);
  const bindingSpec = requireObject(payload, 'bindingSpec');
  const displayConfig = payload.displayConfig === undefined ? {} : requireObject(payload, 'displayConfig');
  const label = payload.label === undefined ? '' : payload.label;
  if (typeof label !== 'string') throw invalid('label must be a text');
  if ('objectId' in bindingSpec && bindingSpec.objectId !== objectId) throw invalid('bindingSpec.objectId differs from objectId');
  // One repeated id makes the host refuse the whole report.
  if (findObjects(studio, objectId).length > 0) throw invalid(`"${objectId}" is already in the document`);

  studio.bindings.set(objectId, makeBinding({ objectId, savedQueryRef, kind, fieldMappings, displayConfig, bindingSpec }));
  const node = schema.nodes.report_object.create({ objectId, kind, label });
  studio.dispatch(studio.state.tr.replaceSelectionWith(node, false).scrollIntoView());
  return { verified: { verified: true, objectId, kind } };
}

export function updateReportObjectBinding(studio, payload) {
  guardWritable(studio);
  const { objectId } = requireObjectIn(studio, payload);
  const old = studio.bindings.get(objectId);
  const bindingSpec = requireObject(payload, 'bindingSpec');
  if ('objectId' in bindingSpec && bindingSpec.objectId !== objectId) throw invalid('bindingSpec.objectId differs from objectId');
  const fieldMappings = payload.fieldMappings === undefined ? old?.fieldMappings ?? [] : requireMappings(payload);
  const displayConfig = payload.displayConfig === undefined ? old?.displayConfig ?? {} : requireObject(payload, 'displayConfig');
  const kind = old?.kind ?? findObjects(studio, objectId)[0].node.attrs.kind;
  const savedQueryRef = old?.savedQueryRef ?? '';
  studio.bindings.set(objectId, makeBinding({ objectId, savedQueryRef, kind, fieldMappings, displayConfig, bindingSpec }));
  studio.notify({ docChanged: true, zone: null, bindings: true });
  return {};
}

/** Removing an id that is not there succeeds: the host's clean-up may ask twice. */
export function removeReportObject(studio, payload) {
  guardWritable(studio);
  const objectId = requireText(payload, 'objectId');
  for (const zone of ZONES) {
    const places = findObjects(studio, objectId).filter((p) => p.zone === zone);
    if (places.length === 0) continue;
    const tr = studio.states[zone].tr;
    for (const { pos, node } of places.reverse()) tr.delete(pos, pos + node.nodeSize);
    studio.dispatch(tr, zone);
  }
  return {};
}

/** Swaps the object with the report object before (up) or after (down) it in its zone. */
export function moveReportObject(studio, payload) {
  guardWritable(studio);
  if (payload.direction !== 'up' && payload.direction !== 'down') throw invalid('direction must be "up" or "down"');
  const { found } = requireObjectIn(studio, payload);
  const { zone, pos, node } = found[0];
  const others = [];
  studio.states[zone].doc.descendants((n, p) => {
    if (n.type === schema.nodes.report_object) others.push({ pos: p, node: n });
  });
  const index = others.findIndex((o) => o.pos === pos);
  const target = others[payload.direction === 'up' ? index - 1 : index + 1];
  if (!target) return { moved: false };
  const [first, second] = target.pos < pos ? [target, { pos, node }] : [{ pos, node }, target];
  const tr = studio.states[zone].tr;
  // The later one first, so the earlier position stays valid.
  tr.replaceWith(second.pos, second.pos + second.node.nodeSize, first.node);
  tr.replaceWith(first.pos, first.pos + first.node.nodeSize, second.node);
  studio.dispatch(tr, zone);
  return { moved: true };
}

/**
 * A pasted slice with fresh ids for the objects it would repeat: an id that is
 * already in the document (a copy) or earlier in the slice gets a new UUID v4
 * as id, canvasControlId and bindingSpec.objectId. A cut object pasted back
 * keeps its id. The new ids go to studio.clonedObjectIds as new → source.
 */
export function freshenPasted(studio, slice) {
  const present = new Set(studio.reportObjectIds());
  const seen = new Set();
  const map = (fragment) => {
    const nodes = [];
    fragment.forEach((node) => {
      if (node.type === schema.nodes.report_object) {
        const source = node.attrs.objectId;
        if (present.has(source) || seen.has(source)) {
          const id = studio.newUuid();
          const binding = studio.bindings.get(source);
          if (binding) {
            const copy = structuredClone(binding);
            copy.id = id;
            copy.canvasControlId = id;
            if (isObject(copy.bindingSpec)) copy.bindingSpec.objectId = id;
            studio.bindings.set(id, copy);
          }
          studio.clonedObjectIds[id] = source;
          seen.add(id);
          nodes.push(node.type.create({ ...node.attrs, objectId: id }, null, node.marks));
          return;
        }
        seen.add(source);
        nodes.push(node);
      } else if (node.isLeaf) {
        nodes.push(node);
      } else {
        nodes.push(node.copy(map(node.content)));
      }
    });
    return Fragment.from(nodes);
  };
  return new Slice(map(slice.content), slice.openStart, slice.openEnd);
}
