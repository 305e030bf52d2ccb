window.__NUVRA_BUILD__ = {"assetHash":"sha256:4bdce3a20e06ea908a504f9491b43316517ec24b5d1fc27f6b9986316c9e2247"};
