/**
 * Every occurrence of `keyword` in the text of `doc`, as document ranges.
 * Matches stay within one text block; an empty keyword matches nothing.
 */
export function findMatches(doc, keyword, matchCase) {
  const matches = [];
  if (!keyword) return matches;
  const needle = matchCase ? keyword : keyword.toLocaleLowerCase();
  doc.descendants((node, pos) => {
    if (!node.isTextblock) return true;
    // One character per inline position: atoms stand as a placeholder.
    let text = '';
    node.forEach((child) => {
      text += child.isText ? child.text : '\uFFFC';
    });
    const hay = matchCase ? text : text.toLocaleLowerCase();
    for (let at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + needle.length)) {
      matches.push({ from: pos + 1 + at, to: pos + 1 + at + needle.length });
    }
    return false;
  });
  return matches;
}
