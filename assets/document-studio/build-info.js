window.__NUVRA_BUILD__ = {"assetHash":"sha256:e73a459d32ac5c1dca983fe3d9a9b5eec9f150d01f37af616ca9347222ac3f9f"};
