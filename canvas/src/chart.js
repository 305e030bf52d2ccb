// Chart pictures drawn by the canvas itself: an SVG of the binding's chart
// type over its category and measure fields, with sample values in the design
// view and the preview's series when there are some. Every text from the
// binding or the data is XML-escaped.

export const CHART_WIDTH = 560;
export const CHART_HEIGHT = 300;
const CATEGORY_ROLES = ['category', 'dimension', 'time'];
const MEASURE_ROLES = ['measure', 'series', 'value'];
const COLOURS = ['#3366cc', '#dc7633', '#28a745', '#8e44ad', '#c0392b', '#16a085'];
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
export function chartData({ fieldMappings }, series = null) {
  const { category, measures } = chartFields(fieldMappings);
  const names = measures.length ? measures : ['value'];
  if (Array.isArray(series) && series.length) {
    const points = series.filter(isObject);
    return {
      categories: points.map((p, i) => (category && p[category] !== undefined && p[category] !== null ? String(p[category]) : String(i + 1))),
      measures: names.map((name) => ({ name, values: points.map((p) => (Number.isFinite(Number(p[name])) ? Number(p[name]) : 0)) })),
    };
  }
  return {
    categories: SAMPLE[0].map((_, i) => `${category || '#'} ${i + 1}`),
    measures: names.map((name, m) => ({ name, values: SAMPLE[m % SAMPLE.length] })),
  };
}

const COLOUR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i;
const textOf = (v) => (typeof v === 'string' ? v.trim() : '');

