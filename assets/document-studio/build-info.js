window.__NUVRA_BUILD__ = {"assetHash":"sha256:23c1f1ec287bc1bfa245738d10bb519ec05cc17280deb1ff92c60ad3832522cd"};
