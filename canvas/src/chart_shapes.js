// The shapes of a chart's marks as SVG path data: bars rounded at their value
// end, and lines straight or smoothed without overshooting their points.

const f = (n) => n.toFixed(1);

/**
 * A bar of `width` by `height` at (x, y) whose two corners at its `end`
 * ('top' or 'right', the value's end) are rounded by `radius`, at most half
 * its thickness and half its length.
 */
export function barShape(x, y, width, height, radius, end, fill) {
  const r = Math.max(0, Math.min(radius, width / 2, height / 2));
  const arc = (tx, ty) => `A${f(r)},${f(r)} 0 0 1 ${f(tx)},${f(ty)}`;
  const d =
    end === 'right'
      ? `M${f(x)},${f(y)} H${f(x + width - r)} ${arc(x + width, y + r)} V${f(y + height - r)} ${arc(x + width - r, y + height)} H${f(x)} Z`
      : `M${f(x)},${f(y + height)} V${f(y + r)} ${arc(x + r, y)} H${f(x + width - r)} ${arc(x + width, y + r)} V${f(y + height)} Z`;
  return `<path class="nv-chart-bar" d="${d}" fill="${fill}"/>`;
}

/**
 * The path data through the points ([x, y] pairs): straight segments, or
 * Catmull-Rom curves whose control points keep within each segment's own
 * heights, so a curve never rises above or sinks below its neighbours.
 */
export function linePathData(points, smooth) {
  if (!points.length) return '';
  const parts = [`M${f(points[0][0])},${f(points[0][1])}`];
  for (let i = 1; i < points.length; i += 1) {
    const to = points[i];
    if (!smooth) {
      parts.push(`L${f(to[0])},${f(to[1])}`);
      continue;
    }
    const before = points[Math.max(0, i - 2)];
    const from = points[i - 1];
    const after = points[Math.min(points.length - 1, i + 1)];
    const low = Math.min(from[1], to[1]);
    const high = Math.max(from[1], to[1]);
    const clamp = (v) => Math.min(high, Math.max(low, v));
    const first = [from[0] + (to[0] - before[0]) / 6, clamp(from[1] + (to[1] - before[1]) / 6)];
    const second = [to[0] - (after[0] - from[0]) / 6, clamp(to[1] - (after[1] - from[1]) / 6)];
    parts.push(`C${f(first[0])},${f(first[1])} ${f(second[0])},${f(second[1])} ${f(to[0])},${f(to[1])}`);
  }
  return parts.join(' ');
}
