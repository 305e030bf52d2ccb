window.__NUVRA_BUILD__ = {"assetHash":"sha256:2a51adbc104b1e030ca265d6d585fdda74004a6ee3085c622185845118d8263b"};
