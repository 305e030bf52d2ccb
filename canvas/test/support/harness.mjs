import { JSDOM } from 'jsdom';
import { Studio } from '../../src/studio.js';
import { createDispatcher } from '../../src/protocol.js';
import { createHandlers } from '../../src/session.js';
import { CHANNEL } from '../../src/constants.js';
import { trackReportObjects } from '../../src/report_events.js';
import { eventMessage } from '../../src/transport.js';

export const SESSION = 'sess_0123456789abcdef0123456789abcdef';

// A window for the import and export actions; it runs no scripts.
let sharedWindow = null;
export function testWindow() {
  sharedWindow ??= new JSDOM('<!DOCTYPE html><html><body></body></html>').window;
  return sharedWindow;
}

/** A clock whose time moves only when told. */
export function manualClock() {
  let now = 0;
  let nextId = 1;
  const timers = new Map();
  return {
    now: () => now,
    setTimeout(fn, ms) {
      const id = nextId++;
      timers.set(id, { at: now + ms, fn });
      return id;
    },
    clearTimeout(id) {
      timers.delete(id);
    },
    advance(ms) {
      const end = now + ms;
      for (;;) {
        const due = [...timers.entries()].filter(([, t]) => t.at <= end).sort((a, b) => a[1].at - b[1].at)[0];
        if (!due) break;
        timers.delete(due[0]);
        now = due[1].at;
        due[1].fn();
      }
      now = end;
    },
  };
}

/** A canvas session as the page runs it, with the replies it sent. */
export function canvas({ handlers: extra = {}, assetHash = `sha256:${'ab'.repeat(32)}` } = {}) {
  let counter = 0;
  let uuids = 0;
  // Version 4 in form, counted so snapshots stay the same from run to run.
  const newUuid = () => `00000000-0000-4000-8000-${String(++uuids).padStart(12, '0')}`;
  const studio = new Studio({ newId: () => `ctl_${++counter}`, newUuid });
  const sent = [];
  const clock = manualClock();
  const tracker = trackReportObjects(studio, { post: (event, payload) => sent.push(eventMessage(SESSION, event, payload)), defer: (fn) => clock.setTimeout(fn, 0) });
  const printed = [];
  const handlers = { ...createHandlers(studio, { assetHash, print: () => printed.push(true), defer: (fn) => clock.setTimeout(fn, 0), window: testWindow(), reportObjects: tracker }), ...extra };
  const dispatch = createDispatcher({ session: SESSION, send: (m) => sent.push(m), handlers, clock, afterReply: tracker.flush });
  let requests = 0;
  const request = (action, payload, overrides = {}) => {
    const requestId = `req_${String(++requests).padStart(32, '0')}`;
    const message = { channel: CHANNEL, session: SESSION, requestId, action, ...(payload === undefined ? {} : { payload }), ...overrides };
    const before = sent.length;
    dispatch(JSON.stringify(message));
    return { requestId, replies: () => sent.slice(before).filter((m) => m.requestId === requestId) };
  };
  /** Sends a request and gives its one reply. */
  const call = (action, payload) => {
    const { replies } = request(action, payload);
    const got = replies();
    if (got.length !== 1) throw new Error(`${action} got ${got.length} replies`);
    return got[0];
  };
  const run = (command, args) => call('executeSemanticCommand', { command, ...(args ? { args } : {}), isMutation: true });
  /** The events sent so far with that name, after the deferred ones went out. */
  const events = (name) => {
    clock.advance(0);
    return sent.filter((m) => m.event === name).map((m) => m.payload);
  };
  /** Sends a request whose handler may finish later, and gives its one reply. */
  const callAsync = async (action, payload) => {
    const { replies } = request(action, payload);
    for (let i = 0; i < 200 && replies().length === 0; i++) await new Promise((resolve) => setImmediate(resolve));
    const got = replies();
    if (got.length !== 1) throw new Error(`${action} got ${got.length} replies`);
    return got[0];
  };
  return { studio, sent, clock, dispatch, request, call, callAsync, run, printed, events };
}

/** A canonical document around zone lists. */
export function document({ main = [], header = [], footer = [], layout, bindings = [] } = {}) {
  const doc = {
    schemaId: 'nuvra.document-studio',
    schemaVersion: 1,
    editor: { engine: '@velmora/canvas-editor', engineVersion: '0.9.137', value: { header, main, footer } },
    bindings,
  };
  if (layout) doc.layout = layout;
  return doc;
}

export function binding(id, kind = 'SCALAR', displayConfig = {}) {
  return {
    id,
    canvasControlId: id,
    savedQueryRef: '3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e',
    kind,
    cardinality: kind === 'SCALAR' ? 'ONE' : 'MANY',
    fieldMappings: [{ sourceField: 'total', targetRole: 'value' }],
    displayConfig,
    bindingSpec: { specVersion: '1.0', objectId: id },
  };
}
