// What the chart dialog's stored options ("chartOptions") ask of the canvas's
// chart drawing, with today's drawing as the default for what they leave out.
// A generated report reads the same options with the same meaning.

export const DEFAULT_COLOURS = ['#3366cc', '#dc7633', '#28a745', '#8e44ad', '#c0392b', '#16a085'];
const COLOUR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i;
const LEGEND_SIDES = ['TOP', 'BOTTOM', 'LEFT', 'RIGHT'];
const ROTATIONS = ['AUTO', 'HORIZONTAL', 'SLANTED', 'VERTICAL'];
const NUMBER_KINDS = ['AUTO', 'INTEGER', 'DECIMAL', 'PERCENT', 'CURRENCY'];

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

const textOf = (v) => (typeof v === 'string' ? v.trim() : '');
const upper = (v, allowed, fallback) => {
  const text = textOf(v).toUpperCase();
  return allowed.includes(text) ? text : fallback;
};

/** The number format: its kind, places (-1: the kind's own), percent of a fraction, currency code. */
function numberFormatOf(format) {
  const f = isObject(format) ? format : {};
  // Places and currency sit in "options" as a field's formatter keeps them; older maps hold them beside "kind".
  const details = isObject(f.options) ? f.options : f;
  const places = Number.isInteger(details.decimalPlaces) ? Math.min(6, Math.max(-1, details.decimalPlaces)) : -1;
  return {
    kind: upper(f.kind, NUMBER_KINDS, 'AUTO'),
    decimals: places,
    fractional: details.isFractional === true,
    currency: textOf(details.currencyCode).toUpperCase() || 'IQD',
  };
}

/** What the chart dialog's options ask of the drawing; the defaults without any. */
export function chartOptions(displayConfig) {
  const o = isObject(displayConfig?.chartOptions) ? displayConfig.chartOptions : {};
  const appearance = isObject(o.appearance) ? o.appearance : {};
  const palette = Array.isArray(appearance.palette) ? appearance.palette.filter((c) => typeof c === 'string' && COLOUR.test(c)) : [];
  const direction = String(o.sorting?.direction ?? '').toUpperCase();
  const names = {};
  for (const entry of Array.isArray(o.series) ? o.series.filter(isObject) : []) {
    if (textOf(entry.label)) names[String(entry.field ?? '')] = textOf(entry.label);
  }
  const size = appearance.fontSize;
  const radius = appearance.barRadius;
  return {
    colours: palette.length ? palette : DEFAULT_COLOURS,
    legend: o.legend?.show !== false,
    legendPosition: upper(o.legend?.position, LEGEND_SIDES, 'TOP'),
    values: o.labels?.show === true,
    grid: o.axes?.showGrid === true,
    xTitle: textOf(o.axes?.xTitle),
    yTitle: textOf(o.axes?.yTitle),
    labelRotation: upper(o.axes?.labelRotate, ROTATIONS, 'AUTO'),
    subtitle: textOf(o.subtitle),
    smooth: appearance.smooth === true,
    barRadius: typeof radius === 'number' && Number.isFinite(radius) ? Math.min(16, Math.max(0, radius)) : 0,
    fontSize: Number.isInteger(size) && size >= 9 && size <= 18 ? size : 11,
    numberFormat: numberFormatOf(o.numberFormat),
    sort: direction === 'ASC' || direction === 'DESC' ? direction : null,
    topN: Number.isInteger(o.topN) && o.topN > 0 ? o.topN : null,
    names,
  };
}

/** A value as the number format writes it. */
export function formatNumber(value, format) {
  const fixed = (shown, places) => shown.toFixed(format.decimals >= 0 ? format.decimals : places);
  switch (format.kind) {
    case 'INTEGER':
      // Halves away from zero, as the report rounds them.
      return String(Math.sign(value) * Math.round(Math.abs(value)));
    case 'DECIMAL':
      return fixed(value, 2);
    case 'PERCENT':
      return `${fixed(format.fractional ? value * 100 : value, 0)}%`;
    case 'CURRENCY':
      return `${fixed(value, format.currency === 'IQD' ? 0 : 2)} ${format.currency}`;
    default:
      return String(value);
  }
}

/** The category labels' angle in degrees; AUTO slants labels wider than their `room`. */
export function labelAngle(rotation, widestLabel, room) {
  if (rotation === 'HORIZONTAL') return 0;
  if (rotation === 'SLANTED') return 45;
  if (rotation === 'VERTICAL') return 90;
  return widestLabel > room ? 45 : 0;
}
