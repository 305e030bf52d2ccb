window.__NUVRA_BUILD__ = {"assetHash":"sha256:a519d2b360191c733ac786d04d1668963f65834e43553630da6cdfe7eeebe5c9"};
