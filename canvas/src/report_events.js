// reportObjectsChanged: after every change of the report objects (removed,
// moved, pasted, rebound, added by the page's own editing) the full bindings
// in document order, the ids that left the document and the ids given to
// copies. A change made by a request is reported by `flush` right after its
// reply; other edits on a later turn. An object the host inserted is its own:
// `adopt` takes it as reported, since the host lists it when it commits the
// insert, and a field group commits only after its last member is in (a
// report of the first members would already list them).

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
  return {
    flush: () => pending && flush(),
    adopt: () => {
      pending = false;
      shown = reportedState(studio);
    },
  };
}

function reportedState(studio) {
  const ids = studio.reportObjectIds();
  const bindings = ids.filter((id) => studio.bindings.has(id)).map((id) => structuredClone(studio.bindings.get(id)));
  return { ids, bindings, text: JSON.stringify(bindings) };
}
