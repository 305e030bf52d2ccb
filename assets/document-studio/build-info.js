window.__NUVRA_BUILD__ = {"assetHash":"sha256:a47ec4f9b0bf85a5da987cd967b733d1b1d202816b5a2c9110612d89d6eff9ac"};
