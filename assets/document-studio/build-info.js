window.__NUVRA_BUILD__ = {"assetHash":"sha256:decd2be82f73e7ecff61ad35e2a402075bfa02f4d8e9b4a73d2419aed7e67eec"};
