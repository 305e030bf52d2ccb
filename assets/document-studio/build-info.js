window.__NUVRA_BUILD__ = {"assetHash":"sha256:effdd030ec8ce9c26a4d155d2880f2e920cc46af68e6c92c8f44c01190db7504"};
