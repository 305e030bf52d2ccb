// The studio in the page: three zone editors on the page layer, the panes,
// and the wiring between the host's requests, the Studio and the events.
import { EditorView } from 'prosemirror-view';
import { keymap } from 'prosemirror-keymap';
import { baseKeymap, toggleMark } from 'prosemirror-commands';
import { schema } from '../schema.js';
import { redo, undo } from 'prosemirror-history';
import { goToNextCell } from 'prosemirror-tables';
import { Studio } from '../studio.js';
import { createDispatcher } from '../protocol.js';
import { createHandlers } from '../session.js';
import { createEventReporter, shortcutFor } from '../events.js';
import { eventMessage } from '../transport.js';
import { selectionPayload } from '../selection.js';
import { statsPayload } from '../stats.js';
import { applyPainter } from '../commands.js';
import { trackReportObjects } from '../report_events.js';
import { freshenPasted } from '../report_objects.js';
import { reportObjectViews } from './report_object_view.js';
import { ZONES } from '../constants.js';
import { isRightToLeft, textsFor } from '../texts.js';
import { PageLayer } from './page_layer.js';
import { Panes } from './panes.js';
import { decorationPlugin } from './decorations.js';
import { caretOnPagePress } from './page_press.js';

const editingKeys = keymap({
  'Mod-b': toggleMark(schema.marks.bold),
  'Mod-i': toggleMark(schema.marks.italic),
  'Mod-u': toggleMark(schema.marks.underline),
  'Mod-z': undo,
  'Mod-y': redo,
  'Shift-Mod-z': redo,
  Tab: goToNextCell(1),
  'Shift-Tab': goToNextCell(-1),
});

/**
 * Mounts the studio into `root`. Gives the handler of host messages and
 * `ready`, which announces the page and then reports selection and statistics.
 */
export function mountStudio({ root, session, locale, assetHash, send }) {
  const texts = textsFor(locale);
  let layer = null;
  const studio = new Studio({
    locale,
    newId: () => `ctl_${crypto.randomUUID().replace(/-/g, '')}`,
    newUuid: () => crypto.randomUUID(),
    plugins: (zone) => [decorationPlugin(zone, () => studio, () => layer), editingKeys, keymap(baseKeymap)],
  });
  const post = (event, payload) => send(eventMessage(session, event, payload));
  const events = createEventReporter({ post });
  const reportObjects = trackReportObjects(studio, { post });
  const objectViews = reportObjectViews({ studio, locale, post });

  layer = new PageLayer({ root, studio, texts, rtl: isRightToLeft(locale) });
  const panes = new Panes({ root, studio, texts, layer });
  const views = {};
  for (const zone of ZONES) {
    views[zone] = new EditorView(layer.zoneMount(zone), {
      state: studio.states[zone],
      editable: () => !studio.readOnly && !studio.preview,
      nodeViews: objectViews.nodeViews,
      // A pasted copy of an object in the document gets its own id.
      transformPasted: (slice) => freshenPasted(studio, slice),
      handleDOMEvents: {
        focus: () => {
          if (studio.activeZone !== zone) studio.setActiveZone(zone);
          return false;
        },
        mouseup: () => {
          if (studio.painter && studio.activeZone === zone && !studio.state.selection.empty) applyPainter(studio);
          return false;
        },
      },
      dispatchTransaction(tr) {
        studio.replaceState(zone, views[zone].state.apply(tr), tr.docChanged);
      },
    });
  }
  layer.attachViews(views);
  caretOnPagePress({ stage: layer.stage, views, mounts: layer.mounts, studio });
  // The ribbon's copy, cut and paste reach the system clipboard through the
  // focused editor's own clipboard handling (the host allows script access).
  studio.systemClipboard = {
    copy: () => {
      views[studio.activeZone].focus();
      document.execCommand('copy');
    },
    paste: () => {
      views[studio.activeZone].focus();
      return document.execCommand('paste');
    },
  };

  // Commands and loads change the Studio's states; the views follow.
  studio.subscribe((change) => {
    for (const zone of ZONES) {
      if (views[zone].state !== studio.states[zone]) views[zone].updateState(studio.states[zone]);
      else views[zone].setProps({});
    }
    if (change.zoneSwitch) views[studio.activeZone].focus();
    if (change.preview || change.bindings) objectViews.refresh();
    layer.update();
    panes.update();
    if (change.loaded) events.loaded();
    else if (change.docChanged) events.changed();
    report(change.loaded === true);
  });
  layer.onPagesChanged = () => report(false);

  function report(force) {
    events.selection(selectionPayload(studio));
    events.stats(statsPayload(studio), force);
  }

  // Save and print keys belong to the host.
  document.addEventListener(
    'keydown',
    (event) => {
      const action = shortcutFor(event);
      if (!action) return;
      event.preventDefault();
      event.stopPropagation();
      post('shortcut', { action });
    },
    true,
  );
  // Links are never followed inside the page.
  document.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('a')) event.preventDefault();
  });

  const handlers = createHandlers(studio, { assetHash, print: () => window.print(), reportObjects, changes: events });
  layer.update();
  return {
    dispatch: createDispatcher({ session, send, handlers, afterReply: reportObjects.flush }),
    ready() {
      post('bridgeReady', {});
      report(true);
    },
  };
}
