// The actions this canvas serves, on one Studio.
import { COMMANDS } from './commands.js';
import { StudioError } from './errors.js';
import { handshake } from './handshake.js';
import { describeChart } from './chart.js';
import { exportHtml, importHtml } from './html_io.js';
import { exportDocx, importDocx } from './docx_io.js';
import { exitPreviewMode, previewReportBindings } from './report_display.js';
import { insertReportObject, moveReportObject, removeReportObject, updateReportObjectBinding } from './report_objects.js';

/**
 * @param {import('./studio.js').Studio} studio
 * @param {{ assetHash: string, print?: () => void, defer?: (fn: () => void) => void, window?: Window,
 *           reportObjects?: { flush: () => void, adopt: () => void }, changes?: { flush: () => void } }} options
 * `window` parses and sanitises imports and builds the HTML export (the page's own, or a test's);
 * `reportObjects` is the tracker of report_events.js; `changes` the event reporter of events.js.
 */
export function createHandlers(
  studio,
  {
    assetHash,
    print = () => {},
    defer = (fn) => setTimeout(fn, 0),
    window: win = globalThis.window,
    reportObjects = { flush() {}, adopt() {} },
    changes = { flush() {} },
  },
) {
  const writable = () => {
    if (studio.readOnly || studio.preview) throw new StudioError('ERR_READONLY', 'the document is read-only');
  };
  const bool = (payload, key) => {
    if (typeof payload[key] !== 'boolean') throw new StudioError('ERR_INVALID_PAYLOAD', `${key} must be true or false`);
    return payload[key];
  };
  return {
    initializeSession(payload) {
      studio.readOnly = bool(payload, 'policyReadOnly') || bool(payload, 'userRequestedReadOnly');
      studio.notify({ docChanged: false, zone: null, readOnly: true });
      return {};
    },
    setReadOnly(payload) {
      studio.readOnly = bool(payload, 'readOnly');
      studio.notify({ docChanged: false, zone: null, readOnly: true });
      return {};
    },
    describeCapabilities() {
      return handshake(assetHash);
    },
    executeSemanticCommand(payload) {
      const id = payload.command;
      const command = typeof id === 'string' && Object.hasOwn(COMMANDS, id) ? COMMANDS[id] : null;
      if (!command) throw new StudioError('ERR_UNSUPPORTED_COMMAND', `"${String(id)}" is not a command of this canvas`);
      if ((studio.readOnly || studio.preview) && (command.mutation || payload.isMutation === true)) {
        throw new StudioError('ERR_READONLY', `"${id}" changes the document`);
      }
      if (payload.args !== undefined && (payload.args === null || typeof payload.args !== 'object' || Array.isArray(payload.args))) {
        throw new StudioError('ERR_INVALID_ARGUMENT', 'args must be an object');
      }
      return command.run(studio, payload.args ?? {}) ?? {};
    },
    load(payload) {
      studio.load(payload);
      return {};
    },
    snapshot() {
      // The held-back change notice goes before the reply, so a save that follows knows of the last edit.
      changes.flush();
      return studio.snapshot();
    },
    insertReportObject(payload) {
      // Edits made before go out on their own; the host's insert is not reported.
      reportObjects.flush();
      const result = insertReportObject(studio, payload);
      reportObjects.adopt();
      return result;
    },
    updateReportObjectBinding: (payload) => updateReportObjectBinding(studio, payload),
    moveReportObject: (payload) => moveReportObject(studio, payload),
    removeReportObject: (payload) => removeReportObject(studio, payload),
    describeChart(payload) {
      if (!Array.isArray(payload.fieldMappings)) throw new StudioError('ERR_INVALID_ARGUMENT', 'fieldMappings must be a list');
      return describeChart({ fieldMappings: payload.fieldMappings, bindingSpec: payload.bindingSpec, displayConfig: payload.displayConfig });
    },
    // Allowed while read-only: the preview never changes the document.
    previewReportBindings: (payload) => previewReportBindings(studio, payload),
    exitPreviewMode: () => exitPreviewMode(studio),
    exportDocumentHtml: () => exportHtml(studio, win.document),
    exportDocx: () => exportDocx(studio),
    importDocumentHtml(payload) {
      writable();
      return importHtml(studio, win, payload.html);
    },
    importDocx(payload) {
      writable();
      return importDocx(studio, win, payload.contentBase64);
    },
    printDocument() {
      // The reply goes first; the print dialog blocks the page.
      defer(print);
      return {};
    },
  };
}
