// What a report object shows, as plain data the page turns into DOM with
// textContent: its design look (label, mapped fields with sample
// placeholders, a sample chart) or, in the preview, the value it was sent.
import { StudioError } from './errors.js';
import { describeChart } from './chart.js';
import { previewFailureText, reportTextsFor } from './report_texts.js';

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

export function isPreviewFailure(value) {
  return isObject(value) && value.__nuvraPreviewError === true;
}

/** Distinct mapped source fields, in mapping order. */
export function mappedFields(binding) {
  const list = Array.isArray(binding?.fieldMappings) ? binding.fieldMappings : [];
  return [...new Set(list.filter(isObject).map((m) => String(m.sourceField ?? '')).filter(Boolean))];
}

/** The heading of each field's column: the label the table's columns give it, else the field. */
export function columnLabels(binding, fields) {
  const columns = Array.isArray(binding?.bindingSpec?.columns) ? binding.bindingSpec.columns.filter(isObject) : [];
  return fields.map((field) => {
    const column = columns.find((c) => String(c.fieldKey ?? '') === field);
    const label = typeof column?.label === 'string' ? column.label.trim() : '';
    return label || field;
  });
}

function presentation(binding) {
  const config = isObject(binding?.displayConfig) ? binding.displayConfig : {};
  return String(config.presentation ?? '').toUpperCase();
}

function asText(value) {
  if (value === null || value === undefined) return '';
  return typeof value === 'object' ? JSON.stringify(value) : String(value);
}

/**
 * @param {{ objectId: string, kind: string, label: string }} attrs the node's attributes
 * @param {object | undefined} binding
 * @param {string} locale
 * @param {{ has: boolean, value?: any }} [shown] the preview's value for this object
 * @returns {{ type: 'text'|'card'|'table'|'chart'|'error', text?: string, title?: string,
 *             columns?: string[], rows?: string[][], src?: string, width?: number, height?: number,
 *             kind: string, preview: boolean }}
 */
export function objectDisplay(attrs, binding, locale, shown = { has: false }) {
  const texts = reportTextsFor(locale);
  const kind = String(binding?.kind ?? attrs.kind).toUpperCase();
  const fields = mappedFields(binding);
  const label = attrs.label || fields[0] || attrs.objectId;
  const preview = shown.has;
  const base = { kind, preview };
  if (preview && isPreviewFailure(shown.value)) {
    return { ...base, type: 'error', title: label, text: previewFailureText(locale, shown.value.localizationKey) };
  }
  if (kind === 'TABLE') {
    const rows = preview
      ? (Array.isArray(shown.value) ? shown.value : []).filter(isObject).map((row) => {
          const display = isObject(row.displayValues) ? row.displayValues : {};
          return fields.map((f) => asText(Object.hasOwn(display, f) ? display[f] : row[f]));
        })
      : [fields.map(() => texts.sampleValue)];
    return { ...base, type: 'table', title: label, columns: columnLabels(binding, fields), rows };
  }
  if (kind === 'CHART') {
    const picture = describeChart(binding ?? {}, preview && Array.isArray(shown.value) ? shown.value : null);
    return { ...base, type: 'chart', title: label, ...picture };
  }
  const text = preview ? asText(shown.value) || texts.noValue : label;
  if (presentation(binding) === 'CARD') return { ...base, type: 'card', title: label, text: preview ? text : texts.sampleValue };
  return { ...base, type: 'text', text };
}

/** Enters the preview: the values are shown, the document itself is untouched. */
export function previewReportBindings(studio, payload) {
  if (!isObject(payload.resolvedValues)) throw new StudioError('ERR_INVALID_PAYLOAD', 'resolvedValues must be an object keyed by object id');
  studio.preview = { values: structuredClone(payload.resolvedValues) };
  studio.notify({ docChanged: false, zone: null, preview: true });
  return {};
}

export function exitPreviewMode(studio) {
  studio.preview = null;
  studio.notify({ docChanged: false, zone: null, preview: true });
  return {};
}

/** The value the preview holds for an object, if any. */
export function previewValueOf(studio, objectId) {
  const values = studio.preview?.values;
  return values && Object.hasOwn(values, objectId) ? { has: true, value: values[objectId] } : { has: false };
}
