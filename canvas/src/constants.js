// Identity strings of this canvas; the host pins them exactly.
export const CHANNEL = 'nuvra.document-studio.v1';
export const ENGINE = '@velmora/canvas-editor';
export const ENGINE_VERSION = '0.9.137';
export const ENGINE_BUILD_ID = 'nuvra-ce-20260922-rtl01';
export const PROTOCOL_VERSION = CHANNEL;
export const REGISTRY_VERSION = '1.0.0';
export const SCHEMA_ID = 'nuvra.document-studio';
export const SCHEMA_VERSION = 1;
// Every request is answered within the host's 10 s; leave room for the trip back.
export const REPLY_BUDGET_MS = 9000;
export const DIRTY_THROTTLE_MS = 500;
export const ZONES = ['header', 'main', 'footer'];
