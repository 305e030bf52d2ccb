// A press on the page outside the text puts the caret at the nearest place in
// the text, as a word processor does: in the body, or in the header or footer
// being edited when pressed in its own band; below the last line, at the end.
import { Selection } from 'prosemirror-state';

export function caretOnPagePress({ stage, views, mounts, studio }) {
  stage.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || studio.readOnly || studio.preview) return;
    if (Object.values(views).some((view) => view.dom.contains(event.target))) return;
    const active = studio.activeZone;
    const zone = active !== 'main' && mounts[active].contains(event.target) ? active : 'main';
    const view = views[zone];
    // The browser would otherwise focus nothing and scroll the press into view.
    event.preventDefault();
    view.dispatch(view.state.tr.setSelection(nearestSelection(view, event.clientX, event.clientY)));
    view.focus();
  });
}

function nearestSelection(view, x, y) {
  const doc = view.state.doc;
  const end = Selection.atEnd(doc);
  const last = view.coordsAtPos(end.from);
  if (y > last.bottom) return end;
  const box = view.dom.getBoundingClientRect();
  const first = view.coordsAtPos(Selection.atStart(doc).from);
  const left = Math.min(Math.max(x, box.left + 1), box.right - 1);
  const top = Math.min(Math.max(y, first.top + 1), last.bottom - 1);
  const hit = view.posAtCoords({ left, top });
  return hit ? Selection.near(doc.resolve(hit.pos)) : end;
}
