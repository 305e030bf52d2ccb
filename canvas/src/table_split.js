// Splitting a cell that is not merged: a new row or column beside it, with
// every other cell of that line stretched over both, so only this cell splits.
import { TableMap, addColumn, addRow, isInTable, selectedRect, splitCell } from 'prosemirror-tables';

function cellAt(rect) {
  const pos = rect.map.map[rect.top * rect.map.width + rect.left];
  return { pos, node: rect.table.nodeAt(pos) };
}

function tableAfter(tr, tableStart) {
  const table = tr.doc.nodeAt(tableStart - 1);
  return { table, map: TableMap.get(table), tableStart };
}

/** @param {'rows'|'columns'} into */
export function splitCellInto(into) {
  return (state, dispatch) => {
    if (!isInTable(state)) return false;
    const rect = selectedRect(state);
    const cell = cellAt(rect);
    if (cell.node.attrs.colspan > 1 || cell.node.attrs.rowspan > 1) return splitCell(state, dispatch);
    if (!dispatch) return true;
    const tr = state.tr;
    if (into === 'columns') {
      addColumn(tr, rect, rect.left + 1);
      const { table, map } = tableAfter(tr, rect.tableStart);
      for (let row = map.height - 1; row >= 0; row--) {
        if (row === rect.top) continue;
        const leftPos = map.map[row * map.width + rect.left];
        const rightPos = map.map[row * map.width + rect.left + 1];
        if (leftPos === rightPos) continue;
        const left = table.nodeAt(leftPos);
        const right = table.nodeAt(rightPos);
        if (map.findCell(leftPos).top !== row || right.content.textBetween(0, right.content.size)) continue;
        tr.delete(rect.tableStart + rightPos, rect.tableStart + rightPos + right.nodeSize);
        tr.setNodeMarkup(rect.tableStart + leftPos, null, { ...left.attrs, colspan: left.attrs.colspan + 1, colwidth: null });
      }
    } else {
      addRow(tr, rect, rect.top + 1);
      const { table, map } = tableAfter(tr, rect.tableStart);
      const row = rect.top + 1;
      for (let col = map.width - 1; col >= 0; col--) {
        if (col === rect.left) continue;
        const abovePos = map.map[rect.top * map.width + col];
        const newPos = map.map[row * map.width + col];
        if (abovePos === newPos || map.findCell(newPos).left !== col) continue;
        const above = table.nodeAt(abovePos);
        const fresh = table.nodeAt(newPos);
        if (map.findCell(abovePos).left !== col) continue;
        tr.delete(rect.tableStart + newPos, rect.tableStart + newPos + fresh.nodeSize);
        tr.setNodeMarkup(rect.tableStart + abovePos, null, { ...above.attrs, rowspan: above.attrs.rowspan + 1 });
      }
    }
    dispatch(tr);
    return true;
  };
}