/** What the chart dialog's options ask of the drawing; the defaults without any. */
export function chartOptions(displayConfig) {
  const o = isObject(displayConfig?.chartOptions) ? displayConfig.chartOptions : {};
  const palette = Array.isArray(o.appearance?.palette) ? o.appearance.palette.filter((c) => typeof c === 'string' && COLOUR.test(c)) : [];
  const direction = String(o.sorting?.direction ?? '').toUpperCase();
  const names = {};
  for (const entry of Array.isArray(o.series) ? o.series.filter(isObject) : []) {
    if (textOf(entry.label)) names[String(entry.field ?? '')] = textOf(entry.label);
  }
  return {
    colours: palette.length ? palette : COLOURS,
    legend: o.legend?.show !== false,
    values: o.labels?.show === true,
    grid: o.axes?.showGrid === true,
    xTitle: textOf(o.axes?.xTitle),
    yTitle: textOf(o.axes?.yTitle),
    sort: direction === 'ASC' || direction === 'DESC' ? direction : null,
    topN: Number.isInteger(o.topN) && o.topN > 0 ? o.topN : null,
    names,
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

/** The SVG text of the chart. */
export function chartSvg(binding, series = null) {
  const options = chartOptions(binding.displayConfig);
  const data = arranged(chartData(binding, series), options);
  const type = chartType(binding.bindingSpec, binding.displayConfig);
  const w = CHART_WIDTH;
  const h = CHART_HEIGHT;
  const parts = [`<rect width="${w}" height="${h}" fill="#ffffff"/>`];
  if (options.legend) parts.push(legend(data.measures, options.colours));
  if (type === 'PIE' || type === 'DONUT') parts.push(circular(data, type === 'DONUT', options));
  else parts.push(axes(data, type, options));
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}" font-family="sans-serif" font-size="11">${parts.join('')}</svg>`;
}

/** The describeChart answer: an SVG data URL and its size. */
export function describeChart(binding, series = null) {
  return { src: `data:image/svg+xml;charset=utf-8,${encodeURIComponent(chartSvg(binding, series))}`, width: CHART_WIDTH, height: CHART_HEIGHT };
}

function legend(measures, colours) {
  return measures
    .map((m, i) => {
      const x = PAD.left + i * 120;
      return `<rect class="nv-chart-legend" x="${x}" y="10" width="10" height="10" fill="${colours[i % colours.length]}"/><text x="${x + 14}" y="19">${escapeXml(m.name)}</text>`;
    })
    .join('');
}

function axes(data, type, options) {
  const colours = options.colours;
  const stacked = type === 'BAR_STACKED';
  const horizontal = type === 'BAR_HORIZONTAL';
  const n = data.categories.length;
  const totals = data.categories.map((_, i) => data.measures.reduce((sum, m) => sum + Math.max(0, m.values[i]), 0));
  const max = Math.max(1, ...(stacked ? totals : data.measures.flatMap((m) => m.values)));
  const x0 = PAD.left;
  const y0 = CHART_HEIGHT - PAD.bottom;
  const plotW = CHART_WIDTH - PAD.left - PAD.right;
  const plotH = CHART_HEIGHT - PAD.top - PAD.bottom;
  const out = [`<line x1="${x0}" y1="${y0}" x2="${x0 + plotW}" y2="${y0}" stroke="#888"/><line x1="${x0}" y1="${PAD.top}" x2="${x0}" y2="${y0}" stroke="#888"/>`];
  out.push(`<text x="${x0 - 6}" y="${PAD.top + 4}" text-anchor="end">${escapeXml(max)}</text><text x="${x0 - 6}" y="${y0}" text-anchor="end">0</text>`);
  if (options.grid) {
    for (const share of [0.25, 0.5, 0.75]) {
      const y = (y0 - plotH * share).toFixed(1);
      out.push(`<line class="nv-chart-grid" x1="${x0}" y1="${y}" x2="${x0 + plotW}" y2="${y}" stroke="#e3e3e3"/>`);
    }
  }
  if (options.xTitle) out.push(`<text x="${x0 + plotW / 2}" y="${CHART_HEIGHT - 4}" text-anchor="middle">${escapeXml(options.xTitle)}</text>`);
  if (options.yTitle) out.push(`<text transform="translate(12 ${PAD.top + plotH / 2}) rotate(-90)" text-anchor="middle">${escapeXml(options.yTitle)}</text>`);
  const valueLabel = (x, y, v) => (options.values ? `<text class="nv-chart-value" x="${x.toFixed(1)}" y="${(y - 4).toFixed(1)}" text-anchor="middle">${escapeXml(v)}</text>` : '');
  const band = (horizontal ? plotH : plotW) / Math.max(1, n);
  data.categories.forEach((label, i) => {
    if (horizontal) out.push(`<text x="${x0 - 6}" y="${PAD.top + band * (i + 0.5) + 4}" text-anchor="end">${escapeXml(label)}</text>`);
    else out.push(`<text x="${x0 + band * (i + 0.5)}" y="${y0 + 16}" text-anchor="middle">${escapeXml(label)}</text>`);
  });
  const scale = (v) => (Math.max(0, v) / max) * (horizontal ? plotW : plotH);
  if (type === 'LINE' || type === 'AREA') {
    data.measures.forEach((m, k) => {
      const points = m.values.map((v, i) => `${(x0 + band * (i + 0.5)).toFixed(1)},${(y0 - scale(v)).toFixed(1)}`);
      const colour = colours[k % colours.length];
      if (type === 'AREA') {
        out.push(`<polygon points="${x0 + band * 0.5},${y0} ${points.join(' ')} ${x0 + band * (n - 0.5)},${y0}" fill="${colour}" fill-opacity="0.3"/>`);
      }
      out.push(`<polyline points="${points.join(' ')}" fill="none" stroke="${colour}" stroke-width="2"/>`);
      m.values.forEach((v, i) => out.push(valueLabel(x0 + band * (i + 0.5), y0 - scale(v), v)));
    });
    return out.join('');
  }
  const groups = stacked ? 1 : data.measures.length;
  const bar = (band * 0.8) / groups;
  data.categories.forEach((_, i) => {
    let base = 0;
    data.measures.forEach((m, k) => {
      const length = scale(m.values[i]);
      const offset = band * i + band * 0.1 + (stacked ? 0 : k * bar);
      const colour = colours[k % colours.length];
      if (horizontal) out.push(`<rect x="${x0}" y="${(PAD.top + offset).toFixed(1)}" width="${length.toFixed(1)}" height="${bar.toFixed(1)}" fill="${colour}"/>`);
      else {
        out.push(`<rect x="${(x0 + offset).toFixed(1)}" y="${(y0 - base - length).toFixed(1)}" width="${bar.toFixed(1)}" height="${length.toFixed(1)}" fill="${colour}"/>`);
        out.push(valueLabel(x0 + offset + bar / 2, y0 - base - length, m.values[i]));
      }
      if (stacked) base += length;
    });
  });
  return out.join('');
}

function circular(data, hole, options) {
  const colours = options.colours;
  const values = data.measures[0].values.map((v) => Math.max(0, v));
  const total = values.reduce((a, b) => a + b, 0) || 1;
  const cx = CHART_WIDTH / 2;
  const cy = (CHART_HEIGHT + PAD.top) / 2;
  const r = (CHART_HEIGHT - PAD.top - 20) / 2;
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
    out.push(`<text x="${(cx + (r + 12) * Math.cos(mid)).toFixed(1)}" y="${(cy + (r + 12) * Math.sin(mid)).toFixed(1)}" text-anchor="middle">${escapeXml(options.values ? `${data.categories[i]}: ${v}` : data.categories[i])}</text>`);
    angle = end;
  });
  if (hole) out.push(`<circle cx="${cx}" cy="${cy}" r="${(r * 0.55).toFixed(1)}" fill="#ffffff"/>`);
  return out.join('');
}
