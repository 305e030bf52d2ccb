// The editing session without a page: three zone editors (header, main,
// footer), the layout, the report bindings and the view settings. Commands,
// load and snapshot run here on EditorState, so they work without a DOM.
import { EditorState, TextSelection } from 'prosemirror-state';
import { history } from 'prosemirror-history';
import { tableEditing } from 'prosemirror-tables';
import { schema } from './schema.js';
import { docToElements, elementsToDoc } from './serializer.js';
import { ENGINE, ENGINE_VERSION, SCHEMA_ID, SCHEMA_VERSION, ZONES } from './constants.js';
import { StudioError } from './errors.js';

export function createZoneState(doc, extraPlugins = []) {
  return EditorState.create({ schema, doc, plugins: [history(), tableEditing(), ...extraPlugins] });
}

export class Studio {
  /**
   * @param {{ newId?: () => string, newUuid?: () => string, locale?: string,
   *           plugins?: (zone: string) => import('prosemirror-state').Plugin[] }} [options]
   * `plugins` adds the page's own plugins (keys, highlights) to every zone state.
   */
  constructor(options = {}) {
    this.plugins = options.plugins ?? (() => []);
    this.locale = options.locale ?? 'en';
    this.newId = options.newId ?? (() => `ctl_${Math.random().toString(16).slice(2, 14)}`);
    this.newUuid = options.newUuid ?? (() => crypto.randomUUID());
    this.states = Object.fromEntries(ZONES.map((zone) => [zone, createZoneState(elementsToDoc([]), this.plugins(zone))]));
    this.activeZone = 'main';
    this.layout = {};
    this.bindings = new Map();
    // Ids given to pasted copies since the last report, new id → source id.
    this.clonedObjectIds = {};
    // The values shown by the preview, or null in the design view.
    this.preview = null;
    this.readOnly = true;
    this.view = { zoom: 1, pageMode: 'paging', ruler: false, outline: false, catalog: false };
    this.search = null;
    this.painter = null;
    this.clipboard = null;
    // The page's system clipboard ({ copy(), paste() }), none without a page.
    this.systemClipboard = null;
    this.pages = { count: 1, current: 1 };
    this.listeners = new Set();
  }

  /** Called with { docChanged, zone } after every change of the session. */
  subscribe(listener) {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  notify(change) {
    for (const listener of this.listeners) listener(change);
  }

  get state() {
    return this.states[this.activeZone];
  }

  /** Applies a transaction to the active zone (or the one named). */
  dispatch(tr, zone = this.activeZone) {
    this.states[zone] = this.states[zone].apply(tr);
    this.notify({ docChanged: tr.docChanged, zone });
  }

  /** Replaces a zone's state, as the page's views report their own edits. */
  replaceState(zone, state, docChanged) {
    this.states[zone] = state;
    this.notify({ docChanged, zone });
  }

  setLayout(patch) {
    this.layout = { ...this.layout, ...patch };
    this.notify({ docChanged: true, zone: null, layout: true });
  }

  setView(patch) {
    this.view = { ...this.view, ...patch };
    this.notify({ docChanged: false, zone: null, view: true });
  }

  /** Shows a canonical document; the state after it is the clean state. */
  load(document) {
    const problem = documentProblem(document);
    if (problem) throw new StudioError('ERR_INVALID_DOCUMENT', problem);
    const bindings = new Map();
    for (const binding of document.bindings) {
      if (binding && typeof binding === 'object' && typeof binding.id === 'string') bindings.set(binding.id.trim(), keptBinding(binding));
    }
    const value = document.editor.value;
    this.bindings = bindings;
    for (const zone of ZONES) this.states[zone] = createZoneState(elementsToDoc(value[zone], bindings), this.plugins(zone));
    this.layout = document.layout === undefined ? {} : structuredClone(document.layout);
    this.activeZone = 'main';
    this.search = null;
    this.painter = null;
    this.clonedObjectIds = {};
    this.preview = null;
    this.notify({ docChanged: false, zone: null, loaded: true });
  }

  /** The canonical document of what is shown now. */
  snapshot() {
    const value = {};
    for (const zone of ZONES) value[zone] = docToElements(this.states[zone].doc);
    return {
      schemaId: SCHEMA_ID,
      schemaVersion: SCHEMA_VERSION,
      editor: { engine: ENGINE, engineVersion: ENGINE_VERSION, value },
      layout: structuredClone(this.layout),
      bindings: this.reportObjectIds().filter((id) => this.bindings.has(id)).map((id) => structuredClone(this.bindings.get(id))),
    };
  }

  /** Report object ids in the order the document validator walks them. */
  reportObjectIds() {
    const ids = [];
    for (const zone of ['main', 'header', 'footer']) {
      this.states[zone].doc.descendants((node) => {
        if (node.type.name === 'report_object' && !ids.includes(node.attrs.objectId)) ids.push(node.attrs.objectId);
      });
    }
    return ids;
  }

  /** Moves the caret into another zone's editor. */
  setActiveZone(zone) {
    if (!ZONES.includes(zone)) throw new StudioError('ERR_INVALID_ARGUMENT', `zone must be one of ${ZONES.join(', ')}`);
    const switched = this.activeZone !== zone;
    this.activeZone = zone;
    this.notify({ docChanged: false, zone, zoneSwitch: switched });
  }

  /** Places the caret or a range in the active zone (document positions). */
  select(from, to = from) {
    const doc = this.state.doc;
    this.dispatch(this.state.tr.setSelection(TextSelection.create(doc, from, to)));
  }
}

/**
 * A binding as the snapshot gives it back. JSON.parse reads a specVersion
 * written as 1.0 as the number 1, which the host's validator would refuse;
 * a validated document can only have held 1.0 there, so it goes back as "1.0".
 */
function keptBinding(binding) {
  const copy = structuredClone(binding);
  if (isObject(copy.bindingSpec) && copy.bindingSpec.specVersion === 1) copy.bindingSpec.specVersion = '1.0';
  return copy;
}

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

/** The first reason a document cannot be shown, or null. */
export function documentProblem(document) {
  if (!isObject(document)) return 'the document must be an object';
  if (document.schemaId !== SCHEMA_ID) return 'INVALID_SCHEMA_ID';
  if (document.schemaVersion !== SCHEMA_VERSION) return 'UNSUPPORTED_SCHEMA_VERSION';
  if (!isObject(document.editor)) return 'INVALID_EDITOR_SECTION';
  if (document.editor.engine !== ENGINE) return 'INVALID_ENGINE';
  if (document.editor.engineVersion !== ENGINE_VERSION) return 'INVALID_ENGINE_VERSION';
  if (!isObject(document.editor.value)) return 'INVALID_EDITOR_VALUE';
  if ('layout' in document && !isObject(document.layout)) return 'INVALID_LAYOUT_TYPE';
  if (!Array.isArray(document.bindings)) return 'INVALID_BINDINGS_TYPE';
  return null;
}
