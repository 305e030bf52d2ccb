window.__NUVRA_BUILD__ = {"assetHash":"sha256:c3d41bb086a277e64a10f9592b80711bf2ff6ae682920802d1c0bbdf4dd7cc92"};
