window.__NUVRA_BUILD__ = {"assetHash":"sha256:b798ef0ce5ba44abf6c4a05372eb20f71d7cc250a32787d788586fd2662ba8de"};
