// reportObjectsChanged: after every change of the report objects (added,
// removed, moved, pasted, rebound) the full bindings in document order, the
// ids that left the document and the ids given to copies. A change made by a
// request is reported by `flush` right after its reply, so the binding layer
// never takes its own insert for a duplicate; other edits on a later turn.

/**
 * @param {import('./studio.js').Studio} studio
 * @param {{ post: (event: string, payload: object) => void, defer?: (fn: () => void) => void }} options
 */
export function trackReportObjects(studio, { post, defer = queueMicrotask }) {
  let shown = reportedState(studio);
  let pending = false;

  const flush = () => {
    pending = false;
    const now = reportedState(studio);
    const cloned = studio.clonedObjectIds;
    studio.clonedObjectIds = {};
    if (now.text === shown.text && Object.keys(cloned).length === 0) return;
    const deletedControlIds = shown.ids.filter((id) => !now.ids.includes(id));
    shown = now;
    post('reportObjectsChanged', { bindings: now.bindings, deletedControlIds, clonedObjectIds: cloned });
  };

  studio.subscribe((change) => {
    if (change.loaded) {
      // A loaded document is the host's own; nothing to report.
      shown = reportedState(studio);
      studio.clonedObjectIds = {};
      return;
    }
    if (!change.docChanged || pending) return;
    pending = true;
    defer(() => pending && flush());
  });
  return { flush: () => pending && flush() };
}

function reportedState(studio) {
  const ids = studio.reportObjectIds();
  const bindings = ids.filter((id) => studio.bindings.has(id)).map((id) => structuredClone(studio.bindings.get(id)));
  return { ids, bindings, text: JSON.stringify(bindings) };
}
