// Search hits and, in the body, the spacers that push blocks onto the next page.
import { Plugin } from 'prosemirror-state';
import { Decoration, DecorationSet } from 'prosemirror-view';

export function decorationPlugin(zone, getStudio, getLayer) {
  return new Plugin({
    props: {
      decorations(state) {
        const studio = getStudio();
        const layer = getLayer();
        const found = [];
        const search = studio?.search;
        if (search && search.zone === zone) {
          for (const m of search.matches) if (m.to <= state.doc.content.size) found.push(Decoration.inline(m.from, m.to, { class: 'nv-search-hit' }));
        }
        if (zone === 'main' && layer) {
          for (const spacer of layer.spacers) {
            if (spacer.pos > state.doc.content.size) continue;
            found.push(
              Decoration.widget(
                spacer.pos,
                () => {
                  const gap = document.createElement('div');
                  gap.className = 'nv-page-gap';
                  gap.style.height = `calc(${spacer.height}px + var(--nv-page-gap))`;
                  gap.contentEditable = 'false';
                  return gap;
                },
                { side: -1, key: `gap-${spacer.pos}-${spacer.height}`, ignoreSelection: true },
              ),
            );
          }
        }
        return DecorationSet.create(state.doc, found);
      },
    },
  });
}
