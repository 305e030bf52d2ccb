// Chart pictures drawn by the canvas itself: an SVG of the binding's chart
// type over its category and measure fields, with sample values in the design
// view and the preview's series when there are some. Every text from the
// binding or the data is XML-escaped.

import { barShape, linePathData } from './chart_shapes.js';
import { chartOptions, formatNumber, labelAngle } from './chart_style.js';

export { chartOptions } from './chart_style.js';

export const CHART_WIDTH = 560;
export const CHART_HEIGHT = 300;
const CATEGORY_ROLES = ['category', 'dimension', 'time'];
const MEASURE_ROLES = ['measure', 'series', 'value'];
const SAMPLE = [
  [4, 7, 5, 9, 6],
  [3, 5, 8, 4, 7],
  [6, 2, 4, 7, 5],
];
const PAD = { top: 34, right: 16, bottom: 34, left: 44 };

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

function escapeXml(text) {
  return String(text).replace(/[<>&"']/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;', "'": '&apos;' })[c]);
}

/** The category field and the measure fields, by the mappings' roles. */
export function chartFields(fieldMappings) {
  const mappings = Array.isArray(fieldMappings) ? fieldMappings.filter(isObject) : [];
  const role = (m) => String(m.targetRole ?? '').toLowerCase();
  const field = (m) => String(m.sourceField ?? '');
  const category = mappings.find((m) => CATEGORY_ROLES.includes(role(m)));
  const measures = [...new Set(mappings.filter((m) => MEASURE_ROLES.includes(role(m))).map(field))].filter(Boolean);
  return { category: category ? field(category) : '', measures };
}

export function chartType(bindingSpec, displayConfig) {
  const spec = isObject(bindingSpec) ? bindingSpec : {};
  const config = isObject(displayConfig) ? displayConfig : {};
  return String(spec.chartType ?? config.chartType ?? 'BAR').toUpperCase();
}

/**
 * The chart's data: categories and one value list per measure, from the
 * series (point maps) or, without any, from sample values.
 */
export function chartData({ fieldMappings, displayConfig }, series = null) {
  const { category, measures } = chartFields(fieldMappings);
  // The design view names its sample categories as the person reads the field.
  const sampleLabel = String(displayConfig?.chartOptions?.categorySample?.label ?? '').trim();
  const names = measures.length ? measures : ['value'];
  if (Array.isArray(series) && series.length) {
    const points = series.filter(isObject);
    return {
      categories: points.map((p, i) => (category && p[category] !== undefined && p[category] !== null ? String(p[category]) : String(i + 1))),
      measures: names.map((name) => ({ name, values: points.map((p) => (Number.isFinite(Number(p[name])) ? Number(p[name]) : 0)) })),
    };
  }
  return {
    categories: SAMPLE[0].map((_, i) => `${sampleLabel || category || '#'} ${i + 1}`),
    measures: names.map((name, m) => ({ name, values: SAMPLE[m % SAMPLE.length] })),
  };
}

/** The data ordered by the first measure as asked, cut to the first `topN` categories. */
function arranged(data, options) {
  let order = data.categories.map((_, i) => i);
  const first = data.measures[0]?.values ?? [];
  if (options.sort) order.sort((a, b) => (options.sort === 'ASC' ? first[a] - first[b] : first[b] - first[a]));
  if (options.topN) order = order.slice(0, options.topN);
  return {
    categories: order.map((i) => data.categories[i]),
    measures: data.measures.map((m) => ({ name: options.names[m.name] ?? m.name, values: order.map((i) => m.values[i]) })),
  };
}

const LEGEND_STEP = 120;
const LEGEND_ROW = 18;
const LONGEST_SLANTED_LABEL = 90;

// A text's width in the chart's font, near enough to make room for it.
const textWidth = (text, options) => String(text).length * options.fontSize * 0.6;

/** The value axis' top: the largest value, or the largest stack when stacked. */
function valueTop(data, type) {
  const totals = data.categories.map((_, i) => data.measures.reduce((sum, m) => sum + Math.max(0, m.values[i]), 0));
  return Math.max(1, ...(type === 'BAR_STACKED' ? totals : data.measures.flatMap((m) => m.values)));
}

/**
 * Where the chart's parts go: the plot's padding, the legend's place and the
 * category labels' angle. Without options it is the fixed padding.
 */
function frameOf(data, type, options) {
  const pad = { ...PAD };
  const subtitle = options.subtitle ? options.fontSize + 8 : 0;
  const side = options.legend ? options.legendPosition : null;
  const names = legendNames(data, type);
  const legendWidth = Math.min(160, Math.max(...names.map((name) => textWidth(name, options))) + 26);
  // A row that would run past the chart's width wraps onto the next.
  const perRow = Math.max(1, Math.floor((CHART_WIDTH - PAD.left - PAD.right) / legendStep(options)));
  const rows = side === 'LEFT' || side === 'RIGHT' ? 1 : Math.ceil(names.length / perRow);
  if (side === 'LEFT') pad.left += legendWidth;
  if (side === 'RIGHT') pad.right += legendWidth;
  if (side === 'BOTTOM') pad.bottom += rows * LEGEND_ROW + 2;
  if (side === 'TOP' || side === 'MIDDLE') pad.top += (rows - 1) * LEGEND_ROW;
  pad.top += subtitle;
  if (type === 'PIE' || type === 'DONUT') return { pad, subtitle, side, legendWidth, perRow, rows, angle: 0 };
  // The value axis' labels (and its title) keep clear of the edge however the number format writes them.
  const axisLabel = Math.ceil(textWidth(formatNumber(valueTop(data, type), options.numberFormat), options)) + 10 + (options.yTitle ? 18 : 0);
  pad.left += Math.max(0, axisLabel - PAD.left);
  // Bars lying down carry their category labels left of the plot: whole, however long.
  if (type === 'BAR_HORIZONTAL') {
    const widest = Math.max(0, ...data.categories.map((c) => textWidth(c, options)));
    pad.left = Math.max(pad.left, Math.ceil(widest) + 10 + (side === 'LEFT' ? legendWidth : 0) + (options.yTitle ? 18 : 0));
  }
  let angle = 0;
  if (type !== 'BAR_HORIZONTAL') {
    const band = (CHART_WIDTH - pad.left - pad.right) / Math.max(1, data.categories.length);
    const widest = Math.max(0, ...data.categories.map((c) => textWidth(c, options)));
    angle = labelAngle(options.labelRotation, widest, band - 4);
    // A turned label reaches down from the axis by its length.
    const radians = (angle * Math.PI) / 180;
    const reach = angle ? Math.min(widest, LONGEST_SLANTED_LABEL) * Math.sin(radians) + options.fontSize * Math.cos(radians) : 0;
    pad.bottom += Math.max(0, Math.round(reach) - 10);
  }
  return { pad, subtitle, side, legendWidth, perRow, rows, angle };
}

// A pie's legend names its slices; the other charts' name their series.
function legendNames(data, type) {
  return type === 'PIE' || type === 'DONUT' ? data.categories : data.measures.map((m) => m.name);
}

const legendStep = (options) => (LEGEND_STEP * options.fontSize) / 11;

/** The SVG text of the chart. */
export function chartSvg(binding, series = null) {
  const options = chartOptions(binding.displayConfig);
  const data = arranged(chartData(binding, series), options);
  const type = chartType(binding.bindingSpec, binding.displayConfig);
  const frame = frameOf(data, type, options);
  const w = CHART_WIDTH;
  const h = CHART_HEIGHT;
  const parts = [`<rect width="${w}" height="${h}" fill="#ffffff"/>`];
  if (options.subtitle) parts.push(`<text class="nv-chart-subtitle" x="${w / 2}" y="${options.fontSize + 4}" text-anchor="middle">${escapeXml(options.subtitle)}</text>`);
  if (frame.side) parts.push(legend(legendNames(data, type), options, frame));
  if (type === 'PIE' || type === 'DONUT') parts.push(circular(data, type === 'DONUT', options, frame));
  else parts.push(axes(data, type, options, frame));
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}" font-family="sans-serif" font-size="${options.fontSize}">${parts.join('')}</svg>`;
}

/** The describeChart answer: an SVG data URL and its size. */
export function describeChart(binding, series = null) {
  return { src: `data:image/svg+xml;charset=utf-8,${encodeURIComponent(chartSvg(binding, series))}`, width: CHART_WIDTH, height: CHART_HEIGHT };
}

// A row above or below the plot, or a column beside it, as the options place it.
function legend(names, options, frame) {
  const colours = options.colours;
  const step = legendStep(options);
  // A pie's legend runs from the chart's own left padding, as its disc does not.
  const left = Math.min(frame.pad.left, CHART_WIDTH - frame.perRow * step);
  const at = (i) => {
    if (frame.side === 'LEFT') return { x: 8, y: frame.pad.top + i * LEGEND_ROW };
    if (frame.side === 'RIGHT') return { x: CHART_WIDTH - frame.legendWidth + 4, y: frame.pad.top + i * LEGEND_ROW };
    const row = Math.floor(i / frame.perRow);
    const y = frame.side === 'BOTTOM' ? CHART_HEIGHT - 16 - (frame.rows - 1 - row) * LEGEND_ROW : 10 + frame.subtitle + row * LEGEND_ROW;
    return { x: (frame.rows > 1 ? left : frame.pad.left) + (i % frame.perRow) * step, y };
  };
  return names
    .map((name, i) => {
      const { x, y } = at(i);
      return `<rect class="nv-chart-legend" x="${x}" y="${y}" width="10" height="10" fill="${colours[i % colours.length]}"/><text x="${x + 14}" y="${y + 9}">${escapeXml(name)}</text>`;
    })
    .join('');
}

function categoryLabel(label, x, y0, angle) {
  if (!angle) return `<text x="${x}" y="${y0 + 16}" text-anchor="middle">${escapeXml(label)}</text>`;
  const y = y0 + 12;
  return `<text x="${x.toFixed(1)}" y="${y}" text-anchor="end" transform="rotate(${-angle} ${x.toFixed(1)} ${y})">${escapeXml(label)}</text>`;
}

function axes(data, type, options, frame) {
  const colours = options.colours;
  const number = (v) => escapeXml(formatNumber(v, options.numberFormat));
  const pad = frame.pad;
  const stacked = type === 'BAR_STACKED';
  const horizontal = type === 'BAR_HORIZONTAL';
  const n = data.categories.length;
  const max = valueTop(data, type);
  const x0 = pad.left;
  const y0 = CHART_HEIGHT - pad.bottom;
  const plotW = CHART_WIDTH - pad.left - pad.right;
  const plotH = CHART_HEIGHT - pad.top - pad.bottom;
  const out = [`<line x1="${x0}" y1="${y0}" x2="${x0 + plotW}" y2="${y0}" stroke="#888"/><line x1="${x0}" y1="${pad.top}" x2="${x0}" y2="${y0}" stroke="#888"/>`];
  // The value scale runs along the bars: under the plot when they lie down.
  if (horizontal) out.push(`<text x="${x0}" y="${y0 + 16}" text-anchor="middle">${number(0)}</text><text x="${x0 + plotW}" y="${y0 + 16}" text-anchor="end">${number(max)}</text>`);
  else out.push(`<text x="${x0 - 6}" y="${pad.top + 4}" text-anchor="end">${number(max)}</text><text x="${x0 - 6}" y="${y0}" text-anchor="end">${number(0)}</text>`);
  if (options.grid) {
    for (const share of [0.25, 0.5, 0.75]) {
      if (horizontal) {
        const x = (x0 + plotW * share).toFixed(1);
        out.push(`<line class="nv-chart-grid" x1="${x}" y1="${pad.top}" x2="${x}" y2="${y0}" stroke="#e3e3e3"/>`);
      } else {
        const y = (y0 - plotH * share).toFixed(1);
        out.push(`<line class="nv-chart-grid" x1="${x0}" y1="${y}" x2="${x0 + plotW}" y2="${y}" stroke="#e3e3e3"/>`);
      }
    }
  }
  const below = frame.side === 'BOTTOM' ? LEGEND_ROW + 2 : 0;
  if (options.xTitle) out.push(`<text x="${x0 + plotW / 2}" y="${CHART_HEIGHT - 4 - below}" text-anchor="middle">${escapeXml(options.xTitle)}</text>`);
  if (options.yTitle) {
    const beside = frame.side === 'LEFT' ? frame.legendWidth : 0;
    out.push(`<text transform="translate(${12 + beside} ${pad.top + plotH / 2}) rotate(-90)" text-anchor="middle">${escapeXml(options.yTitle)}</text>`);
  }
  const valueLabel = (x, y, v) => (options.values ? `<text class="nv-chart-value" x="${x.toFixed(1)}" y="${(y - 4).toFixed(1)}" text-anchor="middle">${number(v)}</text>` : '');
  const band = (horizontal ? plotH : plotW) / Math.max(1, n);
  data.categories.forEach((label, i) => {
    if (horizontal) out.push(`<text x="${x0 - 6}" y="${pad.top + band * (i + 0.5) + 4}" text-anchor="end">${escapeXml(label)}</text>`);
    else out.push(categoryLabel(label, x0 + band * (i + 0.5), y0, frame.angle));
  });
  const scale = (v) => (Math.max(0, v) / max) * (horizontal ? plotW : plotH);
  if (type === 'LINE' || type === 'AREA') {
    data.measures.forEach((m, k) => {
      const xy = m.values.map((v, i) => [x0 + band * (i + 0.5), y0 - scale(v)]);
      const points = xy.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`);
      const colour = colours[k % colours.length];
      if (options.smooth) {
        const d = linePathData(xy, true);
        if (type === 'AREA') out.push(`<path d="${d} L${(x0 + band * (n - 0.5)).toFixed(1)},${y0} L${(x0 + band * 0.5).toFixed(1)},${y0} Z" fill="${colour}" fill-opacity="0.3"/>`);
        out.push(`<path class="nv-chart-line" d="${d}" fill="none" stroke="${colour}" stroke-width="2"/>`);
      } else {
        if (type === 'AREA') {
          out.push(`<polygon points="${x0 + band * 0.5},${y0} ${points.join(' ')} ${x0 + band * (n - 0.5)},${y0}" fill="${colour}" fill-opacity="0.3"/>`);
        }
        out.push(`<polyline points="${points.join(' ')}" fill="none" stroke="${colour}" stroke-width="2"/>`);
      }
      m.values.forEach((v, i) => out.push(valueLabel(x0 + band * (i + 0.5), y0 - scale(v), v)));
    });
    return out.join('');
  }
  const groups = stacked ? 1 : data.measures.length;
  const bar = (band * 0.8) / groups;
  data.categories.forEach((_, i) => {
    let base = 0;
    // A stack rounds only its outer end: its last part with a length.
    let outer = data.measures.length - 1;
    while (stacked && outer > 0 && !(scale(data.measures[outer].values[i]) > 0)) outer -= 1;
    data.measures.forEach((m, k) => {
      const length = scale(m.values[i]);
      const offset = band * i + band * 0.1 + (stacked ? 0 : k * bar);
      const colour = colours[k % colours.length];
      const radius = !stacked || k === outer ? options.barRadius : 0;
      if (horizontal) {
        if (radius > 0 && length > 0) out.push(barShape(x0, pad.top + offset, length, bar, radius, 'right', colour));
        else out.push(`<rect x="${x0}" y="${(pad.top + offset).toFixed(1)}" width="${length.toFixed(1)}" height="${bar.toFixed(1)}" fill="${colour}"/>`);
        if (options.values) {
          out.push(`<text class="nv-chart-value" x="${(x0 + base + length + 4).toFixed(1)}" y="${(pad.top + offset + bar / 2 + 4).toFixed(1)}" text-anchor="start">${number(m.values[i])}</text>`);
        }
      } else {
        if (radius > 0 && length > 0) out.push(barShape(x0 + offset, y0 - base - length, bar, length, radius, 'top', colour));
        else out.push(`<rect x="${(x0 + offset).toFixed(1)}" y="${(y0 - base - length).toFixed(1)}" width="${bar.toFixed(1)}" height="${length.toFixed(1)}" fill="${colour}"/>`);
        out.push(valueLabel(x0 + offset + bar / 2, y0 - base - length, m.values[i]));
      }
      if (stacked) base += length;
    });
  });
  return out.join('');
}

function circular(data, hole, options, frame) {
  const colours = options.colours;
  const values = data.measures[0].values.map((v) => Math.max(0, v));
  const total = values.reduce((a, b) => a + b, 0) || 1;
  // The disc sits in the middle of the room the legend and subtitle leave.
  const left = frame.pad.left - PAD.left;
  const right = frame.pad.right - PAD.right;
  const bottom = frame.pad.bottom - PAD.bottom;
  const top = frame.pad.top;
  const cx = CHART_WIDTH / 2 + (left - right) / 2;
  const cy = (CHART_HEIGHT - bottom + top) / 2;
  const r = (CHART_HEIGHT - bottom - top - 20) / 2;
  const out = [];
  let angle = -Math.PI / 2;
  values.forEach((v, i) => {
    const sweep = (v / total) * Math.PI * 2;
    const end = angle + sweep;
    const colour = colours[i % colours.length];
    if (sweep >= Math.PI * 2 - 1e-9) out.push(`<circle cx="${cx}" cy="${cy}" r="${r}" fill="${colour}"/>`);
    else if (sweep > 0) {
      const p = (a) => `${(cx + r * Math.cos(a)).toFixed(1)},${(cy + r * Math.sin(a)).toFixed(1)}`;
      out.push(`<path d="M${cx},${cy} L${p(angle)} A${r},${r} 0 ${sweep > Math.PI ? 1 : 0} 1 ${p(end)} Z" fill="${colour}"/>`);
    }
    const mid = angle + sweep / 2;
    const text = options.values ? `${data.categories[i]}: ${formatNumber(v, options.numberFormat)}` : data.categories[i];
    out.push(`<text x="${(cx + (r + 12) * Math.cos(mid)).toFixed(1)}" y="${(cy + (r + 12) * Math.sin(mid)).toFixed(1)}" text-anchor="middle">${escapeXml(text)}</text>`);
    angle = end;
  });
  if (hole) out.push(`<circle cx="${cx}" cy="${cy}" r="${(r * 0.55).toFixed(1)}" fill="#ffffff"/>`);
  return out.join('');
}
