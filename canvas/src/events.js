// The events the canvas raises on its own. `dirtyChanged` true goes out after
// every change but at most once per throttle window, the last one kept for
// the window's end (or at once on `flush`); false goes out only after a load. selectionChange and
// documentStats each count their own seq and go out only when they differ.
import { DIRTY_THROTTLE_MS } from './constants.js';

/**
 * @param {{ post: (event: string, payload: object) => void,
 *           clock?: { now: () => number, setTimeout: Function, clearTimeout: Function } }} options
 */
export function createEventReporter({ post, clock = systemClock }) {
  let lastDirtyAt = -Infinity;
  let trailing = null;
  let selectionSeq = 0;
  let statsSeq = 0;
  let lastSelection = null;
  let lastStats = null;

  const sendDirty = () => {
    trailing = null;
    lastDirtyAt = clock.now();
    post('dirtyChanged', { dirty: true });
  };

  return {
    changed() {
      if (trailing) return;
      const wait = lastDirtyAt + DIRTY_THROTTLE_MS - clock.now();
      if (wait <= 0) sendDirty();
      else trailing = clock.setTimeout(sendDirty, wait);
    },
    // A notice still held back goes out now: a save must know of every change it takes.
    flush() {
      if (!trailing) return;
      clock.clearTimeout(trailing);
      sendDirty();
    },
    loaded() {
      if (trailing) clock.clearTimeout(trailing);
      trailing = null;
      post('dirtyChanged', { dirty: false });
    },
    selection(payload) {
      const text = JSON.stringify(payload);
      if (text === lastSelection) return;
      lastSelection = text;
      post('selectionChange', { seq: ++selectionSeq, ...payload });
    },
    stats(payload, force = false) {
      const text = JSON.stringify(payload);
      if (text === lastStats && !force) return;
      lastStats = text;
      post('documentStats', { seq: ++statsSeq, ...payload });
    },
  };
}

export const systemClock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => setTimeout(fn, ms),
  clearTimeout: (id) => clearTimeout(id),
};

/** The shortcut a key press stands for: Ctrl or Meta with S or P. */
export function shortcutFor(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return null;
  const key = String(event.key).toLowerCase();
  if (key === 's') return 'save';
  if (key === 'p') return 'print';
  return null;
}
